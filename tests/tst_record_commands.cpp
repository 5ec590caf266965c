/*
 * Runs the new, save, delete, next and previous commands on a started Program and checks what the
 * pages show, which commands are enabled and what rows the case file holds. The people a test
 * needs are stored before the program starts, so that starting it finds them as existing cases.
 * The commands are then called one after another, and the file is read back by its path, so a
 * change that only reached the screen is noticed. ProgressWatch records the progress bar during a
 * command for comparison with the step lists. Tests with a _data partner run once for each row it
 * adds.
 */
#include "bound_tables.h"
#include "case_schema.h"
#include "command_state.h"
#include "menus.h"
#include "page1.h"
#include "page2.h"
#include "page3.h"
#include "page4.h"
#include "page6.h"
#include "program.h"
#include "qel.h"
#include "record_commands.h"
#include "test_folder.h"
#include "toolbar.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {

struct Person {
    QString first;
    // May be empty. The blanks around it stay in the delete question, so Bea Bell appears there
    // with two blanks between her names.
    QString middle;
    QString last;
};

// Ann Q Ames, Bea Bell without a middle initial, Cid R Cole.
const QList<Person> People{{"Ann", "Q", "Ames"}, {"Bea", "", "Bell"}, {"Cid", "R", "Cole"}};

// The exact values a save must report, in order. The bar still stands at 100 when a second save
// begins, and 10 must again be the first change seen, so a reported reset to 0 would fail the
// comparison.
const QList<int> SaveSteps{10, 17, 24, 31, 41, 46, 58, 69, 72, 81, 91, 100};
// The same for a delete answered with yes, whether or not a stored row goes away.
const QList<int> DeleteSteps{5, 11, 15, 22, 28, 33, 44, 51, 55, 61, 67, 73, 100};

// The first count of People, one case each.
void StorePeople(const TestFolder &folder, qsizetype count)
{
    QStringList lastNames;
    QStringList names;
    // The count must lie between 0 and the size of People. Zero gives two empty lists, which the
    // rows for an empty store rely on.
    for (const Person &person : People.first(count)) {
        lastNames << person.last;
        // The row is found by its last name, so the last names in People must differ: two Bells
        // would both end up with the later first name.
        names << QStringLiteral(R"(UPDATE "Defendant" SET "First" = '%1', "Middle" = '%2' )"
                                R"(WHERE "Last" = '%3')")
                     .arg(person.first, person.middle, person.last);
    }
    StoreCases(folder, lastNames, names);
}

// The rows each of the thirteen case tables holds in the file.
QList<int> StoredCaseRows(const TestFolder &folder)
{
    QList<int> rows;
    // Keeps the order of CaseTables, so a failed comparison gives the position of the table that
    // differs.
    for (const TableDef &table : CaseTables())
        rows << StoredRowCount(folder.storePath(), table.name);
    return rows;
}

// The row counts expected when every case has one row in each case table. CaseRows(2) is a list of
// 2s, one for each table, so a single table left behind by a save or delete fails the comparison.
QList<int> CaseRows(qsizetype cases)
{
    // The parentheses matter: with braces this would be a list of just two numbers, the table
    // count and the case count.
    return QList<int>(CaseTableCount, int(cases));
}

// The comparisons depend on the row order too, as in Ames before Bell.
QStringList StoredLastNames(const TestFolder &folder)
{
    return StoredColumn(folder.storePath(), "Defendant", "Last");
}

// Reads the box on page 1 whichever page is in front, so it also tells the current case while page
// 6 is showing.
QString ShownLastName(Qel &qel)
{
    return qel.page1()->ui.txtLast->text();
}

// What the progress bar and the status line showed at every value the bar took.
class ProgressWatch {
public:
    explicit ProgressWatch(Qel &qel)
    {
        // The slot runs directly inside the value change, so the status text is the one that stood
        // at that very step. Tying it to m_context ends the connection together with the watch;
        // the save test makes a new watch on each pass.
        QObject::connect(qel.ProgressBar1, &QProgressBar::valueChanged, &m_context,
                         [this, &qel](int value) {
                             values << value;
                             statuses << qel.Status->text();
                             // Once false it stays false, so one step with a hidden bar is enough
                             // to fail.
                             barAlwaysShown = barAlwaysShown && qel.ProgressBar1->isVisible();
                         });
    }

