#pragma once

#include "case_page.h"
#include "data_control.h"
#include "ui_page5.h"

class Page5 : public CasePage {
    Q_OBJECT
public:
    explicit Page5(Qel &qel);

    Ui::Page5 ui;
    DataControl Data1{"Notes"};

protected:
    // The notes box always covers the whole page.
    void resizeEvent(QResizeEvent *event) override;
};
