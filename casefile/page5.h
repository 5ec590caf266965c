#pragma once

#include "case_page.h"
#include "data_control.h"

class Page5 : public CasePage {
    Q_OBJECT
public:
    explicit Page5(Qel &qel);

    DataControl Data1{"Notes"};
};
