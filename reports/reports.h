#pragma once

class Qel;

// Hands the main window's search, print and save commands their operations.
void ConnectReports(Qel &qel);
