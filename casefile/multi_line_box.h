#pragma once

class QPlainTextEdit;

// A multi-line box of a page behaves as the one-line boxes do between boxes: Tab and Shift+Tab
// move on instead of typing a tab, and its frame shows the focus as a one-line box's frame does.
void MakeMultiLineBox(QPlainTextEdit *box);
