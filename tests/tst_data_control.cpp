/*
 * Checks how DataControl ties boxes to one current row of a table, moves among the rows and writes
 * changes back. A test opens a CaseStore, binds boxes to fields, opens the control on the store
 * and then moves, adds, deletes or commits. Results are checked twice: in the boxes, and in the
 * store file through StoredColumn or StoredRowCount, so that a value merely shown does not pass
 * for one stored. Besides standing on a row, the control can be at the end, at the beginning, on a
 * pending new row or in the gap a delete leaves, and the transitions table runs through the moves
 * between these.
 */
#include "bound_label.h"
#include "bound_tables.h"
#include "case_store.h"
#include "data_control.h"
#include "test_folder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A store whose Defendant table holds the cases A, B and C.
void StoreThreeDefendants(const TestFolder &folder)
{
    {
        // Opening the store creates the tables; the inner block closes it again before the rows
        // are inserted straight into the file.
        CaseStore store(folder.path());
        QVERIFY(store.open());
    }
    // The order of insertion gives A, B and C the rowids 1, 2 and 3, and the tests rely on both
    // that order and those numbers.
    ExecOnFile(folder.storePath(),
               {R"(INSERT INTO "Defendant" ("Last", "First") VALUES ('A', 'Ann'))",
                R"(INSERT INTO "Defendant" ("Last", "First") VALUES ('B', 'Bob'))",
                R"(INSERT INTO "Defendant" ("Last", "First") VALUES ('C', 'Cy'))"});
}

// Runs one step of a transitions row by its name and returns what the control returned, so that
// failed moves can be checked too.
bool Apply(DataControl &control, const QString &operation)
{
    if (operation == "first")
        return control.first();
    if (operation == "last")
        return control.last();
    if (operation == "next")
        return control.next();
    if (operation == "previous")
        return control.previous();
    if (operation == "add")
        return control.add();
    if (operation == "commit")
        return control.commit();
    if (operation == "delete")
        return control.remove();
    // The digits after "place" are the place, counted from 0: "place1" asks for the second row.
    if (operation.startsWith("place"))
        return control.moveToPlace(operation.mid(5).toInt());
    // Ends the whole run, so a misspelt step cannot pass for a move that failed.
    qFatal("unknown operation");
}

// Three stored defendants with the control open on the first, so a test starts with A and Ann in
// the boxes. The rows go into the file before the store member opens it, and the boxes are bound
// before the control opens, because opening fills them.
struct Fixture {
    Fixture() : store(folder.path())
    {
        StoreThreeDefendants(folder);
        store.open();
        control.bind(&last, "Last");
        control.bind(&first, "First");
        control.open(store);
    }
    // Members are built in this order, and the store needs the folder's path, so the folder has to
    // come first.
    TestFolder folder;
    CaseStore store;
    DataControl control{"Defendant"};
    QWidget parent;
    // The boxes are declared after their parent and so are destroyed before it; a parent that went
    // first would try to delete them.
    QLineEdit last{&parent};
    QLineEdit first{&parent};
};

} // namespace

class TestDataControl : public QObject {
    Q_OBJECT
private slots:
    void transitions_data();
    void transitions();
    void emptyTableIsAtEndAndBeginningAndCannotMove();
    void fillRaisesTheChangeSignalAsTypingDoes();
    void changedBoxIsWrittenWhenTheRowIsLeft();
    void commitWritesOnlyTheChangedBoxes();
    void pendingRowIsStoredWholeWhenLeft();
    void boxesAtEndAndBeginningAreEmptyAndReadOnly();
    void readOnlyBoxesLookReadOnly();
    void storedValueLongerThanTheTypingLimitShowsWhole();
    void fillStartsTheUndoHistoryAfresh();
    void lockedBoxStaysLockedOnARow();
    void boxWithoutFieldIsNeitherFilledNorStored();
    void everyKindOfBoxRoundTrips();
    void namesWithPunctuationAndQuotesInValuesAreStoredAsTyped();
};

