/*
 * Checks the lines of a text report: single labelled lines, the page header, the separator and the
 * numbered sections built from the boxes on the pages. Before each test row a new Program is
 * started on its own and given a pending new case, so the boxes a row does not fill are blank.
 * Fill then writes text into boxes found by their object names, and ReportSection reads them
 * through PagesOf, with no save in between. Empty sections are compared whole, while filled ones
 * are checked at one line or at their end.
 */
#include "case_page.h"
#include "program.h"
#include "record_commands.h"
#include "report_lines.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

// Sets a box of a page as typing does; page is 1 to 6.
void Fill(Qel &qel, int page, const QString &box, const QString &text)
{
    // Pages are counted from 1 in the test rows and from 0 by qel.page, hence the minus one. The
    // search also covers widgets nested deeper in the page.
    QWidget *widget = qel.page(page - 1)->findChild<QWidget *>(box);
    // A failure here returns from Fill only. It is recorded against the running test, which still
    // goes on to its own checks.
    QVERIFY2(widget, qPrintable(box));
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        line->setText(text);
    else if (auto *notes = qobject_cast<QPlainTextEdit *>(widget))
        notes->setPlainText(text);
    else
        qobject_cast<QLabel *>(widget)->setText(text);
}

} // namespace

// Qt Test calls init and cleanup around every data row, not once for each function, so no row sees
// text filled in by an earlier one.
class TestReportLines : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void labelledLine_data();
    void labelledLine();
    void header_data();
    void header();
    void emptyCase_data();
    void emptyCase();
    void filledBoxes_data();
    void filledBoxes();
    void blockText_data();
    void blockText();
    void separator();

private:
    // Held by pointer so that each row can have a Program of its own while the test object lives
    // on.
    std::unique_ptr<Program> m_program;
};

void TestReportLines::init()
{
    m_program = std::make_unique<Program>();
    // If this fails, Qt Test does not run the test body, so the tests can count on a started
    // program.
    QVERIFY(m_program->start());
    // Nothing has been stored, so a new case is needed to have a blank one on the pages.
    m_program->qel.records().NewCase();
}

void TestReportLines::cleanup()
{
    // Ends the old program before init builds the next. Assigning in init alone would construct
    // the new one while the old one still lived.
    m_program.reset();
}

// The expected line is the lead, the name padded with blanks to the width, a colon, a blank and
// the value. The lead is not counted in the width.
void TestReportLines::labelledLine_data()
{
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("line");

    // The name has 16 characters, so 4 blanks fill it up to 20 before the colon.
    QTest::newRow("wide") << " "
                          << "Defendant's Name" << 20 << "Ann"
                          << " Defendant's Name    : Ann";
    QTest::newRow("co-signer") << " "
                               << "Co-Signer's Name" << 21 << "Bo"
                               << " Co-Signer's Name     : Bo";
    QTest::newRow("no lead") << ""
                             << "Charges Of" << 17 << "Theft"
                             << "Charges Of       : Theft";
    // The lead is one character longer and the width one smaller than in the first row: 2 + 19 and
    // 1 + 20 both put 21 characters before the colon, so the columns line up.
    QTest::newRow("sign column") << " +"
                                 << "Other Costs" << 19 << "5"
                                 << " +Other Costs        : 5";
    // The blank after the colon stays even with nothing behind it.
    QTest::newRow("empty value ends in the blank") << " "
                                                   << "Zip Code" << 20 << ""
                                                   << " Zip Code            : ";
    // The name has exactly 20 characters, so no padding is added and the colon follows at once.
    QTest::newRow("name as wide as the block") << " "
                                               << "License Plate, State" << 20 << "X"
                                               << " License Plate, State: X";
    // A value of 300 characters is neither cut nor wrapped by LabelledLine.
    QTest::newRow("long value stays whole")
        << ""
        << "Race" << 17 << QString(300, 'w') << "Race             : " + QString(300, 'w');
}

void TestReportLines::labelledLine()
{
    QFETCH(QString, lead);
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(QString, value);
    QFETCH(QString, line);
    QCOMPARE(LabelledLine(lead, name, width, value), line);
}

void TestReportLines::header_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("first");
    QTest::newRow("1") << 1 << " Ostrel - Page 1";
    QTest::newRow("9") << 9 << " Ostrel - Page 9";
    // A second digit simply lengthens the line; the number is not padded.
    QTest::newRow("12") << 12 << " Ostrel - Page 12";
}

