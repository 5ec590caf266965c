/*
 * Makes up a case store with the number of cases asked for, or copies an existing one. Columns are
 * paired with generator functions that take the shared random source and the case number, and
 * Fills lays these out table by table. GenerateStore checks the count and the folder, then Fill
 * prepares one insert per table and runs the whole set once for each case inside a single
 * transaction. The generators draw from one seeded sequence, so the order in which they are called
 * is part of the result.
 */
#include "bench_store.h"

#include "case_schema.h"
#include "case_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <functional>
#include <vector>

namespace {

using Value = std::function<QVariant(QRandomGenerator &, int n)>;

// A field and the function that makes its value; called once per case, so the function must not
// rely on anything but its two arguments and what it captured.
struct Column {
    QString field;
    Value value;
};

// The position of a column in this list is also its placeholder's position in the insert, so names
// and values cannot drift apart.
struct TableFill {
    QString table;
    std::vector<Column> columns;
};

// The upper bound of bounded() is exclusive, so each index from 0 to size - 1 can come up; the
// list must not be empty.
QString Pick(QRandomGenerator &random, const QStringList &choices)
{
    return choices[random.bounded(int(choices.size()))];
}

// The list is captured by value because the returned function outlives the call. Repeating a
// choice gives it more weight: {"0", "0", "0", "1"} yields "1" about once in four.
Value OneOf(const QStringList &choices)
{
    return [choices](QRandomGenerator &random, int) { return Pick(random, choices); };
}

// A string of digits and dashes in the given pattern, '9' standing for a digit.
Value Digits(const QString &pattern)
{
    return [pattern](QRandomGenerator &random, int) {
        QString text = pattern;
        // Characters other than '9' stay as they are: "P99-999999" keeps its P and its dash, and
        // eight digits are drawn. A pattern therefore cannot hold a fixed 9.
        for (QChar &c : text)
            if (c == '9')
                c = QChar('0' + random.bounded(10));
        return text;
    };
}

// Days stop at 28 so that the date exists in every month, February included. Month and day are not
// padded: 3/7/1980. Both years can come up, hence the + 1 on the exclusive bound.
Value Date(int fromYear, int toYear)
{
    return [=](QRandomGenerator &random, int) {
        return QStringLiteral("%1/%2/%3")
            .arg(random.bounded(1, 13))
            .arg(random.bounded(1, 29))
            .arg(random.bounded(fromYear, toYear + 1));
    };
}

// Both ends can come up: Number(1995, 2020) draws below 2021. The value is handed over as text,
// not as an integer.
Value Number(int low, int high)
{
    return [=](QRandomGenerator &random, int) {
        return QString::number(random.bounded(low, high + 1));
    };
}

// Whole amounts with fixed cents, both ends included: a draw of 500 becomes "500.00".
Value Amount(int low, int high)
{
    return [=](QRandomGenerator &random, int) {
        return QStringLiteral("%1.00").arg(random.bounded(low, high + 1));
    };
}

// Only some cases have this field; the rest leave it empty.
Value Sometimes(int percent, Value value)
{
    // The draw runs from 0 to 99, so 70 lets 70 of the 100 outcomes through. Otherwise the inner
    // generator is not called at all and a null value is bound; the random sequence then moves on
    // by the one draw only.
    return [=](QRandomGenerator &random, int n) {
        return random.bounded(100) < percent ? value(random, n) : QVariant();
    };
}

// The choices below feed the seeded draws by index, so adding, removing or reordering entries
// changes the stores made for a given number of cases.
const QStringList LastNames = {"Smith",     "Johnson", "Williams", "Brown",     "Jones",
                               "Garcia",    "Miller",  "Davis",    "Rodriguez", "Martinez",
                               "Hernandez", "Lopez",   "Gonzalez", "Wilson",    "Anderson",
                               "Thomas",    "Taylor",  "Moore"};
const QStringList FirstNames = {"James",   "Mary",  "Robert", "Patricia",  "John",    "Jennifer",
                                "Michael", "Linda", "David",  "Elizabeth", "William", "Barbara",
                                "Richard", "Susan", "Joseph", "Jessica",   "Carlos",  "Maria"};
const QStringList Cities = {"Houston",     "Dallas",     "Austin",   "El Paso", "Tulsa",
                            "Little Rock", "Shreveport", "Amarillo", "Lubbock", "Waco"};
const QStringList States = {"TX", "OK", "AR", "LA", "NM"};
const QStringList Streets = {"Main St",  "Oak Ave",  "Elm St",        "Pine Rd",
                             "Cedar Ln", "Maple Dr", "Lakeview Blvd", "Church St"};
const QStringList Makes = {"Ford", "Chevrolet", "Toyota", "Honda", "Dodge", "Nissan"};
const QStringList Models = {"F-150", "Silverado", "Camry", "Civic", "Ram", "Altima", "Malibu"};
const QStringList Colors = {"Blue", "Red", "White", "Black", "Silver", "Green"};
const QStringList Charges = {"Possession",       "Theft", "DWI", "Assault", "Burglary", "Forgery",
                             "Failure to appear"};
const QStringList Sightings = {
    "Seen at his mother's house on weekends.",       "Works nights at the truck stop on I-35.",
    "Co-signer says he moved in with a girlfriend.", "Drives a loud pickup, no muffler.",
    "Called the office twice, left no number.",      "Neighbour reports him gone since Monday."};

// House numbers run from 100 to 9998, the upper bound being exclusive. The street list is a
// namespace constant, so the lambda needs no capture.
Value Address()
{
    return [](QRandomGenerator &random, int) {
        return QStringLiteral("%1 %2").arg(random.bounded(100, 9999)).arg(Pick(random, Streets));
    };
}

Value Note()
{
    return [](QRandomGenerator &random, int) {
        QStringList lines;
        // One to four lines, each drawn on its own, so the same sentence can appear twice in a
        // note.
        for (int i = random.bounded(1, 5); i > 0; --i)
            lines << Pick(random, Sightings);
        return lines.join("\r\n");
    };
}

// Built from the case number alone, without a random draw, so no two cases of a store share one:
// case 7 gets CR-000007. From 1000000 on, the number simply grows past six digits.
Value CaseNumber()
{
    return
        [](QRandomGenerator &, int n) { return QStringLiteral("CR-%1").arg(n, 6, 10, QChar('0')); };
}

// The layout of a made-up case. Status must stay the last table and "Finished?" its first column,
// because Fill counts the finished cases from exactly that place. Names are given as the store
// spells them, odd spellings included, since they go into the SQL as they are apart from quoting.
std::vector<TableFill> Fills()
{
    // Shared by three tables as a generator, not as a value: each use draws its own digits.
    const Value phone = Digits("(999) 999-9999");
    return {
        {"Defendant",
         {{"Last", OneOf(LastNames)},
          {"Middle", OneOf({"A", "B", "J", "L", "M", "R"})},
          {"First", OneOf(FirstNames)},
          {"DOB", Date(1950, 2004)},
          {"SS#", Digits("999-99-9999")},
          {"Address", Address()},
          {"City", OneOf(Cities)},
          {"State", OneOf(States)},
          {"ZipCode", Digits("99999")},
          {"Phone", phone},
          {"License#", Sometimes(70, Digits("99999999"))}}},
        {"Employer",
         {{"Name", Sometimes(60, OneOf({"Walmart", "City Diner", "Acme Roofing", "Sonic"}))},
          {"Phone", Sometimes(60, phone)},
          {"Job", Sometimes(60, OneOf({"Cook", "Roofer", "Clerk", "Driver", "Welder"}))}}},
        {"Military",
         {{"ID #", Sometimes(5, Digits("999999999"))},
          {"Rank", Sometimes(5, OneOf({"PFC", "SPC", "SGT"}))}}},
        {"Vehicle/Spouse",
         {{"Make", OneOf(Makes)},
          {"Model", OneOf(Models)},
          {"Year", Number(1995, 2020)},
          {"Color", OneOf(Colors)},
          {"Plate#", Digits("999-9999")},
          {"State", OneOf(States)},
          {"Name", Sometimes(40, OneOf(FirstNames))}}},
        {"Co-Signer",
         {{"Last", OneOf(LastNames)},
          {"First", OneOf(FirstNames)},
          {"Address", Address()},
          {"City", OneOf(Cities)},
          {"State", OneOf(States)},
          {"Phone", phone},
          {"OwnRent?", OneOf({"Own", "Rent"})}}},
        {"Co-Siger2",
         {{"Make", Sometimes(50, OneOf(Makes))},
          {"BankName", Sometimes(50, OneOf({"First National", "Chase", "Wells Fargo"}))}}},
        {"Appearance",
         {{"Gender", OneOf({"M", "F"})},
          {"Race", OneOf({"W", "B", "H", "A"})},
          {"Height", OneOf({"5'4\"", "5'8\"", "5'11\"", "6'1\""})},
          {"Eyes", OneOf({"BRO", "BLU", "GRN", "HAZ"})},
          {"Hair", OneOf({"BLK", "BRO", "BLN", "RED"})},
          {"Weight", OneOf({"140", "165", "190", "230"})},
          {"Tattoos", Sometimes(30, OneOf({"Left arm, eagle", "Neck, name", "Right hand"}))}}},
        {"Surety/Showcause",
         {{"Court", OneOf({"County Court at Law 2", "District Court 174", "Municipal Court"})},
          {"county", OneOf({"Harris", "Dallas", "Travis", "Tulsa"})},
          {"state", OneOf(States)},
          {"case#", CaseNumber()},
          {"power#", Digits("P99-999999")},
          {"charges", OneOf(Charges)},
          {"bondamount", Amount(500, 50000)},
          {"Premium", Amount(50, 5000)},
          {"Date/Time", Date(2020, 2024)}}},
        {"History",
         {{"NoArrests", OneOf({"0", "1", "2", "3", "5", "8"})},
          {"LevelOfDanger", OneOf({"Low", "Medium", "High"})},
          {"LastCharge", OneOf(Charges)}}},
        {"MoreNotes", {{"MoreNotes", Sometimes(20, Note())}}},
        {"Notes", {{"Notes", Note()}}},
        {"Money",
         {{"Net", OneOf(LastNames)},
          {"TravelCosts", Sometimes(50, Amount(10, 500))},
          {"Gross", Amount(100, 3000)}}},
        {"Status",
         {{"Finished?", OneOf({"0", "0", "0", "1"})},
          {"Arrested?", OneOf({"0", "1"})},
          {"CaseStatus", OneOf({"Open", "Skipped", "Located", "Closed"})}}},
    };
}

// Builds the insert with one placeholder per column, in list order: three columns end in VALUES
// (?, ?, ?). The names go through QuotedName because many hold characters such as #, ?, / or a
// blank, which bare SQL names cannot.
QString InsertSql(const TableFill &fill)
{
    QStringList names, marks;
    for (const Column &column : fill.columns) {
        names << QuotedName(column.field);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(QuotedName(fill.table), names.join(", "), marks.join(", "));
}

// The store is closed on return, so that everything written stands in the file itself.
QString Fill(const QString &folder, int cases)
{
    // Declared first so that it is destroyed last: the queries and the database handle below are
    // gone before the store closes.
    CaseStore store(folder);
    if (!store.open())
        return store.errorText();
    QSqlDatabase db = store.database();
    QSqlQuery pragma(db);
    // SQLite reads a negative cache size as KiB, so this allows 262144 KiB, or 256 MiB, of pages
    // in memory for this connection.
    pragma.exec("PRAGMA cache_size=-262144");

    const std::vector<TableFill> fills = Fills();
    std::vector<QSqlQuery> inserts;
    for (const TableFill &fill : fills) {
        // Each insert is prepared once and then reused for every case. A table or field the store
        // does not have is reported here, before a row is written.
        QSqlQuery insert(db);
        if (!insert.prepare(InsertSql(fill)))
            return insert.lastError().text();
        inserts.push_back(insert);
    }

    // The fixed seed is what makes equal case counts give equal stores; another seed changes all
    // the drawn values.
    QRandomGenerator random(221);
    int finished = 0;
    // One transaction spans all the inserts and the tally below, which spares a commit per row and
    // keeps the count and the cases together.
    if (!db.transaction())
        return db.lastError().text();
    // Every case gets one row in every table, even where all its values are null, so that the nth
    // row of each table belongs to case n.
    for (int n = 1; n <= cases; ++n) {
        for (std::size_t t = 0; t < fills.size(); ++t) {
            const std::vector<Column> &columns = fills[t].columns;
            for (std::size_t c = 0; c < columns.size(); ++c)
                inserts[t].bindValue(int(c), columns[c].value(random, n));
            if (!inserts[t].exec())
                return inserts[t].lastError().text();
        }
        // The last insert is the one for Status, and its value 0 is "Finished?", "0" or "1"; the
        // sum is the number of finished cases.
        finished += inserts.back().boundValue(0).toInt();
    }
    QSqlQuery tally(db);
    // There is no WHERE, so the count goes into the first field of whatever rows the records table
    // holds.
    tally.prepare(
        QStringLiteral("UPDATE %1 SET %2 = ?")
            .arg(QuotedName(RecordsTable().name), QuotedName(RecordsTable().fields.front().name)));
    tally.addBindValue(QString::number(finished));
    if (!tally.exec() || !db.commit())
        return db.lastError().text();
    return {};
}

} // namespace

// The checks run in order and the first that fails supplies the message; Fill is reached only when
// all of them pass. An empty error text stands for success, here as in Fill.
bool GenerateStore(const QString &folder, int cases)
{
    QElapsedTimer timer;
    timer.start();
    const QString path = QDir(folder).filePath(CaseStore::FileName);
    QString error;
    if (cases <= 0)
        error = QStringLiteral("CASES must be a positive number");
    else if (!QDir().mkpath(folder))
        error = QStringLiteral("cannot make the folder %1").arg(folder);
    else if (QFileInfo::exists(path))
        error = QStringLiteral("%1 already holds a %2").arg(folder, CaseStore::FileName);
    else
        error = Fill(folder, cases);
    if (!error.isEmpty()) {
        QTextStream(stderr) << QCoreApplication::applicationName() << ": " << error << '\n';
        return false;
    }
    // Fill has closed the store by now, so the size is read from the finished file. Sizes are in
    // decimal megabytes: 12340000 bytes print as 12.3 MB.
    QTextStream(stdout) << QStringLiteral("%1 cases in %2 (%3 MB) in %4 s\n")
                               .arg(cases)
                               .arg(path)
                               .arg(QFileInfo(path).size() / 1e6, 0, 'f', 1)
                               .arg(timer.elapsed() / 1000.0, 0, 'f', 1);
    return true;
}

// QFile::copy does not overwrite, so a TO folder that already holds a case file makes this return
// false and keeps its file.
bool CopyStore(const QString &from, const QString &to)
{
    const QString name = CaseStore::FileName;
    if (!QDir().mkpath(to) || !QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)))
        return false;
    // A store left open elsewhere keeps its newest cases in the write-ahead log.
    const QString wal = name + "-wal";
    // No log is a success, not a failure. The log keeps its name beside the copy, since SQLite
    // looks for it under the database's name with "-wal" added.
    return !QFileInfo::exists(QDir(from).filePath(wal)) ||
           QFile::copy(QDir(from).filePath(wal), QDir(to).filePath(wal));
}
