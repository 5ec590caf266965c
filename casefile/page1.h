#pragma once

#include "case_page.h"
#include "data_control.h"
#include "ui_page1.h"

class Page1 : public CasePage {
    Q_OBJECT
public:
    explicit Page1(Qel &qel);

    // Puts the defendant's name, as the three name boxes hold it, into the caption and on Page4.
    void UpdateDefendantName();

    Ui::Page1 ui;
    DataControl Data1{"Defendant"};
    DataControl Data2{"Employer"};
    DataControl Data3{"Military"};
    DataControl Data4{"Vehicle/Spouse"};
};