void TestReportLines::header()
{
    QFETCH(int, number);
    QFETCH(QString, first);
    const QStringList lines = ReportHeader(number);
    // A failed comparison returns, so the indexes below are within the list.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], first);
    QCOMPARE(lines[1], " Varrow V2.20 Professional");
    // Only the presence of this line is required; its text is left open.
    QVERIFY(!lines[2].isEmpty());
    QCOMPARE(lines[3], QString(63, '-'));
    QCOMPARE(lines[4], QString());
}

// Each list is the whole section, in order, with its blank lines. Section 7 has no row here;
// single lines of it are checked in filledBoxes_data.
void TestReportLines::emptyCase_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QStringList>("lines");

    // Three blanks follow the first colon: the usual one and the two that separate the first,
    // middle and last names. In the same way the comma between city and state stays when both are
    // empty.
    QTest::newRow("1") << 1
                       << QStringList{" Defendant's Name    :   ",
                                      " Birthdate           : ",
                                      " Social Security #   : ",
                                      " Address             : ",
                                      " City, State         : , ",
                                      " Zip Code            : ",
                                      " Phone Number        : ",
                                      "",
                                      " Occupation          : ",
                                      " Employer's Name     : ",
                                      " Employer's Address  : ",
                                      " Employer's Phone    : ",
                                      ""};
    // Blank lines at index 8 and 17 divide the section into three groups. The indexes in
    // filledBoxes_data count these lines too.
    QTest::newRow("2") << 2
                       << QStringList{" Military ID #       : ",
                                      " Military Rank       : ",
                                      " Military Building   : ",
                                      " Military Unit #     : ",
                                      " Unit Phone #        : ",
                                      " Commander/ISG       : ",
                                      " PCS                 : ",
                                      " Ets. Date           : ",
                                      "",
                                      " Vehicle(s) Year     : ",
                                      " Vehicle Make        : ",
                                      " Vehicle Model       : ",
                                      " Vehicle Color       : ",
                                      " License Plate/State : , ",
                                      " Driver's License #  : ",
                                      " License Expires     : ",
                                      " Clear Title?        : ",
                                      "",
                                      " Spouse's Name       : ",
                                      " Date Of Birth       : ",
                                      " Address             : ",
                                      " City/State          : , ",
                                      " Zip Code            : ",
                                      " Phone Number        : ",
                                      " Social Security #   : ",
                                      ""};
    // The names are padded to 21 here, one more than in sections 1 and 2, which moves the colon
    // one column to the right. The rule with a blank line on either side takes up indexes 10 and 9
    // and 11.
    QTest::newRow("3") << 3
                       << QStringList{" Co-Signer's Name     :   ",
                                      " Date Of Birth        : ",
                                      " Social Security #    : ",
                                      " Address              : ",
                                      " City, State          : , ",
                                      " Zip Code             : ",
                                      " Phone Number         : ",
                                      " Own/Rent Home?       : ",
                                      " How Long?            : ",
                                      "",
                                      QString(63, '-'),
                                      "",
                                      " Occupation           : ",
                                      " Employer's Name      : ",
                                      " Employer's Address   : ",
                                      " Employer's Phone #   : ",
                                      "",
                                      " Vehicle(s) Year      : ",
                                      " Vehicle Make         : ",
                                      " Vehicle Model        : ",
                                      " Vehicl Color         : ",
                                      " License Plate, State : , ",
                                      " Clear Title?         : ",
                                      "",
                                      " Bank Name            : ",
                                      " Account Number       : ",
                                      ""};
    // The first lines are sentences with the box texts set into them, so empty boxes leave two
    // blanks in a row or a blank before a comma. The labelled lines have no lead and a width of
    // 17.
    QTest::newRow("4") << 4
                       << QStringList{"In the  in and for the county of",
                                      "and state of , criminal action number ,",
                                      "power number .",
                                      "",
                                      "The People Of The State Of ",
                                      "           VS.",
                                      "The Defendant, ",
                                      "",
                                      "Charges Of       : ",
                                      "Bond Amount      : ",
                                      "Total Premium    : ",
                                      "Case/Summons     : ",
                                      "Division         : ",
                                      "Time/Date        : ",
                                      ""};
    QTest::newRow("5") << 5 << QStringList{"Gender           : ", "Race             : ",
                                           "Height           : ", "Weight           : ",
                                           "Hair Color       : ", "Eye Color        : ",
                                           "Beard            : ", "Glasses          : ",
                                           "Contacts         : ", "Scars            : ",
                                           "Tattoos          : ", "",
                                           "Photograph Path  : ", ""};
    // Empty notes still count as one empty line, and the closing blank line of the section comes
    // after it.
    QTest::newRow("6") << 6 << QStringList{"Case Notes:", "", ""};
    // Ends like section 6: the heading, one empty line for the empty warnings, then the closing
    // line.
    QTest::newRow("8") << 8
                       << QStringList{" Alias               : ",
                                      " Gang Name           : ",
                                      " Number Of Arrests   : ",
                                      " Level Of Danger     : ",
                                      " Violent/Passive     : ",
                                      " Number Of Contacts  : ",
                                      " Last Charged With   : ",
                                      " Warnings:",
                                      "",
                                      ""};
}

