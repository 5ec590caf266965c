/*
 * Moves the data controls of all case tables together, so that the same place in each table
 * belongs to one case. The controls are fetched through m_tables at each use, and a table without
 * one is skipped. The defendant table alone answers for the number of cases and for both ends.
 * Searching goes past the controls, straight to SQLite, and gives a place that moveToCase accepts.
 */
#include "case_cursor.h"

#include "case_schema.h"
#include "case_store.h"
#include "data_control.h"

#include <QSqlDriver>
#include <QVariant>
#include <memory>
#include <sqlite3.h>

namespace {

// Whether the statement's one column, as Qt SQL reads it and upper-cased, is `upper`. Text that
// is plain ASCII is compared byte by byte: upper-casing goes character by character, so an ASCII
// start that differs already decides. Anything else is read as the QSQLITE driver reads a text
// column, as UTF-16.
bool UpperEquals(sqlite3_stmt *query, const QByteArray &wanted, const QString &upper)
{
    // With "SMITH" wanted, "Smith" matches through all 5 bytes, "Smi" runs out early and fails on
    // length, and "Smithson" fails at its sixth byte. A byte of 0x80 or more ends the loop and
    // leaves the decision to the UTF-16 comparison.
    if (sqlite3_column_type(query, 0) == SQLITE_TEXT) {
        const auto *text = sqlite3_column_text(query, 0);
        // Asked for after the text, because the length must be that of the converted form.
        const int bytes = sqlite3_column_bytes(query, 0);
        int i = 0;
        for (; i < bytes && text[i] < 0x80; ++i) {
            const char c = char(text[i] >= 'a' && text[i] <= 'z' ? text[i] - 'a' + 'A' : text[i]);
            if (i >= wanted.size() || c != wanted[i])
                return false;
        }
        if (i == bytes)
            return bytes == wanted.size();
    }
    // Numbers are converted to text here. NULL gives a null pointer and length 0, which reads as
    // an empty string.
    const auto *text = static_cast<const QChar *>(sqlite3_column_text16(query, 0));
    const int units = sqlite3_column_bytes16(query, 0) / int(sizeof(QChar));
    return QString(text, units).toUpper() == upper;
}

} // namespace

CaseCursor::CaseCursor(CaseStore &store, TableSource tables)
    : m_store(store), m_tables(std::move(tables))
{
}

DataControl *CaseCursor::table(CaseTable table)
{
    return m_tables(table);
}

DataControl *CaseCursor::defendant()
{
    return table(DefendantTable);
}

int CaseCursor::count()
{
    DataControl *control = defendant();
    return control ? control->count() : 0;
}

// Both conditions must hold for the same table; one such table is enough.
bool CaseCursor::pendingCaseChanged()
{
    for (int index = 0; index < CaseTableCount; ++index) {
        DataControl *control = table(CaseTable(index));
        if (control && control->position() == DataControl::Position::Pending &&
            control->hasChanges())
            return true;
    }
    return false;
}

// Without a defendant control the cursor is at the end and at the beginning at once, in line with
// a count of 0.
bool CaseCursor::atEnd()
{
    DataControl *control = defendant();
    return !control || control->atEnd();
}

bool CaseCursor::atBeginning()
{
    DataControl *control = defendant();
    return !control || control->atBeginning();
}

void CaseCursor::moveToCase(int place)
{
    StoreTransaction transaction(m_store);
    for (int index = 0; index < CaseTableCount; ++index)
        if (DataControl *control = table(CaseTable(index)))
            control->moveToPlace(place);
}

// Reads the column in rowid order and returns the zero-based place of the first match. The result
// is -1 when nothing matches, when the driver's handle is not SQLite's, or when the statement
// cannot be prepared.
int CaseCursor::firstCaseWhereUpper(CaseTable table, const QString &field, const QString &upper)
{
    const QVariant handle = m_store.database().driver()->handle();
    // The type name is checked before the cast below, which would misread a handle of another
    // kind.
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return -1;
    sqlite3 *db = *static_cast<sqlite3 *const *>(handle.constData());
    // Column names such as "case#" are no bare SQL identifiers, so both names are quoted. They
    // cannot be bound as parameters; only the limit can.
    const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid LIMIT ?")
                               .arg(QuotedName(field), QuotedName(CaseTableName(table)))
                               .toUtf8();
    sqlite3_stmt *prepared = nullptr;
    const int result = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &prepared, nullptr);
    // Finalizes the statement on every way out, including a match in the middle of the rows.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> query(prepared,
                                                                           &sqlite3_finalize);
    if (result != SQLITE_OK)
        return -1;
    // Rows beyond the number of cases are not searched. SQLite counts parameters from 1.
    sqlite3_bind_int(prepared, 1, count());
    const QByteArray wanted = upper.toUtf8();
    for (int place = 0; sqlite3_step(prepared) == SQLITE_ROW; ++place)
        if (UpperEquals(prepared, wanted, upper))
            return place;
    return -1;
}

// Applies one step to every table in index order. afterStep runs after each table, also for one
// that has no control.
bool CaseCursor::walk(Step step, const AfterStep &afterStep)
{
    // One transaction for the walk, so that a crash never leaves the tables unequal.
    m_store.beginWrite();
    for (int index = 0; index < CaseTableCount; ++index) {
        if (DataControl *control = table(CaseTable(index))) {
            switch (step) {
            case Step::First:
                control->first();
                break;
            case Step::Last:
                control->last();
                break;
            case Step::Next:
                control->next();
                break;
            case Step::Previous:
                control->previous();
                break;
            case Step::Add:
                control->add();
                break;
            case Step::Commit:
                control->commit();
                break;
            case Step::Delete:
                control->remove();
                break;
            }
        }
        if (afterStep)
            afterStep(CaseTable(index));
    }
    // Read before the transaction ends. endWrite() stands first in the return, so it runs whatever
    // this value is, and the walk succeeds only if both are true.
    const bool writtenSoFar = m_store.writable();
    return m_store.endWrite() && writtenSoFar;
}
