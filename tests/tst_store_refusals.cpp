/*
 * Spoils a case store in one of many ways, starts the program on it, and checks what the user is
 * told and that the file stays as it was. The table-driven test arranges in two steps: first what
 * stands at the store's path, then what bars access to it, with a snapshot between them. The bar
 * is lifted before the second snapshot, since a barred file could not be read for the comparison.
 * The other two tests destroy one table's root page, damage that loading does not notice and only
 * a read through the file finds.
 */
#include "bound_tables.h"
#include "case_store.h"
#include "page1.h"
#include "plain_user.h"
#include "qel.h"
#include "record_commands.h"
#include "store_check.h"
#include "message_log.h"
#include "test_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace {

// How the store is spoiled before the program starts.
enum class Spoil {
    Bytes,          // the file holds the row's bytes
    Truncated,      // a real store cut inside its first page
    BrokenFreeList, // an older store, missing tables, whose count of free pages is wrong
    Folder,         // a folder in the store's place
    DanglingLink,   // a link to a file that does not exist
    Fifo,           // a FIFO in the store's place
    Unreadable,     // a real store without read permission
    ReadOnly,       // a real store without write permission
    Immutable,      // a real store with the immutable flag, which binds root too
    ReadOnlyFolder, // a real store in a folder where no file can be created
    Locked,         // a real store whose writer's lock another process holds
    FullDisk,       // a real store on a disk without a free byte
};

// The size must be at least 1, because the first byte is overwritten. The fixed 'N' keeps random
// bytes from happening to start like a real signature: SQLite files start with 'S', the Jet rows
// with a zero byte.
QByteArray Noise(int size)
{
    QByteArray bytes(size, '\0');
    for (char &byte : bytes)
        byte = char(QRandomGenerator::global()->bounded(256));
    bytes[0] = 'N';
    return bytes;
}

// A file that cannot be opened gives the word "unreadable" and no failure, so permissions have to
// be restored before two results are compared.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "unreadable";
    return file.readAll();
}

// What stands at path, as far as a user could tell it apart: kind, link target, bytes.
QByteArray Snapshot(const QString &path)
{
    const QFileInfo info(path);
    // The link test comes first because the other questions follow a link: a dangling one would
    // otherwise count as "nothing".
    if (info.isSymLink())
        return "link to " + info.symLinkTarget().toUtf8() +
               (QFileInfo::exists(info.symLinkTarget()) ? " (there)" : " (missing)");
    if (info.isDir())
        return "folder of " +
               QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(',').toUtf8();
    if (!info.exists())
        return "nothing";
    // This must be settled before the contents are read, as opening a FIFO for reading would wait
    // for a writer.
    if (!info.isFile())
        return "special file";
    return "file " + Contents(path);
}

void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A store of a few cases as the program leaves it, in the folder.
void RealStore(const QString &folder)
{
    {
        // The store object ends with this block, before the rows are inserted by way of the file's
        // path.
        CaseStore store(folder);
        QVERIFY2(store.open(), qPrintable(store.errorText()));
    }
    QStringList statements;
    for (const char *last : {"Lee", "Moe", "Ray"})
        statements << QStringLiteral(R"(INSERT INTO "Defendant" ("Last") VALUES ('%1'))").arg(last);
    ExecOnFile(QDir(folder).filePath(CaseStore::FileName), statements);
}

