/*
 * Prints lines one below another, with m_top as the height already used on the current sheet. Zero
 * means that the sheet is still empty.
 */
#include "report_printer.h"

#include <QPrinter>

ReportPrinter::ReportPrinter(Qel &qel) : m_job(qel) {}

void ReportPrinter::printLine(const QString &line)
{
    QPainter *painter = m_job.painter();
    if (!painter)
        return;
    const QFontMetrics metrics = painter->fontMetrics();
    QPrinter &printer = m_job.printer();
    const int sheetHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    // The test for m_top lets a line taller than the sheet print anyway instead of asking for
    // another sheet.
    if (m_top > 0 && m_top + metrics.lineSpacing() > sheetHeight)
        newPage();
    // drawText() takes the baseline, hence the added ascent.
    painter->drawText(0, m_top + metrics.ascent(), line);
    m_top += metrics.lineSpacing();
}

void ReportPrinter::printLines(const QStringList &lines)
{
    for (const QString &line : lines)
        printLine(line);
}

void ReportPrinter::newPage()
{
    if (m_top == 0)
        return;
    m_job.printer().newPage();
    m_top = 0;
}

void ReportPrinter::endDocument()
{
    m_job.end();
}
