#pragma once

#include "ui_searchdb.h"

#include <QDialog>

class Qel;
class QKeyEvent;

// Finds a case by one of eight fields and makes it the current case.
class SearchDB : public QDialog {
    Q_OBJECT
public:
    explicit SearchDB(Qel &qel);

    Ui::SearchDB ui;

protected:
    // Esc closes nothing here: only the two buttons act.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void SearchCases();

    Qel &m_qel;
};

// Connects the search dialog to the main window's commands.
void ConnectSearch(Qel &qel);
