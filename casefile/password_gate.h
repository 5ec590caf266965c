#pragma once

#include <QString>

class QWidget;

// Asks for the password the stored value holds, modally, before the program goes on; with none
// stored it returns true at once. False when the prompt was left without the right password:
// the program must then end at once.
bool PasswordGate(const QString &stored, QWidget *parent);
