/*
 * Makes the store refuse a single kind of write on one table and checks that saving, moving,
 * deleting and closing then change nothing in the file and keep the pages as they were. The usual
 * course is to fill the pages, add the trigger, run the command, and compare messages, stored rows
 * and page texts. Where a retry matters, the trigger is dropped and the command given again. The
 * trigger is set after the store is loaded and the typing done, so only the step under test meets
 * it.
 */
#include "bound_tables.h"
#include "case_schema.h"
#include "command_state.h"
#include "page1.h"
#include "page2.h"
#include "page4.h"
#include "program.h"
#include "record_commands.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A trigger makes one table refuse a kind of write, as a full disk or a failing drive would.
QString Refuse(const QString &what, const QString &table, const QString &how = "ABORT")
{
    // The table name is quoted because names such as Surety/Showcause are not plain SQL words.
    // With ABORT SQLite undoes the failing statement and leaves the transaction open; with
    // ROLLBACK it ends the transaction as well. The trigger's name is fixed, so one refusal at a
    // time can stand in a store and Allow can drop it.
    return QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON %2 BEGIN SELECT RAISE(%3, 'disk I/O "
                          "error'); END")
        .arg(what, QuotedName(table), how);
}

const QString Allow = QStringLiteral("DROP TRIGGER refuse");

// One count for each case table, in the order of CaseTables(), so a single comparison covers them
// all.
QList<int> RowCounts(const TestFolder &folder)
{
    QList<int> counts;
    for (const TableDef &table : CaseTables())
        counts << StoredRowCount(folder.storePath(), table.name);
    return counts;
}

// What RowCounts gives when each case has one row in every table: Rows(2) stands for two complete
// cases.
QList<int> Rows(int count)
{
    return QList<int>(CaseTableCount, count);
}

} // namespace

// A step whose writes cannot all land stores none of them, says so, and keeps the typing.
class TestWriteFailure : public QObject {
    Q_OBJECT
private slots:
    void newCaseThatCannotBeSavedStaysOnThePages_data();
    void newCaseThatCannotBeSavedStaysOnThePages();
    void changesLeftByAMoveThatCannotBeStoredStayOnThePages();
    void deleteThatCannotBeWrittenRemovesNothing();
    void shutDownThatCannotSaveKeepsTheWindowOpen_data();
    void shutDownThatCannotSaveKeepsTheWindowOpen();
};

void TestWriteFailure::newCaseThatCannotBeSavedStaysOnThePages_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the statement fails") << "ABORT";
    QTest::newRow("the store rolls the whole step back") << "ROLLBACK";
}

void TestWriteFailure::newCaseThatCannotBeSavedStaysOnThePages()
{
    QFETCH(QString, how);
    Program program;
    QVERIFY(program.start());
    Qel &qel = program.qel;
    qel.records().NewCase();
    QTest::keyClicks(qel.page1()->ui.txtLast, "Lee");
    qel.page4()->ui.txtCourt->setText("Superior");
    // Nothing was typed for this table, yet saving a new case inserts a row into each case table,
    // so the refusal still strikes.
    ExecOnFile(program.folder.storePath(), {Refuse("INSERT", "Appearance", how)});

    qel.records().SaveCase();
    QCOMPARE(int(program.messages.messages().size()), 1);
    const MessageLog::Message &message = program.messages.messages().front();
    QCOMPARE(message.style, 16);
    QVERIFY(message.prompt.contains(program.folder.storePath()));
    QVERIFY(message.prompt.contains("disk I/O error"));
    // Rows already inserted into other tables in the same step must be gone too, not just the
    // refused one.
    QCOMPARE(RowCounts(program.folder), Rows(0));
    QCOMPARE(qel.page1()->ui.txtLast->text(), QStringLiteral("Lee"));
    QVERIFY(!qel.page1()->ui.txtLast->isReadOnly());
    // The failed case must not count as a record.
    QCOMPARE(qel.cursor().count(), 0);

    ExecOnFile(program.folder.storePath(), {Allow});
    // The same pages are saved again without new typing, which shows that the failure lost none of
    // it. The message count stays at 1.
    qel.records().SaveCase();
    QCOMPARE(int(program.messages.messages().size()), 1);
    QCOMPARE(RowCounts(program.folder), Rows(1));
    QCOMPARE(program.stored("Defendant", "Last"), QStringList{"Lee"});
    QCOMPARE(program.stored("Surety/Showcause", "Court"), QStringList{"Superior"});
    QCOMPARE(qel.cursor().count(), 1);
}

