/*
 * Ties the text boxes of the defendant page to four data controls and keeps the defendant's name
 * current in the page caption and on page 4. The name boxes are connected before the data controls
 * open, so a fill during opening is not missed.
 */
#include "page1.h"

#include "full_name.h"
#include "page4.h"
#include "qel.h"

namespace {

const QString Caption = QStringLiteral("Page 1 - Defendant Information");
const QString NamedCaption = QStringLiteral("Page 1 - Defendant Information - ");

} // namespace

Page1::Page1(Qel &qel) : CasePage(qel, Index, Caption)
{
    ui.setupUi(this);
    // The name follows typing and every fill alike, so it is hung on the boxes' own signal.
    for (QLineEdit *box : {ui.txtLast, ui.txtMI, ui.txtFirst})
        connect(box, &QLineEdit::textChanged, this, &Page1::UpdateDefendantName);

    // Names such as "Address" and "Phone" recur under several controls, so a box must be bound
    // through the right one.
    Data1.bind(ui.txtLast, "Last");
    Data1.bind(ui.txtMI, "Middle");
    Data1.bind(ui.txtFirst, "First");
    Data1.bind(ui.txtDOB, "DOB");
    Data1.bind(ui.txtSocial, "SS#");
    Data1.bind(ui.txtAddress, "Address");
    Data1.bind(ui.txtCity, "City");
    Data1.bind(ui.txtState, "State");
    Data1.bind(ui.txtZip, "ZipCode");
    Data1.bind(ui.txtPhone, "Phone");
    Data1.bind(ui.txtVeDriver, "License#");
    Data1.bind(ui.txtVeExpire, "Expires");

    Data2.bind(ui.txtEmName, "Name");
    Data2.bind(ui.txtEmAddress, "Address");
    Data2.bind(ui.txtEmPhone, "Phone");
    Data2.bind(ui.txtJob, "Job");

    Data3.bind(ui.txtMiID, "ID #");
    Data3.bind(ui.txtMiRank, "Rank");
    Data3.bind(ui.txtMiBuilding, "Building#");
    Data3.bind(ui.txtMiUnit, "Unit#");
    Data3.bind(ui.txtMiISG, "ISG");
    Data3.bind(ui.txtMiPCS, "PCS");
    Data3.bind(ui.txtMiETS, "Ets");
    Data3.bind(ui.txtMiPhone, "Phone");

    Data4.bind(ui.txtVeMake, "Make");
    Data4.bind(ui.txtVeModel, "Model");
    Data4.bind(ui.txtVeYear, "Year");
    Data4.bind(ui.txtVeColor, "Color");
    Data4.bind(ui.txtVeLicense, "Plate#");
    Data4.bind(ui.txtVeState, "State");
    Data4.bind(ui.txtVeClear, "ClearTitle?");
    Data4.bind(ui.txtSpName, "Name");
    Data4.bind(ui.txtSpDOB, "DOB");
    Data4.bind(ui.txtSpSS, "SS#");
    Data4.bind(ui.txtSpPhone, "Phone");
    Data4.bind(ui.txtSpAddress, "Address");
    Data4.bind(ui.txtSpCity, "SpCity");
    Data4.bind(ui.txtSpState, "SpState");
    Data4.bind(ui.txtSpZip, "SpZip");

    // Comes after the binds, so the controls know their boxes when they open.
    openDataControls({&Data1, &Data2, &Data3, &Data4});
    placeInClientArea();
}

// Runs once for each box that changes, so loading another record can pass through names that mix
// old and new parts until the last box is filled.
void Page1::UpdateDefendantName()
{
    const QString name = defendantName();
    setCaption(NamedCaption + name);
    // Needs page 4 to be available whenever a name box changes, even while this page is opening
    // its data.
    qel.page4()->showDefendantName(name);
}

QString Page1::defendantName() const
{
    // With all three boxes empty this gives two blanks, not an empty string.
    return FullName(ui.txtFirst->text(), ui.txtMI->text(), ui.txtLast->text());
}
