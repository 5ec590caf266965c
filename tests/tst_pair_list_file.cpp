/*
 * Checks how the add-in list and the bookmark list, files in which two successive lines make one
 * entry, are read and saved. A test puts raw bytes into its own TestFolder, calls ReadPairList or
 * WritePairList through one PairListFile, and compares the returned entries, the bytes on disk and
 * the messages shown. MessageLog collects those messages and supplies the answer to a question, so
 * it is created before the call that may ask. Entries and bytes are compared separately, because
 * reading drops some pairs and leading blanks while the file keeps them.
 */
#include "message_box.h"
#include "message_log.h"
#include "pair_list_rows.h"
#include "test_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <optional>

namespace {

const QString AddInQuestion = QStringLiteral("File Not Found, qel_221.Add... Create?");

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives no value and an empty file gives an empty array, which lets
// load() tell "not created" from "created with nothing in it".
std::optional<QByteArray> ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Entries flattened as "first=second" for readable failures.
QStringList Flat(const QList<ValuePair> &entries)
{
    QStringList flat;
    for (const ValuePair &entry : entries)
        flat << entry.first + QLatin1Char('=') + entry.second;
    return flat;
}

} // namespace

class TestPairListFile : public QObject {
    Q_OBJECT

private slots:
    void load_data();
    void load();
    void saveWritesPairsWithLineEnds();
    void savedValuesReadBack();
    void listThatCannotBeSavedIsReported();
    void bookmarkFileAsksItsOwnQuestion();
    void lineBreaksAreWrittenAsBlanks();
    void unchangedListLeavesTheFileByteForByte_data();
    void unchangedListLeavesTheFileByteForByte();
    void linesThatAreNotUtf8AreWrittenAsRead();
    void fileThatCannotBeCreatedIsReportedOnce();
};

// Each row gives the state on disk, the answer to the question and the expected outcome. The
// question is expected for a missing file and for an odd number of lines, not for an empty file,
// empty pairs or LF line ends.
void TestPairListFile::load_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QByteArray>("contentAfter");

    const int yes = MsgBoxAnswer::Yes;
    const int no = MsgBoxAnswer::No;
    // One pair of empty lines. The row "two empty lines" reads these bytes as an empty list
    // without a question, so a file created by Yes does not ask again.
    const QByteArray created("\r\n\r\n");
    QTest::newRow("missing, yes creates two empty lines")
        << false << QByteArray() << yes << QStringList() << true << created;
    QTest::newRow("missing, no writes nothing")
        << false << QByteArray() << no << QStringList() << true << QByteArray("<none>");
    QTest::newRow("empty file") << true << QByteArray() << yes << QStringList() << false
                                << QByteArray();
    QTest::newRow("two empty lines") << true << created << yes << QStringList() << false << created;
    QTest::newRow("two pairs in file order")
        << true << QByteArray("Calc\r\n/bin/calc\r\nEdit\r\n/bin/ed -s\r\n") << yes
        << QStringList{"Calc=/bin/calc", "Edit=/bin/ed -s"} << false
        << QByteArray("Calc\r\n/bin/calc\r\nEdit\r\n/bin/ed -s\r\n");
    QTest::newRow("last value without line end")
        << true << QByteArray("Calc\r\n/bin/calc") << yes << QStringList{"Calc=/bin/calc"} << false
        << QByteArray("Calc\r\n/bin/calc");
    // A and B form a pair and C has no second line. Yes writes the two empty lines over the file,
    // so A=B is in the returned list but no longer on disk.
    QTest::newRow("odd lines keep the pair before, yes replaces the file")
        << true << QByteArray("A\r\nB\r\nC\r\n") << yes << QStringList{"A=B"} << true << created;
    QTest::newRow("odd lines, no leaves the file")
        << true << QByteArray("A\r\nB\r\nC\r\n") << no << QStringList{"A=B"} << true
        << QByteArray("A\r\nB\r\nC\r\n");
    QTest::newRow("last two lines empty")
        << true << QByteArray("A\r\nB\r\n\r\n\r\n") << no << QStringList{"A=B"} << false
        << QByteArray("A\r\nB\r\n\r\n\r\n");
    QTest::newRow("pair with empty second value dropped")
        << true << QByteArray("A\r\nB\r\nGone\r\n\r\nC\r\nD\r\n") << no << QStringList{"A=B", "C=D"}
        << false << QByteArray("A\r\nB\r\nGone\r\n\r\nC\r\nD\r\n");
    // The first two lines are one blank each and make a pair whose second value counts as empty.
    // The next pair loses its leading blanks, but the blank after the comma stays.
    QTest::newRow("blank second value dropped, blanks before a value skipped")
        << true << QByteArray(" \r\n \r\n  Smith, J\r\n  Smith\r\n") << no
        << QStringList{"Smith, J=Smith"} << false
        << QByteArray(" \r\n \r\n  Smith, J\r\n  Smith\r\n");
    QTest::newRow("lines ending in LF alone")
        << true << QByteArray("A\nB\n") << no << QStringList{"A=B"} << false
        << QByteArray("A\nB\n");
}