// Each row gives comma-separated steps and the state expected after the last one. The results hold
// one digit per step, 1 for success and 0 for failure; "shows" is the text in the Last box, and
// "stored" is the Last column as read from the file.
void TestDataControl::transitions_data()
{
    QTest::addColumn<QString>("operations");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<bool>("atBeginning");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("stored");

    const QStringList abc{"A", "B", "C"};
    // No steps at all: this pins the state that opening alone leaves.
    QTest::newRow("open stands on the first row") << ""
                                                  << ""
                                                  << "A" << false << false << 3 << abc;
    QTest::newRow("next") << "next"
                          << "1"
                          << "B" << false << false << 3 << abc;
    // Stepping off the last row is a successful move to a place with no row, where the box is
    // empty.
    QTest::newRow("next from the last row reaches the end") << "last,next"
                                                            << "11"
                                                            << "" << true << false << 3 << abc;
    // The steps go to C, then to the end, then nowhere, hence 110; the failed step leaves the
    // control at the end.
    QTest::newRow("next at the end fails") << "last,next,next"
                                           << "110"
                                           << "" << true << false << 3 << abc;
    QTest::newRow("previous from the end shows the last row") << "last,next,previous"
                                                              << "111"
                                                              << "C" << false << false << 3 << abc;
    QTest::newRow("previous from the first row reaches the beginning")
        << "previous"
        << "1"
        << "" << false << true << 3 << abc;
    QTest::newRow("previous at the beginning fails") << "previous,previous"
                                                     << "10"
                                                     << "" << false << true << 3 << abc;
    QTest::newRow("next from the beginning shows the first row")
        << "previous,next"
        << "11"
        << "A" << false << false << 3 << abc;
    QTest::newRow("first from the end") << "last,next,first"
                                        << "111"
                                        << "A" << false << false << 3 << abc;
    QTest::newRow("last from the beginning") << "previous,last"
                                             << "11"
                                             << "C" << false << false << 3 << abc;
    // A pending row is neither the end nor the beginning, though its box is empty like theirs. The
    // count and the file stay at three rows until it is stored.
    QTest::newRow("add shows an empty pending row, not yet counted")
        << "add"
        << "1"
        << "" << false << false << 3 << abc;
    // The pending row is stored even though nothing was typed, with an empty Last, and stays the
    // current row afterwards.
    QTest::newRow("commit of a pending row adds it after every row")
        << "add,commit"
        << "11"
        << "" << false << false << 4 << QStringList{"A", "B", "C", ""};
    QTest::newRow("a move from a pending row stores it first")
        << "add,first"
        << "11"
        << "A" << false << false << 4 << QStringList{"A", "B", "C", ""};
    // The second add leaves the first new row, which stores it; the second is still pending, so
    // the count is 4 and not 5.
    QTest::newRow("add twice stores the first new row")
        << "add,add"
        << "11"
        << "" << false << false << 4 << QStringList{"A", "B", "C", ""};
    // Dropping the pending row returns to B, the row that was current before the add, and touches
    // nothing in the file.
    QTest::newRow("delete of a pending row drops it and goes back")
        << "next,add,delete"
        << "111"
        << "B" << false << false << 3 << abc;
    // After B is deleted the control stands in the gap between A and C: the box is empty, yet
    // neither flag is set.
    QTest::newRow("delete leaves no current row")
        << "next,delete"
        << "11"
        << "" << false << false << 2 << QStringList{"A", "C"};
    // From the gap, next must land on C itself; treating C as already current would skip past it.
    QTest::newRow("next after delete shows the row that followed")
        << "next,delete,next"
        << "111"
        << "C" << false << false << 2 << QStringList{"A", "C"};
    QTest::newRow("previous after delete shows the row before")
        << "next,delete,previous"
        << "111"
        << "A" << false << false << 2 << QStringList{"A", "C"};
    // The gap left by A has no row before it, so previous goes to the beginning; B and C remain.
    QTest::newRow("delete of the first row, then previous reaches the beginning")
        << "delete,previous"
        << "11"
        << "" << false << true << 2 << QStringList{"B", "C"};
    QTest::newRow("delete of the last row, then next reaches the end")
        << "last,delete,next"
        << "111"
        << "" << true << false << 2 << QStringList{"A", "B"};
    QTest::newRow("delete at the end fails") << "last,next,delete"
                                             << "110"
                                             << "" << true << false << 3 << abc;
    // Each delete leaves a gap and each next moves to the following row. The final next still
    // succeeds, and with no rows left it sets both flags at once.
    QTest::newRow("deleting every row leaves an empty table at end and beginning")
        << "delete,next,delete,next,delete,next"
        << "111111"
        << "" << true << true << 0 << QStringList{};
    QTest::newRow("a place in the first half") << "last,place0"
                                               << "11"
                                               << "A" << false << false << 3 << abc;
    QTest::newRow("a place in the second half") << "place1"
                                                << "1"
                                                << "B" << false << false << 3 << abc;
    QTest::newRow("the last place") << "place2"
                                    << "1"
                                    << "C" << false << false << 3 << abc;
    // Place 3 equals the number of rows, so the move goes to the end and counts as a success.
    QTest::newRow("a place past the last row reaches the end") << "place3"
                                                               << "1"
                                                               << "" << true << false << 3 << abc;
    // With B gone, place 1 is C and place 0 is A: places follow the rows that are left, not their
    // rowids.
    QTest::newRow("places after a delete count the rows left")
        << "next,delete,place1,place0"
        << "1111"
        << "A" << false << false << 2 << QStringList{"A", "C"};
    QTest::newRow("the last place after a delete")
        << "next,delete,place1"
        << "111"
        << "C" << false << false << 2 << QStringList{"A", "C"};
    // The pending row is stored before the place is looked up. There are four rows by then, so
    // place 3 is the new row and not the end, as it would be with three.
    QTest::newRow("a place from a pending row stores it first")
        << "add,place3"
        << "11"
        << "" << false << false << 4 << QStringList{"A", "B", "C", ""};
    // On an empty table even place 0 fails, and both flags stay set.
    QTest::newRow("a place on an empty table fails") << "delete,next,delete,next,delete,next,place0"
                                                     << "1111110"
                                                     << "" << true << true << 0 << QStringList{};
}

