#include "page4.h"

Page4::Page4(Qel &qel)
    : CasePage(qel, 3, QStringLiteral("Page 4 - Surety/Showcause & Case/Gang History"))
{
    openDataControls({&Data1, &Data2, &Data3});
    placeInClientArea();
}
