#pragma once

#include "pair_list_file.h"

class QListWidget;

// A list window keeps its entries in two lists, row for row: the shown values, and the kept
// values in a hidden list beside them. These move them to and from the window's list file and
// tell the user what went wrong.

// The file's entries; an incomplete file is created on the user's yes.
QList<ValuePair> ReadPairList(PairListFile &file);
// Writes the entries; false, with a message, when the file could not be written.
bool WritePairList(PairListFile &file, const QList<ValuePair> &entries);

// Appends the file's entries to the two lists.
void LoadRows(PairListFile &file, QListWidget *shown, QListWidget *kept);
// Writes the two lists' rows to the file.
void SaveRows(PairListFile &file, const QListWidget *shown, const QListWidget *kept);
