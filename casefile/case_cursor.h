#pragma once

#include <functional>

class CaseStore;
class DataControl;

// The one walk over the thirteen case tables. Each table's step stands on its own: a table
// that fails is skipped and the others still move. Defendant speaks for the case file.
class CaseCursor {
public:
    enum class Step { First, Last, Next, Previous, Add, Commit, Delete };

    // Gives the data control of case table 0 to 12, loading its page (hidden) first when needed.
    using TableSource = std::function<DataControl *(int table)>;
    // Runs after each table's step, e.g. to move a progress bar.
    using AfterStep = std::function<void(int table)>;

    CaseCursor(CaseStore &store, TableSource tables);

    void walk(Step step, const AfterStep &afterStep = {});

    int count();
    bool atEnd();
    bool atBeginning();
    DataControl *defendant();
    DataControl *table(int index);

private:
    CaseStore &m_store;
    TableSource m_tables;
};