void TestPairListFile::load()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(int, answer);
    QFETCH(QStringList, entries);
    QFETCH(bool, asked);
    QFETCH(QByteArray, contentAfter);

    TestFolder folder;
    MessageLog messages(answer);
    PairListFile file = AddInListFile(folder.path());
    QCOMPARE(file.path(), folder.file(QStringLiteral("qel_221.add")));
    if (exists)
        WriteBytes(file.path(), content);

    QCOMPARE(Flat(ReadPairList(file)), entries);

    QCOMPARE(messages.messages().size(), asked ? 1u : 0u);
    if (asked) {
        QCOMPARE(messages.messages().front().prompt, AddInQuestion);
        QCOMPARE(messages.messages().front().style, MsgBoxStyle::YesNo);
        QCOMPARE(messages.messages().front().title, QStringLiteral("Error"));
    }
    QCOMPARE(ReadBytes(file.path()).value_or("<none>"), contentAfter);
}

void TestPairListFile::saveWritesPairsWithLineEnds()
{
    TestFolder folder;
    PairListFile file = AddInListFile(folder.path());
    WriteBytes(file.path(), "old\r\nstuff\r\nleft\r\n");

    QVERIFY(WritePairList(file, {{"Calc", "/bin/calc"}, {"Calc", "/bin/calc -x"}}));
    QCOMPARE(ReadBytes(file.path()).value(),
             QByteArray("Calc\r\n/bin/calc\r\nCalc\r\n/bin/calc -x\r\n"));

    // An empty list leaves a file of zero bytes, not the two empty lines that ReadPairList writes
    // when it creates one.
    QVERIFY(WritePairList(file, {}));
    QCOMPARE(ReadBytes(file.path()).value(), QByteArray());
}

void TestPairListFile::listThatCannotBeSavedIsReported()
{
    TestFolder folder;
    MessageLog messages;
    PairListFile file = BookmarkListFile(folder.file("gone"));
    QVERIFY(!WritePairList(file, {{"Ann  Lee", "Lee"}}));
    QCOMPARE(messages.prompts(), QStringList{"The list could not be saved to " +
                                             folder.file("gone/qel_221.bmk") + "."});
    QCOMPARE(messages.messages().front().style, 16);
}

void TestPairListFile::savedValuesReadBack()
{
    TestFolder folder;
    MessageLog messages;
    PairListFile file = AddInListFile(folder.path());
    // Values that quoting rules or number conversion would change: commas, quotes, leading zeros,
    // 1.50 and trailing blanks.
    const QList<ValuePair> entries{{"Doe, John", "Doe"},
                                   {"\"Quoted\" name", "say \"hi\", twice"},
                                   {"007", "1.50"},
                                   {"trailing  ", "blank "},
                                   {"  leading", "x"}};

    QVERIFY(WritePairList(file, entries));

    QList<ValuePair> expected = entries;
    // Leading blanks are the one loss in the round trip: "  leading" comes back as "leading",
    // while "trailing  " keeps its two blanks.
    expected.last().first = QStringLiteral("leading");
    QCOMPARE(Flat(ReadPairList(file)), Flat(expected));
    QVERIFY(messages.messages().empty());
}

void TestPairListFile::bookmarkFileAsksItsOwnQuestion()
{
    TestFolder folder;
    MessageLog messages(MsgBoxAnswer::No);
    PairListFile file = BookmarkListFile(folder.path());
    QCOMPARE(file.path(), folder.file(QStringLiteral("qel_221.bmk")));

    QVERIFY(ReadPairList(file).isEmpty());

    QCOMPARE(messages.prompts(), QStringList{"File Not Found, qel_221.bmk... Create?"});
}

void TestPairListFile::lineBreaksAreWrittenAsBlanks()
{
    TestFolder folder;
    MessageLog messages;
    PairListFile file = AddInListFile(folder.path());

    // A line break inside a value would split it over two lines and shift the pairs after it. Each
    // break character becomes one blank, so "\n" gives one and "\r\n" gives two, as in "Two
    // Breaks".
    QVERIFY(WritePairList(file, {{"Multi\nLine", "/bin/true"}, {"Two\r\nBreaks", "run\rnow"}}));

    QCOMPARE(ReadBytes(file.path()).value(),
             QByteArray("Multi Line\r\n/bin/true\r\nTwo  Breaks\r\nrun now\r\n"));
    QCOMPARE(Flat(ReadPairList(file)),
             (QStringList{"Multi Line=/bin/true", "Two  Breaks=run now"}));
    QVERIFY(messages.messages().empty());
}

