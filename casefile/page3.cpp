#include "page3.h"

Page3::Page3(Qel &qel) : CasePage(qel, 2, QStringLiteral("Page 3 - Defendant Appearance"))
{
    openDataControls({&Data1});
    placeInClientArea();
}
