#include "bound_tables.h"
#include "case_schema.h"
#include "case_store.h"
#include "test_folder.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <QtTest>
#include <functional>

namespace {

constexpr int SmallNote = 300;
constexpr int BigNote = 4 * 1024 * 1024;
constexpr int WaitMs = 20000;

// One run of crash_writer on a folder, ended only by the test's kill.
class Writer {
public:
    // listAfter: the number of saved cases after which it lists the folder in a file dialog.
    Writer(const QString &folder, int noteBytes, int listAfter = -1)
    {
        QStringList arguments{folder, QString::number(noteBytes)};
        if (listAfter >= 0)
            arguments << QString::number(listAfter);
        m_process.start(QStringLiteral(CRASH_WRITER), arguments);
    }
    ~Writer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    bool started() { return m_process.waitForStarted(); }
    // The last number of saved cases it printed; -1 before its first save.
    int saved() const { return m_saved; }
    int savesBegun() const { return m_savesBegun; }
    int savesEnded() const { return m_savesEnded; }
    bool listed() const { return m_listed; }
    // Lets it save on after the listing.
    void proceed() { m_process.write("\n"); }

    // Blocks on its output, so that a kill can follow the awaited line within microseconds.
    bool waitUntil(const std::function<bool()> &reached)
    {
        QDeadlineTimer deadline(WaitMs);
        while (!reached()) {
            if (deadline.hasExpired() || !m_process.waitForReadyRead(deadline.remainingTime()))
                return false;
            readLines();
        }
        return true;
    }

    // SIGKILL; false when it had already ended by itself.
    bool kill()
    {
        const bool running = m_process.state() == QProcess::Running;
        m_process.kill();
        m_process.waitForFinished();
        readLines();
        return running;
    }

    QString errors() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }

private:
    void readLines()
    {
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line == "saving") {
                ++m_savesBegun;
            } else if (line == "listed") {
                m_listed = true;
            } else {
                m_saved = line.toInt();
                ++m_savesEnded;
            }
        }
    }

    QProcess m_process;
    int m_saved = -1;
    int m_savesBegun = 0;
    int m_savesEnded = 0;
    bool m_listed = false;
};

void CreateStore(const TestFolder &folder)
{
    CaseStore store(folder.path());
    QVERIFY2(store.open(), qPrintable(store.errorText()));
}

// Case n holds what crash_writer typed into it, in every field of every table.
QString Fault(const FieldDef &field, const QVariant &value, int n, int noteBytes)
{
    const QString tag = QStringLiteral("case %1").arg(n);
    const QString text = value.toString();
    switch (field.kind) {
    case FieldKind::Text:
        if (text == tag)
            return {};
        break;
    case FieldKind::Memo:
        if (text.startsWith(tag + '\n') && text.size() == tag.size() + 1 + noteBytes)
            return {};
        break;
    case FieldKind::YesNo:
        if (value.toInt() == 1)
            return {};
        break;
    }
    return QStringLiteral("%1 of case %2 holds %3 characters starting \"%4\"")
        .arg(field.name)
        .arg(n)
        .arg(text.size())
        .arg(text.left(20));
}

// Reads what a killed writer left: over a read-only connection of its own, so that its -wal
// and -shm files stay behind for the next writer exactly as the kill left them.
void CheckKilledStore(const QString &storePath, int noteBytes, int atLeast, int *cases)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(storePath);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        QVERIFY2(query.exec("PRAGMA integrity_check") && query.next(),
                 qPrintable(query.lastError().text()));
        QCOMPARE(query.value(0).toString(), QStringLiteral("ok"));

        QList<int> rowCounts;
        QStringList faults;
        for (const TableDef &table : CaseTables()) {
            QStringList columns;
            for (const FieldDef &field : table.fields)
                columns << QuotedName(field.name);
            QVERIFY2(query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                    .arg(columns.join(", "), QuotedName(table.name))),
                     qPrintable(query.lastError().text()));
            int n = 0;
            while (query.next()) {
                ++n;
                for (int column = 0; column < int(table.fields.size()); ++column) {
                    const QString fault =
                        Fault(table.fields[column], query.value(column), n, noteBytes);
                    if (!fault.isEmpty())
                        faults << table.name + ": " + fault;
                }
            }
            rowCounts << n;
        }
        query.finish();
        QCOMPARE(rowCounts, QList<int>(CaseTableCount, rowCounts.front()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 5).join('\n')));
        *cases = rowCounts.front();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // The save that the kill cut short is stored whole or not at all.
    QVERIFY2(*cases == atLeast || *cases == atLeast + 1,
             qPrintable(QStringLiteral("%1 cases stored, %2 reported").arg(*cases).arg(atLeast)));
}

} // namespace

