/*
 * Decides whether the program may go on, by the form of the stored password. No password passes at
 * once, an unreadable one is reported and fails, and the other two forms go to the modal prompt.
 */
#include "password_gate.h"

#include "message_box.h"
#include "password_hash.h"
#include "password_prompt.h"

namespace {
const QString UnreadablePasswordText = QStringLiteral(
    "The password stored in the case file cannot be read, so it cannot be checked and the "
    "program ends. The README of Varrow says how to remove the stored password.");
const QString ErrorTitle = QStringLiteral("Error");
} // namespace

bool PasswordGate(const QString &stored, QWidget *parent,
                  const std::function<void(const QString &)> &storeAgain)
{
    switch (FormOfStoredPassword(stored)) {
    case StoredPasswordForm::None:
        return true;
    case StoredPasswordForm::Damaged:
        MsgBox(UnreadablePasswordText, MsgBoxStyle::Critical, ErrorTitle);
        return false;
    case StoredPasswordForm::Clear:
    case StoredPasswordForm::Hashed:
        break;
    }
    Password prompt(stored, parent);
    if (prompt.exec() != QDialog::Accepted)
        return false;
    // Holds a value only when the right answer was given to an older form and hashing it
    // succeeded. Without one the stored value stays as it is and the gate still opens.
    if (const std::optional<QString> &value = prompt.rehashed())
        storeAgain(*value);
    return true;
}
