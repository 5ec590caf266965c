#pragma once

#include <QPainter>
#include <QStringList>

class QPrinter;

// Lines of text down the printable area of one print job, in the printer's default font.
// A printer that cannot start the job makes every step do nothing.
class ReportPrinter {
public:
    explicit ReportPrinter(QPrinter &printer);

    void printLine(const QString &line);
    void printLines(const QStringList &lines);
    // A sheet that holds no line yet is used as it is, so no job starts with an empty sheet.
    void newPage();
    // Hands the job to the printer.
    void endDocument();

private:
    QPrinter &m_printer;
    QPainter m_painter;
    int m_top = 0;
};
