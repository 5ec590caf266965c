/*
 * Starts the program on temporary folders and checks the path from Load() over the delayed
 * start-up to closing: the lock on the folder, the opening of the store, the first case shown and
 * the saving at the end. Some tests let the event loop reach the delayed step, visible as Timer2
 * becoming active, while others call StartUp() directly to avoid the wait. What was saved is read
 * from the store file and not from the pages. The last tests cover the main window's frame, status
 * line and toolbar.
 */
#include "bound_tables.h"
#include "case_page.h"
#include "command_state.h"
#include "page1.h"
#include "page4.h"
#include "page6.h"
#include "plain_user.h"
#include "program.h"
#include "qel.h"
#include "record_commands.h"
#include "status_bar.h"
#include "test_folder.h"
#include "toolbar.h"

#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QProcess>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

namespace {

bool AnyPageVisible(Qel &qel)
{
    for (int index = 0; index < CasePage::PageCount; ++index)
        if (PageVisible(qel, index))
            return true;
    return false;
}

// Sends the event straight to the widget, so the real pointer does not move and the result does
// not depend on what lies on top. The global position is derived from the same local point to keep
// the two consistent.
void MoveMouseOver(QWidget *widget)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

} // namespace

class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    void secondCopyEndsAtOnceWithoutAWord_data();
    void secondCopyEndsAtOnceWithoutAWord();
    void lockLeftByACrashedCopyDoesNotStopTheNextStart();
    void folderThatCannotBeLockedIsNamedAndTheProgramEnds();
    void storeThatCannotBeUsedIsNamedAndTheProgramEnds();
    void startUpShowsTheFirstCaseHalfASecondAfterTheWindow();
    void startUpWithAnEmptyStoreEntersTheEmptyState();
    void shutDownSavesTheCurrentCase();
    void shutDownWithoutAStoredCaseStoresAFirstCaseOnlyWhenTyped_data();
    void shutDownWithoutAStoredCaseStoresAFirstCaseOnlyWhenTyped();
    void restoredWindowSnapsToItsFrameAndTheStatusBarFollowsTheWidth();
    void mouseOverTheBackgroundClearsTheStatusLine();
    void statusLineShowsItsWholeText();
    void toolbarShowsEveryButtonBeforeTheProgressBar();
};

void TestStartUp::secondCopyEndsAtOnceWithoutAWord_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("folder open for writing") << false;
    // No file can be created beside the store, while the store and SQLite's two files beside it
    // can still be written: both copies could save.
    QTest::newRow("read-only folder, writable files") << true;
}

void TestStartUp::secondCopyEndsAtOnceWithoutAWord()
{
    QFETCH(bool, readOnlyFolder);
    TestFolder folder;
    StoreCases(folder, {"Lee"});
    // SQLite's companion files are created beforehand, because nobody could add them once the
    // folder is read-only.
    for (const char *suffix : {"-wal", "-shm"}) {
        QFile beside(folder.storePath() + suffix);
        QVERIFY(beside.open(QIODevice::WriteOnly));
    }
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Declared after the folder and therefore run before the folder's destructor, which may need
    // write access to clean up. It also runs when a failed check leaves the test early.
    const auto reopen = qScopeGuard([&] { QFile::setPermissions(folder.path(), open); });
    if (readOnlyFolder)
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    MessageLog messages;
    {
        // Declared first in the block, so it is destroyed last, after both windows.
        AsPlainUser asUser;
        Qel first(folder.path());
        QVERIFY(first.Load());
        Qel second(folder.path());
        // The first copy is still alive here, so the refusal comes from its hold on the folder.
        QVERIFY(!second.Load());
        QVERIFY(!second.isVisible());
        QVERIFY(first.isVisible());
    }
    QVERIFY2(messages.messages().empty(), qPrintable(messages.prompts().join('\n')));
}

void TestStartUp::lockLeftByACrashedCopyDoesNotStopTheNextStart()
{
    TestFolder folder;
    // A real copy of the program in the folder takes the lock and is killed outright.
    const QString program = folder.file("varrow");
    QVERIFY(QFile::copy(qEnvironmentVariable("VARROW_TEST_BIN") + "/varrow", program));
    QProcess crashed;
    crashed.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    crashed.start(program);
    QVERIFY(crashed.waitForStarted());
    // The copy locks its folder before it creates its store.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.storePath()), 10000);
    {
        // Shows that the running copy really holds the lock. Without this, the successful Load()
        // at the end could also mean that no lock had been taken.
        Qel whileItRuns(folder.path());
        QVERIFY(!whileItRuns.Load());
    }
    crashed.kill();
    // The system frees a process's locks when it ends, so the test must wait for the end before it
    // tries again.
    QVERIFY(crashed.waitForFinished());

    MessageLog messages;
    Qel qel(folder.path());
    QVERIFY(qel.Load());
    QVERIFY(messages.messages().empty());
}

