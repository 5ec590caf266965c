/*
 * Drives the bookmarks window inside a running Program and compares its lists, the page behind it,
 * the messages and the list file with what each test expects. A test writes its cases and the list
 * file, connects the bookmarks, and only then starts the program and opens the window, which reads
 * the file. List1 holds the names shown and List2 the search keys, row for row. Command1 assigns,
 * Command2 deletes, Command3 goes to the case and Command4 closes the window, which writes the
 * file. Answers to questions are queued before the click that asks them.
 */
#include "bookmarks.h"
#include "bound_tables.h"
#include "command_state.h"
#include "menus.h"
#include "message_box.h"
#include "page1.h"
#include "page2.h"
#include "page3.h"
#include "program.h"
#include "qel.h"
#include "record_commands.h"
#include "toolbar.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Answers = QList<int>;

struct Person {
    QString first;
    QString middle;
    QString last;
};

// One case a person, in order.
void StorePeople(const TestFolder &folder, const QList<Person> &people)
{
    // Last names and the other two parts go separate ways: StoreCases makes the rows from the last
    // names, and the UPDATE statements then fill in First and Middle.
    QStringList lastNames;
    QStringList names;
    for (qsizetype place = 0; place < people.size(); ++place) {
        lastNames << people[place].last;
        // Rowids count from 1 and places from 0, so the person at place 0 goes to rowid 1. The
        // parts stand between single quotes just as they are, so no name given here may hold an
        // apostrophe.
        names << QStringLiteral(R"(UPDATE "Defendant" SET "First" = '%1', "Middle" = '%2' )"
                                R"(WHERE rowid = %3)")
                     .arg(people[place].first, people[place].middle)
                     .arg(place + 1);
    }
    StoreCases(folder, lastNames, names);
}

