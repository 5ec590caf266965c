#include "page1.h"

Page1::Page1(Qel &qel) : CasePage(qel, 0, QStringLiteral("Page 1 - Defendant Information"))
{
    openDataControls({&Data1, &Data2, &Data3, &Data4});
    placeInClientArea();
}