void TestDataControl::transitions()
{
    QFETCH(QString, operations);
    QFETCH(QString, results);
    QFETCH(QString, shows);
    QFETCH(bool, atEnd);
    QFETCH(bool, atBeginning);
    QFETCH(int, count);
    QFETCH(QStringList, stored);

    Fixture f;
    QString outcomes;
    // Skipping empty parts makes an empty operations string run no step, where a plain split would
    // give one step with an empty name.
    for (const QString &operation : operations.split(',', Qt::SkipEmptyParts))
        outcomes += Apply(f.control, operation) ? '1' : '0';
    // Comparing the digits as one string shows in a failure message which step went wrong.
    QCOMPARE(outcomes, results);
    QCOMPARE(f.last.text(), shows);
    QCOMPARE(f.control.atEnd(), atEnd);
    QCOMPARE(f.control.atBeginning(), atBeginning);
    QCOMPARE(f.control.count(), count);
    QCOMPARE(StoredColumn(f.folder.storePath(), "Defendant", "Last"), stored);
}

// Opening a table without rows succeeds and sets both flags at once. All four moves then fail, and
// the last check makes sure that failing did not disturb the flags.
void TestDataControl::emptyTableIsAtEndAndBeginningAndCannotMove()
{
    TestFolder folder;
    CaseStore store(folder.path());
    QVERIFY(store.open());
    QLineEdit box;
    DataControl control("Defendant");
    control.bind(&box, "Last");
    QVERIFY(control.open(store));
    QCOMPARE(control.count(), 0);
    QVERIFY(control.atEnd() && control.atBeginning());
    QVERIFY(!control.first());
    QVERIFY(!control.last());
    QVERIFY(!control.next());
    QVERIFY(!control.previous());
    QVERIFY(control.atEnd() && control.atBeginning());
}

void TestDataControl::fillRaisesTheChangeSignalAsTypingDoes()
{
    Fixture f;
    // The spy is attached after the fixture has filled the box with A, so that first fill is not
    // counted.
    QSignalSpy spy(&f.last, &QLineEdit::textChanged);
    QVERIFY(f.control.next());
    // Going from A to B must raise one signal, with no extra one for an emptied box in between.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toString(), QStringLiteral("B"));
    // A fill that leaves the text as it was is no change.
    QVERIFY(f.control.first());
    QVERIFY(f.control.next());
    // takeFirst emptied the spy, so the two signals are for going back to A and on to B again.
    QCOMPARE(spy.count(), 2);
}

void TestDataControl::changedBoxIsWrittenWhenTheRowIsLeft()
{
    Fixture f;
    // Emptying the box leaves only the typed name in it.
    f.last.clear();
    QTest::keyClicks(&f.last, "Adams");
    // Typing alone must not reach the file; the old name stays there until the control moves.
    QCOMPARE(StoredColumn(f.folder.storePath(), "Defendant", "Last").first(), QStringLiteral("A"));
    QVERIFY(f.control.next());
    QCOMPARE(StoredColumn(f.folder.storePath(), "Defendant", "Last"),
             (QStringList{"Adams", "B", "C"}));
    QVERIFY(f.control.previous());
    QCOMPARE(f.last.text(), QStringLiteral("Adams"));
}

