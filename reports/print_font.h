#pragma once

#include <QFont>

// The printer's default font for every printout: fixed pitch, so that padded labels line up on
// paper, and with ligatures off, so that "fi" prints as the two letters typed.
QFont PrintFont();
