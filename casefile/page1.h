#pragma once

#include "case_page.h"
#include "case_schema.h"
#include "data_control.h"
#include "ui_page1.h"

class Page1 : public CasePage {
    Q_OBJECT
public:
    static constexpr int Index = 0;

    explicit Page1(Qel &qel);

    // Puts the defendant's name, as the three name boxes hold it, into the caption and on Page4.
    void UpdateDefendantName();
    QString defendantName() const;

    Ui::Page1 ui;
    DataControl Data1{CaseTableName(DefendantTable)};
    DataControl Data2{CaseTableName(EmployerTable)};
    DataControl Data3{CaseTableName(MilitaryTable)};
    DataControl Data4{CaseTableName(VehicleSpouseTable)};
};
