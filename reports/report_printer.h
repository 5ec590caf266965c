#pragma once

#include "print_job.h"

#include <QStringList>

class Qel;

// Lines of text down the printable area of one job on the program's printer. A printer that
// cannot start the job makes every step do nothing.
class ReportPrinter {
public:
    explicit ReportPrinter(Qel &qel);

    void printLine(const QString &line);
    void printLines(const QStringList &lines);
    // A sheet that holds no line yet is used as it is, so no job starts with an empty sheet.
    void newPage();
    // Hands the job to the printer; a job that printed nothing hands it nothing.
    void endDocument();

private:
    PrintJob m_job;
    int m_top = 0;
};
