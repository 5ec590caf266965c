#pragma once

#include "case_page.h"
#include "data_control.h"

class Page3 : public CasePage {
    Q_OBJECT
public:
    explicit Page3(Qel &qel);

    DataControl Data1{"Appearance"};
};
