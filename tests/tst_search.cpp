/*
 * Runs searches through the program's search dialog and checks which case the pages show
 * afterwards, what messages appear and whether the dialog stays open. SearchProgram fills the
 * store with the four Cases before the program starts, moves to the third one, and opens the
 * dialog from the menu with a callback that acts while it is open. The callbacks use Search() to
 * enter text, choose a field and press the button, and the tests then compare the pages with
 * Cases. A fresh SearchProgram is built for each test and each data row, so a moved cursor or an
 * edited case never reaches the next one.
 */
#include "bound_tables.h"
#include "case_page.h"
#include "case_schema.h"
#include "command_state.h"
#include "menus.h"
#include "page1.h"
#include "page2.h"
#include "page4.h"
#include "program.h"
#include "qel.h"
#include "record_commands.h"
#include "search_db.h"

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// One case spread over three tables: the fields up to phone go to Defendant, coSigner to
// Co-Signer, and the last two to Surety/Showcause. Cases fills the fields by position, so their
// order here must match its rows.
struct Case {
    QString first, last, dob, social, licence, phone, coSigner, caseNumber, power;
};

// Two defendants share the last name Bell; every other value is found in one case only.
const QList<Case> Cases{
    {"Ann", "Ames", "01/02/1960", "111-11-1111", "D1000", "555-0101", "Cosa", "CR-1", "P-1"},
    {"Bea", "Bell", "03/04/1970", "222-22-2222", "D2000", "555-0202", "Cobb", "CR-2", "P-2"},
    {"Cid", "Cole", "05/06/1980", "333-33-3333", "D3000", "555-0303", "Coyle", "CR-3", "P-3"},
    {"Dot", "Bell", "07/08/1990", "444-44-4444", "D4000", "555-0404", "Cruz", "CR-4", "P-4"}};

// Numbers run from 1 to 8 as in the button names, so option 3 is element 2 of the list. The index
// is used as it comes, so a caller must stay within that range.
QRadioButton *Option(SearchDB &dialog, int number)
{
    const QList<QRadioButton *> options{dialog.ui.Option1, dialog.ui.Option2, dialog.ui.Option3,
                                        dialog.ui.Option4, dialog.ui.Option5, dialog.ui.Option6,
                                        dialog.ui.Option7, dialog.ui.Option8};
    return options[number - 1];
}

// Types the text, ticks the option and presses "&Search".
void Search(SearchDB &dialog, int option, const QString &text)
{
    dialog.ui.Text1->setText(text);
    Option(dialog, option)->setChecked(true);
    // click() emits its signal before it returns, so a caller can check the outcome on its next
    // line.
    dialog.ui.Command2->click();
}

// Sets fields of one row of the file to fixed test values.
QString Update(const QString &table, int row, const QList<std::pair<QString, QString>> &values)
{
    // For row 3 of Co-Signer with Last set to Coyle, the statement sets that one column to 'Coyle'
    // where rowid is 3. Several fields are joined by commas into a single UPDATE.
    QStringList settings;
    for (const auto &[field, value] : values)
        settings << QStringLiteral("%1 = '%2'").arg(QuotedName(field), value);
    // The arg() with two strings fills %1 and %2 in one pass and leaves %3 for the row number.
    return QStringLiteral("UPDATE %1 SET %2 WHERE rowid = %3")
        .arg(QuotedName(table), settings.join(", "))
        .arg(row);
}

// Reads the page and not the store, so it tells what the user sees. First names differ in all four
// cases, which makes this enough to identify the case, and an empty result stands for no case
// shown.
QString ShownFirstName(Qel &qel)
{
    return qel.page1()->ui.txtFirst->text();
}

