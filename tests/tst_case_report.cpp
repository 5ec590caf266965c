/*
 * Prints case reports into PDF files and reads their text back to check the sections, page
 * numbers, headers and columns. Before each test init starts a program with one new case, and
 * nextOutput then points its printer at a fresh file, which has to happen before the printing. A
 * test either calls PrintCaseReport with eight flags or works the page-setup dialog through the
 * Print menu. Steps for a dialog are handed over before the menu action is triggered, because the
 * action returns only when the dialog has closed.
 */
#include "case_report.h"
#include "menus.h"
#include "page1.h"
#include "page3.h"
#include "page5.h"
#include "page6.h"
#include "page_setup.h"
#include "printed_pdf.h"
#include "program.h"
#include "record_commands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>
#include <array>
#include <functional>

namespace {

using Sections = std::array<bool, 8>;

// The line of dashes that closes a header. It also stands above the header in the sections other
// than the defendant's.
const QString Rule63(63, '-');

// The sheets of a printed PDF, each line without its outer blanks.
QList<QStringList> Sheets(const QString &pdf)
{
    // The lines are changed in place through references. Outer blanks are lost here, so a test
    // about columns has to use PrintedSheets itself.
    QList<QStringList> sheets = PrintedSheets(pdf);
    for (QStringList &sheet : sheets)
        for (QString &line : sheet)
            line = line.trimmed();
    return sheets;
}

// A line that reads as words, however wide pdftotext lays out the blanks between them.
bool HasLine(const QStringList &sheet, const QString &words)
{
    // simplified turns each run of blanks into one, so "Race     : typed" equals "Race : typed".
    // The whole line has to match, not just a part of it.
    for (const QString &line : sheet)
        if (line.simplified() == words)
            return true;
    return false;
}

// The first non-empty line of a sheet and the ones after it.
QStringList FromTop(const QStringList &sheet)
{
    // A sheet with nothing but empty lines gives an empty list. Callers read the result with
    // value(), which returns an empty string past the end where an index would be out of range.
    qsizetype first = 0;
    while (first < sheet.size() && sheet[first].isEmpty())
        ++first;
    return sheet.mid(first);
}

// Runs steps on the page-setup dialog once it is open; steps must close it.
void WhenPageSetupOpens(std::function<void(PageSetup &)> steps)
{
    WhenModalOpens<PageSetup>(std::move(steps));
}

// Sections are numbered from 1 and the flags from 0, so Only({1, 2}) sets flags 0 and 1. A number
// outside 1 to 8 would write outside the array.
Sections Only(std::initializer_list<int> sections)
{
    Sections chosen{};
    for (int section : sections)
        chosen[section - 1] = true;
    return chosen;
}

} // namespace

// Qt Test calls init before each test and cleanup after it, so the tests share no program, folder
// or job number.
class TestCaseReport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dialogDesign();
    void okPrintsTheTickedSections();
    void choices_data();
    void choices();
    void nothingTicked();
    void okTwiceNumbersEachJobFromOne();
    void cancelForgetsTheTicks();
    void longNotesRunOnWithoutAHeader();
    void unsavedEditsArePrinted();
    void printerSetupKeepsTheDialog();
    void fixedPitchWithoutLigatures();

private:
    QString nextOutput();
    std::unique_ptr<Program> m_program;
    std::unique_ptr<QTemporaryDir> m_out;
    int m_jobs = 0;
};

// The report is connected before the program starts, and NewCase gives it a record to print.
void TestCaseReport::init()
{
    m_program = std::make_unique<Program>();
    ConnectCaseReport(m_program->qel);
    QVERIFY(m_program->start());
    m_program->qel.records().NewCase();
    m_out = std::make_unique<QTemporaryDir>();
    m_jobs = 0;
}

// The program goes first, since its printer may still point at a file in the folder that is
// removed after it.
void TestCaseReport::cleanup()
{
    m_program.reset();
    m_out.reset();
}

// Points the program's printer at a fresh PDF file and returns its path.
QString TestCaseReport::nextOutput()
{
    // The counter rises before use, so the files are job1.pdf, job2.pdf and so on, and a second
    // job in one test does not overwrite the first.
    const QString path = m_out->filePath(QStringLiteral("job%1.pdf").arg(++m_jobs));
    QPrinter &printer = m_program->qel.CommonDialog1().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return path;
}

