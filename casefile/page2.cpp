/*
 * Builds the co-signer page by tying each box to a column of one of two tables. Data1 carries the
 * person, home and job fields and Data2 the vehicle and bank fields. The boxes must exist before
 * they are bound, and the bindings are complete before openDataControls opens both controls
 * together.
 */
#include "page2.h"

Page2::Page2(Qel &qel) : CasePage(qel, Index, QStringLiteral("Page 2 - Co Signer Information"))
{
    ui.setupUi(this);

    Data1.bind(ui.txtLast, "Last");
    Data1.bind(ui.txtMI, "MI");
    Data1.bind(ui.txtFirst, "First");
    Data1.bind(ui.txtDOB, "DOB");
    Data1.bind(ui.txtSS, "SS#");
    Data1.bind(ui.txtAddress, "Address");
    Data1.bind(ui.txtCity, "City");
    Data1.bind(ui.txtState, "State");
    Data1.bind(ui.txtZip, "ZipCode");
    Data1.bind(ui.txtPhone, "Phone");
    Data1.bind(ui.txtJob, "Job");
    Data1.bind(ui.txtEmName, "Employer");
    Data1.bind(ui.txtEmAddress, "EmAddress");
    Data1.bind(ui.txtEmPhone, "EmPhone");
    Data1.bind(ui.txtOwnRent, "OwnRent?");
    Data1.bind(ui.txtHowLong, "HowLong?");

    Data2.bind(ui.txtVeYear, "Vehicles");
    Data2.bind(ui.txtVeColor, "Color");
    Data2.bind(ui.txtVeMake, "Make");
    Data2.bind(ui.txtVeModel, "Model");
    // The box names and the column names part ways here: the driver box goes with "License#",
    // while txtVeLicense goes with "Plate#".
    Data2.bind(ui.txtVeDriver, "License#");
    Data2.bind(ui.txtVeLicense, "Plate#");
    Data2.bind(ui.txtVeState, "VeState");
    Data2.bind(ui.txtVeExpire, "Expires");
    Data2.bind(ui.txtClear, "ClearTitle?");
    Data2.bind(ui.txtBank, "BankName");
    Data2.bind(ui.txtAccount, "Account#");

    openDataControls({&Data1, &Data2});
    placeInClientArea();
}
