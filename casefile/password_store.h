#pragma once

#include <QString>

class BoundLabel;
class CaseStore;
class DataControl;

// Writes a new stored password through the data control of the Security table and its label,
// adding the table's one row when it has none. When the write does not land the label shows
// the value that is still stored, so that the next try is checked against it, and whyNot (when
// given) holds the file and the error in words for the user; the caller tells it.
bool StorePassword(CaseStore &store, DataControl &security, BoundLabel *label, const QString &value,
                   QString *whyNot = nullptr);
