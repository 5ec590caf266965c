#pragma once

#include <QString>
#include <QStringList>

class Qel;
struct ReportPages;

// The whole case report, all eight sections under headers 1 to 8, then header 9 and the case
// status of Page6, one string per line.
QStringList CaseTextLines(const ReportPages &pages);

// File "Save &As": writes CaseTextLines to a file the user chooses, every line ending in CR LF.
// Cancel writes nothing; a file that cannot be written is reported, never passed over.
void SaveCaseAs(Qel &qel);