void TestDataControl::commitWritesOnlyTheChangedBoxes()
{
    Fixture f;
    // Another writer changes the first name; only the last name was changed here.
    ExecOnFile(f.folder.storePath(),
               {R"(UPDATE "Defendant" SET "First" = 'Anna' WHERE "Last" = 'A')"});
    f.last.setText("Abel");
    QVERIFY(f.control.commit());
    QCOMPARE(StoredColumn(f.folder.storePath(), "Defendant", "Last").first(),
             QStringLiteral("Abel"));
    // The First box still shows Ann. Had the commit written every box, it would have put Ann back
    // over the other writer's Anna.
    QCOMPARE(StoredColumn(f.folder.storePath(), "Defendant", "First").first(),
             QStringLiteral("Anna"));
    // Nothing changed since: the commit stores nothing and still succeeds.
    ExecOnFile(f.folder.storePath(),
               {R"(UPDATE "Defendant" SET "Last" = 'Outside' WHERE rowid = 1)"});
    // The box still shows Abel while the file now says Outside, so a commit that wrote the box
    // again would show up as Abel. It also pins that a commit clears the mark left by the earlier
    // change.
    QVERIFY(f.control.commit());
    QCOMPARE(StoredColumn(f.folder.storePath(), "Defendant", "Last").first(),
             QStringLiteral("Outside"));
}

// Only First is typed, but leaving the new row must store a row with every bound field, the
// untouched Last being empty.
void TestDataControl::pendingRowIsStoredWholeWhenLeft()
{
    Fixture f;
    QVERIFY(f.control.add());
    QTest::keyClicks(&f.first, "Dee");
    QVERIFY(f.control.previous());
    QCOMPARE(StoredColumn(f.folder.storePath(), "Defendant", "First"),
             (QStringList{"Ann", "Bob", "Cy", "Dee"}));
    QCOMPARE(StoredColumn(f.folder.storePath(), "Defendant", "Last").last(), QString());
    // The new row was stored after C, so previous from it lands on C.
    QCOMPARE(f.last.text(), QStringLiteral("C"));
    QCOMPARE(f.control.count(), 4);
}

// Where there is no row to hold a value, the boxes refuse typing, so nothing can be entered that
// would then be dropped. Moving back to a row or adding one opens them again.
void TestDataControl::boxesAtEndAndBeginningAreEmptyAndReadOnly()
{
    Fixture f;
    QVERIFY(f.control.previous());
    QVERIFY(f.last.text().isEmpty() && f.last.isReadOnly());
    QTest::keyClicks(&f.last, "lost");
    QVERIFY(f.last.text().isEmpty());
    QVERIFY(f.control.next());
    QVERIFY(!f.last.isReadOnly());
    QVERIFY(f.control.last() && f.control.next());
    QVERIFY(f.last.isReadOnly());
    // The control is at the end here, so the add itself has to unlock the box.
    QVERIFY(f.control.add());
    QVERIFY(!f.last.isReadOnly());
}

// Checks the pixels drawn rather than the read-only flag: a box without a row takes the window's
// grey, and one that can be typed in takes the white base colour.
void TestDataControl::readOnlyBoxesLookReadOnly()
{
    Fixture f;
    QPlainTextEdit notes(&f.parent);
    DataControl notesControl("Notes");
    notesControl.bind(&notes, "Notes");
    QVERIFY(notesControl.open(f.store));
    f.parent.resize(200, 200);
    f.last.setGeometry(0, 0, 80, 20);
    notes.setGeometry(0, 40, 80, 60);
    f.parent.show();
    const QColor grey = f.parent.palette().color(QPalette::Window);
    const QColor white = f.parent.palette().color(QPalette::Base);
    // With a palette where both colours are equal, the comparisons below could not tell the two
    // states apart.
    QVERIFY(grey != white);
    // What the user sees in the middle of each box, where no text stands.
    const auto middle = [](QWidget &box) {
        const QImage image = box.grab().toImage();
        // Eight pixels in from the right edge and halfway down, to miss both the frame and the
        // short text at the left. For the 80 by 20 box at a scale of 1 that is pixel 72, 10.
        return image.pixelColor(image.width() - 8, image.height() / 2);
    };

    QCOMPARE(middle(f.last), white);
    // The notes table has no row yet.
    QCOMPARE(middle(notes), grey);
    // The two controls go opposite ways: the defendant's box loses its row while the notes box
    // gains a pending one, so both colour changes are seen.
    QVERIFY(f.control.previous() && notesControl.add());
    QCOMPARE(middle(f.last), grey);
    QCOMPARE(middle(notes), white);
    QVERIFY(f.control.next());
    QCOMPARE(middle(f.last), white);
    QVERIFY(f.control.last() && f.control.next());
    QCOMPARE(middle(f.last), grey);
}

