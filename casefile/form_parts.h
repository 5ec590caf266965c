#pragma once

#include <QFont>

// What a .ui form cannot hold itself.

// Bold "MS Sans Serif" 8.25, the font of the dialogs and tool windows drawn in it: a form's point
// sizes are whole numbers.
QFont FormFont();
