/*
 * Makes the labels, boxes, rules and buttons of the password dialogs. Each function takes its
 * place in twips, converts it with twips() and gives the new widget to its parent, which owns and
 * deletes it.
 */
#include "password_form.h"

#include "twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Changes a copy of the widget's own font, so family and size stay as they were.
void SetBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

} // namespace

QLabel *BoldLabel(QWidget *parent, const QString &caption, const QRect &place)
{
    auto label = new QLabel(caption, parent);
    SetBold(label);
    label->setGeometry(twips(place));
    return label;
}

QLineEdit *PasswordBox(QWidget *parent, const QRect &place)
{
    auto box = new QLineEdit(parent);
    box->setEchoMode(QLineEdit::Password);
    // 42 is the character code of "*".
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    box->setGeometry(twips(place));
    return box;
}

QFrame *EtchedRule(QWidget *parent, const QRect &place)
{
    auto rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(twips(place));
    return rule;
}

QPushButton *FormButton(QWidget *parent, const QString &caption, const QRect &place)
{
    auto button = new QPushButton(caption, parent);
    SetBold(button);
    // Qt makes push buttons inside a QDialog auto-default, which would let Enter in a text box
    // press one of them.
    button->setAutoDefault(false);
    button->setGeometry(twips(place));
    return button;
}