// Program supplies the folder, the window and the message log; this class adds the known cases and
// the way into the dialog.
class SearchProgram : public Program {
public:
    SearchProgram()
    {
        QStringList lastNames;
        QStringList values;
        // Rows count from 1 to match the rowid in the statements, while the list counts from 0.
        for (int row = 1; row <= Cases.size(); ++row) {
            const Case &c = Cases[row - 1];
            lastNames << c.last;
            // Each case needs one statement per table, all with the same row number, because the
            // tests expect row n of every table to belong to case n.
            values << Update("Defendant", row,
                             {{"First", c.first},
                              {"DOB", c.dob},
                              {"SS#", c.social},
                              {"License#", c.licence},
                              {"Phone", c.phone}})
                   << Update("Co-Signer", row, {{"Last", c.coSigner}})
                   << Update("Surety/Showcause", row,
                             {{"case#", c.caseNumber}, {"power#", c.power}});
        }
        // The last names are passed separately and do not occur in the Defendant statement, which
        // only sets the remaining fields.
        StoreCases(folder, lastNames, values);
        ConnectSearch(qel);
    }

    // Starts the program and moves to the third case, Cid Cole.
    bool startOnThirdCase()
    {
        // A start that fails ends here, before any record command is used.
        if (!start())
            return false;
        // From Ann the two steps lead over Bea to Cid. Starting there leaves cases on both sides,
        // so a search that only looked onwards from the current case would miss Ann and Bea.
        qel.records().NextCase();
        qel.records().NextCase();
        return ShownFirstName(qel) == "Cid";
    }

    // Opens the dialog through the Search menu and runs `body` while it is open; a dialog
    // that is still open afterwards is cancelled. False when no dialog opened.
    bool withSearch(const std::function<void(SearchDB &)> &body)
    {
        // The menu item may still be disabled at first, so one tick is allowed for it to become
        // enabled. If it stays disabled, the method gives up, because triggering a disabled action
        // does nothing.
        if (!Enabled(qel.menus().mnuSearchDB) &&
            !(NextTick(qel) && Enabled(qel.menus().mnuSearchDB)))
            return false;
        bool opened = false;
        // The callback has to be queued before the menu is triggered, since trigger() does not
        // return while the modal dialog is open. The timer then fires in the dialog's own event
        // loop. Its captured references stay valid because this method is still waiting in
        // trigger().
        QTimer::singleShot(0, &qel, [&] {
            // With no modal window, or one of another type, the cast gives null and `opened` stays
            // false.
            auto dialog = qobject_cast<SearchDB *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Set before the body runs, so the result only says that a dialog opened. A check that
            // fails inside the body is recorded by Qt Test itself.
            opened = true;
            body(*dialog);
            // A failed QVERIFY or QCOMPARE in the body returns from the body alone, so control
            // still gets here. Without this click the dialog would stay open and trigger() would
            // never return.
            if (dialog->isVisible())
                dialog->ui.Command1->click();
        });
        qel.menus().mnuSearchDB->trigger();
        return opened;
    }
};

} // namespace

// Checks inside the dialog callbacks only leave the callback when they fail, so the rest of the
// test method still runs.
class TestSearch : public QObject {
    Q_OBJECT

private slots:
    void findsByTheOptionsField_data();
    void findsByTheOptionsField();
    void emptyTextMovesNothing();
    void notFoundLeavesNoCaseThenNextShowsFirst();
    void searchesAgainFromTheFirstCase();
    void keepsThePageInFront();
    void storesTheChangedCaseItLeaves();
    void cancelLeavesTheCursor();
    void everyOpeningStartsAfresh_data();
    void everyOpeningStartsAfresh();
    void onlyTheButtonsAndTheirKeysAct();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void dialogWindow();
};