    QList<int> values;
    QStringList statuses;
    // Also stays true if the bar never moves, so it says something only beside a check of the
    // values.
    bool barAlwaysShown = true;

private:
    // Declared last and therefore destroyed first, which cuts the connection before the lists it
    // writes to are gone.
    QObject m_context;
};

} // namespace

// Qt Test calls the private slots by way of the meta-object, and a slot ending in _data supplies
// the rows for the slot it is named after. A new test must be declared here to run.
class TestRecordCommands : public QObject {
    Q_OBJECT
private slots:
    void newCaseLeavesTheEmptyState();
    void newCaseTurnsBackToPage1AndStoresNothingYet();
    void saveCaseStoresTheCaseAndTheTallyAndStepsTheBar();
    void deleteCase_data();
    void deleteCase();
    void deletingTheOnlyCaseEntersTheEmptyStateAndNewStillWorks();
    void noToDeletingAFirstCaseKeepsItOnThePages();
    void theDeletingTextStandsWhileTheQuestionIsOpen();
    void nextAndPreviousCase_data();
    void nextAndPreviousCase();
    void firstCaseTypedIntoAnEmptyStoreIsShownByAMove_data();
    void firstCaseTypedIntoAnEmptyStoreIsShownByAMove();
};

void TestRecordCommands::newCaseLeavesTheEmptyState()
{
    Program program;
    QVERIFY(program.start());
    Qel &qel = program.qel;
    // Polled, because the pages need not be hidden yet when start returns.
    QTRY_VERIFY(AllPagesHidden(qel));

    qel.records().NewCase();
    QVERIFY(!qel.state().NoRecords);
    QCOMPARE(qel.state().CurrentPage, Page1::Index);
    QCOMPARE(FrontPage(qel), Page1::Index);
    QVERIFY(qel.Status->text().isEmpty());
    for (QAction *item : qel.state().RecordMenuItems())
        QVERIFY2(Enabled(item), qPrintable(item->text()));
    // Buttons are numbered from 1, so the last number is included.
    for (int number = 1; number <= Toolbar::ButtonCount; ++number)
        QVERIFY2(Enabled(qel.Toolbar1->button(number)), qPrintable(QString::number(number)));
    QVERIFY(!Enabled(qel.menus().mnuLastP));

    // The loop above found every button enabled, the one for the previous page included. Only
    // after a tick must that button match the menu item and be off on page 1.
    QVERIFY(NextTick(qel));
    QVERIFY(!Enabled(qel.Toolbar1->button(Toolbar::PreviousPageButton)));
    QVERIFY(PageVisible(qel, Page1::Index));
    QCOMPARE(StoredCaseRows(program.folder), CaseRows(0));
}

void TestRecordCommands::newCaseTurnsBackToPage1AndStoresNothingYet()
{
    Program program;
    StorePeople(program.folder, 2);
    QVERIFY(program.start());
    Qel &qel = program.qel;
    // Three turns lead from page 1 to page 4, so the return to page 1 is a real change.
    for (int turn = 0; turn < 3; ++turn)
        qel.state().NextPage();
    QCOMPARE(FrontPage(qel), Page4::Index);

    // The boxes empty as the walk goes: the status line names the command meanwhile.
    QString statusWhileEmptying;
    QObject context;
    // Ann Ames is on the page, so clearing the box from Ames to nothing fires this. If it never
    // fired, the text would stay empty and the comparison below would fail.
    connect(qel.page1()->ui.txtLast, &QLineEdit::textChanged, &context,
            [&] { statusWhileEmptying = qel.Status->text(); });
    qel.records().NewCase();
    QCOMPARE(statusWhileEmptying, QStringLiteral("Creating New Record..."));
    QVERIFY(qel.Status->text().isEmpty());
    QCOMPARE(qel.state().CurrentPage, Page1::Index);
    QCOMPARE(FrontPage(qel), Page1::Index);
    QVERIFY(ShownLastName(qel).isEmpty());
    QVERIFY(!qel.page1()->ui.txtLast->isReadOnly());
    QVERIFY(!Enabled(qel.menus().mnuLastP));
    QCOMPARE(StoredCaseRows(program.folder), CaseRows(2));

    // Turning goes on from page 1 to page 2, not from page 4, where the walk had stopped.
    qel.state().NextPage();
    QCOMPARE(qel.state().CurrentPage, Page2::Index);
    QCOMPARE(FrontPage(qel), Page2::Index);
}

