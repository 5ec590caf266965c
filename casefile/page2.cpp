#include "page2.h"

Page2::Page2(Qel &qel) : CasePage(qel, 1, QStringLiteral("Page 2 - Co Signer Information"))
{
    openDataControls({&Data1, &Data2});
    placeInClientArea();
}
