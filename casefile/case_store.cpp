/*
 * Opens one SQLite file as a store, brings its tables up to the current schema, and groups writes
 * so that a failure undoes them in the database and in the controls that took part. Opening runs
 * in a fixed order: file header, connection, a trial read and write lock, journal settings, then
 * schema; the first step that fails stops it and leaves its reason in m_error. Writes nest by a
 * depth counter, and the outermost endWrite() alone commits or rolls back.
 */
#include "case_store.h"

#include "case_schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

namespace {

// The explicit length keeps the closing NUL, which is the sixteenth byte of the header.
const QByteArray SqliteHeader("SQLite format 3\0", 16);
const QString WriteFailedText =
    QStringLiteral("The case file %1 could not be written: %2\n\nNothing of this step was "
                   "stored; the pages show the case as it was before it.");

QString NextConnectionName()
{
    // Connection names are global in Qt, so each store takes its own number: two stores in one
    // process never replace each other's connection.
    static std::atomic<int> counter{0};
    return QStringLiteral("varrow-store-%1").arg(++counter);
}

QString ColumnType(FieldKind kind)
{
    return kind == FieldKind::YesNo ? QStringLiteral("BOOLEAN") : QStringLiteral("TEXT");
}

QString CreateTableSql(const TableDef &table)
{
    QStringList columns;
    for (const FieldDef &field : table.fields)
        columns << QuotedName(field.name) + ' ' + ColumnType(field.kind);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(QuotedName(table.name), columns.join(", "));
}

bool IsSingleRowTable(const TableDef &table)
{
    return table.name == RecordsTable().name || table.name == SecurityTable().name;
}

} // namespace

CaseStore::CaseStore(const QString &folder)
    : m_path(QDir(folder).filePath(FileName)), m_connection(NextConnectionName())
{
}

CaseStore::~CaseStore()
{
    if (QSqlDatabase::contains(m_connection)) {
        // The false keeps database() from opening a closed connection just to close it. The
        // temporary handle is gone by the end of the statement, as removeDatabase() requires.
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

QSqlDatabase CaseStore::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

bool CaseStore::isOpen() const
{
    return QSqlDatabase::contains(m_connection) && database().isOpen();
}

// Returns false in every case, so a step can end with "return fail(...)". It also drops the
// connection, so isOpen() is false after a failed open().
bool CaseStore::fail(const QString &what)
{
    m_error = QStringLiteral("The case file %1 cannot be used: %2")
                  .arg(QDir::toNativeSeparators(m_path), what);
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
    return false;
}

bool CaseStore::open()
{
    if (QFileInfo::exists(m_path) && !checkExistingFile())
        return false;
    if (!openConnection() || !checkReadableAndWritable())
        return false;
    // SQLite cannot switch to WAL inside a transaction, so this stands after the trial lock was
    // rolled back and before the schema transaction begins.
    QSqlQuery pragma(database());
    if (!pragma.exec("PRAGMA journal_mode=WAL") || !pragma.exec("PRAGMA synchronous=FULL"))
        return fail(pragma.lastError().text());
    return addMissingTablesAndFields();
}

bool CaseStore::checkExistingFile()
{
    QFile file(m_path);
    if (!QFileInfo(m_path).isFile())
        return fail(QStringLiteral("it is not a file."));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("it cannot be read (%1).").arg(file.errorString()));
    // An empty file holds nothing to lose; it becomes a new store.
    const QByteArray header = file.read(SqliteHeader.size());
    if (file.size() > 0 && header != SqliteHeader)
        return fail(QStringLiteral("it is not a case file."));
    return true;
}

bool CaseStore::openConnection()
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_connection);
    db.setDatabaseName(m_path);
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=2000");
    if (!db.open())
        return fail(db.lastError().text());
    return true;
}

