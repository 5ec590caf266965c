#include "report_printer.h"

#include <QFontMetrics>
#include <QPrinter>

ReportPrinter::ReportPrinter(QPrinter &printer) : m_printer(printer)
{
    m_painter.begin(&m_printer);
}

void ReportPrinter::printLine(const QString &line)
{
    if (!m_painter.isActive())
        return;
    const QFontMetrics metrics(m_painter.font(), &m_printer);
    const int sheetHeight = m_printer.pageLayout().paintRectPixels(m_printer.resolution()).height();
    if (m_top > 0 && m_top + metrics.lineSpacing() > sheetHeight)
        newPage();
    m_painter.drawText(0, m_top + metrics.ascent(), line);
    m_top += metrics.lineSpacing();
}

void ReportPrinter::printLines(const QStringList &lines)
{
    for (const QString &line : lines)
        printLine(line);
}

void ReportPrinter::newPage()
{
    if (!m_painter.isActive() || m_top == 0)
        return;
    m_printer.newPage();
    m_top = 0;
}

void ReportPrinter::endDocument()
{
    if (m_painter.isActive())
        m_painter.end();
}
