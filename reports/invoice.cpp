#include "invoice.h"

void ConnectInvoice(Qel &) {}
