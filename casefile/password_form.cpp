#include "password_form.h"

#include "twips.h"

#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

QRect Pixels(const QRect &place)
{
    return {twips(place.x()), twips(place.y()), twips(place.width()), twips(place.height())};
}

void SetBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

} // namespace

void SetUpPasswordForm(QDialog *dialog, const QRect &place)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    const QRect pixels = Pixels(place);
    dialog->setFixedSize(pixels.size());
    dialog->move(QGuiApplication::primaryScreen()->geometry().topLeft() + pixels.topLeft());
}

QLabel *BoldLabel(QWidget *parent, const QString &caption, const QRect &place)
{
    auto label = new QLabel(caption, parent);
    SetBold(label);
    label->setGeometry(Pixels(place));
    return label;
}

QLineEdit *PasswordBox(QWidget *parent, const QRect &place)
{
    auto box = new QLineEdit(parent);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    box->setGeometry(Pixels(place));
    return box;
}

QFrame *EtchedRule(QWidget *parent, const QRect &place)
{
    auto rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(Pixels(place));
    return rule;
}

QPushButton *FormButton(QWidget *parent, const QString &caption, const QRect &place)
{
    auto button = new QPushButton(caption, parent);
    SetBold(button);
    button->setAutoDefault(false);
    button->setGeometry(Pixels(place));
    return button;
}
