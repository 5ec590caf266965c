/*
 * Connects search, case report, invoice and photograph printout to one main window.
 */
#include "reports.h"

#include "search_db.h"
#include "case_report.h"
#include "invoice.h"
#include "photograph_print.h"

void ConnectReports(Qel &qel)
{
    ConnectSearch(qel);
    ConnectCaseReport(qel);
    ConnectInvoice(qel);
    ConnectPhotographPrint(qel);
}
