#pragma once

#include "case_schema.h"

#include <QString>
#include <functional>

class CaseStore;
class DataControl;

// The one walk over the thirteen case tables. Each table's step stands on its own: a table
// that fails is skipped and the others still move. Defendant speaks for the case file.
class CaseCursor {
public:
    enum class Step { First, Last, Next, Previous, Add, Commit, Delete };

    // Gives the data control of a case table, loading its page (hidden) first when needed.
    using TableSource = std::function<DataControl *(CaseTable table)>;
    // Runs after each table's step, e.g. to move a progress bar.
    using AfterStep = std::function<void(CaseTable table)>;

    CaseCursor(CaseStore &store, TableSource tables);

    // False when the walk's writes did not land (the tables then stand where they stood);
    // inside an outer write scope, when they have not landed so far.
    bool walk(Step step, const AfterStep &afterStep = {});
    // Every table to case `place` (0 is the first case); a place past the last case of a table
    // is its end position. Ends a scan as its walk of next steps would.
    void moveToCase(int place);
    // The place of the first case, up to the last case of Defendant, whose field of case table
    // `table`, upper-cased as QString::toUpper() does it, reads `upper`; -1 when none. Reads the
    // one column from the file, so the cursor should have left a changed case first.
    int firstCaseWhereUpper(CaseTable table, const QString &field, const QString &upper);

    int count();
    // A new case is pending and a box of it was changed.
    bool pendingCaseChanged();
    bool atEnd();
    bool atBeginning();
    DataControl *defendant();
    DataControl *table(CaseTable table);

private:
    CaseStore &m_store;
    TableSource m_tables;
};