// WriteOnly truncates, so the content replaces the whole file, and {} leaves a file that exists
// but is empty. The file is opened without the Text flag, so the line ends in the content are
// stored byte for byte. A failed QVERIFY leaves only this helper; the calling test runs on, marked
// as failed.
void WriteListFile(const TestFolder &folder, const QByteArray &content)
{
    QFile file(folder.file("qel_221.bmk"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Returns the raw bytes. A file that can't be opened gives "(missing)", so that a comparison tells
// it from an empty file.
QByteArray ListFile(const TestFolder &folder)
{
    QFile file(folder.file("qel_221.bmk"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The bookmarks window the user sees; null while none is open.
Bookmarks *OpenWindow(Qel &qel)
{
    // isHidden asks about the widget itself and not its parents, so a window counts as open here
    // even while the main window is not on screen.
    for (Bookmarks *window : qel.mdiArea()->findChildren<Bookmarks *>())
        if (!window->isHidden())
            return window;
    return nullptr;
}

// Goes through the Tools menu action as a user would, so ConnectBookmarks must have run before.
// The result is null when the action opened nothing.
Bookmarks *ShowBookmarks(Qel &qel)
{
    qel.menus().mnuBookmarks->trigger();
    return OpenWindow(qel);
}

QStringList Items(const QListWidget *list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

// The bookmarks window stands above every other child window.
bool InFront(Qel &qel, Bookmarks *window)
{
    // StackingOrder lists the windows from the bottom up, so the last one is on top. Hidden
    // windows stay in that list and must go first, or a closed window could pass for the front
    // one.
    QList<QMdiSubWindow *> windows = qel.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    windows.removeIf([](QMdiSubWindow *sub) { return sub->isHidden(); });
    return !windows.isEmpty() && windows.last() == window->subWindow();
}

// Bea has no middle initial and no entry in TwoBookmarks. The three last names differ and none is
// empty, so a search for an empty key finds nobody among them.
const QList<Person> ThreePeople{{"Ann", "Q", "Ames"}, {"Bea", "", "Bell"}, {"Cid", "R", "Cole"}};
// The file holds two lines for a bookmark, the name shown and then its key, each ended by CR LF.
// Four lines make the two pairs here.
const QByteArray TwoBookmarks("Ann Q Ames\r\nAmes\r\nCid R Cole\r\nCole\r\n");

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table of
// rows for the slot named before the suffix. Each test builds its own Program, so no cases, list
// file or queued answers pass from one to the next.
class TestBookmarks : public QObject {
    Q_OBJECT
private slots:
    void everyEntryPointOpensOneWindow_data();
    void everyEntryPointOpensOneWindow();
    void assignBookmark_data();
    void assignBookmark();
    void blankRecordIsRefused();
    void deleteBookmark_data();
    void deleteBookmark();
    void goToBookmark_data();
    void goToBookmark();
    void anEmptyKeyFindsTheFirstCaseWithoutALastName();
    void goToWithNoCaseLeft_data();
    void goToWithNoCaseLeft();
    void goToWithoutMatch_data();
    void goToWithoutMatch();
    void emptyListDisablesDeleteAndGoTo();
    void escapeDoesNothing();
    void listIsWrittenWhenTheWindowCloses_data();
    void listIsWrittenWhenTheWindowCloses();
    void olderLatin1BookmarkFindsItsCase();
    void pastedLineBreakIsSavedAsBlank();
};

void TestBookmarks::everyEntryPointOpensOneWindow_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Tools menu") << "menu";
    QTest::newRow("page popup") << "popup";
    QTest::newRow("toolbar button 18") << "button";
}

void TestBookmarks::everyEntryPointOpensOneWindow()
{
    QFETCH(QString, command);
    Program program;
    StorePeople(program.folder, ThreePeople);
    WriteListFile(program.folder, TwoBookmarks);
    ConnectBookmarks(program.qel);
    QVERIFY(program.start());
    Qel &qel = program.qel;
    // Any word other than "menu" and "popup" falls through to the toolbar button, so a new row in
    // the data table needs its own branch here.
    QAction *open = command == "menu"    ? qel.menus().mnuBookmarks
                    : command == "popup" ? qel.menus().mnuBook1
                                         : qel.Toolbar1->button(Toolbar::BookmarksButton);

    open->trigger();
    Bookmarks *window = OpenWindow(qel);
    QVERIFY(window);
    QCOMPARE(window->subWindow()->windowTitle(), "Bookmarks");
    QCOMPARE(window->subWindow()->pos(), QPoint(300, 6));
    QCOMPARE(window->subWindow()->size(), QSize(318, 333));
    QCOMPARE(Items(window->ui.List1), QStringList({"Ann Q Ames", "Cid R Cole"}));
    QVERIFY(window->ui.Command2->isEnabled());
    QVERIFY(window->ui.Command3->isEnabled());

    // Showing it again brings the same window forward and reads nothing.
    window->ui.Command1->click();
    // Emptying the file between the two showings makes a second read visible. Had the window read
    // again, List1 would lose its entries; instead it keeps the two from the file and the one just
    // assigned.
    WriteListFile(program.folder, {});
    open->trigger();
    QCOMPARE(qel.mdiArea()->findChildren<Bookmarks *>().size(), 1);
    QCOMPARE(OpenWindow(qel), window);
    // The first case is current after the start, so the assignment adds Ann a second time. Equal
    // bookmarks are kept, and a new one goes to the end.
    QCOMPARE(Items(window->ui.List1), QStringList({"Ann Q Ames", "Cid R Cole", "Ann Q Ames"}));
    QVERIFY(program.messages.prompts().isEmpty());
}

// The name shown is the first, middle and last part with one blank between neighbours, whether or
// not a part is empty. Bea without an initial thus gets two blanks, "Bea  Bell", and the key is
// the last name alone.
void TestBookmarks::assignBookmark_data()
{
    QTest::addColumn<Person>("person");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("reopened");
    QTest::newRow("whole name") << Person{"Ann", "Q", "Ames"} << "Ann Q Ames"
                                << "Ames" << QStringList{"Ann Q Ames"};
    QTest::newRow("no middle initial") << Person{"Bea", "", "Bell"} << "Bea  Bell"
                                       << "Bell" << QStringList{"Bea  Bell"};
    // The name is written with its two leading blanks, "  Cole", and loses them when the file is
    // read again.
    QTest::newRow("last name only") << Person{"", "", "Cole"} << "  Cole"
                                    << "Cole" << QStringList{"Cole"};
    // Without a key the pair is not read back.
    QTest::newRow("first name only") << Person{"Dee", "", ""} << "Dee  "
                                     << "" << QStringList{};
}

void TestBookmarks::assignBookmark()
{
    QFETCH(Person, person);
    QFETCH(QString, shown);
    QFETCH(QString, key);
    QFETCH(QStringList, reopened);
    Program program;
    StorePeople(program.folder, {person});
    WriteListFile(program.folder, {});
    ConnectBookmarks(program.qel);
    QVERIFY(program.start());
    Bookmarks *window = ShowBookmarks(program.qel);
    QVERIFY(window);
    // Both buttons start out enabled even over an empty list. The window's timer turns them off a
    // moment later, so QTRY_VERIFY has to keep the event loop running until that has happened.
    QVERIFY(window->ui.Command2->isEnabled());
    QVERIFY(window->ui.Command3->isEnabled());
    QTRY_VERIFY(!window->ui.Command3->isEnabled());
    QVERIFY(!window->ui.Command2->isEnabled());

    window->ui.Command1->click();
    QCOMPARE(Items(window->ui.List1), QStringList{shown});
    QCOMPARE(Items(window->ui.List2), QStringList{key});
    // Checked straight after the click with no event loop in between, so the assignment itself has
    // to enable the buttons and may not leave it to the next tick of the timer.
    QVERIFY(window->ui.Command2->isEnabled());
    QVERIFY(window->ui.Command3->isEnabled());
    QVERIFY(program.messages.prompts().isEmpty());

    window->ui.Command4->click();
    QCOMPARE(ListFile(program.folder), (shown + "\r\n" + key + "\r\n").toLocal8Bit());
    // The window is fetched anew because the earlier one has been closed. This list comes from the
    // file just written, which is why it can differ from what was shown before closing.
    QCOMPARE(Items(ShowBookmarks(program.qel)->ui.List1), reopened);
}

// A case with all three name parts empty gets a message and no bookmark, and both lists keep their
// rows. One filled part is enough to be accepted, as the rows "last name only" and "first name
// only" of assignBookmark show.
void TestBookmarks::blankRecordIsRefused()
{
    Program program;
    StorePeople(program.folder, {{"", "", ""}});
    WriteListFile(program.folder, TwoBookmarks);
    ConnectBookmarks(program.qel);
    QVERIFY(program.start());
    Bookmarks *window = ShowBookmarks(program.qel);

    window->ui.Command1->click();
    QCOMPARE(program.messages.prompts(), QStringList{"Can't assign bookmark to blank record"});
    QCOMPARE(program.messages.messages().front().style, MsgBoxStyle::OkOnly);
    QCOMPARE(program.messages.messages().front().title, ApplicationTitle);
    QCOMPARE(Items(window->ui.List1), QStringList({"Ann Q Ames", "Cid R Cole"}));
    QCOMPARE(Items(window->ui.List2), QStringList({"Ames", "Cole"}));
}

void TestBookmarks::deleteBookmark_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("keysLeft");
    QTest::newRow("second, Yes") << 1 << MsgBoxAnswer::Yes << "Delete Bookmark Cid R Cole"
                                 << QStringList{"Ann Q Ames"} << QStringList{"Ames"};
    QTest::newRow("first, Yes") << 0 << MsgBoxAnswer::Yes << "Delete Bookmark Ann Q Ames"
                                << QStringList{"Cid R Cole"} << QStringList{"Cole"};
    QTest::newRow("first, No") << 0 << MsgBoxAnswer::No << "Delete Bookmark Ann Q Ames"
                               << QStringList{"Ann Q Ames", "Cid R Cole"}
                               << QStringList{"Ames", "Cole"};
    // Row -1 means that nothing is selected. The question is still asked, with nothing after its
    // last blank, and even a Yes removes no bookmark.
    QTest::newRow("none selected, Yes")
        << -1 << MsgBoxAnswer::Yes << "Delete Bookmark " << QStringList{"Ann Q Ames", "Cid R Cole"}
        << QStringList{"Ames", "Cole"};
    QTest::newRow("none selected, No")
        << -1 << MsgBoxAnswer::No << "Delete Bookmark " << QStringList{"Ann Q Ames", "Cid R Cole"}
        << QStringList{"Ames", "Cole"};
}

void TestBookmarks::deleteBookmark()
{
    QFETCH(int, selected);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QStringList, left);
    QFETCH(QStringList, keysLeft);
    Program program;
    StorePeople(program.folder, ThreePeople);
    WriteListFile(program.folder, TwoBookmarks);
    ConnectBookmarks(program.qel);
    QVERIFY(program.start());
    Bookmarks *window = ShowBookmarks(program.qel);
    window->ui.List1->setCurrentRow(selected);

    program.messages.queueAnswer(answer);
    window->ui.Command2->click();
    QCOMPARE(program.messages.prompts(), QStringList{question});
    QCOMPARE(program.messages.messages().front().style, MsgBoxStyle::YesNo);
    QCOMPARE(program.messages.messages().front().title, ApplicationTitle);
    // Both lists are compared because a row number is all that ties a name to its key. If only one
    // list lost its row, the names after it would lead to the wrong cases.
    QCOMPARE(Items(window->ui.List1), left);
    QCOMPARE(Items(window->ui.List2), keysLeft);
    // A QListWidget moves on to a neighbouring row when its current item is removed. The window
    // has to clear that selection, or a second click on Command2 would offer a bookmark the user
    // never chose.
    if (answer == MsgBoxAnswer::Yes)
        QVERIFY(window->ui.List1->selectedItems().isEmpty());
}

// startCase and startPage are numbers of steps from the first case and the first page. Each row
// starts somewhere that makes a wrong search or a missing page change show.
void TestBookmarks::goToBookmark_data()
{
    QTest::addColumn<QList<Person>>("people");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("startCase");
    QTest::addColumn<int>("startPage");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // Letter case does not count: "bELL" and the stored "Bell" both become BELL.
    QTest::newRow("key in other letter case")
        << ThreePeople << QByteArray("Bea  Bell\r\nbELL\r\n") << 0 << 0 << "Bea"
        << "Bell";
    // The search begins at the first case and not at the current one. Starting on Cid at place 2,
    // the key "bell" first meets Bea Bell at place 1, so the jump ends on Bea although the
    // bookmark shows Cid's name.
    QTest::newRow("the first of two equal names, from the second")
        << QList<Person>{{"Ann", "", "Ames"}, {"Bea", "", "Bell"}, {"Cid", "", "bell"}}
        << QByteArray("Cid  bell\r\nbell\r\n") << 2 << 0 << "Bea"
        << "Bell";
    QTest::newRow("another page in front")
        << ThreePeople << QByteArray("Cid R Cole\r\nCole\r\n") << 1 << 3 << "Cid"
        << "Cole";
    // Starting on the last case shows that a target behind the current case is reached too.
    QTest::newRow("the first case")
        << ThreePeople << QByteArray("Ann Q Ames\r\nAmes\r\n") << 2 << 5 << "Ann"
        << "Ames";
}

void TestBookmarks::goToBookmark()
{
    QFETCH(QList<Person>, people);
    QFETCH(QByteArray, list);
    QFETCH(int, startCase);
    QFETCH(int, startPage);
    QFETCH(QString, first);
    QFETCH(QString, last);
    Program program;
    StorePeople(program.folder, people);
    WriteListFile(program.folder, list);
    ConnectBookmarks(program.qel);
    QVERIFY(program.start());
    Qel &qel = program.qel;
    for (int step = 0; step < startCase; ++step)
        qel.records().NextCase();
    for (int step = 0; step < startPage; ++step)
        qel.state().NextPage();
    Bookmarks *window = ShowBookmarks(qel);
    window->ui.List1->setCurrentRow(0);

    window->ui.Command3->click();
    QCOMPARE(qel.page1()->ui.txtFirst->text(), first);
    QCOMPARE(qel.page1()->ui.txtLast->text(), last);
    // The page number in the state and the page really in front are checked separately, so a jump
    // that changes only one of them fails.
    QCOMPARE(qel.state().CurrentPage, Page1::Index);
    QCOMPARE(FrontPage(qel), Page1::Index);
    // The window may come forward only through a later event. QTRY_VERIFY handles events while it
    // waits, where a plain QVERIFY could look too early.
    QTRY_VERIFY(InFront(qel, window));
    QVERIFY(program.messages.prompts().isEmpty());
    QCOMPARE(Items(window->ui.List1).size(), 1);
}

// A key holds nothing but the last name, so cases without one can't be told apart. The bookmark is
// made on Eve, the third case, but its empty key is first met at Dee, the second.
void TestBookmarks::anEmptyKeyFindsTheFirstCaseWithoutALastName()
{
    Program program;
    StorePeople(program.folder, {{"Ann", "Q", "Ames"}, {"Dee", "", ""}, {"Eve", "", ""}});
    WriteListFile(program.folder, {});
    ConnectBookmarks(program.qel);
    QVERIFY(program.start());
    Qel &qel = program.qel;
    qel.records().NextCase();
    qel.records().NextCase();
    Bookmarks *window = ShowBookmarks(qel);
    window->ui.Command1->click();
    QCOMPARE(Items(window->ui.List2), QStringList{""});

    window->ui.List1->setCurrentRow(0);
    window->ui.Command3->click();
    QCOMPARE(qel.page1()->ui.txtFirst->text(), "Dee");
    QVERIFY(program.messages.prompts().isEmpty());
}

// The window stays open when the last case is deleted; its first position is still compared.
void TestBookmarks::goToWithNoCaseLeft_data()
{
    // With emptyKey the bookmark's key is empty and equals the empty last name left on the page,
    // so the jump succeeds without a question. Otherwise the key is "Ames", which nothing matches
    // any more.
    QTest::addColumn<bool>("emptyKey");
    QTest::addColumn<QStringList>("questions");
    QTest::newRow("empty key matches") << true << QStringList{};
    QTest::newRow("a name is not found")
        << false << QStringList{"Record not found. Delete inactive bookmark?"};
}

void TestBookmarks::goToWithNoCaseLeft()
{
    QFETCH(bool, emptyKey);
    QFETCH(QStringList, questions);
    Program program;
    StorePeople(program.folder, {{"Ann", "Q", "Ames"}});
    WriteListFile(program.folder, {});
    ConnectBookmarks(program.qel);
    QVERIFY(program.start());
    Qel &qel = program.qel;
    // The box is cleared but the case is not saved. The bookmark takes its key from what the page
    // shows, so that is enough to make the key empty.
    if (emptyKey)
        qel.page1()->ui.txtLast->clear();
    Bookmarks *window = ShowBookmarks(qel);
    window->ui.Command1->click();
    // This Yes answers the question that DeleteCase asks. The recorded messages are cleared
    // further down, so that question does not count among those compared at the end.
    program.messages.queueAnswer(MsgBoxAnswer::Yes);
    qel.records().DeleteCase();
    QCOMPARE(qel.cursor().count(), 0);
    QCOMPARE(OpenWindow(qel), window);
    // Two steps lead to the third page. From the first page, a jump there could not be told from
    // staying put.
    qel.state().NextPage();
    qel.state().NextPage();
    program.messages.clear();

    window->ui.List1->setCurrentRow(0);
    // Queued for both rows, but only the row with a name is asked something. With the empty key
    // the answer stays unused.
    program.messages.queueAnswer(MsgBoxAnswer::No);
    window->ui.Command3->click();
    QCOMPARE(program.messages.prompts(), questions);
    QCOMPARE(qel.state().CurrentPage, emptyKey ? Page1::Index : Page3::Index);
    QCOMPARE(FrontPage(qel), emptyKey ? Page1::Index : Page3::Index);
}

// The first question offers to delete the bookmark, and a Yes to it leads to the ordinary delete
// question, so it takes two answers of Yes to remove one. No case has the last name Ezra.
void TestBookmarks::goToWithoutMatch_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("selected");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("left");
    const QByteArray gone("Eve  Ezra\r\nEzra\r\n");
    const QString notFound("Record not found. Delete inactive bookmark?");
    QTest::newRow("No keeps the bookmark") << gone << 0 << Answers{MsgBoxAnswer::No}
                                           << QStringList{notFound} << QStringList{"Eve  Ezra"};
    QTest::newRow("Yes, Yes removes it")
        << gone << 0 << Answers{MsgBoxAnswer::Yes, MsgBoxAnswer::Yes}
        << QStringList{notFound, "Delete Bookmark Eve  Ezra"} << QStringList{};
    QTest::newRow("Yes, No keeps it")
        << gone << 0 << Answers{MsgBoxAnswer::Yes, MsgBoxAnswer::No}
        << QStringList{notFound, "Delete Bookmark Eve  Ezra"} << QStringList{"Eve  Ezra"};
    // The key "Ames " keeps its trailing blank from the file through the comparison, so it does
    // not equal "Ames".
    QTest::newRow("blanks are not trimmed")
        << QByteArray("Ann Q Ames\r\nAmes \r\n") << 0 << Answers{MsgBoxAnswer::No}
        << QStringList{notFound} << QStringList{"Ann Q Ames"};
    // The whole last name has to match: "Am" begins "Ames" but does not find it.
    QTest::newRow("no prefix match")
        << QByteArray("Ann Q Am\r\nAm\r\n") << 0 << Answers{MsgBoxAnswer::No}
        << QStringList{notFound} << QStringList{"Ann Q Am"};
    // With no row selected the search uses an empty key, which none of the three people matches.
    // The delete question then names nothing, and Yes leaves the list as it was.
    QTest::newRow("none selected: an empty key")
        << gone << -1 << Answers{MsgBoxAnswer::Yes, MsgBoxAnswer::Yes}
        << QStringList{notFound, "Delete Bookmark "} << QStringList{"Eve  Ezra"};
}

void TestBookmarks::goToWithoutMatch()
{
    QFETCH(QByteArray, list);
    QFETCH(int, selected);
    QFETCH(Answers, answers);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, left);
    Program program;
    StorePeople(program.folder, ThreePeople);
    WriteListFile(program.folder, list);
    ConnectBookmarks(program.qel);
    QVERIFY(program.start());
    Qel &qel = program.qel;
    // Starting on the second case and the second page makes two things visible: the search gives
    // up the current case, and the page does not change.
    qel.records().NextCase();
    qel.state().NextPage();
    Bookmarks *window = ShowBookmarks(qel);
    window->ui.List1->setCurrentRow(selected);

    // Answers are used in the order they were queued: the first for the question about the missing
    // record, the second for the delete question.
    for (int answer : answers)
        program.messages.queueAnswer(answer);
    window->ui.Command3->click();
    QCOMPARE(program.messages.prompts(), questions);
    // Only the first message is checked here. It carries a question style and the title "Error",
    // unlike the plain delete question that deleteBookmark checks.
    QCOMPARE(program.messages.messages().front().style, MsgBoxStyle::YesNo | MsgBoxStyle::Question);
    QCOMPARE(program.messages.messages().front().title, "Error");
    QCOMPARE(Items(window->ui.List1), left);
    // No case is current; the page in front stays.
    QVERIFY(qel.cursor().atEnd());
    QCOMPARE(qel.page1()->ui.txtLast->text(), "");
    QCOMPARE(qel.state().CurrentPage, Page2::Index);
    QCOMPARE(FrontPage(qel), Page2::Index);

    // From the position past the last case, NextCase goes on at the first one, so a failed search
    // leaves the records usable.
    qel.records().NextCase();
    QCOMPARE(qel.page1()->ui.txtLast->text(), "Ames");
}

void TestBookmarks::emptyListDisablesDeleteAndGoTo()
{
    Program program;
    StorePeople(program.folder, ThreePeople);
    WriteListFile(program.folder, "Ann Q Ames\r\nAmes\r\n");
    ConnectBookmarks(program.qel);
    QVERIFY(program.start());
    Bookmarks *window = ShowBookmarks(program.qel);
    // Spying on the window's own timer lets the test wait for real ticks. Without waiting, the
    // checks that the buttons are still enabled would pass before the timer had looked at the
    // list.
    QSignalSpy ticks(&window->Timer1, &QTimer::timeout);
    QVERIFY(ticks.wait());
    QVERIFY(ticks.wait());
    QVERIFY(window->ui.Command2->isEnabled());
    QVERIFY(window->ui.Command3->isEnabled());

    window->ui.List1->setCurrentRow(0);
    program.messages.queueAnswer(MsgBoxAnswer::Yes);
    window->ui.Command2->click();
    // The delete empties the list, but the buttons may follow only at the next tick, so this
    // waits. Command1 has to stay enabled, as it is the way to fill the list again.
    QTRY_VERIFY(!window->ui.Command2->isEnabled());
    QVERIFY(!window->ui.Command3->isEnabled());
    QVERIFY(window->ui.Command1->isEnabled());

    window->ui.Command1->click();
    QVERIFY(ticks.wait());
    QVERIFY(ticks.wait());
    QVERIFY(window->ui.Command2->isEnabled());
    QVERIFY(window->ui.Command3->isEnabled());

    // Choosing a bookmark changes nothing about them.
    window->ui.List1->setCurrentRow(-1);
    // Nothing is selected now, yet a tick leaves the button on: what counts is whether the list
    // has entries, not whether one is chosen.
    QVERIFY(ticks.wait());
    QVERIFY(window->ui.Command2->isEnabled());
}

void TestBookmarks::escapeDoesNothing()
{
    Program program;
    StorePeople(program.folder, ThreePeople);
    WriteListFile(program.folder, TwoBookmarks);
    ConnectBookmarks(program.qel);
    QVERIFY(program.start());
    Bookmarks *window = ShowBookmarks(program.qel);

    // A key that the focused widget does not use goes on to its parents, so Escape is tried from a
    // button and from the list.
    QTest::keyClick(window->ui.Command1, Qt::Key_Escape);
    QTest::keyClick(window->ui.List1, Qt::Key_Escape);
    // This is the check that would catch a closed window. The file alone could not, because
    // closing would write the same two bookmarks back.
    QCOMPARE(OpenWindow(program.qel), window);
    QCOMPARE(ListFile(program.folder), TwoBookmarks);
}

void TestBookmarks::listIsWrittenWhenTheWindowCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << "button";
    QTest::newRow("title bar") << "title bar";
    QTest::newRow("main window closing") << "main window";
}

void TestBookmarks::listIsWrittenWhenTheWindowCloses()
{
    QFETCH(QString, how);
    Program program;
    StorePeople(program.folder, ThreePeople);
    // A pair without its key and a last, unpaired line are not read, so not written back.
    WriteListFile(program.folder,
                  "  Ann Q Ames\r\nAmes\r\nNo Key\r\n\r\nCid R Cole\r\nCole\r\nTail");
    ConnectBookmarks(program.qel);
    QVERIFY(program.start());
    Qel &qel = program.qel;
    Bookmarks *window = ShowBookmarks(qel);
    QCOMPARE(program.messages.prompts(), QStringList{"File Not Found, qel_221.bmk... Create?"});
    qel.records().NextCase();
    window->ui.Command1->click();
    // An assignment changes only the lists. The file keeps its old bytes until the window closes.
    QCOMPARE(ListFile(program.folder),
             "  Ann Q Ames\r\nAmes\r\nNo Key\r\n\r\nCid R Cole\r\nCole\r\nTail");

    if (how == "button")
        window->ui.Command4->click();
    else if (how == "title bar")
        window->subWindow()->close();
    else
        QVERIFY(qel.close());
    QVERIFY(!OpenWindow(qel));
    // Three pairs are left: Ann without the leading blanks of her name, Cid, and Bea, who was
    // assigned last. "No Key" went because the line after it is empty, and "Tail" because no line
    // follows it.
    QCOMPARE(ListFile(program.folder),
             "Ann Q Ames\r\nAmes\r\nCid R Cole\r\nCole\r\nBea  Bell\r\nBell\r\n");
    // The main window is closed in this row, so there is nothing left to open the bookmarks from.
    if (how == "main window")
        return;

    window = ShowBookmarks(qel);
    QCOMPARE(Items(window->ui.List1), QStringList({"Ann Q Ames", "Cid R Cole", "Bea  Bell"}));
    QCOMPARE(Items(window->ui.List2), QStringList({"Ames", "Cole", "Bell"}));
    QCOMPARE(window->subWindow()->pos(), QPoint(300, 6));
}

// A file from an older program holds the name in 8-bit Latin-1.
void TestBookmarks::olderLatin1BookmarkFindsItsCase()
{
    Program program;
    StorePeople(program.folder, {{"Ann", "Q", "Ames"}, {"Hans", "", "M\u00fcller"}});
    // The byte FC alone is no valid UTF-8, so the name can only be read as 8-bit text. The escape
    // ends there because "l" is no hexadecimal digit; a letter from a to f after it would be taken
    // into the number.
    const QByteArray list("Hans  M\xfcller\r\nM\xfcller\r\n");
    WriteListFile(program.folder, list);
    ConnectBookmarks(program.qel);
    QVERIFY(program.start());
    Qel &qel = program.qel;
    Bookmarks *window = ShowBookmarks(qel);
    QCOMPARE(Items(window->ui.List1), QStringList{"Hans  M\u00fcller"});

    window->ui.List1->setCurrentRow(0);
    window->ui.Command3->click();
    QCOMPARE(qel.page1()->ui.txtFirst->text(), "Hans");
    QVERIFY(program.messages.prompts().isEmpty());

    window->ui.Command4->click();
    // A bookmark that was only read goes back with the same bytes, FC included, so the file keeps
    // its 8-bit form.
    QCOMPARE(ListFile(program.folder), list);
}

void TestBookmarks::pastedLineBreakIsSavedAsBlank()
{
    Program program;
    StorePeople(program.folder, {{"Ann", "", "Ames"}});
    WriteListFile(program.folder, {});
    ConnectBookmarks(program.qel);
    QVERIFY(program.start());
    Qel &qel = program.qel;
    // The clipboard belongs to the whole application, so this text is still there after the test.
    QApplication::clipboard()->setText("Lee\nJr");
    qel.page1()->ui.txtLast->selectAll();
    qel.page1()->ui.txtLast->paste();
    QCOMPARE(qel.page1()->ui.txtLast->text(), "Lee\nJr");
    Bookmarks *window = ShowBookmarks(qel);

    window->ui.Command1->click();
    window->ui.Command4->click();

    // The file is read line by line, two lines to a bookmark. A line break inside the name would
    // add a line and shift the pairs after it, so it becomes a blank in the name and in the key.
    QCOMPARE(ListFile(program.folder), "Ann  Lee Jr\r\nLee Jr\r\n");
    QCOMPARE(Items(ShowBookmarks(qel)->ui.List1), QStringList{"Ann  Lee Jr"});
    QVERIFY(program.messages.prompts().isEmpty());
}

// The macro supplies main with an application object. The .moc include below it is needed because
// a class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestBookmarks)
#include "tst_bookmarks.moc"