// True only if the program started, ended by itself within QProcess's default wait and returned 0.
// A missing tool gives false, which callers use to skip a case.
bool Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Whether a writer's lock on the store is held elsewhere: a try that does not wait.
bool LockedElsewhere(const QString &storePath)
{
    bool locked = false;
    {
        // The connection and the query live in an inner block because Qt wants both gone before
        // removeDatabase is called for their name.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "probe");
        db.setDatabaseName(storePath);
        // Without a busy timeout SQLite answers at once when another process has the lock.
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
        QSqlQuery query(db);
        if (db.open()) {
            // BEGIN IMMEDIATE asks for the writer's lock straight away, so its failure is the
            // answer. If it succeeds, the ROLLBACK gives the lock back; if not, there is no
            // transaction and the ROLLBACK changes nothing. A store that cannot be opened counts
            // as not locked.
            locked = !query.exec("BEGIN IMMEDIATE");
            query.exec("ROLLBACK");
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("probe");
    return locked;
}

// Undoes what an arrangement did, last first, also when a check fails on the way.
class Undo {
public:
    ~Undo() { run(); }
    void add(std::function<void()> step) { m_steps.push_back(std::move(step)); }
    void run()
    {
        for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step)
            (*step)();
        // Emptying the list lets run() be called early and again by the destructor without
        // repeating a step.
        m_steps.clear();
    }

private:
    std::vector<std::function<void()>> m_steps;
};

// Where an SQLite file's header keeps the number of its free pages.
constexpr qint64 FreePageCountOffset = 36;

constexpr QFile::Permissions OwnerReadWrite = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

class TestStoreRefusals : public QObject {
    Q_OBJECT
private slots:
    void storeThatCannotBeUsedIsRefusedWithItsCause_data();
    void storeThatCannotBeUsedIsRefusedWithItsCause();
    void damagedStoreIsNamedOnceAfterTheFirstCaseAndNeverWritten();
    void quickCheckTellsADamagedStoreFromASoundOne();
};

// Each row names the way to spoil the store, the bytes for the Bytes rows (empty in the others)
// and a piece of text that the message must contain. A cause that ends in an open bracket leaves
// the detail after it unchecked.
void TestStoreRefusals::storeThatCannotBeUsedIsRefusedWithItsCause_data()
{
    QTest::addColumn<Spoil>("spoil");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("cause");
    // The length is given because the text holds zero bytes; without it the array would end at the
    // first one and be empty.
    const QByteArray jetStart("\x00\x01\x00\x00", 4);
    const QString notCaseFile = QStringLiteral("it is not a case file.");
    const QString windows = QStringLiteral(
        "it is a case file of the Windows program (a Jet/Access database), which this program "
        "does not read. The README, under \"What it does not do\", says how to get the cases "
        "out of it.");
    const QString damaged = QStringLiteral("it is damaged or not a case file (");
    const QString unwritable = QStringLiteral("it cannot be written (");
    QTest::newRow("text") << Spoil::Bytes << QByteArray("Last,First\nLee,Ann\n") << notCaseFile;
    QTest::newRow("random bytes") << Spoil::Bytes << Noise(8192) << notCaseFile;
    QTest::newRow("Windows program, Jet")
        << Spoil::Bytes << jetStart + "Standard Jet DB" + '\0' + Noise(4096) << windows;
    QTest::newRow("Windows program, ACE")
        << Spoil::Bytes << jetStart + "Standard ACE DB" + '\0' + Noise(4096) << windows;
    // The 16 bytes are the 15 characters of the signature and its closing zero. With them the file
    // passes for SQLite at first sight, so the expected cause is damage and not a foreign file.
    QTest::newRow("SQLite header, then noise")
        << Spoil::Bytes << QByteArray("SQLite format 3\0", 16) + Noise(8192) << damaged;
    QTest::newRow("truncated store") << Spoil::Truncated << QByteArray() << damaged;
    QTest::newRow("older store, damaged free list")
        << Spoil::BrokenFreeList << QByteArray() << damaged;
    QTest::newRow("folder") << Spoil::Folder << QByteArray()
                            << QStringLiteral("it is a folder, not a file.");
    QTest::newRow("dangling link")
        << Spoil::DanglingLink << QByteArray() << QStringLiteral(", which does not exist.");
    QTest::newRow("FIFO") << Spoil::Fifo << QByteArray()
                          << QStringLiteral("it is not an ordinary file.");
    QTest::newRow("unreadable file") << Spoil::Unreadable << QByteArray()
                                     << QStringLiteral("it cannot be read (Permission denied).");
    QTest::newRow("read-only file") << Spoil::ReadOnly << QByteArray() << unwritable;
    QTest::newRow("immutable file") << Spoil::Immutable << QByteArray() << unwritable;
    QTest::newRow("read-only folder") << Spoil::ReadOnlyFolder << QByteArray() << unwritable;
    QTest::newRow("locked by another process")
        << Spoil::Locked << QByteArray() << QStringLiteral("it is locked by another program (");
    QTest::newRow("full disk") << Spoil::FullDisk << QByteArray()
                               << QStringLiteral("there is no space left on its disk (");
}

void TestStoreRefusals::storeThatCannotBeUsedIsRefusedWithItsCause()
{
    QFETCH(Spoil, spoil);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, cause);
    TestFolder folder;
    QString programFolder = folder.path();
    // Declared after the folder and the path it uses, so it is destroyed before them: a mounted
    // disk is taken off before the test folder goes.
    Undo undo;
    // What the file holds first, as the user left it.
    switch (spoil) {
    case Spoil::Bytes:
        Write(folder.storePath(), bytes);
        break;
    case Spoil::Truncated: {
        RealStore(folder.path());
        QFile store(folder.storePath());
        // 1000 bytes keep the whole 100-byte SQLite header but only part of the first page.
        QVERIFY(store.resize(1000));
        break;
    }
    case Spoil::BrokenFreeList: {
        ExecOnFile(folder.storePath(), {R"(CREATE TABLE "Security" ("Password" TEXT))"});
        QFile store(folder.storePath());
        QVERIFY(store.open(QIODevice::ReadWrite) && store.seek(FreePageCountOffset));
        // SQLite keeps header numbers with the high byte first, so these four bytes read as
        // 0x00010000, or 65536 free pages, far more than this small file has.
        QCOMPARE(store.write(QByteArray("\x00\x01\x00\x00", 4)), 4);
        break;
    }
    case Spoil::Folder:
        QVERIFY(QDir().mkdir(folder.storePath()));
        break;
    case Spoil::DanglingLink:
        QVERIFY(QFile::link(folder.file("moved.dat"), folder.storePath()));
        break;
    case Spoil::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(folder.storePath()).constData(), 0600), 0);
        break;
    case Spoil::FullDisk:
        // The small disk is mounted inside the test folder and becomes the program's folder, so
        // filling it touches no other disk.
        programFolder = folder.file("disk");
        QVERIFY(QDir().mkdir(programFolder));
        if (!Run("mount", {"-t", "tmpfs", "-o", "size=512k", "tmpfs", programFolder}))
            QSKIP("A full disk is made on a small tmpfs, which only root may mount.");
        undo.add([&] { Run("umount", {programFolder}); });
        RealStore(programFolder);
        break;
    default:
        // The unreadable, read-only, immutable, read-only folder and locked cases all start from a
        // sound store; the next switch takes the access away.
        RealStore(folder.path());
        break;
    }
    const QString storePath = QDir(programFolder).filePath(CaseStore::FileName);
    // Taken while the file can still be read, before any permission or lock is changed.
    const QByteArray before = Snapshot(storePath);

    // Then what keeps the program from using it, lifted again before the file is compared.
    Undo lift;
    QProcess holder;
    bool plainUser = false;
    switch (spoil) {
    case Spoil::Unreadable:
    case Spoil::ReadOnly:
        // Each case leaves the owner just the other permission: write without read, or read
        // without write. Permission bits do not hold root back, hence the plain user for these
        // cases.
        QVERIFY(QFile::setPermissions(storePath, spoil == Spoil::Unreadable ? QFile::WriteOwner
                                                                            : QFile::ReadOwner));
        lift.add([&] { QFile::setPermissions(storePath, OwnerReadWrite); });
        plainUser = true;
        break;
    case Spoil::Immutable:
        if (!Run("chattr", {"+i", storePath}))
            QSKIP("The immutable flag needs root and a file system that has it.");
        lift.add([&] { Run("chattr", {"-i", storePath}); });
        break;
    case Spoil::ReadOnlyFolder:
        // The folder can still be listed and entered, and the store in it opened, but SQLite
        // cannot create its journal or log files beside it.
        QVERIFY(QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::ExeOwner));
        lift.add([&] { QFile::setPermissions(programFolder, OwnerReadWrite | QFile::ExeOwner); });
        plainUser = true;
        break;
    case Spoil::Locked:
        // SQLite's command shell serves as the other process. It keeps its transaction open as
        // long as its input stays open, and waits up to 10 seconds itself if the store is busy.
        holder.start("sqlite3", {storePath});
        QVERIFY(holder.waitForStarted());
        holder.write(".timeout 10000\nBEGIN EXCLUSIVE;\n");
        lift.add([&] {
            // The shell gives up the lock and quits; waiting for its end makes sure that the file
            // is free before it is compared.
            holder.write("ROLLBACK;\n.quit\n");
            holder.closeWriteChannel();
            holder.waitForFinished();
        });
        // The commands reach the shell at some later moment, so the lock is probed until it is
        // really there.
        QTRY_VERIFY_WITH_TIMEOUT(LockedElsewhere(storePath), 10000);
        break;
    case Spoil::FullDisk: {
        QFile filler(QDir(programFolder).filePath("filler"));
        // Unbuffered, so that a write fails in the loop itself when the disk is full and not later
        // on a flush.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        // Ends at the first block that does not fit whole. The filler file stays, which keeps the
        // disk full while the program starts.
        while (filler.write(block) == block.size()) {
        }
        break;
    }
    default:
        break;
    }

    MessageLog messages;
    bool loaded = true;
    bool shown = true;
    {
        // Made before the program object and so destroyed after it: loading and closing both
        // happen as the plain user, while the checks below run as the original one.
        std::optional<AsPlainUser> asUser;
        if (plainUser)
            asUser.emplace();
        Qel qel(programFolder);
        loaded = qel.Load();
        shown = qel.isVisible();
    }
    QVERIFY(!loaded);
    QVERIFY(!shown);
    QCOMPARE(int(messages.messages().size()), 1);
    const MessageLog::Message &message = messages.messages().front();
    QCOMPARE(message.style, 16);
    // The message must name the full path, which for the full disk lies in the mounted folder.
    QVERIFY2(message.prompt.startsWith(
                 QStringLiteral("The case file %1 cannot be used: ").arg(storePath)),
             qPrintable(message.prompt));
    QVERIFY2(message.prompt.contains(cause), qPrintable(message.prompt));
    // Must come before the snapshot: an unreadable store would give "unreadable" instead of its
    // bytes and could not match.
    lift.run();
    QCOMPARE(Snapshot(storePath), before);
}

