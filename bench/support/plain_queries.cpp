/*
 * Times plain SQL reads of a case file. The constructor opens a connection and prepares the step
 * and find queries once, so step and findLast time only their execution, while startUp opens a
 * second connection and includes opening and preparing in its time.
 */
#include "plain_queries.h"

#include "bench_figures.h"
#include "case_schema.h"
#include "case_store.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Reads every row and column the query gives.
void ReadAll(QSqlQuery &query)
{
    // The values are dropped; asking for each one puts the reading of every column into the
    // measured time.
    query.exec();
    const int columns = query.record().count();
    while (query.next())
        for (int column = 0; column < columns; ++column)
            query.value(column);
}

QSqlDatabase Open(const QString &connection, const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
    db.setDatabaseName(path);
    db.open();
    return db;
}

} // namespace

PlainQueries::PlainQueries(const QString &folder)
    : m_path(QDir(folder).filePath(CaseStore::FileName)), m_connection("bench_plain_queries")
{
    const QSqlDatabase db = Open(m_connection, m_path);
    auto prepared = [&db](const QString &sql) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(sql);
        return query;
    };
    // Strictly greater with LIMIT 1 steps over gaps: after 41 comes 42, or 43 if 42 is gone. Past
    // the last row the query gives nothing.
    for (const TableDef &table : CaseTables())
        m_steps.push_back(prepared(
            QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid > ? ORDER BY rowid LIMIT 1")
                .arg(QuotedName(table.name))));
    // Only the stored name is upper-cased, so the bound text must be upper case already: "SMITH"
    // finds Smith, "Smith" does not.
    m_find = prepared(R"(SELECT rowid FROM "Defendant" WHERE upper("Last") = ?)");
}

PlainQueries::~PlainQueries()
{
    // Qt wants no query left on a connection when it is removed, so the prepared ones go first.
    // The false keeps database() from reopening it.
    m_steps.clear();
    m_find = QSqlQuery();
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

double PlainQueries::startUp()
{
    const QString connection = m_connection + "_start_up";
    double ms = 0;
    {
        // Declared outside the timed part so that closing stays out of the figure; the inner scope
        // ends the handle before removeDatabase.
        QSqlDatabase db;
        ms = Milliseconds([&] {
            db = Open(connection, m_path);
            QSqlQuery query(db);
            query.setForwardOnly(true);
            query.prepare(R"(SELECT count(*) FROM "Defendant")");
            ReadAll(query);
            for (const TableDef &table : CaseTables()) {
                query.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY rowid LIMIT 1")
                                  .arg(QuotedName(table.name)));
                ReadAll(query);
            }
        });
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ms;
}

double PlainQueries::step(qint64 rowId)
{
    return Milliseconds([&] {
        for (QSqlQuery &query : m_steps) {
            query.bindValue(0, rowId);
            ReadAll(query);
        }
    });
}

double PlainQueries::findLast(const QString &upperName)
{
    m_find.bindValue(0, upperName);
    return Milliseconds([&] { ReadAll(m_find); });
}
