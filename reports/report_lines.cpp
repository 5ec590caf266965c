/*
 * Turns the case pages' boxes into the report's lines of text, without printing or storing
 * anything. PagesOf binds the six pages, and ReportSection hands the right one to a builder, which
 * reads the boxes and returns a finished list of lines. The builders form their labelled lines
 * through a Block, which ends in LabelledLine, so the values of a block line up in a fixed-pitch
 * font. ReportHeader and SectionSeparator supply the lines around a section; ReportSection adds
 * neither, so the caller has to put them in order.
 */
#include "report_lines.h"

#include "full_name.h"
#include "page1.h"
#include "page2.h"
#include "page3.h"
#include "page4.h"
#include "page5.h"
#include "page6.h"
#include "qel.h"

#include <QRegularExpression>

namespace {

// One block of labelled lines: every label of a block shares its lead and width.
struct Block {
    // Stands before the padded name and is not counted in width.
    QString lead;
    // The least length of a name. A longer name is kept whole and pushes its colon to the right,
    // so width must be at least the block's longest label.
    int width;

    // Lets a block be called like a function, so that a builder states only the name and the value
    // of each line.
    QString operator()(const QString &name, const QString &value) const
    {
        return LabelledLine(lead, name, width, value);
    }
};

// One blank, 20 for the name and two for ": " put every value after 23 characters.
const Block Wide{QStringLiteral(" "), 20};
// One wider than Wide: values start after 1 + 21 + 2 = 24 characters. The longest label here,
// "License Plate, State", takes 20 of the 21.
const Block CoSigner{QStringLiteral(" "), 21};
// No lead, so values start after 17 + 2 = 19 characters.
const Block Plain{QString(), 17};

// The text between is kept even when a side is empty: a city without a state gives "Denver, ", and
// two empty boxes give ", ".
QString Joined(const QString &first, const QString &between, const QString &second)
{
    return first + between + second;
}

// Section 1, the first half of page 1. Each empty QString() is a blank line on paper: the first
// parts the person from the employer, the last closes the section.
QStringList DefendantInformation(const Ui::Page1 &p)
{
    return {
        Wide("Defendant's Name", FullName(p.txtFirst->text(), p.txtMI->text(), p.txtLast->text())),
        Wide("Birthdate", p.txtDOB->text()),
        Wide("Social Security #", p.txtSocial->text()),
        Wide("Address", p.txtAddress->text()),
        Wide("City, State", Joined(p.txtCity->text(), ", ", p.txtState->text())),
        Wide("Zip Code", p.txtZip->text()),
        Wide("Phone Number", p.txtPhone->text()),
        QString(),
        Wide("Occupation", p.txtJob->text()),
        Wide("Employer's Name", p.txtEmName->text()),
        Wide("Employer's Address", p.txtEmAddress->text()),
        Wide("Employer's Phone", p.txtEmPhone->text()),
        QString()};
}

// Section 2, the rest of page 1: military service, vehicle and spouse, parted by blank lines.
// Empty boxes still print their labels, so the section has the same number of lines for every
// case.
QStringList MilitaryVehicleSpouse(const Ui::Page1 &p)
{
    return {Wide("Military ID #", p.txtMiID->text()),
            Wide("Military Rank", p.txtMiRank->text()),
            Wide("Military Building", p.txtMiBuilding->text()),
            Wide("Military Unit #", p.txtMiUnit->text()),
            Wide("Unit Phone #", p.txtMiPhone->text()),
            Wide("Commander/ISG", p.txtMiISG->text()),
            Wide("PCS", p.txtMiPCS->text()),
            Wide("Ets. Date", p.txtMiETS->text()),
            QString(),
            Wide("Vehicle(s) Year", p.txtVeYear->text()),
            Wide("Vehicle Make", p.txtVeMake->text()),
            Wide("Vehicle Model", p.txtVeModel->text()),
            Wide("Vehicle Color", p.txtVeColor->text()),
            Wide("License Plate/State", Joined(p.txtVeLicense->text(), ", ", p.txtVeState->text())),
            Wide("Driver's License #", p.txtVeDriver->text()),
            Wide("License Expires", p.txtVeExpire->text()),
            Wide("Clear Title?", p.txtVeClear->text()),
            QString(),
            Wide("Spouse's Name", p.txtSpName->text()),
            Wide("Date Of Birth", p.txtSpDOB->text()),
            Wide("Address", p.txtSpAddress->text()),
            Wide("City/State", Joined(p.txtSpCity->text(), ", ", p.txtSpState->text())),
            Wide("Zip Code", p.txtSpZip->text()),
            Wide("Phone Number", p.txtSpPhone->text()),
            Wide("Social Security #", p.txtSpSS->text()),
            QString()};
}

// Section 3. Page 2 names many of its boxes as page 1 does, txtFirst and txtCity among them, so
// the parameter's type decides whose values print. The rule in the middle belongs to the section
// and is no section boundary; it has a blank line on both sides.
QStringList CoSignerInformation(const Ui::Page2 &p)
{
    return {CoSigner("Co-Signer's Name",
                     FullName(p.txtFirst->text(), p.txtMI->text(), p.txtLast->text())),
            CoSigner("Date Of Birth", p.txtDOB->text()),
            CoSigner("Social Security #", p.txtSS->text()),
            CoSigner("Address", p.txtAddress->text()),
            CoSigner("City, State", Joined(p.txtCity->text(), ", ", p.txtState->text())),
            CoSigner("Zip Code", p.txtZip->text()),
            CoSigner("Phone Number", p.txtPhone->text()),
            CoSigner("Own/Rent Home?", p.txtOwnRent->text()),
            CoSigner("How Long?", p.txtHowLong->text()),
            QString(),
            Rule(63),
            QString(),
            CoSigner("Occupation", p.txtJob->text()),
            CoSigner("Employer's Name", p.txtEmName->text()),
            CoSigner("Employer's Address", p.txtEmAddress->text()),
            CoSigner("Employer's Phone #", p.txtEmPhone->text()),
            QString(),
            CoSigner("Vehicle(s) Year", p.txtVeYear->text()),
            CoSigner("Vehicle Make", p.txtVeMake->text()),
            CoSigner("Vehicle Model", p.txtVeModel->text()),
            CoSigner("Vehicl Color", p.txtVeColor->text()),
            CoSigner("License Plate, State",
                     Joined(p.txtVeLicense->text(), ", ", p.txtVeState->text())),
            CoSigner("Clear Title?", p.txtClear->text()),
            QString(),
            CoSigner("Bank Name", p.txtBank->text()),
            CoSigner("Account Number", p.txtAccount->text()),
            QString()};
}

// Section 4. The opening lines run box values into a sentence, so an empty box leaves a gap there
// while the words and punctuation around it stay. State and defendant under "The People" come from
// the page's labels, not from its text boxes. The amounts print as the text shown, with no number
// formatting.
QStringList SuretyShowcause(const Ui::Page4 &p)
{
    return {"In the " + p.txtCourt->text() + " in and for the county of" + p.txtCounty->text(),
            "and state of " + p.txtState->text() + ", criminal action number " +
                p.txtCaseNum->text() + ",",
            "power number " + p.txtPower->text() + ".",
            QString(),
            "The People Of The State Of " + p.lblState->text(),
            QStringLiteral("           VS."),
            "The Defendant, " + p.lblDefendant->text(),
            QString(),
            Plain("Charges Of", p.txtCharges->text()),
            Plain("Bond Amount", p.txtBond->text()),
            Plain("Total Premium", p.txtPremium->text()),
            Plain("Case/Summons", p.txtSummons->text()),
            Plain("Division", p.txtDivision->text()),
            Plain("Time/Date", p.txtDateTime->text()),
            QString()};
}

// Section 5. The entries stand two to a row only in this source; each one is a line of its own in
// the report. The photograph is represented by the caption of lblPhoto, as text, and no picture is
// drawn.
QStringList DefendantAppearance(const Ui::Page3 &p)
{
    return {Plain("Gender", p.txtGender->text()),         Plain("Race", p.txtRace->text()),
            Plain("Height", p.txtHeight->text()),         Plain("Weight", p.txtWeight->text()),
            Plain("Hair Color", p.txtHair->text()),       Plain("Eye Color", p.txtEye->text()),
            Plain("Beard", p.txtBeard->text()),           Plain("Glasses", p.txtGlasses->text()),
            Plain("Contacts", p.txtContacts->text()),     Plain("Scars", p.txtScars->text()),
            Plain("Tattoos", p.txtTattoos->text()),       QString(),
            Plain("Photograph Path", p.lblPhoto->text()), QString()};
}

// Section 6. The notes keep their own line breaks and get no lead. An empty box gives three lines:
// the heading, the one empty line from BlockText, and the closing empty line.
QStringList CaseNotes(const Ui::Page5 &p)
{
    return QStringList{QStringLiteral("Case Notes:")} + BlockText(p.Text1->toPlainText()) +
           QStringList{QString()};
}

// Section 7. Nothing is added up here: the totals and the net income are the texts of their own
// boxes, so the report shows what the page shows.
QStringList ExpensesAndIncome(const Ui::Page6 &p)
{
    // The four leads are all two characters long, so the arithmetic signs share a column and every
    // value starts after 2 + 19 + 2 = 23 characters. A lead of another length would shift its
    // line's value.
    const Block plain{QStringLiteral("  "), 19};
    const Block plus{QStringLiteral(" +"), 19};
    const Block equals{QStringLiteral(" ="), 19};
    const Block minus{QStringLiteral(" -"), 19};
    return {plain("Employer", p.txtClient->text()),
            QString(),
            plain("Travel Costs", p.txtTravel->text()),
            plain("Transportation", p.txtTransport->text()),
            plain("Entertainment/Food", p.txtFood->text()),
            plain("Lodging", p.txtLodging->text()),
            plain("Equipment", p.txtEquip->text()),
            plain("Services", p.txtService->text()),
            plus("Other Costs", p.txtOther->text()),
            Rule(33),
            equals("Total Costs", p.txtTotalCost->text()),
            QString(),
            plain("Gross Income", p.txtGross->text()),
            minus("Total Expenses", p.txtTotalExpenses->text()),
            Rule(34),
            equals("Net Income", p.txtNet->text()),
            QString()};
}

// Section 8, from page 4 as section 4 is. The warnings may run over several lines, so they follow
// a heading instead of sharing a line with a label; the heading carries the same single blank that
// Wide puts before its names.
QStringList CaseGangHistory(const Ui::Page4 &p)
{
    return QStringList{Wide("Alias", p.txtAlias->text()),
                       Wide("Gang Name", p.txtGang->text()),
                       Wide("Number Of Arrests", p.txtArrests->text()),
                       Wide("Level Of Danger", p.txtDanger->text()),
                       Wide("Violent/Passive", p.txtViolent->text()),
                       Wide("Number Of Contacts", p.txtContacts->text()),
                       Wide("Last Charged With", p.txtLastCharge->text()),
                       QStringLiteral(" Warnings:")} +
           BlockText(p.txtWarningNotes->toPlainText()) + QStringList{QString()};
}

} // namespace

