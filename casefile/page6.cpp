#include "page6.h"

#include "amounts.h"
#include "bound_box.h"
#include "qel.h"

#include <cmath>

namespace {

// A sum too large for a double is dropped and the box keeps what it showed.
void WriteAmount(QLineEdit *box, double value)
{
    if (std::isfinite(value))
        box->setText(AmountText(value));
}

} // namespace

Page6::Page6(Qel &qel)
    : CasePage(qel, Index, QStringLiteral("Page 6 - Expenses & Income Report/Records"))
{
    ui.setupUi(this);
    // The locked boxes look as locked as the bound boxes do where no case stands.
    for (QLineEdit *box :
         {ui.txtTotalCost, ui.txtTotalExpenses, ui.txtNet, ui.txtCount, ui.txtCase, ui.txtPower})
        SetBoxLocked(box, true);
    // The sums follow typing and every fill alike, so they hang on the boxes' own signal.
    for (QLineEdit *box : {ui.txtTravel, ui.txtTransport, ui.txtFood, ui.txtLodging, ui.txtEquip,
                           ui.txtService, ui.txtOther})
        connect(box, &QLineEdit::textChanged, this, &Page6::RecalcTotalCost);
    connect(ui.txtTotalCost, &QLineEdit::textChanged, ui.txtTotalExpenses, &QLineEdit::setText);
    for (QLineEdit *box : {ui.txtGross, ui.txtTotalExpenses, ui.txtRetainer})
        connect(box, &QLineEdit::textChanged, this, &Page6::RecalcBillingAmount);
    // clicked, not toggled: a fill from the store must never move the tally.
    connect(ui.Check1, &QCheckBox::clicked, this, &Page6::Check1Click);

    connect(&Timer1, &QTimer::timeout, this,
            [this] { ui.txtCount->setText(QString::number(this->qel.cursor().count())); });
    connect(ui.txtNet, &QLineEdit::textChanged, this, &Page6::RefreshInvoiceButton);
    connect(&Timer2, &QTimer::timeout, this, &Page6::RefreshInvoiceButton);
    RefreshInvoiceButton();
    Timer1.start(100);
    Timer2.start(20);

    Data1.bind(ui.txtClient, "Net");
    Data1.bind(ui.txtTravel, "TravelCosts");
    Data1.bind(ui.txtTransport, "Transportation");
    Data1.bind(ui.txtFood, "Entertainment");
    Data1.bind(ui.txtLodging, "Lodging");
    Data1.bind(ui.txtEquip, "Equipment");
    Data1.bind(ui.txtService, "Services");
    Data1.bind(ui.txtOther, "OtherCosts");
    Data1.bind(ui.txtGross, "Gross");
    Data1.bind(ui.txtRetainer, "Retainer");

    Data2.bind(ui.Check1, "Finished?");
    Data2.bind(ui.Check2, "Arrested?");
    Data2.bind(ui.lblStatus, "CaseStatus");

    Data3.bind(ui.txtCasesFinished, "TotalArrests");
    connect(&Data1, &DataControl::filled, this, &Page6::sumShownCaseAfresh);

    placeInClientArea();
    openDataControls({&Data1, &Data2, &Data3});
}

void Page6::RecalcTotalCost()
{
    double sum = 0;
    for (const QLineEdit *box : {ui.txtTravel, ui.txtTransport, ui.txtFood, ui.txtLodging,
                                 ui.txtEquip, ui.txtService, ui.txtOther})
        sum += LeadingNumber(box->text());
    WriteAmount(ui.txtTotalCost, sum);
}

void Page6::RecalcBillingAmount()
{
    WriteAmount(ui.txtNet, LeadingNumber(ui.txtGross->text()) +
                               LeadingNumber(ui.txtTotalExpenses->text()) +
                               LeadingNumber(ui.txtRetainer->text()));
}

void Page6::RefreshInvoiceButton()
{
    const QString net = ui.txtNet->text();
    ui.Command1->setEnabled(!net.isEmpty() && net != QLatin1String("0"));
}

void Page6::showCaseNumber(const QString &number)
{
    ui.txtCase->setText(number);
}

void Page6::showPowerNumber(const QString &number)
{
    ui.txtPower->setText(number);
}

void Page6::sumShownCaseAfresh()
{
    ui.txtTotalCost->clear();
    ui.txtNet->clear();
    RecalcTotalCost();
    RecalcBillingAmount();
}

void Page6::Check1Click()
{
    QLineEdit *tally = ui.txtCasesFinished;
    const double finished = LeadingNumber(tally->text());
    if (ui.Check1->isChecked()) {
        WriteAmount(tally, finished + 1);
    } else {
        WriteAmount(tally, finished - 1);
        if (LeadingNumber(tally->text()) < 0)
            tally->setText(QStringLiteral("0"));
    }
    // Total Cases caps the tally only while it holds a number; empty, it would wipe the tally.
    bool totalGiven = false;
    const double total = LeadingNumber(ui.txtTotalCases->text(), &totalGiven);
    if (totalGiven && LeadingNumber(tally->text()) > total)
        tally->setText(ui.txtTotalCases->text());
}