void TestRecordCommands::saveCaseStoresTheCaseAndTheTallyAndStepsTheBar()
{
    Program program;
    StorePeople(program.folder, 1);
    QVERIFY(program.start());
    Qel &qel = program.qel;
    qel.records().NewCase();
    qel.page1()->ui.txtLast->setText("Bell");
    // This text is read back from TotalArrests in Records after the save.
    qel.page6()->ui.txtCasesFinished->setText("4");
    qel.state().NextPage();
    qel.state().NextPage();
    // Switched off by hand, so finding it enabled after the first save shows that the save did it.
    qel.menus().mnuDeleteRecord->setEnabled(false);

    // The second pass starts on page 1 with the bar at 100 and must report the same steps as the
    // first.
    for (int save = 1; save <= 2; ++save) {
        ProgressWatch watch(qel);
        qel.records().SaveCase();
        QCOMPARE(watch.values, SaveSteps);
        QCOMPARE(watch.statuses, QStringList(SaveSteps.size(), "Saving Data..."));
        QVERIFY(watch.barAlwaysShown);
        // The bar keeps its last value while hidden; it is not set back.
        QCOMPARE(qel.ProgressBar1->value(), 100);
        QVERIFY(qel.ProgressBar1->isHidden());
        QVERIFY(qel.Status->text().isEmpty());
        QCOMPARE(qel.state().CurrentPage, Page1::Index);
        QCOMPARE(FrontPage(qel), Page1::Index);
        QVERIFY(!Enabled(qel.menus().mnuLastP));
        QVERIFY(!Enabled(qel.Toolbar1->button(Toolbar::PreviousPageButton)));
        QVERIFY(Enabled(qel.menus().mnuDeleteRecord));
        // The second save finds nothing new to store.
        QCOMPARE(StoredCaseRows(program.folder), CaseRows(2));
        QCOMPARE(StoredLastNames(program.folder), QStringList({"Ames", "Bell"}));
        // One row with 4 on both passes: saving again neither adds to the tally nor adds a row.
        QCOMPARE(program.stored("Records", "TotalArrests"), QStringList{"4"});
    }
    QVERIFY(program.messages.messages().empty());
}

void TestRecordCommands::deleteCase_data()
{
    // stored: how many of People the file holds; moves: NextCase steps from case 1;
    // pending: a new case started before the delete. Page 2 is in front when it is asked.
    // shownAfterNext: what a further NextCase shows, where the commands still offer it.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("moves");
    QTest::addColumn<bool>("pending");
    // 6 stands for yes and 7 for no, as the row names show.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("shownAfterNext");
    QTest::addColumn<bool>("emptyState");

    // Cole moves up into the place of Bell, and one more step goes past the last case, where the
    // page is empty.
    QTest::newRow("yes on a middle case") << 3 << 1 << false << 6 << "Delete Record 'Bea  Bell'?"
                                          << QStringList{"Ames", "Cole"} << "Cole"
                                          << "" << false;
    QTest::newRow("yes on the first case") << 3 << 0 << false << 6 << "Delete Record 'Ann Q Ames'?"
                                           << QStringList{"Bell", "Cole"} << "Bell"
                                           << "Cole" << false;
    // With nothing after Bell the page is left empty at the end position, and the next step wraps
    // round to Ames.
    QTest::newRow("yes on the last of several")
        << 2 << 1 << false << 6 << "Delete Record 'Bea  Bell'?" << QStringList{"Ames"} << ""
        << "Ames" << false;
    // The test returns before its last NextCase in the empty state, so the text for that step is
    // not used.
    QTest::newRow("yes on the only case")
        << 1 << 0 << false << 6 << "Delete Record 'Ann Q Ames'?" << QStringList{} << ""
        << "" << true;
    QTest::newRow("no") << 2 << 1 << false << 7 << "Delete Record 'Bea  Bell'?"
                        << QStringList{"Ames", "Bell"} << "Bell"
                        << "" << false;
    // Two steps from Ames pass Bell and reach the end. The three empty names leave just two blanks
    // in the question, no stored case goes away, and Ames is shown.
    QTest::newRow("yes at the end position")
        << 2 << 2 << false << 6 << "Delete Record '  '?" << QStringList{"Ames", "Bell"} << "Ames"
        << "Bell" << false;
    // Only the pending case is dropped. The page then shows Bell, the last stored case, not Ames,
    // where the new case was begun.
    QTest::newRow("yes on a pending new case")
        << 2 << 0 << true << 6 << "Delete Record '  '?" << QStringList{"Ames", "Bell"} << "Bell"
        << "" << false;
    QTest::newRow("yes on a pending case in an empty store")
        << 0 << 0 << true << 6 << "Delete Record '  '?" << QStringList{} << ""
        << "" << true;
}