// The result holds references, not copies of the texts: a section built later shows what the boxes
// hold then, and the pages must outlive the result.
ReportPages PagesOf(Qel &qel)
{
    return {qel.page1()->ui, qel.page2()->ui, qel.page3()->ui,
            qel.page4()->ui, qel.page5()->ui, qel.page6()->ui};
}

// With no lead, the name "Race" and width 17, 13 blanks follow the name, then ": " and the value.
// leftJustified() only pads here and does not cut a longer name.
QString LabelledLine(const QString &lead, const QString &name, int width, const QString &value)
{
    return lead + name.leftJustified(width, ' ') + QStringLiteral(": ") + value;
}

// Splitting keeps empty parts, so blank lines inside a text survive: "a\n\nb" gives "a", "" and
// "b", and a break at the end gives one more empty line.
QStringList BlockText(const QString &text)
{
    // The two-character break is tried first. With "\r" ahead of it, "a\r\nb" would split twice
    // and print a blank line between a and b. Being static, the pattern is built once.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    return text.split(lineBreak);
}

QString Rule(int count)
{
    return QString(count, '-');
}

// Plain decimal digits without padding, so 1 gives "1".
QString ReportPageNumber(int pageNumber)
{
    return QString::number(pageNumber);
}

QString MakerNotice()
{
    return QStringLiteral(" Copyright (C) Ostrel, all rights reserved.");
}

