#pragma once

#include <QSqlQuery>
#include <QString>
#include <vector>

// The reads the program makes, as plain queries on a connection of their own with SQLite's
// defaults, as the sqlite3 command would run them: the measure that the program's reads are
// compared with. Each returns its milliseconds.
class PlainQueries {
public:
    explicit PlainQueries(const QString &folder);
    ~PlainQueries();

    // Opening the file on a new connection, counting the cases and reading the first row of
    // each case table.
    double startUp();
    // The row after `rowId` in each case table, every column read.
    double step(qint64 rowId);
    // The defendants whose last name, upper-cased, is `upperName`.
    double findLast(const QString &upperName);

private:
    QString m_path;
    QString m_connection;
    std::vector<QSqlQuery> m_steps;
    QSqlQuery m_find;
};
