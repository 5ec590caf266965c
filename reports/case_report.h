#pragma once

#include <array>

class Qel;

// Connects printing the case report, printer setup and Save As to the main window's commands.
void ConnectCaseReport(Qel &qel);

// File "&Print": the page-setup dialog, modal over the main window until its "&Cancel".
void ShowPageSetup(Qel &qel);

// Prints the chosen sections (index 0 is section 1) of the current case, each from a new sheet;
// a step that fails is skipped in silence.
void PrintCaseReport(Qel &qel, const std::array<bool, 8> &chosen);

// The printer dialog; the printer confirmed there prints every later printout.
void PrinterSetup(Qel &qel);
