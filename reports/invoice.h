#pragma once

class Qel;

// Asks for the printer and prints the one-page invoice of the current case once, read from
// the page boxes as they show; Cancel or a failing printer prints nothing.
void PrintInvoice(Qel &qel);

// Connects "&Create Invoice" on page 6 to the invoice printout.
void ConnectInvoice(Qel &qel);
