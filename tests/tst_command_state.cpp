/*
 * Checks which menu items, toolbar buttons and pages are on or visible as cases come and go and
 * pages are turned. Two things set them: the commands themselves, at once, and a poller that runs
 * on a timer and corrects the state at its next tick. The tests therefore look right after an
 * action, call NextTick(), and look again where the two may differ. Cases have to be stored in the
 * folder before start(), since their presence decides whether the program begins in the empty
 * state.
 */
#include "bound_tables.h"
#include "command_state.h"
#include "menus.h"
#include "page1.h"
#include "page2.h"
#include "page3.h"
#include "page4.h"
#include "page5.h"
#include "page6.h"
#include "program.h"
#include "qel.h"
#include "record_commands.h"
#include "toolbar.h"

#include <QAction>
#include <QImage>
#include <QtTest>

class TestCommandState : public QObject {
    Q_OBJECT
private slots:
    void startUpWithCasesLeavesTheRecordCommandsOn();
    void startUpWithoutCasesEntersTheEmptyState();
    void nextPageInTheEmptyStateShowsPage2UntilTheNextTick();
    void pageTurning_data();
    void pageTurning();
    void whileACaseExistsThePollerSwitchesSearchPrintAndInvoiceBackOn();
    void printPhotographFollowsAPhotoPathAndIsNeverSwitchedOffByThePoller();
    void aPendingCaseInAnEmptyStoreKeepsThePagesButNotSearchAndPrint();
    void previousPageRightAfterNewStaysOnPage1();
};

void TestCommandState::startUpWithCasesLeavesTheRecordCommandsOn()
{
    Program program;
    StoreCases(program.folder, {"Ames"});
    QVERIFY(program.start());
    Qel &qel = program.qel;
    QVERIFY(!qel.state().NoRecords);
    QCOMPARE(FrontPage(qel), Page1::Index);
    QVERIFY(NextTick(qel));
    for (QAction *item : qel.state().RecordMenuItems())
        QVERIFY2(Enabled(item), qPrintable(item->text()));
    // Toolbar buttons are numbered from 1. On page 1 with a stored case they are all on but the
    // one for the previous page.
    for (int number = 1; number <= Toolbar::ButtonCount; ++number)
        QCOMPARE(Enabled(qel.Toolbar1->button(number)), number != Toolbar::PreviousPageButton);
    QVERIFY(PageVisible(qel, Page1::Index));
}

// In the empty state record commands are off and no page shows, yet the menu item for the next
// page stays on while its toolbar button is off.
void TestCommandState::startUpWithoutCasesEntersTheEmptyState()
{
    Program program;
    QVERIFY(program.start());
    Qel &qel = program.qel;
    QVERIFY(qel.state().NoRecords);
    for (QAction *item : qel.state().RecordMenuItems())
        QVERIFY2(!Enabled(item), qPrintable(item->text()));
    for (int number : CommandState::RecordButtons)
        QVERIFY2(!Enabled(qel.Toolbar1->button(number)), qPrintable(QString::number(number)));
    // The pages need not be hidden yet when start() returns, so the check is repeated while events
    // are handled. The tick after it must not bring them back.
    QTRY_VERIFY(AllPagesHidden(qel));
    QVERIFY(NextTick(qel));
    QVERIFY(AllPagesHidden(qel));
    QVERIFY(!Enabled(qel.Toolbar1->button(Toolbar::NextPageButton)));
    QVERIFY(Enabled(qel.menus().mnuNextP));
    QVERIFY(!Enabled(qel.menus().mnuLastP));
    // Only the deletion of the last case switches the photograph off.
    QVERIFY(qel.page3()->ui.cmdPrint->isEnabled());
}

// Turning the page still works without cases, but only for a moment: page 2 appears, and the next
// tick hides it again.
void TestCommandState::nextPageInTheEmptyStateShowsPage2UntilTheNextTick()
{
    Program program;
    QVERIFY(program.start());
    Qel &qel = program.qel;
    QTRY_VERIFY(AllPagesHidden(qel));
    qel.state().NextPage();
    QCOMPARE(qel.state().CurrentPage, Page2::Index);
    QVERIFY(PageVisible(qel, Page2::Index));
    QVERIFY(Enabled(qel.menus().mnuLastP));
    QVERIFY(Enabled(qel.Toolbar1->button(Toolbar::PreviousPageButton)));
    QVERIFY(NextTick(qel));
    QVERIFY(AllPagesHidden(qel));
    // The tick hides the page but leaves this menu item as the page turn set it, while the
    // toolbar's next button goes off.
    QVERIFY(Enabled(qel.menus().mnuLastP));
    QVERIFY(!Enabled(qel.Toolbar1->button(Toolbar::NextPageButton)));
}

