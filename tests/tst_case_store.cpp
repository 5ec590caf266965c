/*
 * Checks on real SQLite files that a CaseStore creates a missing store, completes an older one,
 * and refuses a file that is no store or is locked. Every test works in a TestFolder of its own,
 * so no file passes from one test to the next. Where the result on disk matters, the store mostly
 * lives in an inner block that ends before the file is read back by its path, as rows, as fields
 * or as raw bytes. The rows of the first data function spell out the expected schema, compared by
 * name, type and order.
 */
#include "bound_tables.h"
#include "case_store.h"
#include "test_folder.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Gives the fields as name:type in the order of the table, for example "Password:TEXT". A table
// that does not exist has no rows here and yields an empty list rather than an error.
QStringList StoredFields(const QString &storePath, const QString &table)
{
    QStringList fields;
    const QString name = QStringLiteral("fields");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(storePath);
        db.open();
        QSqlQuery query(db);
        query.prepare("SELECT name, type FROM pragma_table_info(?)");
        query.addBindValue(table);
        query.exec();
        while (query.next())
            fields << query.value(0).toString() + ':' + query.value(1).toString();
        db.close();
    }
    // Qt wants no QSqlDatabase or QSqlQuery of this connection alive any more, which is why both
    // live in the block above. Afterwards the name is free for the next call.
    QSqlDatabase::removeDatabase(name);
    return fields;
}

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Opening for writing truncates, so the file holds exactly these bytes once the QFile is
// destroyed. A failing QVERIFY leaves only this helper: the calling test runs on with the failure
// recorded.
void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestCaseStore : public QObject {
    Q_OBJECT
private slots:
    void missingStoreIsCreatedWithEveryTableAndField_data();
    void missingStoreIsCreatedWithEveryTableAndField();
    void newStoreHasOneEmptyTallyAndPasswordRow();
    void storeRunsInWalModeWithFullSync();
    void fileThatIsNoStoreIsLeftUntouched_data();
    void fileThatIsNoStoreIsLeftUntouched();
    void storeLockedByAnotherProgramIsRefused();
    void olderStoreGainsMissingTablesAndFieldsAndKeepsItsRows();
    void emptyFileBecomesAStore();
};

// The lists are compared whole, so a field that is added, dropped, renamed or moved in the store
// must change here in the same way.
void TestCaseStore::missingStoreIsCreatedWithEveryTableAndField_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("fields");
    // Brings plain names into the form that StoredFields returns: {"Name", "Job"} becomes
    // {"Name:TEXT", "Job:TEXT"}.
    auto texts = [](const QStringList &names) {
        QStringList typed;
        for (const QString &name : names)
            typed << name + ":TEXT";
        return typed;
    };
    QTest::newRow("Defendant") << "Defendant"
                               << texts({"Last", "Middle", "First", "DOB", "SS#", "Address", "City",
                                         "State", "ZipCode", "Phone", "License#", "Expires"});
    QTest::newRow("Employer") << "Employer" << texts({"Name", "Address", "Phone", "Job"});
    QTest::newRow("Military") << "Military"
                              << texts({"ID #", "Rank", "Building#", "Unit#", "ISG", "PCS", "Ets",
                                        "Phone"});
    QTest::newRow("Vehicle/Spouse")
        << "Vehicle/Spouse"
        << texts({"Make", "Model", "Year", "Color", "Plate#", "State", "ClearTitle?", "Name", "DOB",
                  "SS#", "Phone", "Address", "SpCity", "SpState", "SpZip"});
    QTest::newRow("Co-Signer") << "Co-Signer"
                               << texts({"Last", "MI", "First", "DOB", "SS#", "Address", "City",
                                         "State", "ZipCode", "Phone", "Job", "Employer",
                                         "EmAddress", "EmPhone", "OwnRent?", "HowLong?"});
    // The name is looked up as it stands. Spelled differently, it would match no table and the
    // test would compare with an empty list.
    QTest::newRow("Co-Siger2") << "Co-Siger2"
                               << texts({"Vehicles", "Color", "Make", "Model", "Plate#", "VeState",
                                         "ClearTitle?", "BankName", "Account#", "License#",
                                         "Expires"});
    QTest::newRow("Appearance") << "Appearance"
                                << texts({"Gender", "Race", "Height", "Eyes", "Hair", "Weight",
                                          "Beard", "Glasses", "Contacts", "Scars", "Tattoos",
                                          "PhotoPath"});
    QTest::newRow("Surety/Showcause")
        << "Surety/Showcause"
        << texts({"Court", "county", "state", "case#", "power#", "charges", "bondamount", "Premium",
                  "Summons", "Division", "Date/Time"});
    QTest::newRow("History") << "History"
                             << texts({"NoArrests", "LevelOfDanger", "ViolentPassive", "NoContacts",
                                       "LastCharge", "Alias", "Gang"});
    QTest::newRow("MoreNotes") << "MoreNotes" << texts({"MoreNotes"});
    QTest::newRow("Notes") << "Notes" << texts({"Notes"});
    QTest::newRow("Money") << "Money"
                           << texts({"Net", "TravelCosts", "Transportation", "Entertainment",
                                     "Lodging", "Equipment", "Services", "OtherCosts", "Gross",
                                     "Retainer"});
    // Two fields here are BOOLEAN, so the types are written out instead of going through texts().
    QTest::newRow("Status") << "Status"
                            << QStringList{"Finished?:BOOLEAN", "Arrested?:BOOLEAN",
                                           "CaseStatus:TEXT"};
    QTest::newRow("Records") << "Records" << texts({"TotalArrests"});
    QTest::newRow("Security") << "Security" << texts({"Password"});
}

