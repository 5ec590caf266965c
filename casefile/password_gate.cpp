#include "password_gate.h"

#include "password_prompt.h"

bool PasswordGate(const QString &stored, QWidget *parent)
{
    if (stored.isEmpty())
        return true;
    Password prompt(stored, parent);
    return prompt.exec() == QDialog::Accepted;
}
