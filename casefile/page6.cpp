#include "page6.h"

Page6::Page6(Qel &qel)
    : CasePage(qel, 5, QStringLiteral("Page 6 - Expenses & Income Report/Records"))
{
    placeInClientArea();
    openDataControls({&Data1, &Data2, &Data3});
}
