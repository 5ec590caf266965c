#include "page5.h"

Page5::Page5(Qel &qel) : CasePage(qel, 4, QStringLiteral("Page 5 - Case Notes"))
{
    openDataControls({&Data1});
    placeInClientArea();
}
