#pragma once

class Qel;

// Connects the bookmarks window to the main window's commands.
void ConnectBookmarks(Qel &qel);
