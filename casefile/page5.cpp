/*
 * Builds a page from a single multi-line notes box bound to the case, and refits that box to the
 * page at each resize.
 */
#include "page5.h"

#include "multi_line_box.h"

Page5::Page5(Qel &qel) : CasePage(qel, Index, QStringLiteral("Page 5 - Case Notes"))
{
    ui.setupUi(this);
    MakeMultiLineBox(ui.Text1);
    Data1.bind(ui.Text1, "Notes");
    openDataControls({&Data1});
    placeInClientArea();
}

void Page5::resizeEvent(QResizeEvent *event)
{
    CasePage::resizeEvent(event);
    ui.Text1->setGeometry(rect());
}
