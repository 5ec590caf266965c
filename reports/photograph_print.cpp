#include "photograph_print.h"

void ConnectPhotographPrint(Qel &) {}
