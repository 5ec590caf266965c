#pragma once

class QWidget;

// No push button of the window is its default: Enter presses the focused button only, and
// Enter anywhere else presses nothing. Call once the window's buttons exist.
void PressFocusedButtonOnEnter(QWidget *window);
