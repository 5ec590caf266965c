#pragma once

#include "case_page.h"
#include "data_control.h"
#include "ui_page2.h"

class Page2 : public CasePage {
    Q_OBJECT
public:
    explicit Page2(Qel &qel);

    Ui::Page2 ui;
    DataControl Data1{"Co-Signer"};
    DataControl Data2{"Co-Siger2"};
};