void TestReportLines::emptyCase()
{
    QFETCH(int, section);
    QFETCH(QStringList, lines);
    Qel &qel = m_program->qel;
    // Page4 fills its captions from other pages; an empty case shows them empty too.
    Fill(qel, 4, "lblState", "");
    Fill(qel, 4, "lblDefendant", "");
    // This label supplies the photograph path in section 5, so it is cleared along with the
    // captions.
    Fill(qel, 3, "lblPhoto", "");
    QCOMPARE(ReportSection(section, PagesOf(qel)), lines);
}

// A section number is not a page number: section 2 takes its spouse and vehicle boxes from page 1,
// and section 5 reads page 3. The index counts the lines of the section from 0.
void TestReportLines::filledBoxes_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("line");

    QTest::newRow("defendant's name")
        << 1 << 1 << QStringList{"txtFirst", "txtMI", "txtLast"}
        << QStringList{"John", "Q", "Smith"} << 0 << " Defendant's Name    : John Q Smith";
    // The blanks on both sides of the missing initial stay, so two stand between John and Smith.
    QTest::newRow("no middle initial")
        << 1 << 1 << QStringList{"txtFirst", "txtMI", "txtLast"} << QStringList{"John", "", "Smith"}
        << 0 << " Defendant's Name    : John  Smith";
    QTest::newRow("city, state") << 1 << 1 << QStringList{"txtCity", "txtState"}
                                 << QStringList{"Dover", "DE"} << 4
                                 << " City, State         : Dover, DE";
    QTest::newRow("employer's phone")
        << 1 << 1 << QStringList{"txtEmPhone"} << QStringList{"555-0100"} << 11
        << " Employer's Phone    : 555-0100";
    // Blanks typed around a value are kept. The two before 123 follow the one after the colon,
    // which makes three.
    QTest::newRow("unsaved value as shown")
        << 1 << 1 << QStringList{"txtSocial"} << QStringList{"  123 "} << 2
        << " Social Security #   :   123 ";
    // The report takes this from the box on the page, so it appears although it is never stored.
    QTest::newRow("spouse's city, not stored")
        << 2 << 1 << QStringList{"txtSpCity", "txtSpState"} << QStringList{"Kent", "WA"} << 21
        << " City/State          : Kent, WA";
    // Eight military lines and a blank line put the vehicle year at index 9, and five lines
    // further on is index 14.
    QTest::newRow("driver's licence") << 2 << 1 << QStringList{"txtVeDriver"} << QStringList{"D123"}
                                      << 14 << " Driver's License #  : D123";
    QTest::newRow("co-signer's plate")
        << 3 << 2 << QStringList{"txtVeLicense", "txtVeState"} << QStringList{"ABC1", "OR"} << 21
        << " License Plate, State : ABC1, OR";
    QTest::newRow("co-signer's account") << 3 << 2 << QStringList{"txtAccount"} << QStringList{"9"}
                                         << 25 << " Account Number       : 9";
    QTest::newRow("court line") << 4 << 4 << QStringList{"txtCourt", "txtCounty"}
                                << QStringList{"Superior", "Kent"} << 0
                                << "In the Superior in and for the county ofKent";
    // Both commas belong to the sentence, not to the boxes.
    QTest::newRow("state line") << 4 << 4 << QStringList{"txtState", "txtCaseNum"}
                                << QStringList{"Ohio", "77"} << 1
                                << "and state of Ohio, criminal action number 77,";
    QTest::newRow("power line") << 4 << 4 << QStringList{"txtPower"} << QStringList{"P5"} << 2
                                << "power number P5.";
    // The text comes from a label, which Fill reaches through its last branch.
    QTest::newRow("people of the state") << 4 << 4 << QStringList{"lblState"} << QStringList{"Ohio"}
                                         << 4 << "The People Of The State Of Ohio";
    QTest::newRow("the defendant") << 4 << 4 << QStringList{"lblDefendant"}
                                   << QStringList{"John Smith"} << 6 << "The Defendant, John Smith";
    QTest::newRow("time/date") << 4 << 4 << QStringList{"txtDateTime"} << QStringList{"9 AM"} << 13
                               << "Time/Date        : 9 AM";
    // Index 12 comes after the blank line that closes the description at index 11.
    QTest::newRow("photograph path") << 5 << 3 << QStringList{"lblPhoto"} << QStringList{"/p/a.bmp"}
                                     << 12 << "Photograph Path  : /p/a.bmp";
    QTest::newRow("tattoos") << 5 << 3 << QStringList{"txtTattoos"} << QStringList{"rose"} << 10
                             << "Tattoos          : rose";
    // The lead of two blanks with a width of 19 leaves room for a sign: lines that are added or
    // subtracted put a plus or minus in the second place, and the colons stay in one column.
    QTest::newRow("employer is the client")
        << 7 << 6 << QStringList{"txtClient"} << QStringList{"Acme"} << 0
        << "  Employer           : Acme";
    QTest::newRow("travel") << 7 << 6 << QStringList{"txtTravel"} << QStringList{"150"} << 2
                            << "  Travel Costs       : 150";
    QTest::newRow("other costs") << 7 << 6 << QStringList{"txtOther"} << QStringList{"7"} << 8
                                 << " +Other Costs        : 7";
    // With no boxes named, nothing is filled in; the row only fixes the place and the length of
    // the rule.
    QTest::newRow("rule under the expenses")
        << 7 << 6 << QStringList{} << QStringList{} << 9 << QString(33, '-');
    // No cost is filled in, yet 999 is expected: the report copies the total from its box and does
    // not add up the lines above.
    QTest::newRow("total costs as shown")
        << 7 << 6 << QStringList{"txtTotalCost"} << QStringList{"999"} << 10
        << " =Total Costs        : 999";
    QTest::newRow("total expenses") << 7 << 6 << QStringList{"txtTotalExpenses"} << QStringList{"3"}
                                    << 13 << " -Total Expenses     : 3";
    // One dash longer than the rule at index 9.
    QTest::newRow("rule under the income")
        << 7 << 6 << QStringList{} << QStringList{} << 14 << QString(34, '-');
    // The minus sign is part of the text in the box and is copied as it stands.
    QTest::newRow("net income") << 7 << 6 << QStringList{"txtNet"} << QStringList{"-4.5"} << 15
                                << " =Net Income         : -4.5";
    QTest::newRow("last charged with") << 8 << 4 << QStringList{"txtLastCharge"}
                                       << QStringList{"DUI"} << 6 << " Last Charged With   : DUI";
}

