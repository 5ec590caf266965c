/*
 * Checks the typed old password against the stored value, which the data control shows in a bound
 * label, then hashes the new password and stores it through the same control. A repeating timer
 * reads that label and switches the old-password box off once it finds it empty. The dialog is
 * accepted only after the value is stored; a failed check or write shows a message and leaves it
 * open.
 */
#include "set_password.h"

#include "bound_label.h"
#include "case_schema.h"
#include "dialog_buttons.h"
#include "dimmed_text.h"
#include "fixed_dialog.h"
#include "message_box.h"
#include "password_hash.h"
#include "password_store.h"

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
    ui.setupUi(this);
    PlaceFixedDialog(this, QRect(1140, 1515, 5490, 2580));
    DimLegibly(ui.Label1);
    PressFocusedButtonOnEnter(this);

    Data1.bind(ui.Label4, QStringLiteral("Password"));
    Data1.open(store);

    // Called before the first tick, 300 ms away, so that the focus goes to Text2 if the label is
    // already empty.
    greyOldPassword();
    (ui.Text1->isEnabled() ? ui.Text1 : ui.Text2)->setFocus();
    Timer1.setInterval(300);
    connect(&Timer1, &QTimer::timeout, this, &SetPassword::greyOldPassword);
    Timer1.start();

    // Esc closes the dialog as "&Cancel" does.
    connect(ui.Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui.Command1, &QPushButton::clicked, this, &SetPassword::ChangePassword);
    connect(ui.Text3, &QLineEdit::returnPressed, this, &SetPassword::ChangePassword);
}

void SetPassword::greyOldPassword()
{
    if (!ui.Label4->text().isEmpty())
        return;
    ui.Text1->setEnabled(false);
    ui.Label1->setEnabled(false);
}

void SetPassword::ChangePassword()
{
    if (!PasswordMatches(ui.Text1->text(), ui.Label4->text())) {
        MsgBox(OldPasswordInvalidText, MsgBoxStyle::Critical, ErrorTitle);
        FocusAndSelectAll(ui.Text1);
        return;
    }
    if (ui.Text2->text() != ui.Text3->text()) {
        MsgBox(NewPasswordsDifferText, MsgBoxStyle::Critical, ErrorTitle);
        FocusAndSelectAll(ui.Text2);
        return;
    }
    // An empty new password is stored as an empty value, not as a hash, because greyOldPassword
    // takes an empty label to mean that no password is set.
    const std::optional<QString> value =
        ui.Text3->text().isEmpty() ? QString() : HashPassword(ui.Text3->text());
    QString whyNot;
    // Without a hash StorePassword is not called, so whyNot stays empty and the message carries no
    // reason.
    if (!value || !StorePassword(m_store, Data1, ui.Label4, *value, &whyNot)) {
        MsgBox(whyNot.isEmpty() ? NotStoredText : NotStoredText + QStringLiteral("\n\n") + whyNot,
               MsgBoxStyle::Critical, ErrorTitle);
        return;
    }
    // The typed passwords are kept no longer than they are needed.
    for (QLineEdit *box : {ui.Text1, ui.Text2, ui.Text3})
        box->clear();
    accept();
}
