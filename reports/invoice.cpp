/*
 * Builds a one-page invoice from the text in the boxes of pages 1 and 6 and prints it when the
 * page 6 button is clicked. The printer is checked first, then confirmed in the dialog, and only
 * after that are the boxes read and the lines sent as one job. Amounts are printed as the boxes
 * show them; the bill amount alone is calculated here.
 */
#include "invoice.h"

#include "amounts.h"
#include "message_box.h"
#include "page1.h"
#include "page6.h"
#include "page_watch.h"
#include "qel.h"
#include "report_lines.h"
#include "report_printer.h"

#include <QPushButton>

namespace {

const QString Lead = QStringLiteral(" ");
// Must exceed the longest label used with it, "For the apprehension of", at 23 characters.
constexpr int PartyWidth = 24;
constexpr int MoneyWidth = 20;
constexpr int MoneyRule = 34;

// The lead is one character in every call, a blank, "+" or "=", so the signs of the closing sum
// take the blank's place. An empty value still prints its "$".
QString Money(const QString &lead, const QString &name, const QString &value)
{
    return LabelledLine(lead, name, MoneyWidth, '$' + value);
}

// Expenses plus the initial retainer; the income box stays out of the bill.
QString BillAmount(const Ui::Page6 &p)
{
    // Adds numbers, not text: total costs of 1200 and a retainer of 500 make 1700. The costs come
    // from the total's own box, not from the rows above it.
    return AmountText(LeadingNumber(p.txtTotalCost->text()) + LeadingNumber(p.txtRetainer->text()));
}

QStringList InvoicePrintout(Qel &qel)
{
    const Ui::Page6 &p = qel.page6()->ui;
    const QString defendant = qel.page1()->defendantName();
    return {
        QStringLiteral(" Ostrel"),
        QStringLiteral(" Varrow 2.21 Professional"),
        MakerNotice(),
        QStringLiteral("-=").repeated(25) + '-',
        QString(),
        LabelledLine(Lead, QStringLiteral("Invoice To"), PartyWidth, p.txtClient->text()),
        LabelledLine(Lead, QStringLiteral("For the apprehension of"), PartyWidth, defendant),
        LabelledLine(Lead, QStringLiteral("Case Number"), PartyWidth, p.txtCase->text()),
        QString(),
        LabelledLine(Lead, QStringLiteral("Initial Retainer"), MoneyWidth, p.txtRetainer->text()),
        QString(),
        QStringLiteral(" Expenses..."),
        Rule(MoneyRule),
        Money(Lead, QStringLiteral("Travel Costs"), p.txtTravel->text()),
        Money(Lead, QStringLiteral("Transportation"), p.txtTransport->text()),
        Money(Lead, QStringLiteral("Entertainment/Food"), p.txtFood->text()),
        Money(Lead, QStringLiteral("Lodging"), p.txtLodging->text()),
        Money(Lead, QStringLiteral("Equipment"), p.txtEquip->text()),
        Money(Lead, QStringLiteral("Services"), p.txtService->text()),
        Money(Lead, QStringLiteral("Other Costs"), p.txtOther->text()),
        Rule(MoneyRule),
        Money(Lead, QStringLiteral("Total Expenses"), p.txtTotalCost->text()),
        QString(),
        Money(QStringLiteral("+"), QStringLiteral("Retainer"), p.txtRetainer->text()),
        Rule(MoneyRule),
        Money(QStringLiteral("="), QStringLiteral("Bill Amount"), BillAmount(p))};
}

} // namespace

void PrintInvoice(Qel &qel)
{
    CommonDialog &dialog = qel.CommonDialog1();
    if (!PrinterSetUp(dialog.printer())) {
        MsgBox(NoPrinterText);
        return;
    }
    dialog.DialogTitle = QStringLiteral("Creating Invoice");
    // Cancel returns before a ReportPrinter exists, so no job is started.
    if (!dialog.ShowPrinter(&qel))
        return;
    ReportPrinter printer(qel);
    printer.printLines(InvoicePrintout(qel));
    printer.endDocument();
}

void ConnectInvoice(Qel &qel)
{
    // Page 6 may not exist yet, so its button is touched only inside the callback.
    WhenPageExists(qel, Page6::Index, [&qel] {
        QObject::connect(qel.page6()->ui.Command1, &QPushButton::clicked, &qel,
                         [&qel] { PrintInvoice(qel); });
    });
}
