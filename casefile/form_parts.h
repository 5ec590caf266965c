#pragma once

#include <QFont>

// What a .ui form cannot hold itself.

// The program's font, bold, at 8.25 points: the font the dialogs and tool windows were drawn in
// (a form's point sizes are whole numbers).
QFont FormFont();
