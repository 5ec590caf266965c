#pragma once

class Qel;

// Connects the photograph printout to the main window's commands.
void ConnectPhotographPrint(Qel &qel);
