#pragma once

#include "case_page.h"
#include "case_schema.h"
#include "data_control.h"
#include "ui_page5.h"

class Page5 : public CasePage {
    Q_OBJECT
public:
    static constexpr int Index = 4;

    explicit Page5(Qel &qel);

    Ui::Page5 ui;
    DataControl Data1{CaseTableName(NotesTable)};

protected:
    // The notes box always covers the whole page.
    void resizeEvent(QResizeEvent *event) override;
};
