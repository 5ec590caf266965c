#pragma once

#include <Qt>

class QMdiSubWindow;
class Qel;

// A tool window's frame in the main window's client area: a small title bar with a close
// button, no minimise or maximise button.
constexpr Qt::WindowFlags ToolWindowFlags = Qt::SubWindow | Qt::CustomizeWindowHint |
                                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                            Qt::WindowCloseButtonHint;

// Puts a tool window at its place in the main window's client area, given in twips.
void PlaceToolWindow(QMdiSubWindow *window, int top, int left);

// Brings the tool window in front of every case page that covers it. Other windows keep their
// order: two tool windows never fight over the front.
void KeepInFrontOfPages(Qel &qel, QMdiSubWindow *window);
