#pragma once

#include "case_page.h"
#include "data_control.h"

class Page1 : public CasePage {
    Q_OBJECT
public:
    explicit Page1(Qel &qel);

    DataControl Data1{"Defendant"};
    DataControl Data2{"Employer"};
    DataControl Data3{"Military"};
    DataControl Data4{"Vehicle/Spouse"};
};
