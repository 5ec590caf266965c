/*
 * Runs the whole program inside a test and answers questions about its windows. A test calls start
 * first, then looks at the pages through the free functions or reads the saved data with stored,
 * which goes to the file and not to the program's memory.
 */
#include "program.h"

#include "bound_tables.h"
#include "case_page.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>

Program::Program(int answer) : messages(answer), qel(folder.path()) {}

bool Program::start()
{
    if (!qel.Load())
        return false;
    qel.StartUp();
    return true;
}

QStringList Program::stored(const QString &table, const QString &field) const
{
    return StoredColumn(folder.storePath(), table, field);
}

bool PageVisible(Qel &qel, int index)
{
    return qel.pageExists(index) && qel.page(index)->subWindow()->isVisible();
}

bool AllPagesHidden(Qel &qel)
{
    // A page not yet created makes this false, so it can't pass before the pages exist.
    for (int index = 0; index < CasePage::PageCount; ++index)
        if (!qel.pageExists(index) || PageVisible(qel, index))
            return false;
    return true;
}

int FrontPage(Qel &qel)
{
    const QList<QMdiSubWindow *> windows = qel.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    // Stacking order runs from the bottom up, so the search goes backwards to meet the topmost
    // window first.
    for (auto window = windows.crbegin(); window != windows.crend(); ++window) {
        if (!(*window)->isVisible())
            continue;
        for (int index = 0; index < CasePage::PageCount; ++index)
            if (qel.pageExists(index) && qel.page(index)->subWindow() == *window)
                return index;
    }
    return -1;
}

bool Enabled(QAction *command)
{
    return command && command->isEnabled();
}

bool NextTick(Qel &qel)
{
    QSignalSpy tick(&qel.Timer2, &QTimer::timeout);
    return tick.wait(2000);
}
