/*
 * Holds the layout of the case file as data, which CaseStore::open() turns into CREATE TABLE and
 * ALTER TABLE statements. The lists are built on first use and kept for the run; the getters hand
 * out references to them, while StoreTables() returns a fresh copy. The strings are the very names
 * looked up in the file, so a changed spelling makes open() add an empty table or column beside
 * the old one.
 */
#include "case_schema.h"

namespace {

std::vector<FieldDef> texts(std::initializer_list<const char *> names)
{
    std::vector<FieldDef> fields;
    for (const char *name : names)
        fields.push_back({QString::fromLatin1(name), FieldKind::Text});
    return fields;
}

} // namespace

// The order must match the CaseTable enum, whose values index this list: CoSigner2Table is 5 and
// finds "Co-Siger2", the sixth entry.
const std::vector<TableDef> &CaseTables()
{
    static const std::vector<TableDef> tables = {
        {"Defendant", texts({"Last", "Middle", "First", "DOB", "SS#", "Address", "City", "State",
                             "ZipCode", "Phone", "License#", "Expires"})},
        {"Employer", texts({"Name", "Address", "Phone", "Job"})},
        {"Military", texts({"ID #", "Rank", "Building#", "Unit#", "ISG", "PCS", "Ets", "Phone"})},
        {"Vehicle/Spouse",
         texts({"Make", "Model", "Year", "Color", "Plate#", "State", "ClearTitle?", "Name", "DOB",
                "SS#", "Phone", "Address", "SpCity", "SpState", "SpZip"})},
        {"Co-Signer",
         texts({"Last", "MI", "First", "DOB", "SS#", "Address", "City", "State", "ZipCode", "Phone",
                "Job", "Employer", "EmAddress", "EmPhone", "OwnRent?", "HowLong?"})},
        {"Co-Siger2", texts({"Vehicles", "Color", "Make", "Model", "Plate#", "VeState",
                             "ClearTitle?", "BankName", "Account#", "License#", "Expires"})},
        {"Appearance", texts({"Gender", "Race", "Height", "Eyes", "Hair", "Weight", "Beard",
                              "Glasses", "Contacts", "Scars", "Tattoos", "PhotoPath"})},
        {"Surety/Showcause", texts({"Court", "county", "state", "case#", "power#", "charges",
                                    "bondamount", "Premium", "Summons", "Division", "Date/Time"})},
        {"History", texts({"NoArrests", "LevelOfDanger", "ViolentPassive", "NoContacts",
                           "LastCharge", "Alias", "Gang"})},
        {"MoreNotes", {{"MoreNotes", FieldKind::Memo}}},
        {"Notes", {{"Notes", FieldKind::Memo}}},
        {"Money", texts({"Net", "TravelCosts", "Transportation", "Entertainment", "Lodging",
                         "Equipment", "Services", "OtherCosts", "Gross", "Retainer"})},
        {"Status",
         {{"Finished?", FieldKind::YesNo},
          {"Arrested?", FieldKind::YesNo},
          {"CaseStatus", FieldKind::Text}}},
    };
    return tables;
}

QString CaseTableName(CaseTable table)
{
    // The index is not range-checked, so the argument must be below CaseTableCount.
    return CaseTables()[table].name;
}

const TableDef &RecordsTable()
{
    static const TableDef table{"Records", texts({"TotalArrests"})};
    return table;
}

const TableDef &SecurityTable()
{
    static const TableDef table{"Security", texts({"Password"})};
    return table;
}

std::vector<TableDef> StoreTables()
{
    // A copy, so that the two additions leave the shared list at its thirteen entries.
    std::vector<TableDef> tables = CaseTables();
    tables.push_back(RecordsTable());
    tables.push_back(SecurityTable());
    return tables;
}

QString QuotedName(const QString &name)
{
    QString quoted = name;
    // A quote inside the name is doubled, as SQL asks: a"b becomes "a""b".
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}
