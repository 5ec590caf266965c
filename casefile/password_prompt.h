#pragma once

#include "ui_password.h"

#include <QDialog>
#include <optional>

// The start-up prompt: it accepts only the password the stored value holds.
class Password : public QDialog {
    Q_OBJECT
public:
    Password(const QString &stored, QWidget *parent = nullptr);

    void CheckPassword();

    Ui::Password ui;

    // The right answer's hashed form of today's strength, when the stored value is older.
    const std::optional<QString> &rehashed() const { return m_rehashed; }

private:
    QString m_stored;
    std::optional<QString> m_rehashed;
};