// An empty `found` means that the search must fail; otherwise it holds the first name of the
// expected case.
void TestSearch::findsByTheOptionsField_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");

    QTest::newRow("last name in lower case") << 1 << "ames"
                                             << "Ann";
    // Letter case is ignored but blanks count: "Ames " is not equal to "Ames".
    QTest::newRow("last name with a trailing blank") << 1 << "Ames "
                                                     << "";
    // The whole value must match, so a beginning such as "Ame" finds nothing.
    QTest::newRow("first letters of a last name") << 1 << "Ame"
                                                  << "";
    // A single blank is not an empty text: it is searched for and not found, whereas an empty text
    // is refused with another message.
    QTest::newRow("blanks only") << 1 << " "
                                 << "";
    // Bell is in rows 2 and 4, and the earlier row wins.
    QTest::newRow("first of two equal last names") << 1 << "BELL"
                                                   << "Bea";
    QTest::newRow("date of birth") << 2 << "03/04/1970"
                                   << "Bea";
    QTest::newRow("case number") << 3 << "cr-3"
                                 << "Cid";
    QTest::newRow("power number") << 4 << "p-4"
                                  << "Dot";
    QTest::newRow("co-signer's last name") << 5 << "COYLE"
                                           << "Cid";
    // Cole is the defendant of the third case, whose co-signer is Coyle. This row and the next
    // show that options 1 and 5 do not look in each other's column.
    QTest::newRow("co-signer's name is no defendant's") << 5 << "Cole"
                                                        << "";
    QTest::newRow("defendant's name is no co-signer's") << 1 << "Cobb"
                                                        << "";
    QTest::newRow("driver's licence number") << 6 << "d2000"
                                             << "Bea";
    // The number exists in the second case, but under the field of option 7. The row for D4000
    // makes the same check the other way round.
    QTest::newRow("driver's licence option misses a social security number") << 6 << "222-22-2222"
                                                                             << "";
    QTest::newRow("social security number") << 7 << "444-44-4444"
                                            << "Dot";
    QTest::newRow("social security option misses a licence") << 7 << "D4000"
                                                             << "";
    QTest::newRow("phone number") << 8 << "555-0101"
                                  << "Ann";
}

void TestSearch::findsByTheOptionsField()
{
    QFETCH(int, option);
    QFETCH(QString, text);
    QFETCH(QString, found);

    SearchProgram program;
    QVERIFY(program.startOnThirdCase());
    Qel &qel = program.qel;
    // Starts as true so that the branch for a found case cannot pass unless the callback has run.
    bool open = true;
    QVERIFY(program.withSearch([&](SearchDB &dialog) {
        Search(dialog, option, text);
        // Has to be noted inside the callback, because withSearch() closes a dialog that is still
        // open before it returns.
        open = dialog.isVisible();
    }));

    if (found.isEmpty()) {
        QVERIFY(open);
        QCOMPARE(program.messages.prompts(), QStringList{"Record not found"});
        QCOMPARE(program.messages.messages().front().style, 0);
        QCOMPARE(program.messages.messages().front().title, QString("Varrow"));
        // After a failed search no case is current, so the pages must be blank and not go on
        // showing Cid.
        for (const QString &shown :
             {qel.page1()->ui.txtLast->text(), qel.page1()->ui.txtFirst->text(),
              qel.page1()->ui.txtSocial->text(), qel.page2()->ui.txtLast->text(),
              qel.page4()->ui.txtCaseNum->text()})
            QCOMPARE(shown, QString());
    } else {
        QVERIFY(!open);
        QCOMPARE(program.messages.prompts(), QStringList());
        QCOMPARE(ShownFirstName(qel), found);
        // Turns the first name into the position of its case: "Cid" gives 2, so the pages must
        // show Coyle and CR-3. This proves that the other pages moved along with page 1.
        const qsizetype index = std::find_if(Cases.begin(), Cases.end(),
                                             [&](const Case &c) { return c.first == found; }) -
                                Cases.begin();
        QCOMPARE(qel.page2()->ui.txtLast->text(), Cases[index].coSigner);
        QCOMPARE(qel.page4()->ui.txtCaseNum->text(), Cases[index].caseNumber);
    }
}

void TestSearch::emptyTextMovesNothing()
{
    SearchProgram program;
    QVERIFY(program.startOnThirdCase());
    QVERIFY(program.withSearch([&](SearchDB &dialog) {
        // Focus is first taken away from the text box; otherwise the check below would hold even
        // if the refused search did not move it back.
        dialog.ui.Option3->setFocus();
        Search(dialog, 3, "");
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.focusWidget(), dialog.ui.Text1);
        QVERIFY(dialog.ui.Option3->isChecked());
    }));
    QCOMPARE(program.messages.prompts(), QStringList{"Cannot Search For Null String"});
    QCOMPARE(program.messages.messages().front().style, 0);
    QCOMPARE(program.messages.messages().front().title, QString("Varrow"));
    // Unlike a search that finds nothing, a refused one keeps the current case.
    QCOMPARE(ShownFirstName(program.qel), QString("Cid"));
}

