#include "password_prompt.h"

#include "dialog_buttons.h"
#include "fixed_dialog.h"
#include "message_box.h"
#include "password_form.h"
#include "password_hash.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString InvalidPasswordText = QStringLiteral("Invalid Password!");
const QString ErrorTitle = QStringLiteral("Error");
} // namespace

Password::Password(const QString &stored, QWidget *parent) : QDialog(parent), m_stored(stored)
{
    setObjectName(QStringLiteral("Password"));
    PlaceFixedDialog(this, QRect(435, 840, 5385, 1275));
    Label1 = BoldLabel(this, QStringLiteral("&Enter Password:"), QRect(120, 150, 1800, 255));
    Text1 = PasswordBox(this, QRect(1920, 120, 3300, 315));
    Label1->setBuddy(Text1);
    EtchedRule(this, QRect(60, 570, 5265, 30));
    Command1 = FormButton(this, QStringLiteral("&Cancel"), QRect(2640, 750, 1215, 375));
    Command2 = FormButton(this, QStringLiteral("&OK"), QRect(4005, 750, 1215, 375));
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    PressFocusedButtonOnEnter(this);
    Text1->setFocus();

    // Esc closes the dialog as "&Cancel" does.
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command2, &QPushButton::clicked, this, &Password::CheckPassword);
    connect(Text1, &QLineEdit::returnPressed, this, &Password::CheckPassword);
}

void Password::CheckPassword()
{
    if (PasswordMatches(Text1->text(), m_stored)) {
        if (NeedsRehash(m_stored))
            m_rehashed = HashPassword(Text1->text());
        // The typed password is kept no longer than it is needed.
        Text1->clear();
        accept();
        return;
    }
    Text1->setFocus();
    Text1->selectAll();
    MsgBox(InvalidPasswordText, MsgBoxStyle::Critical, ErrorTitle);
}
