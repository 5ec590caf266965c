/*
 * Opens the SQLite case file, brings its tables up to the schema and runs the write scopes of the
 * data controls. open() goes through its steps in order and drops the connection at the first
 * failure. Write scopes are counted by depth: the outermost beginWrite() starts the transaction
 * and the matching endWrite() commits it. When a write in between fails, the transaction is rolled
 * back, the enlisted controls are put back and the failure handler is told. Damage found by the
 * background check makes later scopes fail from their start.
 */
#include "case_store.h"

#include "case_schema.h"
#include "store_check.h"
#include "store_problem.h"

#include <QDir>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

namespace {

const QString WriteFailedText = QStringLiteral("The case file %1 could not be written: %2");
const QString DamagedText = QStringLiteral(
    "The case file %1 is damaged: %2\n\nNothing more is written to it in this run, so that what "
    "it still holds is not made worse. The README, under \"When the case file is damaged\", says "
    "how to recover the cases.");
const QString DamagedWriteText =
    QStringLiteral("it is damaged, and nothing more is written to it in this run");

// Qt replaces a connection that is added again under the same name, so each store takes a name of
// its own: varrow-store-1, then varrow-store-2.
QString NextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("varrow-store-%1").arg(++counter);
}

QString ColumnType(FieldKind kind)
{
    return kind == FieldKind::YesNo ? QStringLiteral("BOOLEAN") : QStringLiteral("TEXT");
}

// No key column is declared, so rows are told apart by SQLite's implicit rowid, which the data
// controls select and order by.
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
    // The check goes first, because its damage slot writes into this object.
    m_check.reset();
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

QSqlDatabase CaseStore::database() const
{
    // The false keeps Qt from opening a closed connection as a side effect of asking for it.
    return QSqlDatabase::database(m_connection, false);
}

bool CaseStore::isOpen() const
{
    return QSqlDatabase::contains(m_connection) && database().isOpen();
}

bool CaseStore::fail(const QString &what)
{
    m_error = QStringLiteral("The case file %1 cannot be used: %2")
                  .arg(QDir::toNativeSeparators(m_path), what);
    // The file check in open() can fail before a connection was added, hence the test. Removing
    // the connection lets a later open() start afresh.
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
    return false;
}

bool CaseStore::open()
{
    if (const auto problem = StoreFileProblem(m_path))
        return fail(*problem);
    // Each step's connection handles and queries are gone before a failure closes it. The
    // tables are added in a transaction that a failure rolls back, and the journal is switched
    // last, so that a file refused on the way is left as it was.
    for (auto step : {&CaseStore::connectionFailure, &CaseStore::readWriteFailure,
                      &CaseStore::addMissingTablesAndFields, &CaseStore::journalFailure}) {
        const QString failure = (this->*step)();
        if (!failure.isEmpty())
            return fail(failure);
    }
    return true;
}

QString CaseStore::connectionFailure()
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_connection);
    db.setDatabaseName(m_path);
    // Waits up to two seconds for a lock held elsewhere before a statement fails as busy.
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=2000");
    return db.open() ? QString() : StoreFailure(db, db.lastError());
}

QString CaseStore::readWriteFailure()
{
    QSqlDatabase db = database();
    QSqlQuery query(db);
    // Opening alone does not make SQLite read the file; this first query does, so a file that is
    // no database fails here.
    if (!query.exec("SELECT count(*) FROM sqlite_master") || !query.next())
        return StoreFailure(db, query.lastError());
    if (!query.exec("PRAGMA user_version") || !query.next())
        return StoreFailure(db, query.lastError());
    const int version = query.value(0).toInt();
    query.finish();
    // A file that cannot be written, a writer's lock held elsewhere or a full disk shows here,
    // before anyone types: the same value is written back and rolled back, so no byte changes.
    if (!query.exec("BEGIN IMMEDIATE"))
        return StoreFailure(db, query.lastError());
    const bool written = query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
    // The error is read before the ROLLBACK, whose exec() would replace it.
    const QString failure = written ? QString() : StoreFailure(db, query.lastError());
    query.exec("ROLLBACK");
    return failure;
}

