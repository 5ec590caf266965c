#pragma once

#include "case_page.h"
#include "case_schema.h"
#include "data_control.h"
#include "ui_page6.h"

#include <QTimer>

class Page6 : public CasePage {
    Q_OBJECT
public:
    static constexpr int Index = 5;

    explicit Page6(Qel &qel);

    // Total Costs: the sum of the seven expense boxes.
    void RecalcTotalCost();
    // Estimated Billing Amount: Retainer + Total Expenses + Initial Retainer.
    void RecalcBillingAmount();
    // "Create Invoice" takes clicks only while there is an amount to bill: neither empty nor
    // "0". Every switch of the button goes through here.
    void RefreshInvoiceButton();
    // The copies of Page4's case and power numbers.
    void showCaseNumber(const QString &number);
    void showPowerNumber(const QString &number);

    Ui::Page6 ui;
    DataControl Data1{CaseTableName(MoneyTable)};
    DataControl Data2{CaseTableName(StatusTable)};
    DataControl Data3{RecordsTable().name};
    // Record Count, every 100 ms.
    QTimer Timer1;
    // The invoice button, every 20 ms.
    QTimer Timer2;

private:
    // The cases-finished tally, moved by the user's own click on Finished?.
    void Check1Click();
    // The sums of a case just shown start empty, so that a sum that cannot be formed never
    // shows the amount of the case before.
    void sumShownCaseAfresh();
};
