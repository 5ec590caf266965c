/*
 * Declares the co-signer page, whose fields are split over two tables with a data control for
 * each.
 */
#pragma once

#include "case_page.h"
#include "case_schema.h"
#include "data_control.h"
#include "ui_page2.h"

class Page2 : public CasePage {
    Q_OBJECT
public:
    /* Counted from zero, so Page 2 is 1. */
    static constexpr int Index = 1;

    explicit Page2(Qel &qel);

    Ui::Page2 ui;
    DataControl Data1{CaseTableName(CoSignerTable)};
    DataControl Data2{CaseTableName(CoSigner2Table)};
};
