#pragma once

class Qel;

// Connects the invoice printout to the main window's commands.
void ConnectInvoice(Qel &qel);