class TestCrashSafety : public QObject {
    Q_OBJECT
private slots:
    void killedWriterLeavesEveryCaseWholeOrAbsent();
    void writerKilledWhileSavingABigNote();
    void outsideReaderAfterAFileDialog();
};

void TestCrashSafety::killedWriterLeavesEveryCaseWholeOrAbsent()
{
    constexpr int rounds = 40;
    QRandomGenerator &random = *QRandomGenerator::global();
    TestFolder folder;
    CreateStore(folder);
    int cases = 0;
    int roundsAfterSaves = 0;
    for (int round = 0; round < rounds; ++round) {
        Writer writer(folder.path(), SmallNote);
        QVERIFY(writer.started());
        // One round in four dies during the writer's start-up or its first few saves.
        if (random.bounded(4) == 0) {
            QTest::qWait(random.bounded(80));
        } else {
            const int target = cases + random.bounded(1, 30);
            QVERIFY2(writer.waitUntil([&] { return writer.saved() >= target; }),
                     qPrintable(writer.errors()));
            QThread::usleep(random.bounded(3000));
        }
        QVERIFY2(writer.kill(), qPrintable(writer.errors()));
        const bool opened = writer.saved() >= 0;
        CheckKilledStore(folder.storePath(), SmallNote, opened ? writer.saved() : cases, &cases);
        if (QTest::currentTestFailed())
            return;
        if (opened) {
            // The next round opens the store past the write-ahead log the kill left.
            QVERIFY(QFile::exists(folder.storePath() + "-wal"));
            ++roundsAfterSaves;
        }
    }
    QVERIFY(roundsAfterSaves > 0);

    CaseStore store(folder.path());
    QVERIFY2(store.open(), qPrintable(store.errorText()));
    BoundTables tables(store);
    QCOMPARE(tables.cursor().count(), cases);
    tables.cursor().walk(CaseCursor::Step::Last);
    QCOMPARE(tables.box(0).text(), QStringLiteral("case %1").arg(cases));
}

void TestCrashSafety::writerKilledWhileSavingABigNote()
{
    constexpr int rounds = 4;
    QRandomGenerator &random = *QRandomGenerator::global();
    TestFolder folder;
    CreateStore(folder);
    int cases = 0;
    int killedMidSave = 0;
    for (int round = 0; round < rounds; ++round) {
        Writer writer(folder.path(), BigNote);
        QVERIFY(writer.started());
        const int save = random.bounded(1, 3);
        QVERIFY2(writer.waitUntil([&] { return writer.savesBegun() >= save; }),
                 qPrintable(writer.errors()));
        // Writing two notes of this size takes tens of milliseconds; the first round kills
        // at once, the others at some moment of the save or just after it.
        if (round > 0)
            QThread::usleep(random.bounded(90000));
        QVERIFY2(writer.kill(), qPrintable(writer.errors()));
        if (writer.savesBegun() > writer.savesEnded())
            ++killedMidSave;
        CheckKilledStore(folder.storePath(), BigNote, writer.saved() >= 0 ? writer.saved() : cases,
                         &cases);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(killedMidSave > 0);
}

// The program's file dialog shows the store's folder; then another process reads the store, as
// a backup tool would, while the program runs on and saves. Every save it reported must survive
// the kill: a dialog that opened and closed the store's files dropped SQLite's locks, and the
// reader then took itself for the last user and removed the write-ahead log under the writer.
void TestCrashSafety::outsideReaderAfterAFileDialog()
{
    constexpr int listAfter = 3;
    TestFolder folder;
    CreateStore(folder);
    Writer writer(folder.path(), SmallNote, listAfter);
    QVERIFY(writer.started());
    QVERIFY2(writer.waitUntil([&] { return writer.listed(); }), qPrintable(writer.errors()));

    QProcess reader;
    reader.start(QStringLiteral("sqlite3"),
                 {folder.storePath(), QStringLiteral("SELECT count(*) FROM \"Defendant\";")});
    QVERIFY(reader.waitForFinished());
    QCOMPARE(reader.exitCode(), 0);
    QCOMPARE(reader.readAllStandardOutput().trimmed(), QByteArray::number(listAfter));

    writer.proceed();
    QVERIFY2(writer.waitUntil([&] { return writer.saved() >= listAfter + 5; }),
             qPrintable(writer.errors()));
    QVERIFY2(writer.kill(), qPrintable(writer.errors()));
    int cases = 0;
    CheckKilledStore(folder.storePath(), SmallNote, writer.saved(), &cases);
}

QTEST_MAIN(TestCrashSafety)
#include "tst_crash_safety.moc"
