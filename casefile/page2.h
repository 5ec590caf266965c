#pragma once

#include "case_page.h"
#include "data_control.h"

class Page2 : public CasePage {
    Q_OBJECT
public:
    explicit Page2(Qel &qel);

    DataControl Data1{"Co-Signer"};
    DataControl Data2{"Co-Siger2"};
};