void TestRecordCommands::deleteCase()
{
    QFETCH(int, stored);
    QFETCH(int, moves);
    QFETCH(bool, pending);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QStringList, remaining);
    QFETCH(QString, shown);
    QFETCH(QString, shownAfterNext);
    QFETCH(bool, emptyState);
    Program program(answer);
    StorePeople(program.folder, stored);
    QVERIFY(program.start());
    Qel &qel = program.qel;
    for (int move = 0; move < moves; ++move)
        qel.records().NextCase();
    if (pending)
        qel.records().NewCase();
    // Page 2 is in front so that the two answers can be told apart: yes returns to page 1, no
    // stays here.
    qel.state().NextPage();

    ProgressWatch watch(qel);
    qel.records().DeleteCase();
    QCOMPARE(program.messages.prompts(), QStringList{question});
    QCOMPARE(program.messages.messages().front().style, 36);
    QCOMPARE(program.messages.messages().front().title, QStringLiteral("Delete"));
    QCOMPARE(qel.state().SharedChoice, answer);
    QVERIFY(qel.Status->text().isEmpty());
    QVERIFY(qel.ProgressBar1->isHidden());
    QCOMPARE(ShownLastName(qel), shown);
    QCOMPARE(StoredLastNames(program.folder), remaining);
    QCOMPARE(StoredCaseRows(program.folder), CaseRows(remaining.size()));
    if (answer == 6) {
        QCOMPARE(watch.values, DeleteSteps);
        // The opening text up to the first quote has 15 characters and the closing quote and
        // question mark 2, hence 17. For 'Ann Q Ames' the question has 27 characters, which leaves
        // 10 for the name.
        const QString name = question.mid(15, question.size() - 17);
        QCOMPARE(watch.statuses,
                 QStringList(DeleteSteps.size(), "Deleting Record " + name + "..."));
        QVERIFY(watch.barAlwaysShown);
        QCOMPARE(qel.state().CurrentPage, Page1::Index);
        QCOMPARE(FrontPage(qel), Page1::Index);
        QVERIFY(!Enabled(qel.menus().mnuLastP));
        QVERIFY(!Enabled(qel.Toolbar1->button(Toolbar::PreviousPageButton)));
    } else {
        QVERIFY(watch.values.isEmpty());
        QCOMPARE(qel.state().CurrentPage, Page2::Index);
        QCOMPARE(FrontPage(qel), Page2::Index);
    }
    QCOMPARE(qel.state().NoRecords, emptyState);
    QCOMPARE(Enabled(qel.menus().mnuDeleteRecord), !emptyState);
    QCOMPARE(Enabled(qel.Toolbar1->button(Toolbar::DeleteButton)), !emptyState);
    if (emptyState) {
        QTRY_VERIFY(AllPagesHidden(qel));
        // The record commands are not offered here, so there is no next case to ask for.
        return;
    }
    qel.records().NextCase();
    QCOMPARE(ShownLastName(qel), shownAfterNext);
    QCOMPARE(StoredLastNames(program.folder), remaining);
}

