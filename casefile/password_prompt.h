#pragma once

#include <QDialog>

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

private:
    QString m_stored;
};
