#include "tool_window.h"

#include "case_page.h"
#include "qel.h"
#include "twips.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

bool IsCasePage(Qel &qel, const QMdiSubWindow *window)
{
    for (int index = 0; index < CasePage::PageCount; ++index)
        if (qel.pageExists(index) && qel.page(index)->subWindow() == window)
            return true;
    return false;
}

} // namespace

void PlaceToolWindow(QMdiSubWindow *window, int top, int left)
{
    window->move(twips(left), twips(top));
}

// The covering pages go under the tool window rather than the tool window to the top, so
// that a tool window the user brought forward stays in front of the other one.
void KeepInFrontOfPages(Qel &qel, QMdiSubWindow *window)
{
    const QList<QMdiSubWindow *> order = qel.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    for (qsizetype above = order.indexOf(window) + 1; above < order.size(); ++above)
        if (IsCasePage(qel, order.at(above)))
            order.at(above)->stackUnder(window);
}
