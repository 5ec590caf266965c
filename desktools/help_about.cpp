#include "help_about.h"

void ConnectHelpAbout(Qel &) {}
