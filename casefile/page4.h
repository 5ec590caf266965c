#pragma once

#include "case_page.h"
#include "data_control.h"
#include "ui_page4.h"

class Page4 : public CasePage {
    Q_OBJECT
public:
    explicit Page4(Qel &qel);

    Ui::Page4 ui;
    DataControl Data1{"Surety/Showcause"};
    DataControl Data2{"History"};
    DataControl Data3{"MoreNotes"};
};
