#pragma once

#include "case_page.h"
#include "case_schema.h"
#include "data_control.h"
#include "ui_page3.h"

class Page3 : public CasePage {
    Q_OBJECT
public:
    static constexpr int Index = 2;

    explicit Page3(Qel &qel);

    // Lets the user choose the picture file; only its path becomes part of the case.
    void SetPhotograph();
    // Shows the picture that lblPhoto names, or nothing.
    void LoadPhotograph();
    void ClearPhotograph();
    // Print Photograph comes on while a photo path is shown; nothing but the empty state
    // switches it off again.
    void refreshPrintButton();
    void switchOffPrintButton();

    Ui::Page3 ui;
    DataControl Data1{CaseTableName(AppearanceTable)};
};
