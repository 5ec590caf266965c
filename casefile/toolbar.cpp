/*
 * Builds the toolbar from a fixed table and reports each click as a button number through
 * ButtonClick. The number is stored in the action's data, so it stays with the button when the
 * order changes: order() reads the numbers back from the current sequence of actions, and
 * setOrder() moves the actions to match a list of that kind.
 */
#include "toolbar.h"

#include <QAction>
#include <QIcon>

namespace {

struct Look {
    const char *toolTip; // none on a separator
    int picture;
    const char *themeIcon;
};

// Row n - 1 describes button n, so the rows must keep the order of Toolbar::Button. Picture
// numbers run separately: button 10, the previous page, has picture 9.
const Look Looks[Toolbar::ButtonCount] = {
    {"Add New Record", 1, "document-new"},
    {"Save Database", 2, "document-save"},
    {"Delete Current Record", 3, "edit-delete"},
    {"Print File", 4, "document-print"},
    {nullptr, 0, nullptr},
    {"Cut Text To Clipboard", 6, "edit-cut"},
    {"Copy Text To Clipboard", 7, "edit-copy"},
    {"Paste Text From Clipboard", 8, "edit-paste"},
    {nullptr, 0, nullptr},
    {"Turn To Previous Page", 9, "go-previous"},
    {"Turn To Next Page", 10, "go-next"},
    {nullptr, 0, nullptr},
    {"Move To Previous Record in Database", 11, "go-up"},
    {"Search Entire Database", 12, "edit-find"},
    {"Move To Next Record In Database", 13, "go-down"},
    {nullptr, 0, nullptr},
    {"Qel 2.21 Add-Ins", 14, "system-run"},
    {"Bookmarks", 15, "user-bookmarks"},
    {"Change Your Password", 16, "dialog-password"},
    {nullptr, 0, nullptr},
    {"Qel Help Topics", 17, "help-contents"},
};

} // namespace

Toolbar::Toolbar(QWidget *parent) : QToolBar(parent)
{
    setIconSize(QSize(16, 16));
    for (int number = 1; number <= ButtonCount; ++number) {
        const Look &look = Looks[number - 1];
        auto button = new QAction(this);
        button->setData(number);
        m_buttons[number - 1] = button;
        // The toolbar makes a separator of an action only when it is added as one.
        button->setSeparator(!look.toolTip);
        addAction(button);
        if (button->isSeparator())
            continue;
        button->setToolTip(QLatin1String(look.toolTip));
        // The desktop theme's icon is preferred; the numbered picture built into the program is
        // used when the theme has none.
        button->setIcon(
            QIcon::fromTheme(QLatin1String(look.themeIcon),
                             QIcon(QStringLiteral(":/toolbar/%1.png").arg(look.picture))));
        connect(button, &QAction::triggered, this, [this, number] { emit ButtonClick(number); });
    }
}

QAction *Toolbar::button(int number) const
{
    // Any number outside 1 to ButtonCount gives null.
    return number >= 1 && number <= ButtonCount ? m_buttons[number - 1] : nullptr;
}

QList<int> Toolbar::order() const
{
    QList<int> numbers;
    for (const QAction *action : actions())
        numbers << action->data().toInt();
    return numbers;
}

// Buttons missing from the list stay in front: with 1, 2, 3 on the toolbar, the list 2, 1 leaves
// 3, 2, 1. A full list gives exactly its own order.
void Toolbar::setOrder(const QList<int> &numbers)
{
    // Adding a button the toolbar already holds moves it to the end.
    for (int number : numbers)
        addAction(button(number));
}