void TestWriteFailure::changesLeftByAMoveThatCannotBeStoredStayOnThePages()
{
    Program program;
    StoreCases(program.folder, {"Lee", "Moe"});
    QVERIFY(program.start());
    Qel &qel = program.qel;
    qel.page1()->ui.txtFirst->setText("Ann");
    qel.page4()->ui.txtCourt->setText("Superior");
    // The two edits belong to different tables and just one table refuses, so the test can tell
    // whether the other change was stored alone.
    ExecOnFile(program.folder.storePath(), {Refuse("UPDATE", "Surety/Showcause")});

    qel.records().NextCase();
    QCOMPARE(int(program.messages.messages().size()), 1);
    QCOMPARE(qel.page1()->ui.txtLast->text(), QStringLiteral("Lee"));
    QCOMPARE(qel.page1()->ui.txtFirst->text(), QStringLiteral("Ann"));
    QCOMPARE(qel.page4()->ui.txtCourt->text(), QStringLiteral("Superior"));
    // The first name was not refused itself, but it must not be stored without the court.
    QCOMPARE(program.stored("Defendant", "First"), (QStringList{"", ""}));

    ExecOnFile(program.folder.storePath(), {Allow});
    // The repeated move stores both changes and only then shows the next case.
    qel.records().NextCase();
    QCOMPARE(qel.page1()->ui.txtLast->text(), QStringLiteral("Moe"));
    QCOMPARE(program.stored("Defendant", "First"), (QStringList{"Ann", ""}));
    QCOMPARE(program.stored("Surety/Showcause", "Court"), (QStringList{"Superior", ""}));
}

void TestWriteFailure::deleteThatCannotBeWrittenRemovesNothing()
{
    Program program(6);
    StoreCases(program.folder, {"Lee", "Moe"});
    QVERIFY(program.start());
    Qel &qel = program.qel;
    // Leaves the first page, so that the checks at the end can tell a page that stayed in front
    // from a return to the start.
    qel.state().NextPage();
    ExecOnFile(program.folder.storePath(), {Refuse("DELETE", "Money")});
    qel.records().DeleteCase();
    // Both cases keep their rows in all tables, although only the delete from Money was refused.
    QCOMPARE(RowCounts(program.folder), Rows(2));
    QCOMPARE(program.stored("Defendant", "Last"), (QStringList{"Lee", "Moe"}));
    QCOMPARE(qel.cursor().count(), 2);
    QVERIFY(program.messages.prompts().last().contains("could not be written"));
    // The pages stay on the case, as the message says.
    QCOMPARE(qel.page1()->ui.txtLast->text(), QStringLiteral("Lee"));
    QVERIFY(!qel.page1()->ui.txtLast->isReadOnly());
    QCOMPARE(qel.state().CurrentPage, Page2::Index);
    QCOMPARE(FrontPage(qel), Page2::Index);
}

void TestWriteFailure::shutDownThatCannotSaveKeepsTheWindowOpen_data()
{
    // stored: the cases the file holds; the refused write is the one that would store the
    // typed last name.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("refused");
    QTest::newRow("a change of a stored case") << QStringList{"Moe"} << "UPDATE";
    QTest::newRow("a first case never saved") << QStringList{} << "INSERT";
}

void TestWriteFailure::shutDownThatCannotSaveKeepsTheWindowOpen()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, refused);
    Program program;
    StoreCases(program.folder, stored);
    QVERIFY(program.start());
    Qel &qel = program.qel;
    // With an empty store a case has to be begun first; otherwise the stored one is on the pages
    // already.
    if (stored.isEmpty())
        qel.records().NewCase();
    QLineEdit *last = qel.page1()->ui.txtLast;
    // With the old name selected, typing replaces "Moe" instead of adding to it.
    last->selectAll();
    QTest::keyClicks(last, "Lee");
    ExecOnFile(program.folder.storePath(), {Refuse(refused, "Defendant")});
    QSignalSpy ended(&qel, &Qel::ended);

    // close() gives false when the window turns the closing down.
    QVERIFY(!qel.close());
    QVERIFY(qel.isVisible());
    QCOMPARE(ended.count(), 0);
    QCOMPARE(int(program.messages.messages().size()), 1);
    const MessageLog::Message &message = program.messages.messages().front();
    QCOMPARE(message.style, 16);
    QVERIFY(message.prompt.contains(program.folder.storePath()));
    QVERIFY(message.prompt.contains("disk I/O error"));
    QVERIFY(message.prompt.contains("The case was not stored"));
    QVERIFY2(!message.prompt.contains("pages"), qPrintable(message.prompt));
    QCOMPARE(last->text(), QStringLiteral("Lee"));
    QCOMPARE(program.stored("Defendant", "Last"), stored);

    // The second close ends without trying again.
    ExecOnFile(program.folder.storePath(), {Allow});
    QVERIFY(qel.close());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(int(program.messages.messages().size()), 1);
    QCOMPARE(program.stored("Defendant", "Last"), stored);
}

QTEST_MAIN(TestWriteFailure)
#include "tst_write_failure.moc"