bool CaseStore::checkReadableAndWritable()
{
    // SQLite reads the file lazily, so a successful open() proves little; this first query makes
    // it parse the schema.
    QSqlQuery query(database());
    if (!query.exec("SELECT count(*) FROM sqlite_master"))
        return fail(QStringLiteral("it is not a case file or is damaged (%1).")
                        .arg(query.lastError().text()));
    // A writer's lock held elsewhere, or a file we may not write, shows here and not later.
    if (!query.exec("BEGIN IMMEDIATE"))
        return fail(QStringLiteral("it is locked or cannot be written (%1).")
                        .arg(query.lastError().text()));
    query.exec("ROLLBACK");
    return true;
}

bool CaseStore::addMissingTablesAndFields()
{
    // One transaction covers all tables, so an error in a later one also undoes what was added to
    // the earlier ones.
    QSqlDatabase db = database();
    if (!db.transaction())
        return fail(db.lastError().text());
    QSqlQuery query(db);
    for (const TableDef &table : StoreTables()) {
        query.prepare("SELECT name FROM pragma_table_info(?)");
        query.addBindValue(table.name);
        if (!query.exec()) {
            db.rollback();
            return fail(query.lastError().text());
        }
        QSet<QString> existing;
        while (query.next())
            existing.insert(query.value(0).toString());
        QStringList statements;
        if (existing.isEmpty()) {
            statements << CreateTableSql(table);
            if (IsSingleRowTable(table))
                statements
                    << QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuotedName(table.name));
        } else {
            // Columns are only added, never dropped or retyped: with A and B present and A, B, C
            // defined, one ALTER adds C, which is NULL in the old rows.
            for (const FieldDef &field : table.fields)
                if (!existing.contains(field.name))
                    statements << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                      .arg(QuotedName(table.name), QuotedName(field.name),
                                           ColumnType(field.kind));
        }
        for (const QString &statement : statements) {
            if (!query.exec(statement)) {
                db.rollback();
                return fail(query.lastError().text());
            }
        }
    }
    if (!db.commit())
        return fail(db.lastError().text());
    return true;
}

bool CaseStore::beginWrite()
{
    // The depth rises even when the transaction fails to start, so every beginWrite() needs its
    // endWrite(). Two nested scopes go 0, 1, 2 and back; only the step from 1 to 0 finishes the
    // write.
    if (m_writeDepth++ > 0)
        return writable();
    m_writeFailed = false;
    if (!database().transaction())
        markWriteFailed(database().lastError().text());
    return writable();
}

void CaseStore::markWriteFailed(const QString &error)
{
    // The first error is kept, since later ones are often just its consequences.
    if (!m_writeFailed)
        m_writeError = error;
    m_writeFailed = true;
}

bool CaseStore::enlisted(const QObject *control) const
{
    for (const Participant &participant : m_participants)
        if (participant.control == control)
            return true;
    return false;
}

void CaseStore::enlist(QObject *control, std::function<void()> restore)
{
    // Only a control's first call in a write counts, so the restore kept is the one handed over
    // before its later changes.
    if (inWrite() && !enlisted(control))
        m_participants.push_back({control, std::move(restore)});
}

bool CaseStore::endWrite()
{
    if (m_writeDepth == 0 || --m_writeDepth > 0)
        return true;
    QSqlDatabase db = database();
    if (!m_writeFailed && db.commit()) {
        m_participants.clear();
        return true;
    }
    // After a failed commit this records the commit's error; after an earlier failure it leaves
    // the stored message alone.
    markWriteFailed(db.lastError().text());
    db.rollback();
    // The list is emptied before any restore runs, so a callback that enlists something cannot
    // alter the vector being walked.
    std::vector<Participant> touched;
    touched.swap(m_participants);
    // Restores run in reverse order of enlisting, the last control first.
    for (auto participant = touched.rbegin(); participant != touched.rend(); ++participant)
        if (participant->control)
            participant->restore();
    m_writeFailed = false;
    // The report comes last, when the rollback and the restores are done and its text about the
    // pages holds.
    if (m_onWriteFailure)
        m_onWriteFailure(WriteFailedText.arg(QDir::toNativeSeparators(m_path), m_writeError));
    return false;
}
