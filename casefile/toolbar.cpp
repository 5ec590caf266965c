#include "toolbar.h"

#include <QAction>

Toolbar::Toolbar(QWidget *parent) : QToolBar(parent)
{
    for (int number = 1; number <= ButtonCount; ++number) {
        m_buttons[number - 1] = addAction(QString::number(number));
        connect(m_buttons[number - 1], &QAction::triggered, this,
                [this, number] { emit ButtonClick(number); });
    }
}

QAction *Toolbar::button(int number) const
{
    return number >= 1 && number <= ButtonCount ? m_buttons[number - 1] : nullptr;
}
