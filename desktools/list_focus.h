#pragma once

class QListWidget;

// The entry that holds the keyboard focus shows a dotted frame only, so that an entry that is
// not selected never looks selected: the style otherwise tints it in the selection colour.
void ShowFocusWithoutSelection(QListWidget *list);
