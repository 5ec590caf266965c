/*
 * Catches the event by which a focused widget may claim a key before shortcuts are tried, and
 * searches the menu bar's actions for that key. Events that do not match pass on untouched.
 */
#include "shortcut_override_filter.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

ShortcutOverrideFilter::ShortcutOverrideFilter(QMenuBar *menuBar, QObject *parent)
    : QObject(parent), m_menuBar(menuBar)
{
}

bool ShortcutOverrideFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != m_menuBar->window())
        return false;
    const QKeySequence keys(static_cast<QKeyEvent *>(event)->keyCombination());
    if (!carries(m_menuBar->actions(), keys))
        return false;
    // Left unaccepted, the key press goes to the shortcut map and reaches the menu item.
    event->ignore();
    // Keeps the event from the widget, which could otherwise accept it again.
    return true;
}

bool ShortcutOverrideFilter::carries(const QList<QAction *> &items, const QKeySequence &keys)
{
    for (const QAction *item : items) {
        if (!item->isEnabled())
            continue;
        // An item with a submenu is judged by its entries alone; a disabled one was skipped above
        // with everything under it.
        if (item->menu() ? carries(item->menu()->actions(), keys) : item->shortcut() == keys)
            return true;
    }
    return false;
}