void TestPairListFile::unchangedListLeavesTheFileByteForByte_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("plain") << QByteArray("Calc\r\n/bin/calc\r\nEdit\r\n/bin/ed -s\r\n");
    QTest::newRow("UTF-8") << QByteArray("J\xc3\xbcrgen M\xc3\xbcller\r\nM\xc3\xbcller\r\n");
    // The literal is split because a \x escape takes in as many hex digits as follow: without the
    // gap, the A after it would be read as part of \xbf.
    QTest::newRow("UTF-8 with a byte order mark")
        << QByteArray("\xef\xbb\xbf" "Ann Q Ames\r\nAmes\r\n");
    QTest::newRow("Latin-1") << QByteArray("Hans  M\xfcller\r\nM\xfcller\r\n");
    QTest::newRow("Latin-1 and UTF-8 lines")
        << QByteArray("Hans  M\xfcller\r\nM\xfcller\r\nZo\xc3\xab  Roy\r\nRoy\r\n");
    QTest::newRow("commas, quotes, zeros, trailing blanks")
        << QByteArray("\"Doe\", John\r\n007 \r\n");
}

void TestPairListFile::unchangedListLeavesTheFileByteForByte()
{
    QFETCH(QByteArray, content);
    TestFolder folder;
    MessageLog messages;
    PairListFile file = BookmarkListFile(folder.path());
    WriteBytes(file.path(), content);

    const QList<ValuePair> entries = ReadPairList(file);
    // The entries go back through the PairListFile they were read with, and the result must equal
    // the input down to its encoding, byte order mark and trailing blanks.
    QVERIFY(WritePairList(file, entries));

    QCOMPARE(ReadBytes(file.path()).value(), content);
    QVERIFY(messages.messages().empty());
}

void TestPairListFile::linesThatAreNotUtf8AreWrittenAsRead()
{
    TestFolder folder;
    MessageLog messages;
    PairListFile file = BookmarkListFile(folder.path());
    // The byte \xfc is not valid UTF-8 here, so the line is read as Latin-1, where it is U+00FC.
    WriteBytes(file.path(), "Hans  M\xfcller\r\nM\xfcller\r\n");

    QList<ValuePair> entries = ReadPairList(file);
    QCOMPARE(Flat(entries), QStringList{QStringLiteral("Hans  M\u00fcller=M\u00fcller")});
    // The new entry is written as UTF-8 (U+00EB becomes \xc3\xab) while the old lines keep the
    // single byte \xfc, so one file can hold both encodings.
    entries.append({QStringLiteral("Zo\u00eb  Roy"), QStringLiteral("Roy")});
    QVERIFY(WritePairList(file, entries));

    QCOMPARE(ReadBytes(file.path()).value(),
             QByteArray("Hans  M\xfcller\r\nM\xfcller\r\nZo\xc3\xab  Roy\r\nRoy\r\n"));
    QVERIFY(messages.messages().empty());
}

// A folder in the file's place: it is there, and no file can be written over it.
void TestPairListFile::fileThatCannotBeCreatedIsReportedOnce()
{
    TestFolder folder;
    MessageLog messages(MsgBoxAnswer::Yes);
    PairListFile file = AddInListFile(folder.path());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("qel_221.add")));

    const QList<ValuePair> entries = ReadPairList(file);
    QVERIFY(entries.isEmpty());
    // The failed creation was already reported during the read and the list is still empty, so
    // this save returns false without a further message.
    QVERIFY(!WritePairList(file, entries));

    const QString cannot = QStringLiteral("The list file %1 cannot be written.")
                               .arg(QDir::toNativeSeparators(file.path()));
    QCOMPARE(messages.prompts(), (QStringList{AddInQuestion, cannot}));
    QCOMPARE(messages.messages().back().style, MsgBoxStyle::Critical);
    QVERIFY(QFileInfo(file.path()).isDir());

    // What the user adds afterwards would be lost: that is said as the window closes.
    messages.clear();
    QVERIFY(!WritePairList(file, {{"Shell", "/bin/sh"}}));
    QCOMPARE(messages.prompts(), QStringList{"The list could not be saved to " +
                                             QDir::toNativeSeparators(file.path()) + "."});
}

QTEST_MAIN(TestPairListFile)
#include "tst_pair_list_file.moc"