void TestDataControl::storedValueLongerThanTheTypingLimitShowsWhole()
{
    TestFolder folder;
    {
        CaseStore store(folder.path());
        QVERIFY(store.open());
    }
    ExecOnFile(folder.storePath(),
               {R"(INSERT INTO "Defendant" ("State", "First") VALUES ('TEXAS', 'Ann'))",
                R"(INSERT INTO "Defendant" ("State", "First") VALUES ('NY', 'Bob'))"});
    CaseStore store(folder.path());
    QVERIFY(store.open());
    QLineEdit state, first;
    // QLineEdit cuts text set from code to its maximum length too, so a plain setText would show
    // TEXAS as TE.
    state.setMaxLength(2);
    DataControl control("Defendant");
    control.bind(&state, "State");
    control.bind(&first, "First");
    QVERIFY(control.open(store));

    QCOMPARE(state.text(), QStringLiteral("TEXAS"));
    // Changing the other box makes leaving the row write something, so a cut State would reach the
    // file if it were written along.
    first.setText("Amy");
    QVERIFY(control.next());
    QCOMPARE(StoredColumn(folder.storePath(), "Defendant", "State"), (QStringList{"TEXAS", "NY"}));
    QCOMPARE(StoredColumn(folder.storePath(), "Defendant", "First"), (QStringList{"Amy", "Bob"}));
    // Typing still keeps to the limit.
    state.selectAll();
    // The selected NY is replaced letter by letter, and the third letter is refused at the limit
    // of 2, leaving CA.
    QTest::keyClicks(&state, "CAL");
    QCOMPARE(state.text(), QStringLiteral("CA"));
    QVERIFY(control.previous());
    // The box goes from a short value back to one over the limit, which must again show whole.
    QCOMPARE(state.text(), QStringLiteral("TEXAS"));
    QVERIFY(control.add());
    // The box has just shown five letters; the new row must have the limit of 2 back in force.
    QTest::keyClicks(&state, "ORE");
    QCOMPARE(state.text(), QStringLiteral("OR"));
}

// Undo in a box must not reach past the last fill, or text typed on one row could come back on
// another and be stored there.
void TestDataControl::fillStartsTheUndoHistoryAfresh()
{
    Fixture f;
    QPlainTextEdit notes;
    DataControl notesControl("Notes");
    notesControl.bind(&notes, "Notes");
    QVERIFY(notesControl.open(f.store));
    // Typed and rubbed out again: the text is what the next row holds, the history is not.
    QVERIFY(f.control.add() && notesControl.add());
    for (QWidget *box : {static_cast<QWidget *>(&f.last), static_cast<QWidget *>(&notes)}) {
        QTest::keyClicks(box, "abc");
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(box, Qt::Key_Backspace);
    }
    // Leaves the first pending rows, storing them, and fills the boxes for new ones. The text is
    // empty before and after, so a fill that skipped unchanged text would keep the old history.
    QVERIFY(f.control.add() && notesControl.add());
    QTest::keyClick(&f.last, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&notes, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.last.text(), QString());
    QCOMPARE(notes.toPlainText(), QString());

    QTest::keyClicks(&f.first, "Dee");
    QVERIFY(f.control.first());
    // Dee was typed on the pending row; undoing on the first row must leave Ann, the value filled
    // in.
    QTest::keyClick(&f.first, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.first.text(), QStringLiteral("Ann"));
}

void TestDataControl::lockedBoxStaysLockedOnARow()
{
    TestFolder folder;
    StoreThreeDefendants(folder);
    CaseStore store(folder.path());
    QVERIFY(store.open());
    QLineEdit locked;
    // Set before the box is bound, so the control meets a box that is already locked.
    locked.setReadOnly(true);
    DataControl control("Defendant");
    control.bind(&locked, "Last");
    QVERIFY(control.open(store));
    // Goes to the beginning, where every box with a field is read-only, and back to A, where the
    // control unlocks the ones it locked itself. This box must not be among them.
    QVERIFY(control.previous() && control.next());
    QCOMPARE(locked.text(), QStringLiteral("A"));
    QVERIFY(locked.isReadOnly());
}