void TestSearch::notFoundLeavesNoCaseThenNextShowsFirst()
{
    SearchProgram program;
    QVERIFY(program.startOnThirdCase());
    QVERIFY(program.withSearch([&](SearchDB &dialog) { Search(dialog, 1, "Nobody"); }));
    QCOMPARE(ShownFirstName(program.qel), QString());
    QVERIFY(program.qel.cursor().atEnd());

    // From the end, the next step wraps round to the first case and does not stay on the blank
    // one.
    program.qel.records().NextCase();
    QCOMPARE(ShownFirstName(program.qel), QString("Ann"));
}

void TestSearch::searchesAgainFromTheFirstCase()
{
    SearchProgram program;
    QVERIFY(program.startOnThirdCase());
    QVERIFY(program.withSearch([&](SearchDB &dialog) {
        // This failure leaves the cursor at the end, so the next search can find Bea only by going
        // back to the first case. Text and option are kept for another try.
        Search(dialog, 5, "Nobody");
        QCOMPARE(dialog.ui.Text1->text(), QString("Nobody"));
        QVERIFY(dialog.ui.Option5->isChecked());
        Search(dialog, 1, "bell");
        QVERIFY(!dialog.isVisible());
    }));
    QCOMPARE(program.messages.prompts(), QStringList{"Record not found"});
    QCOMPARE(ShownFirstName(program.qel), QString("Bea"));

    // The search now starts while Bea is shown. Finding Bea again, and not Dot in row 4, shows
    // that a repeated search does not continue from the current case.
    QVERIFY(program.withSearch([&](SearchDB &dialog) { Search(dialog, 1, "bell"); }));
    QCOMPARE(program.messages.prompts(), QStringList{"Record not found"});
    QCOMPARE(ShownFirstName(program.qel), QString("Bea"));
}

void TestSearch::keepsThePageInFront()
{
    SearchProgram program;
    QVERIFY(program.startOnThirdCase());
    Qel &qel = program.qel;
    // Leaves page 1, so that a search which brought the first page to the front would be noticed.
    for (int turn = 0; turn < 3; ++turn)
        qel.state().NextPage();
    const int currentPage = qel.state().CurrentPage;
    const int front = FrontPage(qel);
    QCOMPARE(front, 3);
    // The visibility of each page is noted before the search, because the test asks for no change
    // and not for a particular set of pages.
    QList<bool> visible;
    for (int index = 0; index < CasePage::PageCount; ++index)
        visible << PageVisible(qel, index);
    const QString status = qel.Status->text();

    QVERIFY(program.withSearch([&](SearchDB &dialog) { Search(dialog, 4, "P-2"); }));

    // Proves that the case did change; without this the checks below would also pass for a search
    // that did nothing.
    QCOMPARE(qel.page4()->ui.txtCaseNum->text(), QString("CR-2"));
    QCOMPARE(FrontPage(qel), front);
    QCOMPARE(qel.state().CurrentPage, currentPage);
    for (int index = 0; index < CasePage::PageCount; ++index)
        QCOMPARE(PageVisible(qel, index), visible[index]);
    QCOMPARE(qel.Status->text(), status);
}

void TestSearch::storesTheChangedCaseItLeaves()
{
    SearchProgram program;
    QVERIFY(program.startOnThirdCase());
    // The new name exists only on the page at this point. The search finds the same case again, so
    // it must be stored before the page is filled anew, or "Cid" would come back.
    program.qel.page1()->ui.txtFirst->setText("Cyd");
    QVERIFY(program.withSearch([&](SearchDB &dialog) { Search(dialog, 1, "Cole"); }));

    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(program.stored("Defendant", "First"), (QStringList{"Ann", "Bea", "Cyd", "Dot"}));
    QCOMPARE(ShownFirstName(program.qel), QString("Cyd"));
}

