#pragma once

class QFont;
class QMdiSubWindow;

// Puts a tool window at its place in the main window's client area, given in twips.
void PlaceToolWindow(QMdiSubWindow *window, int top, int left);

// The tool windows' labels and buttons: bold "MS Sans Serif" 8.25.
QFont ToolWindowFont();
