#pragma once

#include <QString>
#include <functional>

class QWidget;

// Asks for the password the stored value holds, modally, before the program goes on; with none
// stored it returns true at once. False when the prompt was left without the right password or
// the stored value cannot be read: the program must then end at once. After a right answer to a
// value stored in an older form, storeAgain is handed its hashed form of today's strength.
bool PasswordGate(const QString &stored, QWidget *parent,
                  const std::function<void(const QString &)> &storeAgain);