void TestRecordCommands::deletingTheOnlyCaseEntersTheEmptyStateAndNewStillWorks()
{
    Program program(6);
    StorePeople(program.folder, 1);
    QVERIFY(program.start());
    Qel &qel = program.qel;
    // Checked first, so that finding it disabled later proves a change.
    QVERIFY(qel.page3()->ui.cmdPrint->isEnabled());

    qel.records().DeleteCase();
    QCOMPARE(StoredCaseRows(program.folder), CaseRows(0));
    QVERIFY(qel.state().NoRecords);
    QVERIFY(!qel.page3()->ui.cmdPrint->isEnabled());
    for (QAction *item : qel.state().RecordMenuItems())
        QVERIFY2(!Enabled(item), qPrintable(item->text()));
    for (int number : CommandState::RecordButtons)
        QVERIFY2(!Enabled(qel.Toolbar1->button(number)), qPrintable(QString::number(number)));
    QTRY_VERIFY(AllPagesHidden(qel));

    qel.records().NewCase();
    QVERIFY(!qel.state().NoRecords);
    QVERIFY(NextTick(qel));
    QVERIFY(PageVisible(qel, Page1::Index));
    QVERIFY(Enabled(qel.menus().mnuDeleteRecord));
    // A new case leaves the photograph button as the deletion left it.
    QVERIFY(!qel.page3()->ui.cmdPrint->isEnabled());
    qel.page1()->ui.txtLast->setText("Dunn");
    qel.records().SaveCase();
    QCOMPARE(StoredCaseRows(program.folder), CaseRows(1));
    QCOMPARE(StoredLastNames(program.folder), QStringList{"Dunn"});
}

void TestRecordCommands::noToDeletingAFirstCaseKeepsItOnThePages()
{
    Program program(7);
    QVERIFY(program.start());
    Qel &qel = program.qel;
    qel.records().NewCase();
    // Sends key events instead of setting the text, so the box must really accept typing.
    QTest::keyClicks(qel.page1()->ui.txtLast, "Lee");

    qel.records().DeleteCase();
    // The two leading blanks are the separators after the empty first and middle names.
    QCOMPARE(program.messages.prompts(), QStringList{"Delete Record '  Lee'?"});
    QVERIFY(!qel.state().NoRecords);
    QVERIFY(Enabled(qel.menus().mnuSave));
    QVERIFY(Enabled(qel.Toolbar1->button(Toolbar::SaveButton)));
    QVERIFY(NextTick(qel));
    QVERIFY(PageVisible(qel, Page1::Index));
    QCOMPARE(ShownLastName(qel), QStringLiteral("Lee"));
    QVERIFY(!qel.page1()->ui.txtLast->isReadOnly());

    // Goes through the menu item, which would do nothing if it were disabled.
    qel.menus().mnuSave->trigger();
    QCOMPARE(StoredLastNames(program.folder), QStringList{"Lee"});
    QCOMPARE(StoredCaseRows(program.folder), CaseRows(1));
}

void TestRecordCommands::theDeletingTextStandsWhileTheQuestionIsOpen()
{
    TestFolder folder;
    StorePeople(folder, 2);
    // Built without Program, whose prepared answer would keep the real message box from opening.
    Qel qel(folder.path());
    QVERIFY(qel.Load());
    qel.StartUp();
    qel.records().NextCase();

    // A person reads the real question, waits for the poller to tick once, and answers No.
    QString statusWhileAsked;
    QString questionText;
    int ticksWhileAsked = 0;
    QObject context;
    // The poller goes on ticking while the box waits inside DeleteCase. The first tick that finds
    // the box only records the texts and the second clicks No, without which DeleteCase would not
    // return.
    connect(&qel.Timer2, &QTimer::timeout, &context, [&] {
        auto box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (ticksWhileAsked++ == 0) {
            statusWhileAsked = qel.Status->text();
            questionText = box->text();
            return;
        }
        box->button(QMessageBox::No)->click();
    });
    qel.records().DeleteCase();
    QCOMPARE(questionText, QStringLiteral("Delete Record 'Bea  Bell'?"));
    QCOMPARE(statusWhileAsked, QStringLiteral("Deleting Record Bea  Bell..."));
    QVERIFY(ticksWhileAsked >= 2);
    QCOMPARE(qel.state().SharedChoice, 7);
    QVERIFY(qel.Status->text().isEmpty());
    QCOMPARE(StoredCaseRows(folder), CaseRows(2));
    QCOMPARE(ShownLastName(qel), QStringLiteral("Bell"));
}

