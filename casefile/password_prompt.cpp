/*
 * Runs the modal password prompt. The button and Enter in the box both lead to CheckPassword,
 * which accepts the dialog on a match and otherwise keeps it open for another try, with no limit
 * on the number of tries.
 */
#include "password_prompt.h"

#include "dialog_buttons.h"
#include "fixed_dialog.h"
#include "message_box.h"
#include "password_hash.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
const QString InvalidPasswordText = QStringLiteral("Invalid Password!");
const QString ErrorTitle = QStringLiteral("Error");
} // namespace

Password::Password(const QString &stored, QWidget *parent) : QDialog(parent), m_stored(stored)
{
    ui.setupUi(this);
    PlaceFixedDialog(this, QRect(435, 840, 5385, 1275));
    PressFocusedButtonOnEnter(this);
    ui.Text1->setFocus();

    // Esc closes the dialog as "&Cancel" does.
    connect(ui.Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui.Command2, &QPushButton::clicked, this, &Password::CheckPassword);
    connect(ui.Text1, &QLineEdit::returnPressed, this, &Password::CheckPassword);
}

void Password::CheckPassword()
{
    if (PasswordMatches(ui.Text1->text(), m_stored)) {
        // The typed text is at hand only here, so the newer hash has to be made before the box is
        // cleared. Should hashing fail, m_rehashed stays empty and the right answer is still
        // accepted.
        if (NeedsRehash(m_stored))
            m_rehashed = HashPassword(ui.Text1->text());
        // The typed password is kept no longer than it is needed.
        ui.Text1->clear();
        accept();
        return;
    }
    ui.Text1->setFocus();
    // With the wrong text selected, the next typing replaces it.
    ui.Text1->selectAll();
    MsgBox(InvalidPasswordText, MsgBoxStyle::Critical, ErrorTitle);
}