namespace {

// Overwrites the first page of the table's B-tree, as a failing disk would.
void DestroyRootPage(const QString &storePath, const QString &table)
{
    qint64 pageSize = 0;
    qint64 rootPage = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "pages");
        db.setDatabaseName(storePath);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("PRAGMA page_size") && query.next());
        pageSize = query.value(0).toLongLong();
        query.prepare("SELECT rootpage FROM sqlite_master WHERE name = ?");
        query.addBindValue(table);
        QVERIFY(query.exec() && query.next());
        rootPage = query.value(0).toLongLong();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("pages");
    QFile file(storePath);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // SQLite counts pages from 1: with pages of 4096 bytes, root page 3 starts at byte 8192.
    QVERIFY(file.seek((rootPage - 1) * pageSize));
    // 0xEE is not one of the type bytes that a B-tree page may start with, so SQLite cannot take
    // the page for a valid one.
    QCOMPARE(file.write(QByteArray(pageSize, '\xee')), pageSize);
}

// Size of the write-ahead log that SQLite keeps beside the store. A missing file also counts as 0,
// so 0 means that no write is waiting there, whether or not the log exists.
qint64 LogSize(const QString &storePath)
{
    return QFileInfo(storePath + "-wal").size();
}

} // namespace

// Follows one damaged store through a session: loading succeeds, the first case shows, the damage
// is reported once, a later save is refused, and closing writes nothing.
void TestStoreRefusals::damagedStoreIsNamedOnceAfterTheFirstCaseAndNeverWritten()
{
    TestFolder folder;
    StoreCases(folder, {"Lee", "Moe"}, {R"(UPDATE "Notes" SET "Notes" = 'Seen at the docks')"});
    DestroyRootPage(folder.storePath(), "Notes");
    const QByteArray before = Contents(folder.storePath());
    MessageLog messages;
    {
        Qel qel(folder.path());
        QVERIFY(qel.Load());
        qel.StartUp();
        // The first case shows at once; the check reads the file through behind it.
        QCOMPARE(qel.page1()->ui.txtLast->text(), QStringLiteral("Lee"));
        // No event loop has run since StartUp, so the report cannot have come yet; the wait on the
        // next line runs one and lets it arrive.
        QVERIFY(messages.messages().empty());
        QTRY_COMPARE_WITH_TIMEOUT(int(messages.messages().size()), 1, 10000);
        const MessageLog::Message damage = messages.messages().front();
        QCOMPARE(damage.style, 16);
        QVERIFY2(damage.prompt.startsWith(
                     QStringLiteral("The case file %1 is damaged: ").arg(folder.storePath())),
                 qPrintable(damage.prompt));
        QVERIFY2(damage.prompt.contains("\"When the case file is damaged\""),
                 qPrintable(damage.prompt));

        // A real change is needed here, so that the save has something to write and must refuse
        // it.
        qel.page1()->ui.txtFirst->setText("Ann");
        qel.records().SaveCase();
        QCOMPARE(int(messages.messages().size()), 2);
        QVERIFY2(messages.messages().back().prompt.contains(
                     "could not be written: it is damaged, and nothing more is written to it"),
                 qPrintable(messages.messages().back().prompt));
        // The refused save leaves the typed name on the page.
        QCOMPARE(qel.page1()->ui.txtFirst->text(), QStringLiteral("Ann"));
        // Looked at while the store is open and again after closing, since a write could sit in
        // the log without having reached the main file.
        QCOMPARE(LogSize(folder.storePath()), 0);
        qel.close();
        QCOMPARE(LogSize(folder.storePath()), 0);
    }
    int damageMessages = 0;
    // Counted after the program object is gone, so a second report during the save or the closing
    // would show up here. The refusal to save says "it is damaged," and does not match the
    // searched text.
    for (const QString &prompt : messages.prompts())
        damageMessages += prompt.contains(" is damaged: ") ? 1 : 0;
    QCOMPARE(damageMessages, 1);
    QCOMPARE(Contents(folder.storePath()), before);
}

// The same file is checked before and after its page is destroyed, so the page alone accounts for
// the different answer. No value means a sound store; a problem must come with some text.
void TestStoreRefusals::quickCheckTellsADamagedStoreFromASoundOne()
{
    TestFolder folder;
    StoreCases(folder, {"Lee", "Moe"});
    QCOMPARE(QuickCheckProblem(folder.storePath()), std::nullopt);
    DestroyRootPage(folder.storePath(), "Money");
    const std::optional<QString> problem = QuickCheckProblem(folder.storePath());
    QVERIFY(problem.has_value());
    QVERIFY(!problem->isEmpty());
}

QTEST_MAIN(TestStoreRefusals)
#include "tst_store_refusals.moc"
