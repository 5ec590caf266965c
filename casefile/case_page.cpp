#include "case_page.h"

#include "data_control.h"
#include "menus.h"
#include "qel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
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
    // A click on the page's background, such as the right-click of its popup, leaves the focus
    // and the selection in the box, where the popup's edit commands work.
    m_subWindow->setFocusPolicy(Qt::TabFocus);
    m_subWindow->hide();
    setCaption(caption);
    qApp->installEventFilter(this);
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
    // A hidden box must not keep the focus, nor take it from Qt's hide, which hands it to the
    // next box of the same page: typing would go where nobody sees it.
    if (m_subWindow->isAncestorOf(QApplication::focusWidget()))
        qel.mdiArea()->setFocus();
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

void CasePage::mousePressEvent(QMouseEvent *event)
{
    // The frame takes no focus from a click, so a click on the background of a page that is
    // not active (a tool window is) activates the page itself; its box gets the focus back.
    qel.mdiArea()->setActiveSubWindow(m_subWindow);
    QWidget::mousePressEvent(event);
}

void CasePage::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the page's own background opens the popup, not a label or box over it.
    if (event->button() == Qt::RightButton && !childAt(event->position().toPoint()))
        qel.menus().mnuPop2->popup(event->globalPosition().toPoint());
    QWidget::mouseReleaseEvent(event);
}

bool CasePage::eventFilter(QObject *watched, QEvent *event)
{
    // While the focus is on the page, its access keys go before the menu bar's: the override
    // keeps the key from the shortcut map, the key press then runs the access key.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto key = static_cast<QKeyEvent *>(event);
    const auto widget = qobject_cast<QWidget *>(watched);
    if (key->modifiers() != Qt::AltModifier || !widget || (widget != this && !isAncestorOf(widget)))
        return false;
    const QList<QWidget *> targets = accessKeyTargets(key->keyCombination());
    if (targets.isEmpty())
        return false;
    if (event->type() == QEvent::KeyPress)
        runAccessKey(targets);
    event->accept();
    return true;
}

QList<QWidget *> CasePage::accessKeyTargets(const QKeyCombination &keys) const
{
    const QKeySequence pressed(keys);
    QList<QWidget *> targets;
    for (QWidget *child : findChildren<QWidget *>()) {
        QWidget *target = nullptr;
        if (auto label = qobject_cast<QLabel *>(child);
            label && QKeySequence::mnemonic(label->text()) == pressed)
            target = label->buddy();
        else if (auto button = qobject_cast<QAbstractButton *>(child);
                 button && QKeySequence::mnemonic(button->text()) == pressed)
            target = button;
        if (target && target->isVisible() && target->isEnabled())
            targets << target;
    }
    return targets;
}

void CasePage::runAccessKey(const QList<QWidget *> &targets)
{
    // A letter that marks one button presses it; a letter shared by several captions moves the
    // focus on to the next of them at each press.
    if (targets.size() == 1) {
        if (auto button = qobject_cast<QAbstractButton *>(targets.front())) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->animateClick();
            return;
        }
    }
    const qsizetype current = targets.indexOf(QApplication::focusWidget());
    targets[(current + 1) % targets.size()]->setFocus(Qt::ShortcutFocusReason);
}