void TestCaseReport::dialogDesign()
{
    QStringList captions;
    QList<bool> ticks;
    bool openAfterEscape = false;
    QString title;
    const QString pdf = nextOutput();
    // Whatever Enter may open is cancelled here; what it must not do is print.
    m_program->qel.CommonDialog1().setResponder(
        [](CommonDialog::Kind, CommonDialog &) { return false; });
    WhenPageSetupOpens([&](PageSetup &dialog) {
        title = dialog.windowTitle();
        for (QCheckBox *box : dialog.sectionBoxes()) {
            captions << box->text();
            ticks << box->isChecked();
        }
        dialog.ui.Check3->setFocus();
        // In a dialog, Enter on a check box can press the default button. The check on the PDF
        // file further down shows whether that printed.
        QTest::keyClick(dialog.ui.Check3, Qt::Key_Return);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        openAfterEscape = dialog.isVisible();
        dialog.close();
        // Keeps the result of Escape and adds that of close(), so the value is true only if the
        // dialog survived both. Just the click on Command1 may end it.
        openAfterEscape = openAfterEscape && dialog.isVisible();
        dialog.ui.Command1->click();
    });
    m_program->qel.menus().mnuPrint->trigger();
    QCOMPARE(title, "Page Setup");
    // A single ampersand in a Qt caption marks a shortcut key, so the one that is to be seen is
    // doubled.
    QCOMPARE(captions,
             (QStringList{"Defendant Information", "Military/Vehicle/Spouse",
                          "Co-Signer Information", "Surety/Showcause", "Defendant Appearance",
                          "Case Notes", "Expenses && Income Report", "Case/Gang History"}));
    QCOMPARE(ticks, (QList<bool>{true, true, false, false, false, false, false, false}));
    QVERIFY(openAfterEscape);
    QVERIFY2(!QFileInfo::exists(pdf), "Enter on a check box printed");
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestCaseReport::okPrintsTheTickedSections()
{
    const QString pdf = nextOutput();
    bool openAfterOk = false;
    QSignalSpy status(m_program->qel.Status, &BoundLabel::textChanged);
    WhenPageSetupOpens([&](PageSetup &dialog) {
        dialog.ui.Command2->click();
        openAfterOk = dialog.isVisible();
        dialog.ui.Command1->click();
    });
    m_program->qel.menus().mnuPrint->trigger();
    QVERIFY(openAfterOk);
    // The status line tells before the job starts, then names the file while it is written.
    QStringList texts;
    // Each record of the spy holds the arguments of one signal, and the first of them is the new
    // text. The last change is to an empty text, which clears the line after the job.
    for (const QList<QVariant> &change : status)
        texts << change[0].toString();
    QCOMPARE(texts, (QStringList{"Printing Record...",
                                 "Writing " + QDir::toNativeSeparators(pdf) + "...", ""}));

    const QList<QStringList> sheets = Sheets(pdf);
    // The dialog opens with the first two boxes ticked, and each of these sections takes one
    // sheet.
    QCOMPARE(sheets.size(), 2);
    QCOMPARE(FromTop(sheets[0]).value(0), "Ostrel - Page 1");
    QVERIFY(HasLine(sheets[0], "Defendant's Name :"));
    const QStringList second = FromTop(sheets[1]);
    QCOMPARE(second.value(0), Rule63);
    QCOMPARE(second.value(1), QString());
    QCOMPARE(second.value(2), "Ostrel - Page 2");
    QVERIFY(HasLine(second, "Military ID # :"));
}

// firstLabels has one entry for each sheet expected, in section order: the text that begins the
// first line below the header.
void TestCaseReport::choices_data()
{
    QTest::addColumn<Sections>("chosen");
    QTest::addColumn<QStringList>("firstLabels");

    QTest::newRow("all eight") << Only({1, 2, 3, 4, 5, 6, 7, 8})
                               << QStringList{"Defendant's Name", "Military ID #",
                                              "Co-Signer's Name", "In the",
                                              "Gender",           "Case Notes:",
                                              "Employer",         "Alias"};
    QTest::newRow("only section 5") << Only({5}) << QStringList{"Gender"};
    QTest::newRow("sections 3 and 5") << Only({3, 5}) << QStringList{"Co-Signer's Name", "Gender"};
}

void TestCaseReport::choices()
{
    QFETCH(Sections, chosen);
    QFETCH(QStringList, firstLabels);
    const QString pdf = nextOutput();
    PrintCaseReport(m_program->qel, chosen);

    const QList<QStringList> sheets = Sheets(pdf);
    QCOMPARE(sheets.size(), firstLabels.size());
    for (qsizetype index = 0; index < sheets.size(); ++index) {
        QStringList sheet = FromTop(sheets[index]);
        // The defendant's sheet starts with its header. Others have a rule and an empty line above
        // it, even when they are the first sheet of the job, and these two lines are cut off so
        // that the checks below fit both kinds.
        if (firstLabels[index] != "Defendant's Name") {
            QCOMPARE(sheet.value(0), Rule63);
            QCOMPARE(sheet.value(1), QString());
            sheet = sheet.mid(2);
        }
        // Page numbers follow what is printed and not the section numbers: sections 3 and 5 alone
        // come out as pages 1 and 2.
        QCOMPARE(sheet.value(0), QStringLiteral("Ostrel - Page %1").arg(index + 1));
        QCOMPARE(sheet.value(1), "Varrow V2.20 Professional");
        QCOMPARE(sheet.value(3), Rule63);
        QVERIFY2(sheet.value(5).startsWith(firstLabels[index]), qPrintable(sheet.value(5)));
    }
}

// With no section chosen the status line still changes twice, to the notice and back to empty, but
// no file name is shown in between and no file is made.
void TestCaseReport::nothingTicked()
{
    const QString pdf = nextOutput();
    QSignalSpy status(m_program->qel.Status, &BoundLabel::textChanged);
    PrintCaseReport(m_program->qel, Sections{});
    QVERIFY2(!QFileInfo::exists(pdf), "an empty job reached the printer");
    QCOMPARE(status.size(), 2);
    QCOMPARE(status[0][0].toString(), "Printing Record...");
    QCOMPARE(status[1][0].toString(), QString());
    QCOMPARE(m_program->qel.Status->text(), QString());
}

void TestCaseReport::okTwiceNumbersEachJobFromOne()
{
    QString first;
    QString second;
    WhenPageSetupOpens([&](PageSetup &dialog) {
        dialog.ui.Check1->setChecked(false);
        dialog.ui.Check2->setChecked(false);
        dialog.ui.Check8->setChecked(true);
        // A new file is set before each click while the dialog stays open, so both jobs can be
        // read afterwards.
        first = nextOutput();
        dialog.ui.Command2->click();
        second = nextOutput();
        dialog.ui.Command2->click();
        dialog.ui.Command1->click();
    });
    m_program->qel.menus().mnuPrint->trigger();
    for (const QString &pdf : {first, second}) {
        const QList<QStringList> sheets = Sheets(pdf);
        QCOMPARE(sheets.size(), 1);
        // The header is third here because this section has a rule and an empty line above it.
        // Both jobs say page 1, so the number does not run on from one job to the next.
        QCOMPARE(FromTop(sheets[0]).value(2), "Ostrel - Page 1");
        QVERIFY(HasLine(sheets[0], "Alias :"));
    }
}

void TestCaseReport::cancelForgetsTheTicks()
{
    WhenPageSetupOpens([](PageSetup &dialog) {
        // Flipping each box leaves a pattern opposite to the one at the start, so a dialog that
        // remembered anything would differ from sections 1 and 2.
        for (QCheckBox *box : dialog.sectionBoxes())
            box->setChecked(!box->isChecked());
        dialog.ui.Command1->click();
    });
    m_program->qel.menus().mnuPrint->trigger();
    Sections ticks{};
    WhenPageSetupOpens([&](PageSetup &dialog) {
        ticks = dialog.chosenSections();
        dialog.ui.Command1->click();
    });
    m_program->qel.menus().mnuPrint->trigger();
    QVERIFY(ticks == Only({1, 2}));
}

void TestCaseReport::longNotesRunOnWithoutAHeader()
{
    QStringList notes;
    for (int line = 1; line <= 150; ++line)
        notes << QStringLiteral("note %1").arg(line);
    m_program->qel.page5()->ui.Text1->setPlainText(notes.join('\n'));
    const QString pdf = nextOutput();
    PrintCaseReport(m_program->qel, Only({6, 7}));

    const QList<QStringList> sheets = Sheets(pdf);
    // At least two sheets of notes and one for section 7. The exact number depends on how many
    // lines fit on a sheet, so it is left open.
    QVERIFY(sheets.size() >= 3);
    QStringList printedNotes;
    int headers = 0;
    // The last sheet belongs to section 7; the ones before it hold the notes. Just one header
    // among them means that the sheets the notes run on to have none.
    for (const QStringList &sheet : sheets.first(sheets.size() - 1)) {
        headers += sheet.filter(QRegularExpression("^Ostrel - Page")).size();
        printedNotes += sheet.filter(QRegularExpression("^note \\d+$"));
    }
    QCOMPARE(headers, 1);
    // Comparing all 150 lines in order also shows that none is lost or printed twice where a sheet
    // ends.
    QCOMPARE(printedNotes, notes);
    const QStringList last = FromTop(sheets.constLast());
    QCOMPARE(last.value(0), Rule63);
    // This is at least the third sheet, yet it is page 2: a sheet without a header does not use up
    // a number.
    QCOMPARE(last.value(2), "Ostrel - Page 2");
    // Two lines stand above the header and the first label comes five lines below its top, which
    // makes index 7.
    QVERIFY(last.value(7).startsWith("Employer"));
}

void TestCaseReport::unsavedEditsArePrinted()
{
    m_program->qel.page1()->ui.txtLast->setText("Unsaved");
    m_program->qel.page3()->ui.txtRace->setText("typed");
    const QString pdf = nextOutput();
    PrintCaseReport(m_program->qel, Only({1, 5}));
    const QList<QStringList> sheets = Sheets(pdf);
    QCOMPARE(sheets.size(), 2);
    QVERIFY(HasLine(sheets[0], "Defendant's Name : Unsaved"));
    QVERIFY(HasLine(sheets[1], "Race : typed"));
    // Printing takes the texts from the pages and must not save them on the way, so the store
    // still lacks the new name.
    QVERIFY(!m_program->stored("Defendant", "Last").contains("Unsaved"));
}

void TestCaseReport::printerSetupKeepsTheDialog()
{
    Sections ticks{};
    bool stillOpen = false;
    QString printerTitle;
    WhenPageSetupOpens([&](PageSetup &dialog) {
        dialog.ui.Check6->setChecked(true);
        // The inner steps have to be in place before the key press, because the printer dialog
        // holds up that call until it is closed.
        WhenModalOpens<QPrintDialog>([&](QPrintDialog &printer) {
            printerTitle = printer.windowTitle();
            printer.reject();
        });
        // Enter presses the button that has the focus.
        dialog.ui.Command3->setFocus();
        QTest::keyClick(dialog.ui.Command3, Qt::Key_Return);
        stillOpen = dialog.isVisible();
        ticks = dialog.chosenSections();
        dialog.ui.Command1->click();
    });
    m_program->qel.menus().mnuPrint->trigger();
    QCOMPARE(printerTitle, "Print");
    QVERIFY(stillOpen);
    // Sections 1 and 2 are ticked from the start and 6 was added above, so cancelling the printer
    // dialog changed nothing.
    QVERIFY(ticks == Only({1, 2, 6}));
    QCOMPARE(m_program->messages.prompts(), QStringList());
}

// The words are full of ff, fi, fl and ffi, which fonts may draw as one joined sign. The text read
// from the PDF would then no longer hold the separate letters.
void TestCaseReport::fixedPitchWithoutLigatures()
{
    Ui::Page1 &page = m_program->qel.page1()->ui;
    page.txtFirst->setText("Griffin");
    page.txtLast->setText("Flint");
    page.txtCity->setText("Fairfield");
    page.txtJob->setText("office fitter");
    m_program->qel.page6()->ui.txtTravel->setText("fifty");
    const QString pdf = nextOutput();
    PrintCaseReport(m_program->qel, Only({1, 7}));

    // Taken with the outer blanks kept, since the columns are what is checked here.
    const QList<QStringList> sheets = PrintedSheets(pdf);
    QCOMPARE(sheets.size(), 2);
    const QStringList first =
        sheets[0].mid(sheets[0].indexOf(" Defendant's Name    : Griffin  Flint"));
    QCOMPARE(first, (QStringList{" Defendant's Name    : Griffin  Flint",
                                 " Birthdate           :", " Social Security #   :",
                                 " Address             :", " City, State         : Fairfield,",
                                 " Zip Code            :", " Phone Number        :", "",
                                 " Occupation          : office fitter", " Employer's Name     :",
                                 " Employer's Address  :", " Employer's Phone    :"}));
    // Eleven lines have a colon, the empty one between the two groups has none, and each colon
    // stands at column 21 counted from 0: one blank, the 16 characters of the first label and four
    // blanks come before it.
    QCOMPARE(ColonColumns(first), QList<qsizetype>(11, 21));
    QVERIFY(sheets[1].contains("  Travel Costs       : fifty"));
    QCOMPARE(ColonColumns(sheets[1].mid(sheets[1].indexOf("  Employer           :"))),
             QList<qsizetype>(12, 21));
}

QTEST_MAIN(TestCaseReport)
#include "tst_case_report.moc"
