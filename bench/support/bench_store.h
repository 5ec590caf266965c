#pragma once

#include <QString>

// The stores the benchmarks time: made up, or copied so that the original stays unchanged.

// Makes FOLDER/qel_221.dat with CASES made-up cases; the same number of cases always gives the
// same store. A folder that already holds a case file is refused, so a real one is never added
// to or replaced. Tells on stdout what it made and how long it took, or on stderr why it could
// not.
bool GenerateStore(const QString &folder, int cases);

// Copies FROM's case file, with its write-ahead log if there is one, into TO.
bool CopyStore(const QString &from, const QString &to);