void TestStartUp::folderThatCannotBeLockedIsNamedAndTheProgramEnds()
{
    TestFolder folder;
    // A folder that may be entered and written but not read cannot be opened to lock it.
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const auto reopen = qScopeGuard([&] { QFile::setPermissions(folder.path(), open); });
    QVERIFY(QFile::setPermissions(folder.path(), QFile::WriteOwner | QFile::ExeOwner));
    MessageLog messages;
    // Starts as true, so the check below passes only when Load() has returned false.
    bool loaded = true;
    {
        // The block ends the window and this guard before the results are checked; only `loaded`
        // is carried out of it.
        AsPlainUser asUser;
        Qel qel(folder.path());
        loaded = qel.Load();
    }
    QVERIFY(!loaded);
    QCOMPARE(int(messages.messages().size()), 1);
    QCOMPARE(messages.messages().front().style, 16);
    QCOMPARE(messages.messages().front().prompt,
             QStringLiteral("The program folder %1 cannot be locked (Permission denied), so this "
                            "copy cannot make sure that it is the only one using the case file "
                            "in it.")
                 .arg(folder.path()));
    // Locking comes before the store is opened, so a refused start must not leave a new store
    // behind.
    QVERIFY(!QFile::exists(folder.storePath()));
}

void TestStartUp::storeThatCannotBeUsedIsNamedAndTheProgramEnds()
{
    TestFolder folder;
    {
        QFile file(folder.storePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Plain text in place of a database makes the store unusable although the file itself
        // opens.
        file.write("not a case file");
    }
    MessageLog messages;
    Qel qel(folder.path());
    QVERIFY(!qel.Load());
    QVERIFY(!qel.isVisible());
    QCOMPARE(int(messages.messages().size()), 1);
    QVERIFY(messages.messages().front().prompt.contains(folder.storePath()));
    QCOMPARE(messages.messages().front().style, 16);
    QFile file(folder.storePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The refused file must keep its content byte for byte, since it may be the user's only copy.
    QCOMPARE(file.readAll(), QByteArray("not a case file"));
}

void TestStartUp::startUpShowsTheFirstCaseHalfASecondAfterTheWindow()
{
    TestFolder folder;
    StoreCases(folder, {"Lee", "Moe"});
    Qel qel(folder.path());
    QVERIFY(qel.Load());
    QVERIFY(qel.isMaximized() || qel.isVisible());
    // Load() returns with the window up but the delayed step still to come. The two seconds below
    // are an upper limit, not a measure of the delay.
    QVERIFY(!qel.Timer2.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(qel.Timer2.isActive(), 2000);
    QVERIFY(qel.page1()->subWindow()->isVisible());
    QCOMPARE(qel.page1()->ui.txtLast->text(), QStringLiteral("Lee"));
    QVERIFY(qel.Status->text().isEmpty());
    QVERIFY(!qel.state().NoRecords);
}

void TestStartUp::startUpWithAnEmptyStoreEntersTheEmptyState()
{
    TestFolder folder;
    Qel qel(folder.path());
    QVERIFY(qel.Load());
    QTRY_VERIFY_WITH_TIMEOUT(qel.Timer2.isActive(), 2000);
    QVERIFY(qel.state().NoRecords);
    QVERIFY(qel.Status->text().isEmpty());
    // The page may be created after the timer starts, so its existence is polled. Page 6 must
    // exist in the empty state while no page is visible.
    QTRY_VERIFY(qel.pageExists(Page6::Index));
    QVERIFY(!AnyPageVisible(qel));
}

void TestStartUp::shutDownSavesTheCurrentCase()
{
    TestFolder folder;
    StoreCases(folder, {"Lee"});
    Qel qel(folder.path());
    QVERIFY(qel.Load());
    // Runs the delayed step at once, so that the first case is on the page before it is edited.
    qel.StartUp();
    // Nothing saves this edit explicitly; only closing the window can bring it into the store.
    qel.page1()->ui.txtFirst->setText("Ann");
    QSignalSpy ended(&qel, &Qel::ended);
    QVERIFY(qel.close());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(StoredColumn(folder.storePath(), "Defendant", "First"), QStringList{"Ann"});
}

void TestStartUp::shutDownWithoutAStoredCaseStoresAFirstCaseOnlyWhenTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("typed") << "Lee" << QStringList{"Lee"};
    // An empty text sends no keys, so the new case stays untouched and the store must remain
    // without rows.
    QTest::newRow("nothing typed") << "" << QStringList{};
}

void TestStartUp::shutDownWithoutAStoredCaseStoresAFirstCaseOnlyWhenTyped()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    TestFolder folder;
    Qel qel(folder.path());
    QVERIFY(qel.Load());
    qel.StartUp();
    qel.records().NewCase();
    QTest::keyClicks(qel.page1()->ui.txtLast, typed);
    QStringList statuses;
    // Ends the connection when it is destroyed, which happens before `statuses` goes. The window
    // lives longer than both and could otherwise still write to the list.
    QObject context;
    connect(qel.Status, &BoundLabel::textChanged, &context,
            [&](const QString &text) { statuses << text; });
    QSignalSpy ended(&qel, &Qel::ended);
    QVERIFY(qel.close());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(StoredColumn(folder.storePath(), "Defendant", "Last"), stored);
    // A typed case brings one row in this table too, and an untyped one brings none, so no half of
    // a case is stored.
    QCOMPARE(StoredRowCount(folder.storePath(), "Surety/Showcause"), int(stored.size()));
    // The saving message passes by during close(), so it is looked for among the collected texts.
    QCOMPARE(statuses.contains("Saving Data..."), !stored.isEmpty());
}

void TestStartUp::restoredWindowSnapsToItsFrameAndTheStatusBarFollowsTheWidth()
{
    TestFolder folder;
    Qel qel(folder.path());
    QVERIFY(qel.Load());
    qel.showNormal();
    QTRY_COMPARE(qel.frameGeometry(), QRect(-4, -4, 648, 488));
    // Any other size is undone: 900 by 700 must return to a frame of 648 by 488. The window
    // manager may answer late, hence the polling.
    qel.resize(900, 700);
    QTRY_COMPARE(qel.frameGeometry().size(), QSize(648, 488));
    // Only the size is fixed; a new position must be kept.
    qel.move(30, 40);
    QTRY_COMPARE(qel.pos(), QPoint(30, 40));
    QCOMPARE(qel.frameGeometry().size(), QSize(648, 488));
    // The bar sits against the right edge, so its x is the frame width less its own width. The
    // same sum must hold for the maximized window.
    QCOMPARE(qel.StatusBar1->x(), qel.frameGeometry().width() - qel.StatusBar1->width());
    qel.showMaximized();
    QTRY_VERIFY(qel.isMaximized());
    QCOMPARE(qel.StatusBar1->x(), qel.frameGeometry().width() - qel.StatusBar1->width());
}

void TestStartUp::mouseOverTheBackgroundClearsTheStatusLine()
{
    TestFolder folder;
    StoreCases(folder, {"Lee"});
    Qel qel(folder.path());
    QVERIFY(qel.Load());
    qel.StartUp();
    qel.Status->setText("Working...");
    // Neither the page nor Picture2 counts as background, so the text has to survive both moves.
    MoveMouseOver(qel.page1());
    MoveMouseOver(qel.Picture2);
    QCOMPARE(qel.Status->text(), QStringLiteral("Working..."));
    // A scroll area receives the mouse events for its empty space on the viewport and not on
    // itself.
    MoveMouseOver(qel.mdiArea()->viewport());
    QVERIFY(qel.Status->text().isEmpty());
    qel.Status->setText("Working...");
    MoveMouseOver(qel.Picture1);
    QVERIFY(qel.Status->text().isEmpty());
}

void TestStartUp::statusLineShowsItsWholeText()
{
    TestFolder folder;
    Qel qel(folder.path());
    QVERIFY(qel.Load());
    const QString text = QStringLiteral("Deleting Record Bernadette Q Montgomery-Smythe...");
    qel.Status->setText(text);
    // The label must be at least as wide as the text measured in its own font, or the end would be
    // cut off.
    QVERIFY(qel.Status->width() >= qel.Status->fontMetrics().horizontalAdvance(text));
}

void TestStartUp::toolbarShowsEveryButtonBeforeTheProgressBar()
{
    TestFolder folder;
    Qel qel(folder.path());
    QVERIFY(qel.Load());
    // Buttons are numbered from 1. Separators are left out because they have nothing to press.
    for (int number = 1; number <= Toolbar::ButtonCount; ++number) {
        QAction *button = qel.Toolbar1->button(number);
        if (!button->isSeparator())
            QVERIFY2(qel.Toolbar1->widgetForAction(button)->isVisible(),
                     qPrintable(button->toolTip()));
    }
    QVERIFY(qel.ProgressBar1->x() > qel.Toolbar1->geometry().right());
}

QTEST_MAIN(TestStartUp)
#include "tst_start_up.moc"