void TestCaseStore::missingStoreIsCreatedWithEveryTableAndField()
{
    QFETCH(QString, table);
    QFETCH(QStringList, fields);
    TestFolder folder;
    {
        CaseStore store(folder.path());
        QVERIFY2(store.open(), qPrintable(store.errorText()));
    }
    QCOMPARE(StoredFields(folder.storePath(), table), fields);
}

// A list with one empty string means one row whose field is empty; a table without rows would not
// give that. The case table starts with no row at all.
void TestCaseStore::newStoreHasOneEmptyTallyAndPasswordRow()
{
    TestFolder folder;
    {
        CaseStore store(folder.path());
        QVERIFY(store.open());
    }
    QCOMPARE(StoredColumn(folder.storePath(), "Records", "TotalArrests"), QStringList{""});
    QCOMPARE(StoredColumn(folder.storePath(), "Security", "Password"), QStringList{""});
    QCOMPARE(StoredRowCount(folder.storePath(), "Defendant"), 0);
}

void TestCaseStore::storeRunsInWalModeWithFullSync()
{
    TestFolder folder;
    CaseStore store(folder.path());
    QVERIFY(store.open());
    // The synchronous setting belongs to a connection and is not kept in the file, so it has to be
    // asked through the store's own connection.
    QSqlQuery query(store.database());
    QVERIFY(query.exec("PRAGMA journal_mode") && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));
    QVERIFY(query.exec("PRAGMA synchronous") && query.next());
    // SQLite reports the setting as a number, and 2 is FULL.
    QCOMPARE(query.value(0).toInt(), 2);
}

void TestCaseStore::fileThatIsNoStoreIsLeftUntouched_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The noise differs from run to run. Its 4096 bytes also form the body of the damaged store
    // below.
    QByteArray noise(4096, '\0');
    for (char &byte : noise)
        byte = char(QRandomGenerator::global()->bounded(256));
    QTest::newRow("text") << QByteArray("Last,First\nLee,Ann\n");
    QTest::newRow("noise") << noise;
    // The length 16 is given because the SQLite header string ends in a zero byte, which a plain
    // conversion from the literal would drop. With the noise behind it the file has 4112 bytes:
    // the right start, then nothing usable.
    QTest::newRow("damaged store") << QByteArray("SQLite format 3\0", 16) + noise;
}

