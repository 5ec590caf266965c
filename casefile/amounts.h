#pragma once

#include <QString>

// The number a box begins with, as the money boxes are summed: blanks, tabs and line feeds are
// skipped wherever they stand; then an optional sign, digits with at most one ".", and an
// optional exponent (E, optional sign, digits). The first other character ends it. A text
// that does not begin with a number reads 0; found, when given, tells which it was.
// A number too large for a double reads as an infinity.
double LeadingNumber(const QString &text, bool *found = nullptr);

// An amount as plain decimal text, rounded to 15 significant digits: "-" for negatives, "." as
// the point, no grouping, no trailing zeros; very large or small values take exponent form.
QString AmountText(double value);
