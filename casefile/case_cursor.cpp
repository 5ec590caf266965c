#include "case_cursor.h"

#include "case_schema.h"
#include "case_store.h"
#include "data_control.h"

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

void CaseCursor::walk(Step step, const AfterStep &afterStep)
{
    // One transaction for the walk, so that a crash never leaves the tables unequal.
    StoreTransaction transaction(m_store);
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
        if (afterStep)
            afterStep(index);
    }
}