// Three lines of text, a rule and an empty line. The texts begin with a blank; the rule starts at
// the edge.
QStringList ReportHeader(int pageNumber)
{
    return {" Ostrel - Page " + ReportPageNumber(pageNumber),
            QStringLiteral(" Varrow V2.20 Professional"), MakerNotice(), Rule(63), QString()};
}

// Sections do not follow the order of the pages: page 1 fills sections 1 and 2, page 4 fills
// sections 4 and 8, and page 3 comes fifth. A new section needs a case here and a higher
// ReportSectionCount.
QStringList ReportSection(int section, const ReportPages &pages)
{
    switch (section) {
    case 1:
        return DefendantInformation(pages.page1);
    case 2:
        return MilitaryVehicleSpouse(pages.page1);
    case 3:
        return CoSignerInformation(pages.page2);
    case 4:
        return SuretyShowcause(pages.page4);
    case 5:
        return DefendantAppearance(pages.page3);
    case 6:
        return CaseNotes(pages.page5);
    case 7:
        return ExpensesAndIncome(pages.page6);
    case 8:
        return CaseGangHistory(pages.page4);
    }
    // A number outside 1 to 8 gives no lines at all, not even the closing empty one.
    return {};
}

QStringList SectionSeparator()
{
    return {Rule(63), QString()};
}