void TestDataControl::boxWithoutFieldIsNeitherFilledNorStored()
{
    TestFolder folder;
    StoreThreeDefendants(folder);
    CaseStore store(folder.path());
    QVERIFY(store.open());
    QLineEdit last, loose;
    DataControl control("Defendant");
    control.bind(&last, "Last");
    // Bound without a field name, so the control knows the box but has no column for it.
    control.bind(&loose);
    QVERIFY(control.open(store));
    loose.setText("kept");
    // Takes the unbound box through a fill, a new row and a store, the three steps that could
    // empty it, lock it or write it.
    QVERIFY(control.next() && control.add() && control.commit());
    QCOMPARE(loose.text(), QStringLiteral("kept"));
    QVERIFY(!loose.isReadOnly());
    // The three defendants and the one added: the loose box did not stop the row from being
    // stored.
    QCOMPARE(StoredRowCount(folder.storePath(), "Defendant"), 4);
}

// Takes check boxes, a label and a multi-line box through storing and showing again, since each
// kind holds its value differently.
void TestDataControl::everyKindOfBoxRoundTrips()
{
    TestFolder folder;
    CaseStore store(folder.path());
    QVERIFY(store.open());
    QCheckBox finished, arrested;
    BoundLabel status;
    DataControl control("Status");
    control.bind(&finished, "Finished?");
    control.bind(&arrested, "Arrested?");
    control.bind(&status, "CaseStatus");
    QVERIFY(control.open(store));
    QSignalSpy labelSpy(&status, &BoundLabel::textChanged);
    QVERIFY(control.add());
    finished.setChecked(true);
    status.setText("Open");
    // Stores the first row, then a second one with nothing set, so that the defaults are stored as
    // well.
    QVERIFY(control.commit() && control.add() && control.commit());
    // A check box is stored as 1 or 0, and an untouched one on a new row as 0 rather than as an
    // empty value.
    QCOMPARE(StoredColumn(folder.storePath(), "Status", "Finished?"), (QStringList{"1", "0"}));
    QVERIFY(control.first());
    QVERIFY(finished.isChecked() && !arrested.isChecked());
    QCOMPARE(status.text(), QStringLiteral("Open"));
    QVERIFY(control.next());
    QVERIFY(!finished.isChecked());
    QVERIFY(status.text().isEmpty());
    // The label's text becomes Open, is emptied for the second row, becomes Open again on the way
    // back and is emptied once more; at least three of these changes must be signalled.
    QVERIFY(labelSpy.count() >= 3);

    QPlainTextEdit notes;
    DataControl notesControl("Notes");
    notesControl.bind(&notes, "Notes");
    QVERIFY(notesControl.open(store));
    QVERIFY(notesControl.add());
    notes.setPlainText("line one\nline two\n");
    // Leaves the only row for the beginning and returns, so the text compared next has been filled
    // in again from the stored row, its final line break included.
    QVERIFY(notesControl.commit() && notesControl.previous() && notesControl.next());
    QCOMPARE(notes.toPlainText(), QStringLiteral("line one\nline two\n"));
}

// Table and column names here contain a space, # and /, which SQL accepts only in quoted names,
// and one value contains quotes of its own.
void TestDataControl::namesWithPunctuationAndQuotesInValuesAreStoredAsTyped()
{
    TestFolder folder;
    CaseStore store(folder.path());
    QVERIFY(store.open());
    QLineEdit id, date;
    DataControl military("Military");
    military.bind(&id, "ID #");
    QVERIFY(military.open(store));
    DataControl court("Surety/Showcause");
    court.bind(&date, "Date/Time");
    QVERIFY(court.open(store));
    // Pasted into the SQL text, this value would close the string and start a second statement; it
    // has to be stored character for character.
    const QString hostile = QStringLiteral("1'); DROP TABLE \"Defendant\"; --");
    QVERIFY(military.add());
    id.setText(hostile);
    QVERIFY(military.commit());
    QVERIFY(court.add());
    date.setText("12/01/99 9:00");
    QVERIFY(court.commit());
    QCOMPARE(StoredColumn(folder.storePath(), "Military", "ID #"), QStringList{hostile});
    QCOMPARE(StoredColumn(folder.storePath(), "Surety/Showcause", "Date/Time"),
             QStringList{"12/01/99 9:00"});
    QCOMPARE(StoredRowCount(folder.storePath(), "Defendant"), 0);
}

// Supplies a main that creates a QApplication, which the widgets need before they are built.
QTEST_MAIN(TestDataControl)
#include "tst_data_control.moc"