void TestReportLines::filledBoxes()
{
    QFETCH(int, section);
    QFETCH(int, page);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, values);
    QFETCH(int, index);
    QFETCH(QString, line);
    Qel &qel = m_program->qel;
    // Boxes and values are paired by position, so a row must give both lists the same length.
    for (qsizetype box = 0; box < boxes.size(); ++box)
        Fill(qel, page, boxes[box], values[box]);
    const QStringList lines = ReportSection(section, PagesOf(qel));
    // The value call gives an empty string for an index past the end, so a section that is too
    // short fails the comparison instead of stopping the run. No row expects an empty line, so
    // passing here also means that the list is not empty for the next check.
    QCOMPARE(lines.value(index), line);
    QCOMPARE(lines.constLast(), QString());
}

void TestReportLines::blockText_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("three lines of notes")
        << 6 << 5 << "Text1"
        << "one\ntwo\nthree" << QStringList{"Case Notes:", "one", "two", "three", ""};
    // The break at the end opens a further empty line, so one and an empty line come from the
    // notes and the last empty line closes the section.
    QTest::newRow("notes ending in a line break") << 6 << 5 << "Text1"
                                                  << "one\n"
                                                  << QStringList{"Case Notes:", "one", "", ""};
    // The indent of the second line must survive; lines of notes are not trimmed.
    QTest::newRow("warning notes")
        << 8 << 4 << "txtWarningNotes"
        << "armed\n  careful" << QStringList{" Warnings:", "armed", "  careful", ""};
}

void TestReportLines::blockText()
{
    QFETCH(int, section);
    QFETCH(int, page);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    Fill(m_program->qel, page, box, text);
    const QStringList section_lines = ReportSection(section, PagesOf(m_program->qel));
    // Compares only the end of the section, since labelled lines may come before the notes. For
    // the warnings row, section 8 has 7 labelled lines, the heading, 2 lines of notes and the
    // closing line: 11 in all, minus the 4 expected, starts the comparison at index 7, the
    // heading.
    QCOMPARE(section_lines.mid(section_lines.size() - lines.size()), lines);
}

void TestReportLines::separator()
{
    // The inner parentheses keep the comma in the braces from being taken as a further argument of
    // the macro.
    QCOMPARE(SectionSeparator(), (QStringList{QString(63, '-'), QString()}));
}

// Supplies main with the application object that the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestReportLines)
#include "tst_report_lines.moc"
