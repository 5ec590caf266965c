#pragma once

#include "case_page.h"
#include "data_control.h"

class Page6 : public CasePage {
    Q_OBJECT
public:
    explicit Page6(Qel &qel);

    DataControl Data1{"Money"};
    DataControl Data2{"Status"};
    DataControl Data3{"Records"};
};
