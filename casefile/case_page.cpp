#include "case_page.h"

#include "data_control.h"
#include "menus.h"
#include "qel.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>

CasePage::CasePage(Qel &qel, int index, const QString &caption) : qel(qel)
{
    qel.adoptPage(index, this);
    m_subWindow = qel.mdiArea()->addSubWindow(this, Qt::SubWindow | Qt::CustomizeWindowHint |
                                                        Qt::WindowTitleHint);
    m_subWindow->setSystemMenu(nullptr);
    m_subWindow->setOption(QMdiSubWindow::RubberBandMove);
    m_subWindow->hide();
    setCaption(caption);
}

QString CasePage::caption() const
{
    return m_subWindow->windowTitle();
}

void CasePage::setCaption(const QString &caption)
{
    setWindowTitle(caption);
    m_subWindow->setWindowTitle(caption);
}

void CasePage::showPage()
{
    m_subWindow->show();
    m_subWindow->raise();
    qel.mdiArea()->setActiveSubWindow(m_subWindow);
}

void CasePage::hidePage()
{
    m_subWindow->hide();
}

void CasePage::openDataControls(std::initializer_list<DataControl *> controls)
{
    for (DataControl *control : controls)
        control->open(qel.store());
}

void CasePage::placeInClientArea()
{
    m_subWindow->move(0, 0);
    m_subWindow->setFixedSize(qel.clientAreaSize());
}

void CasePage::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the page's own background opens the popup, not a label or box over it.
    if (event->button() == Qt::RightButton && !childAt(event->position().toPoint()))
        qel.menus().mnuPop2->popup(event->globalPosition().toPoint());
    QWidget::mouseReleaseEvent(event);
}
