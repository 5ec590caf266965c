/*
 * Moves all the case tables together so that one place means the same case in each. The data
 * controls come from the table source, and a null one is passed over. Table 0, Defendant, answers
 * for the count and for both ends, while walk and moveToCase go through every table inside one
 * store transaction.
 */
#include "case_cursor.h"

#include "case_schema.h"
#include "case_store.h"
#include "data_control.h"

#include <QSqlQuery>
#include <QVariant>

// The store is kept by reference and must outlive the cursor.
CaseCursor::CaseCursor(CaseStore &store, TableSource tables)
    : m_store(store), m_tables(std::move(tables))
{
}

DataControl *CaseCursor::table(int index)
{
    return m_tables(index);
}

DataControl *CaseCursor::defendant()
{
    return table(0);
}

int CaseCursor::count()
{
    DataControl *control = defendant();
    return control ? control->count() : 0;
}

// One changed table is enough. Edits to a case that is not at the Pending position are not
// reported here.
bool CaseCursor::pendingCaseChanged()
{
    for (int index = 0; index < CaseTableCount; ++index) {
        DataControl *control = table(index);
        if (control && control->position() == DataControl::Position::Pending &&
            control->hasChanges())
            return true;
    }
    return false;
}

bool CaseCursor::atEnd()
{
    DataControl *control = defendant();
    // Without a Defendant control both ends read as reached and the count is 0, so there is
    // nowhere to move.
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
        if (DataControl *control = table(index))
            control->moveToPlace(place);
}

// Returns the place, counted from 0, of the first row whose field satisfies the test, or -1 when
// none does or the query fails. If only the second and fifth rows match, the result is 1. A null
// field is tested as empty text.
int CaseCursor::firstCaseWhere(int table, const QString &field,
                               const std::function<bool(const QString &)> &matches)
{
    QSqlQuery query(m_store.database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid LIMIT ?")
                      .arg(QuotedName(field), QuotedName(CaseTables()[table].name)));
    // Rows beyond Defendant's count belong to no case, so they are left out.
    query.addBindValue(count());
    if (!query.exec())
        return -1;
    for (int place = 0; query.next(); ++place)
        if (matches(query.value(0).toString()))
            return place;
    return -1;
}

bool CaseCursor::walk(Step step, const AfterStep &afterStep)
{
    // One transaction for the walk, so that a crash never leaves the tables unequal.
    m_store.beginWrite();
    for (int index = 0; index < CaseTableCount; ++index) {
        if (DataControl *control = table(index)) {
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
        // Runs for a table without a control too, so a progress bar still gets every step.
        if (afterStep)
            afterStep(index);
    }
    // Read before the write is ended, and combined afterwards with endWrite on the left: the other
    // way round, a false here would skip endWrite.
    const bool writtenSoFar = m_store.writable();
    return m_store.endWrite() && writtenSoFar;
}