void TestCommandState::pageTurning_data()
{
    // N turns to the next page, P to the previous one; the commands follow at once and the
    // poller agrees at its next tick.
    QTest::addColumn<QString>("turns");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("nextOn");
    QTest::addColumn<bool>("previousOn");
    // The rows walk from page 1 to page 6 and back, so both ends are met: no previous page on the
    // first, no next page on the last. "NNNNNPP", for example, goes to page 6 and then back to
    // page 4.
    QTest::newRow("page 1 at start") << "" << Page1::Index << true << false;
    QTest::newRow("page 2") << "N" << Page2::Index << true << true;
    QTest::newRow("page 3") << "NN" << Page3::Index << true << true;
    QTest::newRow("page 4") << "NNN" << Page4::Index << true << true;
    QTest::newRow("page 5") << "NNNN" << Page5::Index << true << true;
    QTest::newRow("page 6") << "NNNNN" << Page6::Index << false << true;
    QTest::newRow("back to page 5") << "NNNNNP" << Page5::Index << true << true;
    QTest::newRow("back to page 4") << "NNNNNPP" << Page4::Index << true << true;
    QTest::newRow("back to page 3") << "NNNNNPPP" << Page3::Index << true << true;
    QTest::newRow("back to page 2") << "NNNNNPPPP" << Page2::Index << true << true;
    QTest::newRow("back to page 1") << "NNNNNPPPPP" << Page1::Index << true << false;
    QTest::newRow("forth and back") << "NPN" << Page2::Index << true << true;
}

void TestCommandState::pageTurning()
{
    QFETCH(QString, turns);
    QFETCH(int, page);
    QFETCH(bool, nextOn);
    QFETCH(bool, previousOn);
    Program program;
    StoreCases(program.folder, {"Ames"});
    QVERIFY(program.start());
    Qel &qel = program.qel;
    QVERIFY(NextTick(qel));

    // Keeps the highest page reached, which can lie beyond the final one: "NNNNNP" ends on page 5
    // but has opened page 6.
    int furthest = 0;
    for (QChar turn : turns) {
        if (turn == 'N')
            qel.state().NextPage();
        else
            qel.state().PreviousPage();
        furthest = qMax(furthest, qel.state().CurrentPage);
    }
    // The first pass sees what the commands set by themselves, the second what the poller makes of
    // it. Both must meet the same expectations, or buttons would flicker at a tick.
    for (bool afterTick : {false, true}) {
        if (afterTick)
            QVERIFY(NextTick(qel));
        QCOMPARE(qel.state().CurrentPage, page);
        QCOMPARE(FrontPage(qel), page);
        QCOMPARE(Enabled(qel.menus().mnuNextP), nextOn);
        QCOMPARE(Enabled(qel.Toolbar1->button(Toolbar::NextPageButton)), nextOn);
        QCOMPARE(Enabled(qel.menus().mnuLastP), previousOn);
        QCOMPARE(Enabled(qel.Toolbar1->button(Toolbar::PreviousPageButton)), previousOn);
    }
    // A page turned away from stays open behind the one in front.
    for (int index = 0; index <= furthest; ++index)
        QVERIFY2(PageVisible(qel, index), qPrintable(QString::number(index)));
    // Turning pages must not move to another case or clear its fields.
    QCOMPARE(qel.page1()->ui.txtLast->text(), QStringLiteral("Ames"));
}

// Seven controls are switched off by hand. The poller must bring back five of them, search and
// print in menu and toolbar and the invoice button, and leave Save and the text file command
// alone.
void TestCommandState::whileACaseExistsThePollerSwitchesSearchPrintAndInvoiceBackOn()
{
    Program program;
    StoreCases(program.folder, {"Ames"});
    QVERIFY(program.start());
    Qel &qel = program.qel;
    QelMenus &menus = qel.menus();
    QAction *printButton = qel.Toolbar1->button(Toolbar::PrintButton);
    QAction *searchButton = qel.Toolbar1->button(Toolbar::SearchButton);
    QPushButton *invoice = qel.page6()->ui.Command1;
    qel.page6()->ui.txtGross->setText("5");
    for (QAction *command : {menus.mnuSearchDB, menus.mnuPrint, printButton, searchButton,
                             menus.mnuSave, menus.mnuPTF})
        command->setEnabled(false);
    invoice->setEnabled(false);

    // Read right after the poller, before the invoice's own 20 ms rule can speak again.
    bool invoiceAfterTick = false;
    // The connection ends with this object at the end of the test, so the lambda cannot run after
    // the local variables it refers to are gone.
    QObject context;
    // Slots run in the order in which they were connected, so this one follows those already on
    // the timer.
    connect(&qel.Timer2, &QTimer::timeout, &context,
            [&] { invoiceAfterTick = invoice->isEnabled(); });
    QVERIFY(NextTick(qel));
    QVERIFY(invoiceAfterTick);
    QVERIFY(Enabled(menus.mnuSearchDB));
    QVERIFY(Enabled(menus.mnuPrint));
    QVERIFY(Enabled(printButton));
    QVERIFY(Enabled(searchButton));
    // These two stay off, which shows that the poller does not simply switch on every command.
    QVERIFY(!Enabled(menus.mnuSave));
    QVERIFY(!Enabled(menus.mnuPTF));
}

