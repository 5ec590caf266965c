#pragma once

class Qel;

// Hands the main window's launcher, bookmarks, help and about commands their operations.
void ConnectDeskTools(Qel &qel);
