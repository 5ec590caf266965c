#pragma once

#include <QString>

// A person's name as the program shows and prints it: first, middle and last, one blank
// between each, also when a part is empty.
QString FullName(const QString &first, const QString &middle, const QString &last);