void TestCaseStore::fileThatIsNoStoreIsLeftUntouched()
{
    QFETCH(QByteArray, bytes);
    TestFolder folder;
    Write(folder.storePath(), bytes);
    CaseStore store(folder.path());
    QVERIFY(!store.open());
    QVERIFY(!store.isOpen());
    // The message has to name the file, so that a user can tell which one was refused.
    QVERIFY2(store.errorText().contains(folder.storePath()), qPrintable(store.errorText()));
    // Equal bytes show that the failed open neither repaired, emptied nor replaced the file.
    QCOMPARE(Contents(folder.storePath()), bytes);
}

// A proper store is created first, so the later refusal can be put down to the lock and not to the
// file's content.
void TestCaseStore::storeLockedByAnotherProgramIsRefused()
{
    TestFolder folder;
    {
        CaseStore store(folder.path());
        QVERIFY(store.open());
    }
    const QByteArray before = Contents(folder.storePath());
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other program");
        other.setDatabaseName(folder.storePath());
        QVERIFY(other.open());
        QSqlQuery lock(other);
        // In WAL mode this takes the write lock while readers may go on, so the refusal shows that
        // open() asks for more than reading.
        QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
        CaseStore store(folder.path());
        QVERIFY(!store.open());
        QVERIFY2(store.errorText().contains("locked"), qPrintable(store.errorText()));
        // Nothing was written in the transaction. Ending it and closing the connection leaves the
        // file to be compared with the bytes taken before.
        lock.exec("ROLLBACK");
        other.close();
    }
    QSqlDatabase::removeDatabase("other program");
    QCOMPARE(Contents(folder.storePath()), before);
}

// The older store has 2 of the 15 Vehicle/Spouse fields, 1 of the 10 Money fields, a complete
// Security table without a row, and no other table. Opening it must fill all these gaps.
void TestCaseStore::olderStoreGainsMissingTablesAndFieldsAndKeepsItsRows()
{
    TestFolder folder;
    ExecOnFile(folder.storePath(), {R"(CREATE TABLE "Vehicle/Spouse" ("Make" TEXT, "Model" TEXT))",
                                    R"(INSERT INTO "Vehicle/Spouse" VALUES ('Ford', 'Escort'))",
                                    R"(CREATE TABLE "Money" ("Net" TEXT))",
                                    R"(INSERT INTO "Money" VALUES ('Acme Bonds'))",
                                    R"(CREATE TABLE "Security" ("Password" TEXT))"});
    {
        CaseStore store(folder.path());
        QVERIFY2(store.open(), qPrintable(store.errorText()));
    }
    const QStringList vehicle = StoredFields(folder.storePath(), "Vehicle/Spouse");
    // The old field stays in front. The added ones are looked for by name only, so this test
    // leaves their order open.
    QCOMPARE(vehicle.first(), QStringLiteral("Make:TEXT"));
    QVERIFY(vehicle.contains("SpCity:TEXT") && vehicle.contains("SpZip:TEXT"));
    QVERIFY(StoredFields(folder.storePath(), "Money").contains("Retainer:TEXT"));
    QVERIFY(StoredFields(folder.storePath(), "Co-Siger2").contains("License#:TEXT"));
    QCOMPARE(StoredColumn(folder.storePath(), "Vehicle/Spouse", "Model"), QStringList{"Escort"});
    QCOMPARE(StoredColumn(folder.storePath(), "Money", "Net"), QStringList{"Acme Bonds"});
    // An existing table keeps its rows as they are: a Security table without a row stays so.
    QCOMPARE(StoredRowCount(folder.storePath(), "Security"), 0);
    // Records was missing and is created by open(), so it gets its starting row, unlike the
    // Security table that was already there.
    QCOMPARE(StoredRowCount(folder.storePath(), "Records"), 1);
}

// SQLite takes a file of zero bytes for an empty database, so it is filled like a missing one and
// not refused like the text or noise files above.
void TestCaseStore::emptyFileBecomesAStore()
{
    TestFolder folder;
    Write(folder.storePath(), QByteArray());
    CaseStore store(folder.path());
    QVERIFY2(store.open(), qPrintable(store.errorText()));
    QCOMPARE(StoredRowCount(folder.storePath(), "Records"), 1);
}

QTEST_MAIN(TestCaseStore)
#include "tst_case_store.moc"