QString CaseStore::journalFailure()
{
    QSqlQuery pragma(database());
    // SQLite cannot switch to WAL inside a transaction, so this step has to follow the commit of
    // the added tables. The journal mode stays with the file, while synchronous holds for this
    // connection.
    if (!pragma.exec("PRAGMA journal_mode=WAL") || !pragma.exec("PRAGMA synchronous=FULL"))
        return StoreFailure(database(), pragma.lastError());
    return {};
}

QString CaseStore::addMissingTablesAndFields()
{
    QSqlDatabase db = database();
    if (!db.transaction())
        return StoreFailure(db, db.lastError());
    QSqlQuery query(db);
    const auto failed = [&] {
        const QString failure = StoreFailure(db, query.lastError());
        query.finish();
        db.rollback();
        return failure;
    };
    for (const TableDef &table : StoreTables()) {
        query.prepare("SELECT name FROM pragma_table_info(?)");
        query.addBindValue(table.name);
        if (!query.exec())
            return failed();
        QSet<QString> existing;
        while (query.next())
            existing.insert(query.value(0).toString());
        QStringList statements;
        if (existing.isEmpty()) {
            statements << CreateTableSql(table);
            // The single row is made together with its table; a table that already exists gets no
            // row here.
            if (IsSingleRowTable(table))
                statements
                    << QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuotedName(table.name));
        } else {
            // Columns are added, not dropped or retyped, and existing rows read NULL in them. An
            // Employer table with just Name and Address gets one ALTER for Phone and one for Job.
            for (const FieldDef &field : table.fields)
                if (!existing.contains(field.name))
                    statements << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                      .arg(QuotedName(table.name), QuotedName(field.name),
                                           ColumnType(field.kind));
        }
        for (const QString &statement : statements)
            if (!query.exec(statement))
                return failed();
    }
    query.finish();
    // A failed commit needs no rollback here: open() then closes the connection, which ends the
    // transaction.
    if (!db.commit())
        return StoreFailure(db, db.lastError());
    return {};
}

void CaseStore::startCheck()
{
    m_check = std::make_unique<StoreCheck>(m_path);
    QObject::connect(m_check.get(), &StoreCheck::damaged, m_check.get(),
                     [this](const QString &problem) {
                         // Set before the handler runs, so a write scope begun from within it is
                         // already refused. A scope that is open at this moment is not stopped, as
                         // beginWrite() looks at the flag when an outermost scope starts.
                         m_damaged = true;
                         if (m_onDamage)
                             m_onDamage(DamagedText.arg(QDir::toNativeSeparators(m_path), problem));
                     });
    m_check->start();
}

bool CaseStore::beginWrite()
{
    // The depth rises even when the result is false, so each call needs its endWrite(). A nested
    // call starts nothing and reports whether the shared scope can still write.
    if (m_writeDepth++ > 0)
        return writable();
    m_writeFailed = false;
    if (m_damaged)
        markWriteFailed(DamagedWriteText);
    else if (!database().transaction())
        markWriteFailed(database().lastError().text());
    return writable();
}

void CaseStore::markWriteFailed(const QString &error)
{
    // The first error is kept, since it is the cause; later ones often just follow from it.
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
    // The first enlisting in a scope counts, so a control goes back to where it stood before the
    // scope, not to a halfway state.
    if (inWrite() && !enlisted(control))
        m_participants.push_back({control, std::move(restore)});
}

bool CaseStore::endWrite()
{
    // An inner scope returns true whatever happened; the outermost call gives the result for all,
    // and until then writable() tells how things stand.
    if (m_writeDepth == 0 || --m_writeDepth > 0)
        return true;
    QSqlDatabase db = database();
    if (!m_writeFailed && db.commit()) {
        m_participants.clear();
        return true;
    }
    // Records a failed commit, before the rollback can change the connection's error. After an
    // earlier failed write this changes nothing, as that error stays.
    markWriteFailed(db.lastError().text());
    db.rollback();
    std::vector<Participant> touched;
    // Emptied before the restores run, so that a scope begun by one of them starts with a list of
    // its own.
    touched.swap(m_participants);
    for (auto participant = touched.rbegin(); participant != touched.rend(); ++participant)
        if (participant->control)
            participant->restore();
    m_writeFailed = false;
    // Told last, when the tables stand where they stood and a new scope can begin.
    if (m_onWriteFailure)
        m_onWriteFailure(WriteFailedText.arg(QDir::toNativeSeparators(m_path), m_writeError));
    return false;
}
