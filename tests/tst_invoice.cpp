/*
 * Prints invoices to a PDF file and compares the text read back from it with the expected lines. A
 * test calls startCase(), fills the money boxes with setMoney(), clicks the invoice button and
 * reads the result through sheets(). The printer dialog is answered by a responder, which notes
 * its title and returns confirm, so a test can play both the accepting and the cancelling user.
 */
#include "invoice.h"
#include "page1.h"
#include "page6.h"
#include "printed_pdf.h"
#include "program.h"
#include "record_commands.h"

#include <QPrinter>
#include <QtTest>

namespace {

QString TrimmedEnd(QString line)
{
    // Leading spaces stay, as they are part of the layout: " Case Number             : " loses
    // just the blank after the colon.
    while (line.endsWith(' '))
        line.chop(1);
    return line;
}

// The program printing to a PDF file; the printer dialog is answered in place of a person.
struct InvoiceProgram : Program {
    InvoiceProgram()
    {
        ConnectInvoice(qel);
        printer().setOutputFormat(QPrinter::PdfFormat);
        printer().setOutputFileName(pdf);
        // confirm is read when the dialog is asked for, so a test may change it up to the click.
        qel.CommonDialog1().setResponder([this](CommonDialog::Kind kind, CommonDialog &dialog) {
            if (kind == CommonDialog::Kind::Printer)
                printerTitles << dialog.DialogTitle;
            return confirm;
        });
    }

    QPrinter &printer() { return qel.CommonDialog1().printer(); }

    // A new case with page 6 in front.
    bool startCase()
    {
        if (!start())
            return false;
        qel.records().NewCase();
        qel.page6()->showPage();
        return true;
    }

    void setMoney(const QString &retainer, const QStringList &expenses, const QString &gross)
    {
        Ui::Page6 &p = qel.page6()->ui;
        p.txtRetainer->setText(retainer);
        const QList<QLineEdit *> boxes{p.txtTravel, p.txtTransport, p.txtFood, p.txtLodging,
                                       p.txtEquip,  p.txtService,   p.txtOther};
        // expenses follows the order of boxes, and value() gives an empty string past its end:
        // {"5"} puts 5 in txtTravel and clears the other six.
        for (qsizetype i = 0; i < boxes.size(); ++i)
            boxes[i]->setText(expenses.value(i));
        p.txtGross->setText(gross);
    }

