/*
 * Declares the page for a case's surety, history and further notes, kept in three tables with a
 * data control each; the defendant's name comes in from outside.
 */
#pragma once

#include "case_page.h"
#include "case_schema.h"
#include "data_control.h"
#include "ui_page4.h"

class Page4 : public CasePage {
    Q_OBJECT
public:
    static constexpr int Index = 3;

    explicit Page4(Qel &qel);

    // The defendant's name from Page1, shown over the page.
    void showDefendantName(const QString &name);

    Ui::Page4 ui;
    DataControl Data1{CaseTableName(SuretyTable)};
    DataControl Data2{CaseTableName(HistoryTable)};
    DataControl Data3{CaseTableName(MoreNotesTable)};
};
