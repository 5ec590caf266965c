#pragma once

#include "common_dialog.h"
#include "ui_editaddins.h"

#include <QDialog>

class Addins;
class Qel;

// "Editing The Addins Menu": adds a launcher entry, or changes the one at the launcher's
// EditIndex (held in SharedChoice; -1 is a new entry).
class EditAddIns : public QDialog {
    Q_OBJECT
public:
    // The load: fills the boxes from the entry being edited.
    EditAddIns(Qel &qel, Addins &addins);

    void StoreAddInEntry();

    Ui::EditAddIns ui;
    CommonDialog CmDialog1;

    // Esc and the window manager's close do nothing: "&Cancel" and "&OK" are the ways out,
    // so what was typed is not lost by a stray key or click.
    void reject() override {}

protected:
    void changeEvent(QEvent *event) override;

private:
    void Command3_Click();

    Qel &m_qel;
    Addins &m_addins;
};