    // Clicks "&Create Invoice" once it is available, as a user does.
    bool clickCreateInvoice()
    {
        QPushButton *button = qel.page6()->ui.Command1;
        // A click on a disabled button does nothing, so a button that stays disabled is reported
        // as false after the wait times out.
        if (!QTest::qWaitFor([button] { return button->isEnabled(); }))
            return false;
        // A click comes through the event loop, after everything the new pages queued.
        QCoreApplication::processEvents();
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

    QList<QStringList> sheets() { return PrintedSheets(pdf); }

    // Must stay declared before pdf, whose initialiser asks it for a path. The directory and its
    // files are removed with the object.
    QTemporaryDir output;
    QString pdf = output.filePath("invoice.pdf");
    bool confirm = true;
    QStringList printerTitles;
};

} // namespace

class TestInvoice : public QObject {
    Q_OBJECT
private slots:
    void printsTheCaseAsThePagesShowIt();
    void billAmountIsExpensesPlusInitialRetainer_data();
    void billAmountIsExpensesPlusInitialRetainer();
    void cancelPrintsNothing();
    void failingPrinterEndsSilently();
};

void TestInvoice::printsTheCaseAsThePagesShowIt()
{
    InvoiceProgram program;
    QVERIFY(program.startCase());
    Ui::Page1 &defendant = program.qel.page1()->ui;
    defendant.txtFirst->setText("John");
    defendant.txtLast->setText("Smith");
    Ui::Page6 &money = program.qel.page6()->ui;
    money.txtClient->setText("Griffin Office Bonding");
    // An amount counts as far as it reads as a number: "abc" gives 0 and "1,000" gives 1, so the
    // expenses are 100 + 50 + 1 = 151. The net box adds retainer and gross: 151 + 75.5 + 1000 =
    // 1226.5.
    program.setMoney("75.5", {"100", "", "abc", "50", "", "1,000"}, "1000");
    QCOMPARE(money.txtNet->text(), "1226.5");
    QVERIFY(program.clickCreateInvoice());

    QCOMPARE(program.printerTitles, QStringList{"Creating Invoice"});
    // Amounts are printed as typed, even "abc"; the total and the bill use the numbers read from
    // them. The bill is 151 + 75.5 = 226.5 and leaves out the gross income of 1000.
    const QStringList expected{
        " Ostrel",
        " Varrow 2.21 Professional",
        " Copyright (C) Ostrel, all rights reserved.",
        "-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-",
        "",
        " Invoice To              : Griffin Office Bonding",
        " For the apprehension of : John  Smith",
        " Case Number             : ",
        "",
        " Initial Retainer    : 75.5",
        "",
        " Expenses...",
        "----------------------------------",
        " Travel Costs        : $100",
        " Transportation      : $",
        " Entertainment/Food  : $abc",
        " Lodging             : $50",
        " Equipment           : $",
        " Services            : $1,000",
        " Other Costs         : $",
        "----------------------------------",
        " Total Expenses      : $151",
        "",
        "+Retainer            : $75.5",
        "----------------------------------",
        "=Bill Amount         : $226.5",
    };
    QStringList lines;
    for (const QString &line : expected)
        lines << TrimmedEnd(line);
    const QList<QStringList> sheets = program.sheets();
    QCOMPARE(sheets.size(), 1);
    QCOMPARE(sheets.constFirst(), lines);
}

void TestInvoice::billAmountIsExpensesPlusInitialRetainer_data()
{
    QTest::addColumn<QString>("retainer");
    QTest::addColumn<QStringList>("expenses");
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("billLine");

    // The 40 typed as gross income does not enter the bill.
    QTest::newRow("income box alone") << "" << QStringList{} << "40"
                                      << "=Bill Amount         : $0";
    // 75.5 + 100 + 50 = 225.5, again without the 999.
    QTest::newRow("retainer and expenses")
        << "75.5" << QStringList{"100", "", "", "", "", "", "50"} << "999"
        << "=Bill Amount         : $225.5";
    // "1e2 dollars" reads as 100, "12abc" as 12, " 3" as 3 and "x9" as 0, which makes 115.
    QTest::newRow("leading numbers") << "1e2 dollars" << QStringList{"12abc", " 3", "x9"} << ""
                                     << "=Bill Amount         : $115";
    // A negative retainer is subtracted, -20 + 5 = -15, and the minus sign follows the dollar
    // sign.
    QTest::newRow("negative retainer") << "-20" << QStringList{"5"} << ""
                                       << "=Bill Amount         : $-15";
}

void TestInvoice::billAmountIsExpensesPlusInitialRetainer()
{
    QFETCH(QString, retainer);
    QFETCH(QStringList, expenses);
    QFETCH(QString, gross);
    QFETCH(QString, billLine);

    InvoiceProgram program;
    QVERIFY(program.startCase());
    program.setMoney(retainer, expenses, gross);
    QVERIFY(program.clickCreateInvoice());
    const QList<QStringList> sheets = program.sheets();
    QCOMPARE(sheets.size(), 1);
    // Empty amounts still print their lines, so the count is the same as in the full invoice above
    // and the bill comes last.
    QCOMPARE(sheets.constFirst().size(), 26);
    QCOMPARE(sheets.constFirst().constLast(), billLine);
}

void TestInvoice::cancelPrintsNothing()
{
    InvoiceProgram program;
    QVERIFY(program.startCase());
    program.setMoney("10", {}, "");
    program.confirm = false;
    QVERIFY(program.clickCreateInvoice());
    // The dialog was asked for once, so the missing file is due to the answer and not to a click
    // that went nowhere.
    QCOMPARE(program.printerTitles, QStringList{"Creating Invoice"});
    QVERIFY(!QFile::exists(program.pdf));
}

void TestInvoice::failingPrinterEndsSilently()
{
    InvoiceProgram program;
    QVERIFY(program.startCase());
    program.setMoney("10", {}, "");
    // The directory "missing" does not exist, so the printer cannot create its file. The program
    // must then show no prompt and leave nothing behind.
    program.printer().setOutputFileName(program.output.filePath("missing/invoice.pdf"));
    QVERIFY(program.clickCreateInvoice());
    QCOMPARE(program.printerTitles, QStringList{"Creating Invoice"});
    QVERIFY(program.messages.prompts().isEmpty());
    QVERIFY(QDir(program.output.path()).isEmpty());
}

QTEST_MAIN(TestInvoice)
#include "tst_invoice.moc"
