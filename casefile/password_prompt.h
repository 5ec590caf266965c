#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The start-up prompt: it accepts only the password the stored value holds.
class Password : public QDialog {
    Q_OBJECT
public:
    Password(const QString &stored, QWidget *parent = nullptr);

    void CheckPassword();

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

    // The right answer's hashed form of today's strength, when the stored value is older.
    const std::optional<QString> &rehashed() const { return m_rehashed; }

private:
    QString m_stored;
    std::optional<QString> m_rehashed;
};