void TestRecordCommands::nextAndPreviousCase_data()
{
    // N is NextCase, P PreviousCase, from case 1 of Ames, Bell and Cole; an empty name is an
    // end position.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("shown");
    QTest::newRow("next") << "N"
                          << "Bell";
    QTest::newRow("next to the last case") << "NN"
                                           << "Cole";
    QTest::newRow("next past the last case") << "NNN"
                                             << "";
    // Ames, Bell, Cole, the empty end position, then Ames again.
    QTest::newRow("next from the end wraps to case 1") << "NNNN"
                                                       << "Ames";
    QTest::newRow("previous from the end") << "NNNP"
                                           << "Cole";
    QTest::newRow("previous") << "NNP"
                              << "Bell";
    QTest::newRow("previous past the first case") << "P"
                                                  << "";
    // The first step stands before Ames with an empty page, the second wraps to Cole.
    QTest::newRow("previous from the beginning wraps to the last") << "PP"
                                                                   << "Cole";
    QTest::newRow("next from the beginning") << "PN"
                                             << "Ames";
}

void TestRecordCommands::nextAndPreviousCase()
{
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    Program program;
    StorePeople(program.folder, 3);
    QVERIFY(program.start());
    Qel &qel = program.qel;
    // Five turns reach page 6, and the moves must leave it in front.
    for (int turn = 0; turn < 5; ++turn)
        qel.state().NextPage();

    ProgressWatch watch(qel);
    for (QChar step : steps) {
        // Any letter but N counts as a step back.
        if (step == 'N')
            qel.records().NextCase();
        else
            qel.records().PreviousCase();
    }
    QCOMPARE(ShownLastName(qel), shown);
    // Nothing can be typed into a position that holds no case.
    QCOMPARE(qel.page1()->ui.txtLast->isReadOnly(), shown.isEmpty());
    QCOMPARE(qel.state().CurrentPage, Page6::Index);
    QCOMPARE(FrontPage(qel), Page6::Index);
    QVERIFY(watch.values.isEmpty());
    QVERIFY(qel.Status->text().isEmpty());
    QCOMPARE(StoredLastNames(program.folder), QStringList({"Ames", "Bell", "Cole"}));
    QCOMPARE(StoredCaseRows(program.folder), CaseRows(3));
}

void TestRecordCommands::firstCaseTypedIntoAnEmptyStoreIsShownByAMove_data()
{
    QTest::addColumn<bool>("next");
    QTest::newRow("next record") << true;
    QTest::newRow("previous record") << false;
}

void TestRecordCommands::firstCaseTypedIntoAnEmptyStoreIsShownByAMove()
{
    QFETCH(bool, next);
    Program program;
    QVERIFY(program.start());
    Qel &qel = program.qel;
    qel.records().NewCase();
    QTest::keyClicks(qel.page1()->ui.txtLast, "Lee");

    // A pending case in a table without rows stands at the end and at the beginning at once.
    if (next)
        qel.records().NextCase();
    else
        qel.records().PreviousCase();
    QCOMPARE(ShownLastName(qel), QStringLiteral("Lee"));
    QVERIFY(!qel.page1()->ui.txtLast->isReadOnly());
    // SaveCase is not called in this test, so the move itself must have stored the typed case.
    QCOMPARE(StoredLastNames(program.folder), QStringList{"Lee"});
    QCOMPARE(StoredCaseRows(program.folder), CaseRows(1));
}

QTEST_MAIN(TestRecordCommands)
#include "tst_record_commands.moc"
