#pragma once

#include "data_control.h"

#include <QDialog>
#include <QTimer>

class BoundLabel;
class CaseStore;
class QLabel;
class QLineEdit;
class QPushButton;

// The change-password dialog: sets, changes or removes the stored password. It reads the stored
// value afresh each time it opens and writes it through its own data control.
class SetPassword : public QDialog {
    Q_OBJECT
public:
    SetPassword(CaseStore &store, QWidget *parent = nullptr);

    void ChangePassword();

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Text3 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;
    BoundLabel *Label4 = nullptr;
    DataControl Data1;
    QTimer Timer1;

private:
    // While no password is stored the old-password box is off; it is never switched on again.
    void greyOldPassword();

    CaseStore &m_store;
};
