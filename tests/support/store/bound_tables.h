#pragma once

#include "case_cursor.h"
#include "data_control.h"

#include <QLineEdit>
#include <QWidget>
#include <memory>
#include <vector>

class CaseStore;
class TestFolder;

// The thirteen case tables without the pages: one data control per table with a line box on
// its first field, and the cursor over them.
class BoundTables {
public:
    explicit BoundTables(CaseStore &store);

    DataControl &control(int table) { return *m_controls[table]; }
    QLineEdit &box(int table) { return *m_boxes[table]; }
    CaseCursor &cursor() { return m_cursor; }
    // The first-field text of every table, in walking order.
    QStringList texts() const;

private:
    QWidget m_parent;
    std::vector<std::unique_ptr<DataControl>> m_controls;
    std::vector<QLineEdit *> m_boxes;
    CaseCursor m_cursor;
};

// Rows of a table as the file holds them, read over a connection of its own.
QStringList StoredColumn(const QString &storePath, const QString &table, const QString &field);
int StoredRowCount(const QString &storePath, const QString &table);
// Runs statements on the file over a connection of its own.
void ExecOnFile(const QString &storePath, const QStringList &statements);
// A store holding one case a last name, in order: the name in its Defendant row, every other
// table an empty row; then the extra statements run on it.
void StoreCases(const TestFolder &folder, const QStringList &lastNames,
                const QStringList &extraStatements = {});
