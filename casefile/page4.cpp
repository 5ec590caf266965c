#include "page4.h"

#include "multi_line_box.h"
#include "page6.h"
#include "qel.h"

#include <QFontMetrics>

namespace {

// The court sentence leaves runs of blanks where its boxes lie, and room after its last word.
// Fonts differ in how wide a blank is against a letter, so each box is kept inside its room.
void KeepBoxesInTheBlanks(QLabel *label, std::initializer_list<QLineEdit *> boxes)
{
    const QString text = label->text();
    const QFontMetrics metrics(label->font());
    auto at = [&](int index) { return label->x() + metrics.horizontalAdvance(text.left(index)); };
    QList<std::pair<int, int>> rooms;
    for (int start = text.indexOf("  "); start >= 0; start = text.indexOf("  ", start)) {
        int end = start;
        while (end < text.size() && text[end] == ' ')
            ++end;
        rooms << std::pair{at(start), at(end)};
        start = end;
    }
    rooms << std::pair{at(int(text.size())), label->geometry().right() + 1};
    constexpr int gap = 3;
    // Narrower than this a box hides its value.
    constexpr int narrowest = 40;
    auto room = rooms.cbegin();
    for (QLineEdit *box : boxes) {
        if (room == rooms.cend())
            break;
        int left = qMax(box->x(), room->first + gap);
        int right = qMin(box->geometry().right() + 1, room->second - gap);
        // Where the words end before the box's place, the box takes its whole run of blanks;
        // where even that is too narrow, it covers a little of the next word.
        if (right - left < narrowest) {
            left = room->first + gap;
            right = qMax(room->second - gap, left + narrowest);
        }
        box->setGeometry(left, box->y(), right - left, box->height());
        ++room;
    }
}

} // namespace

Page4::Page4(Qel &qel)
    : CasePage(qel, Index, QStringLiteral("Page 4 - Surety/Showcause & Case/Gang History"))
{
    ui.setupUi(this);
    KeepBoxesInTheBlanks(ui.Label1, {ui.txtCourt, ui.txtCounty, ui.txtState});
    KeepBoxesInTheBlanks(ui.Label2, {ui.txtCaseNum, ui.txtPower});
    MakeMultiLineBox(ui.txtWarningNotes);
    // The copies follow typing and every fill alike, so they hang on the boxes' own signal.
    connect(ui.txtState, &QLineEdit::textChanged, ui.lblState, &QLabel::setText);
    connect(ui.txtCaseNum, &QLineEdit::textChanged, this,
            [this](const QString &text) { this->qel.page6()->showCaseNumber(text); });
    connect(ui.txtPower, &QLineEdit::textChanged, this,
            [this](const QString &text) { this->qel.page6()->showPowerNumber(text); });

    Data1.bind(ui.txtCourt, "Court");
    Data1.bind(ui.txtCounty, "county");
    Data1.bind(ui.txtState, "state");
    Data1.bind(ui.txtCaseNum, "case#");
    Data1.bind(ui.txtPower, "power#");
    Data1.bind(ui.txtCharges, "charges");
    Data1.bind(ui.txtBond, "bondamount");
    Data1.bind(ui.txtPremium, "Premium");
    Data1.bind(ui.txtSummons, "Summons");
    Data1.bind(ui.txtDivision, "Division");
    Data1.bind(ui.txtDateTime, "Date/Time");

    Data2.bind(ui.txtArrests, "NoArrests");
    Data2.bind(ui.txtDanger, "LevelOfDanger");
    Data2.bind(ui.txtViolent, "ViolentPassive");
    Data2.bind(ui.txtContacts, "NoContacts");
    Data2.bind(ui.txtLastCharge, "LastCharge");
    Data2.bind(ui.txtAlias, "Alias");
    Data2.bind(ui.txtGang, "Gang");

    Data3.bind(ui.txtWarningNotes, "MoreNotes");

    openDataControls({&Data1, &Data2, &Data3});
    placeInClientArea();
}

void Page4::showDefendantName(const QString &name)
{
    ui.lblDefendant->setText(name);
}
