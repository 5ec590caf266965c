#pragma once

class Qel;

// Connects help contents and the about boxes to the main window's commands.
void ConnectHelpAbout(Qel &qel);
