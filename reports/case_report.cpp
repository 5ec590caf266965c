#include "case_report.h"

void ConnectCaseReport(Qel &) {}
