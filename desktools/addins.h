#pragma once

class Qel;

// Connects the add-ins launcher to the main window's commands.
void ConnectAddins(Qel &qel);
