#pragma once

#include "data_control.h"
#include "ui_setpassword.h"

#include <QDialog>
#include <QTimer>

class CaseStore;

// The change-password dialog: sets, changes or removes the stored password. It reads the stored
// value afresh each time it opens and writes it through its own data control.
class SetPassword : public QDialog {
    Q_OBJECT
public:
    SetPassword(CaseStore &store, QWidget *parent = nullptr);

    void ChangePassword();

    Ui::SetPassword ui;
    DataControl Data1;
    QTimer Timer1;

private:
    // While no password is stored the old-password box is off; it is never switched on again.
    void greyOldPassword();

    CaseStore &m_store;
};
