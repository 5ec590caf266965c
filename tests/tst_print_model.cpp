/*
 * Checks that the report, the invoice and the photograph treat their one shared printer alike: the
 * answer when there is none, the dialogs, recovery after a failure and the naming of files.
 * PrintingProgram prepares a case and starts any of the three through print. A test names the
 * output file on the printer or through Printer Setup, and dialogs are answered either by a
 * responder or by a handler set up before the dialog opens. Results are read from the PDF files,
 * the messages and the Status label.
 */
#include "case_report.h"
#include "invoice.h"
#include "menus.h"
#include "message_box.h"
#include "page3.h"
#include "page6.h"
#include "photograph_print.h"
#include "printed_pdf.h"
#include "program.h"
#include "record_commands.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QtTest>

namespace {

enum class Printout { Report, Invoice, Photograph };

// The program with a case that every printout can print, on a machine without printer queues.
struct PrintingProgram : Program {
    bool startCase()
    {
        // Connected before the program starts, as the tests call startCase once and then print
        // straight away.
        ConnectCaseReport(qel);
        if (!start())
            return false;
        qel.records().NewCase();
        QImage picture(30, 40, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.save(folder.file("face.bmp"), "BMP");
        qel.page3()->ui.lblPhoto->setText(folder.file("face.bmp"));
        qel.page6()->ui.txtRetainer->setText("10");
        // Forgets whatever was said while the case was filled in, so tests can compare the
        // complete list of messages from printing.
        messages.clear();
        return true;
    }

    void print(Printout printout)
    {
        // In these tests the report prints without a dialog being answered, while the invoice and
        // the photograph each wait for one. A test must arrange that answer before it calls this.
        switch (printout) {
        case Printout::Report:
            PrintCaseReport(qel, {true});
            break;
        case Printout::Invoice:
            PrintInvoice(qel);
            break;
        case Printout::Photograph:
            PrintPhotograph(qel);
            break;
        }
    }

    // Printer dialogs are confirmed as they stand and counted.
    void confirmPrinterDialogs()
    {
        qel.CommonDialog1().setResponder([this](CommonDialog::Kind kind, CommonDialog &) {
            // The comparison adds one for a printer dialog and nothing for other kinds, though all
            // kinds are confirmed.
            printerDialogs += kind == CommonDialog::Kind::Printer;
            return true;
        });
    }

    // File > Printer Setup, choosing a PDF file in Qt's own dialog.
    void choosePdfInPrinterSetup(const QString &pdf)
    {
        // The handler has to be in place first, because trigger does not return until the modal
        // dialog is closed.
        WhenModalOpens<QPrintDialog>([pdf](QPrintDialog &dialog) { ChoosePdfFile(dialog, pdf); });
        qel.menus().mnuPSetup->trigger();
    }

    QPrinter &printer() { return qel.CommonDialog1().printer(); }

    QTemporaryDir output;
    int printerDialogs = 0;
};

// Tells the printouts apart: a report begins with "Ostrel - Page 1", an invoice with "Ostrel"
// alone. No sheets, or a first sheet without lines, gives an empty string.
QString FirstLine(const QString &pdf)
{
    const QList<QStringList> sheets = PrintedSheets(pdf);
    return sheets.isEmpty() ? QString() : sheets.constFirst().value(0).trimmed();
}

// A file that cannot be opened gives the same empty result as an empty file, so a non-empty one
// proves that something was written.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Lets Printout be a column of test data. The macro specialises a Qt template and so has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Printout)

class TestPrintModel : public QObject {
    Q_OBJECT
public:
    // No printer queue, whatever this machine has.
    static void initMain() { qputenv("CUPS_SERVER", "/nonexistent/cups.sock"); }

private slots:
    void noPrinterGivesOneAnswer_data();
    void noPrinterGivesOneAnswer();
    void printerSetupOpensWithoutAQueue();
    void dialogsCarryTheirTitles();
    void failedJobLeavesTheNextPrintoutWorking();
    void laterPrintoutsGoBesideTheEarlierFiles();
};

void TestPrintModel::noPrinterGivesOneAnswer_data()
{
    QTest::addColumn<Printout>("printout");
    QTest::newRow("report") << Printout::Report;
    QTest::newRow("invoice") << Printout::Invoice;
    QTest::newRow("photograph") << Printout::Photograph;
}

void TestPrintModel::noPrinterGivesOneAnswer()
{
    QFETCH(Printout, printout);
    PrintingProgram program;
    QVERIFY(program.startCase());
    // Any dialog would be confirmed and counted, so the count of 0 below shows that the missing
    // printer is noticed before one opens.
    program.confirmPrinterDialogs();
    program.print(printout);
    QCOMPARE(program.messages.prompts(),
             QStringList{"There is no printer set up in control panel"});
    QCOMPARE(program.messages.messages().front().style, MsgBoxStyle::OkOnly);
    QCOMPARE(program.printerDialogs, 0);
    QCOMPARE(program.qel.Status->text(), QString());
}

// Qt's dialog always offers a PDF file; once chosen, it is the printer of every printout.
void TestPrintModel::printerSetupOpensWithoutAQueue()
{
    PrintingProgram program;
    QVERIFY(program.startCase());
    const QString pdf = program.output.filePath("case.pdf");
    program.choosePdfInPrinterSetup(pdf);
    QVERIFY(program.messages.prompts().isEmpty());
    program.print(Printout::Report);
    QVERIFY(program.messages.prompts().isEmpty());
    QCOMPARE(FirstLine(pdf), "Ostrel - Page 1");

    // Filled in by the handler while print is running, so it can be read only after that call.
    QString offered;
    WhenModalOpens<QPrintDialog>([&](QPrintDialog &dialog) {
        offered = dialog.findChild<QLineEdit *>("filename")->text();
        dialog.accept();
    });
    program.print(Printout::Invoice);
    QCOMPARE(offered, pdf);
    // The dialog still offers case.pdf, but the report is already there, so the invoice goes to
    // the next free name.
    QCOMPARE(FirstLine(program.output.filePath("case-2.pdf")), "Ostrel");
}

void TestPrintModel::dialogsCarryTheirTitles()
{
    PrintingProgram program;
    QVERIFY(program.startCase());
    // With a file named there is a printer, so each command gets as far as its dialog.
    program.printer().setOutputFileName(program.output.filePath("chosen.pdf"));
    QStringList titles;
    // Each handler answers a single dialog, so one is set up again before every command.
    const auto cancelNextDialog = [&titles] {
        WhenModalOpens<QPrintDialog>([&titles](QPrintDialog &dialog) {
            titles << dialog.windowTitle();
            dialog.reject();
        });
    };
    cancelNextDialog();
    program.print(Printout::Invoice);
    cancelNextDialog();
    program.print(Printout::Photograph);
    cancelNextDialog();
    program.qel.menus().mnuPSetup->trigger();
    QCOMPARE(titles, (QStringList{"Creating Invoice", "Printing Photograph", "Print"}));
    // All three dialogs were refused, so not even an empty file may appear.
    QVERIFY(QDir(program.output.path()).isEmpty());
}

void TestPrintModel::failedJobLeavesTheNextPrintoutWorking()
{
    PrintingProgram program;
    QVERIFY(program.startCase());
    // No file has been chosen yet, so this first job fails for want of a printer. Setup and the
    // invoice must work afterwards.
    program.print(Printout::Report);
    QCOMPARE(program.messages.prompts(),
             QStringList{"There is no printer set up in control panel"});
    const QString invoice = program.output.filePath("invoice.pdf");
    program.choosePdfInPrinterSetup(invoice);
    WhenModalOpens<QPrintDialog>([](QPrintDialog &dialog) { dialog.accept(); });
    program.print(Printout::Invoice);
    QCOMPARE(FirstLine(invoice), "Ostrel");

    // A file that cannot be written fails the report in silence; the next printout works.
    program.messages.clear();
    // The folder "gone" does not exist, so the PDF cannot be created there. The Status label must
    // be empty again even though the job failed.
    program.printer().setOutputFileName(program.output.filePath("gone/report.pdf"));
    program.print(Printout::Report);
    QVERIFY(program.messages.prompts().isEmpty());
    QCOMPARE(program.qel.Status->text(), QString());
    const QString photograph = program.output.filePath("photograph.pdf");
    program.printer().setOutputFileName(photograph);
    program.confirmPrinterDialogs();
    program.print(Printout::Photograph);
    QVERIFY(program.messages.prompts().isEmpty());
    QVERIFY(!Contents(photograph).isEmpty());
}

void TestPrintModel::laterPrintoutsGoBesideTheEarlierFiles()
{
    PrintingProgram program;
    QVERIFY(program.startCase());
    program.confirmPrinterDialogs();
    const QString invoice = program.output.filePath("invoice.pdf");
    program.printer().setOutputFileName(invoice);
    // This file takes the third name before anything is printed. The printouts therefore get
    // invoice.pdf, invoice-2.pdf and invoice-4.pdf, and the file in between keeps its contents.
    QFile other(program.output.filePath("invoice-3.pdf"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("someone else's file");
    other.close();

    // Records each text as it changes, since the label is empty again by the time the printouts
    // are done.
    QSignalSpy status(program.qel.Status, &BoundLabel::textChanged);
    program.print(Printout::Invoice);
    // Kept to show, byte for byte, that the later printouts leave the first file alone.
    const QByteArray printedInvoice = Contents(invoice);
    program.print(Printout::Report);
    program.print(Printout::Photograph);

    QCOMPARE(FirstLine(invoice), "Ostrel");
    QCOMPARE(Contents(invoice), printedInvoice);
    QCOMPARE(FirstLine(program.output.filePath("invoice-2.pdf")), "Ostrel - Page 1");
    QCOMPARE(Contents(program.output.filePath("invoice-3.pdf")), "someone else's file");
    QVERIFY(!Contents(program.output.filePath("invoice-4.pdf")).isEmpty());
    // The printer keeps the name that was chosen, not the numbered one last written.
    QCOMPARE(program.printer().outputFileName(), invoice);
    QStringList named;
    // Passes over other changes of the label, such as its clearing after a job.
    for (const QList<QVariant> &change : status)
        if (change[0].toString().startsWith("Writing "))
            named << change[0].toString();
    const auto writing = [&](const QString &name) {
        return "Writing " + QDir::toNativeSeparators(program.output.filePath(name)) + "...";
    };
    // The extra parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(named, (QStringList{writing("invoice.pdf"), writing("invoice-2.pdf"),
                                 writing("invoice-4.pdf")}));
    QCOMPARE(program.qel.Status->text(), QString());
}

QTEST_MAIN(TestPrintModel)
#include "tst_print_model.moc"
