#pragma once

class Qel;

// Connects the search dialog to the main window's commands.
void ConnectSearch(Qel &qel);
