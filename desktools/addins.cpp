#include "addins.h"

void ConnectAddins(Qel &) {}
