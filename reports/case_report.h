#pragma once

class Qel;

// Connects printing the case report, printer setup and Save As to the main window's commands.
void ConnectCaseReport(Qel &qel);
