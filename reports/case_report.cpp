/*
 * Ties three menu commands to page setup, printer setup and Save As, and prints the case report.
 * The page values are gathered once, then each chosen section goes as a header and its lines to a
 * single print job, which is ended after the last one. The setup and print functions share the
 * main window's printer dialog object, so a printer confirmed in one serves the others.
 */
#include "case_report.h"

#include "case_text_file.h"
#include "menus.h"
#include "message_box.h"
#include "page_setup.h"
#include "qel.h"
#include "report_lines.h"
#include "report_printer.h"

#include <QAction>

void ConnectCaseReport(Qel &qel)
{
    QObject::connect(qel.menus().mnuPrint, &QAction::triggered, &qel,
                     [&qel] { ShowPageSetup(qel); });
    QObject::connect(qel.menus().mnuPSetup, &QAction::triggered, &qel,
                     [&qel] { PrinterSetup(qel); });
    QObject::connect(qel.menus().mnuPTF, &QAction::triggered, &qel, [&qel] { SaveCaseAs(qel); });
}

void ShowPageSetup(Qel &qel)
{
    PageSetup dialog(qel);
    dialog.exec();
}

void PrintCaseReport(Qel &qel, const std::array<bool, 8> &chosen)
{
    if (!PrinterSetUp(qel.CommonDialog1().printer())) {
        MsgBox(NoPrinterText);
        return;
    }
    // Set before the job starts, so that it shows while the job runs.
    qel.Status->setText(QStringLiteral("Printing Record..."));
    const ReportPages pages = PagesOf(qel);
    ReportPrinter printer(qel);
    int pageNumber = 0;
    for (int section = 1; section <= ReportSectionCount; ++section) {
        if (!chosen[section - 1])
            continue;
        if (section > 1) {
            printer.newPage();
            printer.printLines(SectionSeparator());
        }
        // Counts printed sections, not section numbers: choosing 1, 3 and 5 gives headers 1, 2 and
        // 3.
        printer.printLines(ReportHeader(++pageNumber));
        printer.printLines(ReportSection(section, pages));
    }
    printer.endDocument();
    qel.Status->setText(QString());
}

void PrinterSetup(Qel &qel)
{
    CommonDialog &dialog = qel.CommonDialog1();
    // No title of its own: not the one a printout set last.
    dialog.DialogTitle.clear();
    dialog.ShowPrinter(&qel);
}
