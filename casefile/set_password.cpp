#include "set_password.h"

#include "bound_label.h"
#include "case_schema.h"
#include "dialog_buttons.h"
#include "dimmed_text.h"
#include "fixed_dialog.h"
#include "message_box.h"
#include "password_form.h"
#include "password_hash.h"
#include "password_store.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString OldPasswordInvalidText = QStringLiteral("Old Password is invalid!");
const QString NewPasswordsDifferText = QStringLiteral("New Passwords Do No Match!");
const QString NotStoredText =
    QStringLiteral("The password could not be stored in the case file. The stored password "
                   "has not changed.");
const QString ErrorTitle = QStringLiteral("Error");

void FocusAndSelectAll(QLineEdit *box)
{
    box->setFocus();
    box->selectAll();
}
} // namespace

SetPassword::SetPassword(CaseStore &store, QWidget *parent)
    : QDialog(parent), Data1(SecurityTable().name), m_store(store)
{
    setObjectName(QStringLiteral("SetPassword"));
    PlaceFixedDialog(this, QRect(1140, 1515, 5490, 2580));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);

    Label1 = BoldLabel(this, QStringLiteral("&Old Password"), QRect(120, 90, 5250, 240));
    Text1 = PasswordBox(this, QRect(120, 330, 5250, 315));
    Label2 = BoldLabel(this, QStringLiteral("New Password"), QRect(120, 720, 5250, 240));
    Text2 = PasswordBox(this, QRect(120, 960, 5250, 315));
    Label3 = BoldLabel(this, QStringLiteral("Re-Enter New Password"), QRect(120, 1350, 5250, 240));
    Text3 = PasswordBox(this, QRect(120, 1590, 5250, 315));
    Label1->setBuddy(Text1);
    DimLegibly(Label1);
    EtchedRule(this, QRect(60, 2010, 5370, 30));
    Command2 = FormButton(this, QStringLiteral("&Cancel"), QRect(2745, 2130, 1215, 375));
    Command1 = FormButton(this, QStringLiteral("&OK"), QRect(4155, 2130, 1215, 375));
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Command2);
    setTabOrder(Command2, Command1);
    PressFocusedButtonOnEnter(this);

    Label4 = new BoundLabel(this);
    Label4->hide();
    Data1.bind(Label4, QStringLiteral("Password"));
    Data1.open(store);

    greyOldPassword();
    (Text1->isEnabled() ? Text1 : Text2)->setFocus();
    Timer1.setInterval(300);
    connect(&Timer1, &QTimer::timeout, this, &SetPassword::greyOldPassword);
    Timer1.start();

    // Esc closes the dialog as "&Cancel" does.
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command1, &QPushButton::clicked, this, &SetPassword::ChangePassword);
    connect(Text3, &QLineEdit::returnPressed, this, &SetPassword::ChangePassword);
}

void SetPassword::greyOldPassword()
{
    if (!Label4->text().isEmpty())
        return;
    Text1->setEnabled(false);
    Label1->setEnabled(false);
}

void SetPassword::ChangePassword()
{
    if (!PasswordMatches(Text1->text(), Label4->text())) {
        MsgBox(OldPasswordInvalidText, MsgBoxStyle::Critical, ErrorTitle);
        FocusAndSelectAll(Text1);
        return;
    }
    if (Text2->text() != Text3->text()) {
        MsgBox(NewPasswordsDifferText, MsgBoxStyle::Critical, ErrorTitle);
        FocusAndSelectAll(Text2);
        return;
    }
    const std::optional<QString> value =
        Text3->text().isEmpty() ? QString() : HashPassword(Text3->text());
    QString whyNot;
    if (!value || !StorePassword(m_store, Data1, Label4, *value, &whyNot)) {
        MsgBox(whyNot.isEmpty() ? NotStoredText : NotStoredText + QStringLiteral("\n\n") + whyNot,
               MsgBoxStyle::Critical, ErrorTitle);
        return;
    }
    // The typed passwords are kept no longer than they are needed.
    for (QLineEdit *box : {Text1, Text2, Text3})
        box->clear();
    accept();
}