void TestSearch::cancelLeavesTheCursor()
{
    SearchProgram program;
    QVERIFY(program.startOnThirdCase());
    QVERIFY(program.withSearch([&](SearchDB &dialog) {
        // "Bell" would lead to Bea, so a Cancel that searched after all would show in the name
        // below.
        dialog.ui.Text1->setText("Bell");
        dialog.ui.Command1->click();
        QVERIFY(!dialog.isVisible());
    }));
    QCOMPARE(program.messages.prompts(), QStringList());
    QCOMPARE(ShownFirstName(program.qel), QString("Cid"));
}

void TestSearch::everyOpeningStartsAfresh_data()
{
    QTest::addColumn<QString>("text");
    // The two rows end the first opening in different ways: "coyle" is found and closes the
    // dialog, while "Nobody" leaves it open for withSearch() to cancel.
    QTest::newRow("after a found case") << "coyle";
    QTest::newRow("after Cancel") << "Nobody";
}

void TestSearch::everyOpeningStartsAfresh()
{
    QFETCH(QString, text);
    SearchProgram program;
    QVERIFY(program.startOnThirdCase());
    QVERIFY(program.withSearch([&](SearchDB &dialog) { Search(dialog, 5, text); }));
    // The first opening left option 5 ticked and a text in the box; neither may carry over.
    QVERIFY(program.withSearch([&](SearchDB &dialog) {
        QCOMPARE(dialog.ui.Text1->text(), QString());
        QVERIFY(dialog.ui.Option1->isChecked());
        QCOMPARE(dialog.focusWidget(), dialog.ui.Text1);
    }));
}

void TestSearch::onlyTheButtonsAndTheirKeysAct()
{
    SearchProgram program;
    QVERIFY(program.startOnThirdCase());
    QVERIFY(program.withSearch([&](SearchDB &dialog) {
        dialog.activateWindow();
        // The keys below are sent to the window and not to a widget, so they take the usual route
        // through shortcuts and focus, which needs an active window.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClicks(dialog.ui.Text1, "bell");
        // With focus in the text box, neither Return, the keypad's Enter nor Escape may search or
        // close, although a QDialog by default reacts to all three.
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(ShownFirstName(program.qel), QString("Cid"));
        QTest::keyClick(dialog.windowHandle(), Qt::Key_S, Qt::AltModifier);
        // A button's shortcut presses it with a short animation and the click follows later, so
        // the closing has to be waited for.
        QTRY_VERIFY(!dialog.isVisible());
    }));
    QCOMPARE(ShownFirstName(program.qel), QString("Bea"));

    QVERIFY(program.withSearch([&](SearchDB &dialog) {
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // "ames" would lead to Ann, so Bea still being shown proves that Alt+C did not search.
        QTest::keyClicks(dialog.ui.Text1, "ames");
        QTest::keyClick(dialog.windowHandle(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!dialog.isVisible());
    }));
    QCOMPARE(ShownFirstName(program.qel), QString("Bea"));
    QCOMPARE(program.messages.prompts(), QStringList());
}

void TestSearch::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown");
    // Search moves from Cid to the first Bell, and Cancel stays on Cid.
    QTest::newRow("Search") << "&Search"
                            << "Bea";
    QTest::newRow("Cancel") << "&Cancel"
                            << "Cid";
}

void TestSearch::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    SearchProgram program;
    QVERIFY(program.startOnThirdCase());
    bool closed = false;
    QVERIFY(program.withSearch([&](SearchDB &dialog) {
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClicks(dialog.ui.Text1, "bell");
        QPushButton *focused = button == "&Search" ? dialog.ui.Command2 : dialog.ui.Command1;
        // Ties the row's label to the button picked above, so a changed caption cannot go
        // unnoticed.
        QCOMPARE(focused->text(), button);
        focused->setFocus();
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
        // Read before withSearch() would close the dialog itself, which would hide a Return that
        // had no effect.
        closed = !dialog.isVisible();
    }));
    QVERIFY(closed);
    QTEST(ShownFirstName(program.qel), "shown");
    QCOMPARE(program.messages.prompts(), QStringList());
}

void TestSearch::dialogWindow()
{
    SearchProgram program;
    QVERIFY(program.start());
    QVERIFY(program.withSearch([&](SearchDB &dialog) {
        QVERIFY(dialog.isModal());
        QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(dialog.geometry(), QRect(76, 101, 389, 182));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    }));
}

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
