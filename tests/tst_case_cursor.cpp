/*
 * Checks that a case cursor moves the tables of a case store together, so that row n of each table
 * belongs to case n. Rows are first written straight into the store file, then a CaseStore is
 * opened on it and BoundTables shows the current row of each table in a text box. The tests step
 * with walk or jump with moveToCase and compare the texts of the boxes, or read the file to see
 * what was saved. The store must be open before BoundTables is built on it, as the first case is
 * shown at once.
 */
#include "bound_tables.h"
#include "case_schema.h"
#include "case_store.h"
#include "test_folder.h"

#include <QtTest>

namespace {

// table is a place in CaseTables, from 0 up to CaseTableCount - 1, and the table there must have
// at least one field.
QString FirstField(int table)
{
    return CaseTables()[table].fields.front().name;
}

// Inserts cases by hand: case n holds "<n>" in the first field of every table.
void StoreNumberedCases(const TestFolder &folder, int cases, int inTables = CaseTableCount)
{
    {
        // Opening a store in the new folder creates the tables that the INSERT statements need.
        // The inner block ends the store's life before the file is written by hand.
        CaseStore store(folder.path());
        QVERIFY(store.open());
    }
    QStringList statements;
    // Rows go in case by case, so in each table the rows stand in the order of the cases and the
    // n-th row holds the text n.
    for (int n = 1; n <= cases; ++n)
        for (int table = 0; table < inTables; ++table)
            statements << QStringLiteral("INSERT INTO %1 (%2) VALUES ('%3')")
                              .arg(QuotedName(CaseTables()[table].name),
                                   QuotedName(FirstField(table)), QString::number(n));
    ExecOnFile(folder.storePath(), statements);
}

// The texts expected when each table stands on the same case. Same("") is the picture when no
// table has a current row.
QStringList Same(const QString &text)
{
    return QStringList(CaseTableCount, text);
}

} // namespace

class TestCaseCursor : public QObject {
    Q_OBJECT
private slots:
    void walkMovesEveryTableInStep();
    void afterStepRunsOnceForEachTableInWalkingOrder();
    void newCaseCommittedWithoutTypingAddsOneRowToEveryTable();
    void tableThatCannotBeMovedIsSkippedWhileTheOthersMove();
    void tablesWithUnequalRowCountsStillMove();
    void deleteRemovesTheCaseFromEveryTable();
    void moveToCasePutsEveryTableOnThatCase();
    void firstCaseWhereReadsTheColumnUpToTheLastDefendant();
    void firstCaseWhereUpperCasesAsQString_data();
    void firstCaseWhereUpperCasesAsQString();
};

void TestCaseCursor::walkMovesEveryTableInStep()
{
    TestFolder folder;
    StoreNumberedCases(folder, 2);
    CaseStore store(folder.path());
    QVERIFY(store.open());
    BoundTables tables(store);
    QCOMPARE(tables.texts(), Same("1"));
    QCOMPARE(tables.cursor().count(), 2);
    tables.cursor().walk(CaseCursor::Step::Next);
    QCOMPARE(tables.texts(), Same("2"));
    // A step past the last case is allowed: the boxes go empty and the cursor reports its end
    // instead of staying on case 2.
    tables.cursor().walk(CaseCursor::Step::Next);
    QCOMPARE(tables.texts(), Same(""));
    QVERIFY(tables.cursor().atEnd());
    tables.cursor().walk(CaseCursor::Step::First);
    QCOMPARE(tables.texts(), Same("1"));
    // Likewise, a step back from the first case leads to a position before it, from which Last
    // still finds case 2.
    tables.cursor().walk(CaseCursor::Step::Previous);
    QVERIFY(tables.cursor().atBeginning());
    tables.cursor().walk(CaseCursor::Step::Last);
    QCOMPARE(tables.texts(), Same("2"));
}

