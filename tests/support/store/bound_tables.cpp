/*
 * Gives store tests two ways to the data: BoundTables works through the program's own controls,
 * while the functions below it use plain SQL. Each of those opens a separate, uniquely named
 * connection through WithConnection, so they see what has been committed to the file and not what
 * a control still holds unsaved.
 */
#include "bound_tables.h"

#include "case_schema.h"
#include "case_store.h"
#include "test_folder.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QtTest>

BoundTables::BoundTables(CaseStore &store)
    : m_cursor(store, [this](int table) { return m_controls[table].get(); })
{
    // The cursor asks for controls by table index, so they must be stored in the order of
    // CaseTables. Each gets one box, bound to the table's first field.
    for (const TableDef &table : CaseTables()) {
        auto control = std::make_unique<DataControl>(table.name);
        auto box = new QLineEdit(&m_parent);
        control->bind(box, table.fields.front().name);
        control->open(store);
        m_controls.push_back(std::move(control));
        m_boxes.push_back(box);
    }
}

QStringList BoundTables::texts() const
{
    QStringList texts;
    for (const QLineEdit *box : m_boxes)
        texts << box->text();
    return texts;
}

namespace {

template <class F> void WithConnection(const QString &storePath, F body)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(storePath);
        // On failure this returns from WithConnection alone and the body never runs; StoredColumn
        // then yields an empty list and StoredRowCount -1.
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        body(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

QStringList StoredColumn(const QString &storePath, const QString &table, const QString &field)
{
    QStringList values;
    WithConnection(storePath, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        // Ordered by rowid, so that values read from different fields of a table line up row by
        // row.
        QVERIFY2(query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                .arg(QuotedName(field), QuotedName(table))),
                 qPrintable(query.lastError().text()));
        while (query.next())
            values << query.value(0).toString();
    });
    return values;
}

int StoredRowCount(const QString &storePath, const QString &table)
{
    // Stays -1 when the query fails, which tells a missing table from an empty one, 0.
    int count = -1;
    WithConnection(storePath, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(QuotedName(table))) &&
            query.next())
            count = query.value(0).toInt();
    });
    return count;
}

void ExecOnFile(const QString &storePath, const QStringList &statements)
{
    // The first statement that fails ends the run; those before it stay in the file unless the
    // list opened a transaction itself.
    WithConnection(storePath, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        for (const QString &statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
    });
}

void StoreCases(const TestFolder &folder, const QStringList &lastNames,
                const QStringList &extraStatements)
{
    {
        // Opening the store creates its tables. It is closed again at the end of the block, before
        // the inserts come in over another connection.
        CaseStore store(folder.path());
        QVERIFY(store.open());
    }
    QStringList statements;
    // Each name adds one row to every table, keeping the tables equally long: two names give two
    // rows in each, and the names go to "Defendant" while the other rows hold defaults.
    for (const QString &last : lastNames)
        for (const TableDef &table : CaseTables())
            statements << (table.name == "Defendant"
                               ? QStringLiteral(R"(INSERT INTO "Defendant" ("Last") VALUES ('%1'))")
                                     .arg(last)
                               : QStringLiteral("INSERT INTO %1 DEFAULT VALUES")
                                     .arg(QuotedName(table.name)));
    ExecOnFile(folder.storePath(), statements + extraStatements);
}
