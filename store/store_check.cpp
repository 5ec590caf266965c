/*
 * Has SQLite read a database through and turns the outcome into an optional text.
 * QuickCheckProblem works on a connection it names, opens and removes itself, which lets
 * StoreCheck call it from a worker thread. That worker and the StoreCheck object share one atomic
 * flag: the destructor sets it, and SQLite polls it while the check runs.
 */
#include "store_check.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>
#include <sqlite3.h>

namespace {

QString NextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("varrow-check-%1").arg(++counter);
}

int StopRequested(void *stop)
{
    return static_cast<const std::atomic_bool *>(stop)->load() ? 1 : 0;
}

void StopWhenAsked(const QSqlDatabase &db, const std::atomic_bool *stop)
{
    const QVariant handle = db.driver()->handle();
    if (!stop || !handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    // SQLite calls StopRequested about every 1000 virtual machine steps; a non-zero answer
    // interrupts the statement, which Problem then reports as none.
    sqlite3_progress_handler(*static_cast<sqlite3 *const *>(handle.constData()), 1000,
                             StopRequested, const_cast<std::atomic_bool *>(stop));
}

std::optional<QString> Problem(QSqlDatabase db, const std::atomic_bool *stop)
{
    if (!db.open())
        return std::nullopt;
    StopWhenAsked(db, stop);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        // The low byte of an extended code is its primary code: 267 & 0xff is 11, SQLITE_CORRUPT.
        const int code = query.lastError().nativeErrorCode().toInt() & 0xff;
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
            return query.lastError().databaseText();
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    const QString first = query.value(0).toString();
    if (first == QLatin1String("ok"))
        return std::nullopt;
    return first;
}

} // namespace

std::optional<QString> QuickCheckProblem(const QString &path, const std::atomic_bool *stop)
{
    const QString name = NextConnectionName();
    std::optional<QString> problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        problem = Problem(db, stop);
        db.close();
    }
    // The block above has to end first, because a connection must not be removed while a
    // QSqlDatabase still refers to it.
    QSqlDatabase::removeDatabase(name);
    return problem;
}

StoreCheck::StoreCheck(QString path, QObject *parent) : QObject(parent), m_path(std::move(path)) {}

StoreCheck::~StoreCheck()
{
    if (!m_thread)
        return;
    // Set before the wait, or the wait would last until the whole file is read.
    m_stop = true;
    m_thread->wait();
    delete m_thread;
}

void StoreCheck::start()
{
    if (m_thread)
        return;
    m_thread = QThread::create([this] {
        if (const auto problem = QuickCheckProblem(m_path, &m_stop))
            emit damaged(*problem);
    });
    m_thread->start();
}