void TestCommandState::printPhotographFollowsAPhotoPathAndIsNeverSwitchedOffByThePoller()
{
    Program program;
    const QString photo = program.folder.file("ames.bmp");
    // A real picture is written, so the stored path leads to a file that can be loaded.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QVERIFY(picture.save(photo, "BMP"));
    // The update reaches only the row with the lowest rowid, so the first case has a photo and the
    // second has none.
    StoreCases(program.folder, {"Ames", "Bell"},
               {QStringLiteral(R"(UPDATE "Appearance" SET "PhotoPath" = '%1' WHERE rowid = )"
                               R"((SELECT min(rowid) FROM "Appearance"))")
                    .arg(photo)});
    QVERIFY(program.start());
    Qel &qel = program.qel;
    QPushButton *printPhoto = qel.page3()->ui.cmdPrint;
    QCOMPARE(qel.page3()->ui.lblPhoto->text(), photo);

    // Switched off by hand while a path is shown: the poller turns it on again.
    printPhoto->setEnabled(false);
    QVERIFY(NextTick(qel));
    QVERIFY(printPhoto->isEnabled());

    // The second case has no path, yet the button stays on, because a missing path is no reason
    // for the poller to switch it off.
    qel.records().NextCase();
    QVERIFY(qel.page3()->ui.lblPhoto->text().isEmpty());
    QVERIFY(NextTick(qel));
    QVERIFY(printPhoto->isEnabled());

    // Switched off by hand without a path, it stays off. Together the three steps show that the
    // poller acts only when there is a path, and then only to switch on.
    printPhoto->setEnabled(false);
    QVERIFY(NextTick(qel));
    QVERIFY(!printPhoto->isEnabled());
    QVERIFY(program.messages.messages().empty());
}

void TestCommandState::aPendingCaseInAnEmptyStoreKeepsThePagesButNotSearchAndPrint()
{
    Program program;
    QVERIFY(program.start());
    Qel &qel = program.qel;
    QTRY_VERIFY(AllPagesHidden(qel));
    qel.records().NewCase();
    // The new case ends the empty state at once, although the store still has no row for it.
    QVERIFY(!qel.state().NoRecords);
    // Both are switched off by hand so that the checks after the tick can tell whether the poller
    // turned them on.
    qel.menus().mnuSearchDB->setEnabled(false);
    qel.menus().mnuPrint->setEnabled(false);
    QVERIFY(NextTick(qel));
    QVERIFY(PageVisible(qel, Page1::Index));
    // The pending case is not a case of the store yet.
    QVERIFY(!Enabled(qel.menus().mnuSearchDB));
    QVERIFY(!Enabled(qel.menus().mnuPrint));
    QCOMPARE(StoredRowCount(program.folder.storePath(), "Defendant"), 0);
}

void TestCommandState::previousPageRightAfterNewStaysOnPage1()
{
    Program program;
    StoreCases(program.folder, {"Ames"});
    QVERIFY(program.start());
    Qel &qel = program.qel;
    qel.state().NextPage();
    // New goes back to page 1 from page 2, where the toolbar button for the previous page was
    // switched on.
    qel.records().NewCase();
    // Until the poller's next tick the button is still on after New.
    QAction *previousPage = qel.Toolbar1->button(Toolbar::PreviousPageButton);
    // A disabled action ignores trigger(), so without this check the step below could pass without
    // testing anything.
    QVERIFY(Enabled(previousPage));
    previousPage->trigger();
    QCOMPARE(qel.state().CurrentPage, Page1::Index);
    QCOMPARE(FrontPage(qel), Page1::Index);
    // Shows that the ignored step left no trace: had the page number dropped below the first page,
    // one step forward would not reach page 2.
    qel.state().NextPage();
    QCOMPARE(qel.state().CurrentPage, Page2::Index);
    QCOMPARE(FrontPage(qel), Page2::Index);
}

// The class with Q_OBJECT is declared in a source file, so its generated moc code is included
// after it.
QTEST_MAIN(TestCommandState)
#include "tst_command_state.moc"