void TestCaseCursor::afterStepRunsOnceForEachTableInWalkingOrder()
{
    TestFolder folder;
    CaseStore store(folder.path());
    QVERIFY(store.open());
    BoundTables tables(store);
    QList<int> steps;
    // The function is called after the step of each table with that table's place. The store has
    // no cases, so the calls do not depend on there being rows to move over.
    tables.cursor().walk(CaseCursor::Step::Add, [&](int table) { steps << table; });
    QCOMPARE(steps, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

void TestCaseCursor::newCaseCommittedWithoutTypingAddsOneRowToEveryTable()
{
    TestFolder folder;
    StoreNumberedCases(folder, 1);
    CaseStore store(folder.path());
    QVERIFY(store.open());
    BoundTables tables(store);
    tables.cursor().walk(CaseCursor::Step::Add);
    // Add only prepares the new row. It counts as a case, and is in the file, once Commit has run:
    // 1 before, 2 after.
    QCOMPARE(tables.cursor().count(), 1);
    tables.cursor().walk(CaseCursor::Step::Commit);
    QCOMPARE(tables.cursor().count(), 2);
    for (const TableDef &table : CaseTables())
        QCOMPARE(StoredRowCount(folder.storePath(), table.name), 2);
}

void TestCaseCursor::tableThatCannotBeMovedIsSkippedWhileTheOthersMove()
{
    TestFolder folder;
    StoreNumberedCases(folder, 2);
    CaseStore store(folder.path());
    QVERIFY(store.open());
    BoundTables tables(store);
    // Another program takes the Military table away under the running cursor.
    ExecOnFile(folder.storePath(), {R"(ALTER TABLE "Military" RENAME TO "Military gone")"});
    tables.cursor().walk(CaseCursor::Step::Next);
    QStringList expected = Same("2");
    // Place 2 is the Military table. Its box keeps the text of case 1 while the others go on to
    // case 2, so one failing table does not stop the walk.
    expected[2] = "1";
    QCOMPARE(tables.texts(), expected);
    QCOMPARE(tables.cursor().count(), 2);
}

void TestCaseCursor::tablesWithUnequalRowCountsStillMove()
{
    TestFolder folder;
    StoreNumberedCases(folder, 2);
    // A store made by hand: a third case only in Defendant.
    ExecOnFile(folder.storePath(), {R"(INSERT INTO "Defendant" ("Last") VALUES ('3'))"});
    CaseStore store(folder.path());
    QVERIFY(store.open());
    BoundTables tables(store);
    // Last takes each table to its own last row, so Defendant shows 3 and the shorter tables show
    // 2.
    tables.cursor().walk(CaseCursor::Step::Last);
    QStringList expected = Same("2");
    expected[0] = "3";
    QCOMPARE(tables.texts(), expected);
    tables.cursor().walk(CaseCursor::Step::Next);
    QCOMPARE(tables.texts(), Same(""));
    // The number of cases is Defendant's number of rows, whatever the other tables hold.
    QCOMPARE(tables.cursor().count(), 3);
}

void TestCaseCursor::deleteRemovesTheCaseFromEveryTable()
{
    TestFolder folder;
    StoreNumberedCases(folder, 3);
    CaseStore store(folder.path());
    QVERIFY(store.open());
    BoundTables tables(store);
    tables.cursor().walk(CaseCursor::Step::Next);
    tables.cursor().walk(CaseCursor::Step::Delete);
    // After a delete no row is current and the boxes are empty. Next then goes to the case that
    // followed the deleted one, here from the gap left by 2 to 3.
    QCOMPARE(tables.texts(), Same(""));
    tables.cursor().walk(CaseCursor::Step::Next);
    QCOMPARE(tables.texts(), Same("3"));
    for (int table = 0; table < CaseTableCount; ++table)
        QCOMPARE(StoredColumn(folder.storePath(), CaseTables()[table].name, FirstField(table)),
                 (QStringList{"1", "3"}));
}

void TestCaseCursor::moveToCasePutsEveryTableOnThatCase()
{
    TestFolder folder;
    StoreNumberedCases(folder, 3);
    // Military holds a fourth row that belongs to no case of Defendant's.
    ExecOnFile(folder.storePath(), {R"(INSERT INTO "Military" ("ID #") VALUES ('4'))"});
    CaseStore store(folder.path());
    QVERIFY(store.open());
    BoundTables tables(store);
    // Typed into the box but not saved. moveToCase has to store the edit before it leaves the
    // case, which the look into the file below confirms.
    tables.box(0).setText("1 changed");
    // Cases are counted from 0 here, so place 2 is the case numbered 3.
    tables.cursor().moveToCase(2);
    QCOMPARE(tables.texts(), Same("3"));
    QCOMPARE(StoredColumn(folder.storePath(), "Defendant", "Last").first(),
             QStringLiteral("1 changed"));
    // Past the last case: Defendant at its end, a longer table on its own next row.
    tables.cursor().moveToCase(3);
    QVERIFY(tables.cursor().atEnd());
    QStringList expected = Same("");
    expected[2] = "4";
    QCOMPARE(tables.texts(), expected);
    tables.cursor().moveToCase(0);
    expected = Same("1");
    expected[0] = "1 changed";
    QCOMPARE(tables.texts(), expected);
}

// The result is a place counted from 0, or -1 for no match. Only the rows that belong to a case
// count, even if the searched table is longer than Defendant.
void TestCaseCursor::firstCaseWhereReadsTheColumnUpToTheLastDefendant()
{
    TestFolder folder;
    StoreNumberedCases(folder, 3);
    ExecOnFile(folder.storePath(), {R"(INSERT INTO "Co-Signer" ("Last") VALUES ('4'))",
                                    R"(UPDATE "Co-Signer" SET "Last" = 'Moe' WHERE rowid = 2)"});
    CaseStore store(folder.path());
    QVERIFY(store.open());
    BoundTables tables(store);
    QCOMPARE(tables.cursor().firstCaseWhereUpper(CoSignerTable, "Last", "MOE"), 1);
    QCOMPARE(tables.cursor().firstCaseWhereUpper(DefendantTable, "Last", "3"), 2);
    QCOMPARE(tables.cursor().firstCaseWhereUpper(DefendantTable, "Last", "NOBODY"), -1);
    // "4" stands at place 3 of Co-Signer, but the three cases of Defendant end at place 2, so it
    // is not found.
    QCOMPARE(tables.cursor().firstCaseWhereUpper(CoSignerTable, "Last", "4"), -1);
}

// The caller passes text already in upper case, and the stored name is converted before the two
// are compared whole. In most rows the first name is a near miss, so a loose comparison would
// answer 0 instead of 1.
void TestCaseCursor::firstCaseWhereUpperCasesAsQString_data()
{
    QTest::addColumn<QStringList>("lastNames");
    QTest::addColumn<QStringList>("extraStatements");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<int>("place");

    const QStringList none;
    QTest::newRow("lower case") << QStringList{"ames", "bell"} << none << "BELL" << 1;
    QTest::newRow("a longer name that starts alike")
        << QStringList{"Bellamy", "Bell"} << none << "BELL" << 1;
    QTest::newRow("a shorter name that starts alike")
        << QStringList{"Bel", "Bell"} << none << "BELL" << 1;
    // The accented letter has to change as well, so converting only the letters A to Z would not
    // find this name.
    QTest::newRow("accented letters")
        << QStringList{"Belle", "b\u00e9lle"} << none << "B\u00c9LLE" << 1;
    // The conversion can lengthen a name: six letters become the seven of STRASSE. A search that
    // first compared lengths would miss it.
    QTest::newRow("sharp s is SS")
        << QStringList{"Strase", "Stra\u00dfe"} << none << "STRASSE" << 1;
    // The dotless i also becomes a plain capital I, so this name matches KIM although its small
    // letter differs from "i".
    QTest::newRow("dotless i is I") << QStringList{"Kym", "K\u0131m"} << none << "KIM" << 1;
    QTest::newRow("an empty name") << QStringList{"Ames", ""} << none << "" << 1;
    // A NULL in the column is treated like empty text, so an empty search text finds it.
    QTest::newRow("no name at all is empty")
        << QStringList{"Ames", "Bell"}
        << QStringList{R"(UPDATE "Defendant" SET "Last" = NULL WHERE rowid = 2)"} << "" << 1;
    QTest::newRow("none") << QStringList{"Ames", "Bell"} << none << "AMESS" << -1;
}

void TestCaseCursor::firstCaseWhereUpperCasesAsQString()
{
    QFETCH(QStringList, lastNames);
    QFETCH(QStringList, extraStatements);
    QFETCH(QString, upper);
    QFETCH(int, place);

    TestFolder folder;
    StoreCases(folder, lastNames, extraStatements);
    CaseStore store(folder.path());
    QVERIFY(store.open());
    BoundTables tables(store);
    QCOMPARE(tables.cursor().firstCaseWhereUpper(DefendantTable, "Last", upper), place);
}

QTEST_MAIN(TestCaseCursor)
#include "tst_case_cursor.moc"
