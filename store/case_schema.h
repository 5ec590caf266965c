#pragma once

#include <QString>
#include <vector>

// The tables and fields of qel_221.dat. Names are the store's own, punctuation included.
enum class FieldKind { Text, Memo, YesNo };

struct FieldDef {
    QString name;
    FieldKind kind = FieldKind::Text;
};

struct TableDef {
    QString name;
    std::vector<FieldDef> fields;
};

// The thirteen tables of one case, in walking order: row n of each belongs to case n.
enum CaseTable {
    DefendantTable,
    EmployerTable,
    MilitaryTable,
    VehicleSpouseTable,
    CoSignerTable,
    CoSigner2Table,
    AppearanceTable,
    SuretyTable,
    HistoryTable,
    MoreNotesTable,
    NotesTable,
    MoneyTable,
    StatusTable,
};
constexpr int CaseTableCount = StatusTable + 1;

// The case tables in walking order, each at its CaseTable.
const std::vector<TableDef> &CaseTables();
QString CaseTableName(CaseTable table);

const TableDef &RecordsTable();
const TableDef &SecurityTable();

// Every table the store holds: the case tables, then Records and Security.
std::vector<TableDef> StoreTables();

// A name as an SQL identifier, so that '#', '/', '?', '-' and blanks stay part of it.
QString QuotedName(const QString &name);
