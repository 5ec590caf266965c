/*
 * Drives the add-in launcher through the running main window. A test builds a Desk, which writes
 * the list file first, then starts the program, opens the launcher and works its widgets directly.
 * An entry is one row in two parallel lists, the title in List1 and the command line in List2, and
 * takes two lines in the file. Changes go through withEditor, which queues a step to run while the
 * editor holds up the click that opened it. Prompts are answered and recorded by desk.messages, so
 * answers must be queued before the action that asks. Closing the launcher writes the file that
 * the next opening reads.
 */
#include "addins.h"
#include "edit_addins.h"
#include "menus.h"
#include "message_box.h"
#include "page1.h"
#include "program.h"
#include "record_commands.h"
#include "toolbar.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

namespace {

// The two ways to launch report failure in different words, so a test can tell which one ran: this
// text belongs to Command3, the next to a double-click in the list.
const QString SwitchToFailed =
    QStringLiteral("Error Running Application, Please Check Path And File Name");
const QString DoubleClickFailed =
    QStringLiteral("Error Running Application, please check file and pathnames");

// The program with the launcher connected and the list file holding the given lines.
class Desk : public Program {
public:
    explicit Desk(const QByteArray &listFile = QByteArray())
    {
        QFile file(folder.file(QStringLiteral("qel_221.add")));
        // Opening for writing creates the file even when the list is empty, so the launcher finds
        // one and does not ask whether to create it.
        if (file.open(QIODevice::WriteOnly))
            file.write(listFile);
        ConnectAddins(qel);
    }

    // Tools "&QEL Add-Ins": the launcher that is open afterwards.
    Addins *open()
    {
        qel.menus().mnuAddins->trigger();
        // A closed launcher can remain a child of the main window until its deletion is carried
        // out, so only a visible one counts as open.
        for (Addins *window : qel.findChildren<Addins *>())
            if (window->isVisible())
                return window;
        return nullptr;
    }

    QByteArray listFile() const
    {
        QFile file(folder.file(QStringLiteral("qel_221.add")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    // Clicks a button that opens the editor and runs the step while it is open; an editor the
    // step leaves open is cancelled.
    bool withEditor(QPushButton *button, const std::function<void(EditAddIns &)> &step)
    {
        bool opened = false;
        // The click returns only after the editor has closed, so the step is queued beforehand and
        // runs from the event loop the editor keeps going. The lambda holds locals by reference
        // and therefore has to run before this function returns.
        QTimer::singleShot(0, &qel, [&] {
            EditAddIns *editor = qel.findChild<EditAddIns *>();
            opened = editor && editor->isVisible();
            if (!opened)
                return;
            step(*editor);
            // A failed check returns early from the step, and some steps never close the editor.
            // Cancelling here ends the wait, so that the click below can return.
            if (editor->isVisible())
                editor->ui.Command1->click();
        });
        button->click();
        return opened;
    }

    // Fills both boxes and presses OK. True means only that the editor opened; whether the entry
    // was accepted shows in the lists or in the saved file.
    bool add(Addins *window, const QString &title, const QString &commandLine)
    {
        return withEditor(window->ui.Command1, [&](EditAddIns &editor) {
            editor.ui.Text1->setText(title);
            editor.ui.Text2->setText(commandLine);
            editor.ui.Command2->click();
        });
    }
};

QStringList Items(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// True only if all three are on, while the next helper wants all three off. A mixed state fails
// both, so neither can be replaced by the negation of the other.
bool EntryCommandsEnabled(const Addins *window)
{
    return window->ui.Command2->isEnabled() && window->ui.Command3->isEnabled() &&
           window->ui.Command5->isEnabled();
}

bool EntryCommandsDisabled(const Addins *window)
{
    return !window->ui.Command2->isEnabled() && !window->ui.Command3->isEnabled() &&
           !window->ui.Command5->isEnabled();
}

// Waits up to two seconds for one timeout. Slots connected directly to the timer have run by the
// time this returns, because the waiting loop ends only after the signal has been delivered to
// them all.
bool NextLauncherTick(Addins *window)
{
    QSignalSpy tick(&window->Timer1, &QTimer::timeout);
    return tick.wait(2000);
}

// Stacking order runs from the bottom up, so the last window is the one in front. At least one
// subwindow must exist, since last() needs a list that is not empty.
QMdiSubWindow *FrontWindow(Qel &qel)
{
    return qel.mdiArea()->subWindowList(QMdiArea::StackingOrder).last();
}

// A press selects the item; the double-click goes straight to the list, since the test
// clock may space the window system's two clicks too far apart.
void DoubleClick(QListWidget *list, int row)
{
    // The rectangle is in viewport coordinates, so both events go to the viewport and not to the
    // list. The row must be scrolled into view for its centre to be hit.
    const QPoint place = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, place,
                            list->viewport()->mapToGlobal(place), Qt::LeftButton, Qt::LeftButton,
                            {});
    // sendEvent delivers at once, so callers can check messages as soon as this returns.
    QApplication::sendEvent(list->viewport(), &doubleClick);
}

// Title line, then command line, for each entry; the second command line carries an argument.
const QByteArray TwoEntries("First\r\n/bin/first\r\nSecond\r\n/bin/second -x\r\n");

} // namespace

// Each test slot builds its own Desk, so none relies on windows or entries left by another. A slot
// ending in _data supplies the rows for the slot of the same name, which runs once per row.
class TestAddins : public QObject {
    Q_OBJECT

private slots:
    void everyEntryPointOpensOneWindow_data();
    void everyEntryPointOpensOneWindow();
    void windowLoadsPlacedWithItsList();
    void addOnEmptyListLeavesCommandsDisabledUntilSelected();
    void okChecksTitleThenCommandLine_data();
    void okChecksTitleThenCommandLine();
    void blankEntryIsAcceptedAndGoneAfterReopening();
    void editReplacesInPlaceOrCancels();
    void editorKeys();
    void fileDialogFillsCommandLine();
    void removeAsksFirst();
    void launchStartsTheProgram();
    void launchFailures();
    void timerKeepsWindowInFrontUnlessEditorOpen();
    void everyCloseWritesTheList_data();
    void everyCloseWritesTheList();
    void reopeningWhileOpenKeepsEntries();
    void pastedLineBreakIsSavedAsBlank();
    void chosenProgramStarts_data();
    void chosenProgramStarts();
    void doubleClickOnEmptyPartWithoutSelection();
    void enterPressesOnlyTheFocusedButton();
    void boxesTakeLongTexts();
};

void TestAddins::everyEntryPointOpensOneWindow_data()
{
    QTest::addColumn<QString>("way");
    // For the two popups the value is the object name of the action, which the test looks up;
    // "menu" and "button" select branches of their own.
    QTest::newRow("menu") << "menu";
    QTest::newRow("background popup") << "mnuAddins0";
    QTest::newRow("page popup") << "mnuAddins1";
    QTest::newRow("toolbar button 17") << "button";
}

void TestAddins::everyEntryPointOpensOneWindow()
{
    QFETCH(QString, way);
    Desk desk(TwoEntries);
    QVERIFY(desk.start());

    // The second pass finds the launcher already open and must reuse it; a launcher created per
    // trigger would make the count below two.
    for (int time = 0; time < 2; ++time) {
        if (way == "menu")
            desk.qel.menus().mnuAddins->trigger();
        else if (way == "button")
            desk.qel.Toolbar1->button(Toolbar::AddinsButton)->trigger();
        else
            desk.qel.findChild<QAction *>(way)->trigger();
    }

    const QList<Addins *> windows = desk.qel.findChildren<Addins *>();
    QCOMPARE(windows.size(), 1);
    QVERIFY(windows.first()->subWindow()->isVisible());
    QCOMPARE(windows.first()->subWindow()->windowTitle(),
             QStringLiteral("Frequently Used Applications"));
}

void TestAddins::windowLoadsPlacedWithItsList()
{
    Desk desk(TwoEntries);
    QVERIFY(desk.start());

    Addins *window = desk.open();

    QVERIFY(window);
    QCOMPARE(window->subWindow()->pos(), QPoint(333, 6));
    QCOMPARE(Items(window->ui.List1), (QStringList{"First", "Second"}));
    QCOMPARE(Items(window->ui.List2), (QStringList{"/bin/first", "/bin/second -x"}));
    // List2 only stores the command lines, row for row with List1, and is not meant to be seen.
    QVERIFY(window->ui.List2->isHidden());
    QCOMPARE(window->selectedIndex(), -1);
    // The commands start out enabled even with nothing selected. A later tick turns them off, so
    // this is checked right after opening.
    QVERIFY(EntryCommandsEnabled(window));
    QCOMPARE(window->focusWidget(), window->ui.List1);
    QVERIFY(desk.messages.messages().empty());
}

void TestAddins::addOnEmptyListLeavesCommandsDisabledUntilSelected()
{
    Desk desk;
    QVERIFY(desk.start());
    Addins *window = desk.open();
    QVERIFY(EntryCommandsEnabled(window));
    // The commands go off some time after opening, without any user action, hence the retrying
    // check.
    QTRY_VERIFY(EntryCommandsDisabled(window));

    QVERIFY(desk.withEditor(window->ui.Command1, [](EditAddIns &editor) {
        QCOMPARE(editor.windowTitle(), QStringLiteral("Editing The Addins Menu"));
        QCOMPARE(editor.ui.Text1->text(), QString());
        QCOMPARE(editor.ui.Text2->text(), QString());
        // Focus starts on the cancelling button, so Return pressed straight after opening adds
        // nothing.
        QCOMPARE(editor.focusWidget(), editor.ui.Command1);
        editor.ui.Text1->setText(QStringLiteral("Shell"));
        editor.ui.Text2->setText(QStringLiteral("/bin/sh"));
        editor.ui.Command2->click();
        QVERIFY(!editor.isVisible());
    }));
    QCOMPARE(Items(window->ui.List1), QStringList{"Shell"});
    QCOMPARE(Items(window->ui.List2), QStringList{"/bin/sh"});
    // Adding does not select the new row, so the commands must still be off after a tick. Without
    // the wait the check would only see the state from before the tick.
    QVERIFY(NextLauncherTick(window));
    QVERIFY(EntryCommandsDisabled(window));

    window->ui.List1->setCurrentRow(0);
    // Selecting a row enables the commands at once, ahead of any tick; the wait that follows shows
    // that the tick leaves them on.
    QVERIFY(EntryCommandsEnabled(window));
    QVERIFY(NextLauncherTick(window));
    QVERIFY(EntryCommandsEnabled(window));
}

void TestAddins::okChecksTitleThenCommandLine_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // Both boxes are wrong here, yet only the title message is expected, which fixes the order of
    // the two checks.
    QTest::newRow("both empty") << ""
                                << ""
                                << "Application must have a title"
                                << "Text1";
    QTest::newRow("no title") << ""
                              << "/bin/sh"
                              << "Application must have a title"
                              << "Text1";
    QTest::newRow("no command line") << "Shell"
                                     << ""
                                     << "Application must have a command line"
                                     << "Text2";
}

void TestAddins::okChecksTitleThenCommandLine()
{
    QFETCH(QString, title);
    QFETCH(QString, commandLine);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Desk desk;
    QVERIFY(desk.start());
    Addins *window = desk.open();

    QVERIFY(desk.withEditor(window->ui.Command1, [&](EditAddIns &editor) {
        editor.ui.Text1->setText(title);
        editor.ui.Text2->setText(commandLine);
        editor.ui.Command2->click();
        // A refused OK keeps the editor open and puts the focus in the box to be filled.
        // withEditor then cancels it, so the list below stays empty.
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.focusWidget(), focus == "Text1" ? editor.ui.Text1 : editor.ui.Text2);
    }));

    QCOMPARE(desk.messages.messages().size(), 1u);
    QCOMPARE(desk.messages.messages().front().prompt, message);
    QCOMPARE(desk.messages.messages().front().style, MsgBoxStyle::OkOnly);
    QCOMPARE(desk.messages.messages().front().title, ApplicationTitle);
    QCOMPARE(window->ui.List1->count(), 0);
}

void TestAddins::blankEntryIsAcceptedAndGoneAfterReopening()
{
    Desk desk;
    QVERIFY(desk.start());
    Addins *window = desk.open();

    // A single blank is not an empty text, so it passes both checks in the editor.
    QVERIFY(desk.add(window, " ", " "));
    QVERIFY(desk.add(window, "Shell", "/bin/sh"));
    QVERIFY(desk.add(window, "Shell", "/bin/sh"));
    QCOMPARE(Items(window->ui.List1), (QStringList{" ", "Shell", "Shell"}));
    QVERIFY(desk.messages.messages().empty());

    window->closeWindow();
    // Three entries are written, the blank one as two lines of one blank each, but only two come
    // back: loading drops the blank one. The two equal entries both survive, so duplicates are
    // kept on saving and on loading.
    QCOMPARE(desk.listFile(), QByteArray(" \r\n \r\nShell\r\n/bin/sh\r\nShell\r\n/bin/sh\r\n"));
    window = desk.open();
    QCOMPARE(Items(window->ui.List1), (QStringList{"Shell", "Shell"}));
}

void TestAddins::editReplacesInPlaceOrCancels()
{
    Desk desk(TwoEntries);
    QVERIFY(desk.start());
    Addins *window = desk.open();

    window->ui.List1->setCurrentRow(1);
    QVERIFY(desk.withEditor(window->ui.Command5, [](EditAddIns &editor) {
        QCOMPARE(editor.ui.Text1->text(), QStringLiteral("Second"));
        QCOMPARE(editor.ui.Text2->text(), QStringLiteral("/bin/second -x"));
        editor.ui.Text1->setText(QStringLiteral("Changed"));
        // Cancelling must throw away the title typed just before, leaving row 1 as it was.
        editor.ui.Command1->click();
    }));
    QCOMPARE(Items(window->ui.List1), (QStringList{"First", "Second"}));

    QVERIFY(desk.withEditor(window->ui.Command5, [](EditAddIns &editor) {
        editor.ui.Text1->setText(QStringLiteral("Changed"));
        editor.ui.Text2->setText(QStringLiteral("/bin/changed"));
        editor.ui.Command2->click();
    }));
    // The row keeps its place, and both lists change together; a change in only one would pair a
    // title with the wrong command line.
    QCOMPARE(Items(window->ui.List1), (QStringList{"First", "Changed"}));
    QCOMPARE(Items(window->ui.List2), (QStringList{"/bin/first", "/bin/changed"}));

    // Command1 opens with empty boxes although a row was selected for editing. The step leaves the
    // editor open, and withEditor cancels it, so no entry is added.
    QVERIFY(desk.withEditor(window->ui.Command1, [](EditAddIns &editor) {
        QCOMPARE(editor.ui.Text1->text(), QString());
        QCOMPARE(editor.ui.Text2->text(), QString());
    }));

    // Without a selection the edit command works as an add: the boxes are empty and OK appends a
    // third entry. The click has to follow at once, because a tick without a selection disables
    // the button, and click() does nothing on a disabled button.
    window->ui.List1->clearSelection();
    QVERIFY(desk.withEditor(window->ui.Command5, [](EditAddIns &editor) {
        QCOMPARE(editor.ui.Text1->text(), QString());
        editor.ui.Text1->setText(QStringLiteral("Third"));
        editor.ui.Text2->setText(QStringLiteral("/bin/third"));
        editor.ui.Command2->click();
    }));
    QCOMPARE(Items(window->ui.List1), (QStringList{"First", "Changed", "Third"}));
}

void TestAddins::editorKeys()
{
    Desk desk;
    QVERIFY(desk.start());
    Addins *window = desk.open();

    QVERIFY(desk.withEditor(window->ui.Command1, [](EditAddIns &editor) {
        editor.ui.Text1->setText(QStringLiteral("Shell"));
        editor.ui.Text2->setText(QStringLiteral("/bin/sh"));
        // Escape leaves the editor open, unlike in the launcher, where it closes the window.
        // Return acts as OK in Text2 but not in Text1, so the order of these keys matters: the
        // last one ends the step.
        QTest::keyClick(editor.ui.Text1, Qt::Key_Escape);
        QVERIFY(editor.isVisible());
        QTest::keyClick(editor.ui.Text1, Qt::Key_Return);
        QVERIFY(editor.isVisible());
        QTest::keyClick(editor.ui.Text2, Qt::Key_Return);
        QVERIFY(!editor.isVisible());
    }));

    QCOMPARE(Items(window->ui.List1), QStringList{"Shell"});
}

void TestAddins::fileDialogFillsCommandLine()
{
    Desk desk;
    QVERIFY(desk.start());
    Addins *window = desk.open();
    QString title;
    QString filter;

    QVERIFY(desk.withEditor(window->ui.Command1, [&](EditAddIns &editor) {
        editor.ui.Text2->setText(QStringLiteral("typed"));
        // Returning false plays a cancelled file dialog, after which the typed command line must
        // be unchanged.
        editor.CmDialog1.setResponder([](CommonDialog::Kind, CommonDialog &) { return false; });
        editor.ui.Command3->click();
        QCOMPARE(editor.ui.Text2->text(), QStringLiteral("typed"));

        // Notes the caption and filter for the checks after the editor has closed. Any kind but
        // Open counts as cancelled, so asking for the wrong dialog would leave "typed" in the box
        // and fail the check.
        editor.CmDialog1.setResponder([&](CommonDialog::Kind kind, CommonDialog &dialog) {
            title = dialog.DialogTitle;
            filter = dialog.Filter;
            dialog.FileName = QStringLiteral("/usr/bin/tool.bat");
            return kind == CommonDialog::Kind::Open;
        });
        editor.ui.Command3->click();
        QCOMPARE(editor.ui.Text2->text(), QStringLiteral("/usr/bin/tool.bat"));
    }));

    QCOMPARE(title, QStringLiteral("Searching For EXE Files"));
    QCOMPARE(filter,
             QStringLiteral("Executable Files (*.exe, *.bat)|*.exe;*.bat|All Files (*.*)|*.*"));
}

void TestAddins::removeAsksFirst()
{
    Desk desk(TwoEntries);
    QVERIFY(desk.start());
    Addins *window = desk.open();

    // Clicked straight after opening, while the button is still enabled, so this tests the command
    // without a selection and not a disabled button. It must do nothing, not even ask.
    window->ui.Command2->click();
    QVERIFY(desk.messages.messages().empty());

    window->ui.List1->setCurrentRow(1);
    // The prompt comes up inside the click, so its answer has to be queued first. After No both
    // entries must remain.
    desk.messages.queueAnswer(MsgBoxAnswer::No);
    window->ui.Command2->click();
    QCOMPARE(desk.messages.prompts(), QStringList{"Erase Second?"});
    QCOMPARE(desk.messages.messages().front().style, MsgBoxStyle::YesNo);
    QCOMPARE(desk.messages.messages().front().title, QStringLiteral("Delete"));
    QCOMPARE(window->ui.List1->count(), 2);

    desk.messages.queueAnswer(MsgBoxAnswer::Yes);
    window->ui.Command2->click();
    // The same row leaves both lists, and the selection does not move on to a neighbour.
    QCOMPARE(Items(window->ui.List1), QStringList{"First"});
    QCOMPARE(Items(window->ui.List2), QStringList{"/bin/first"});
    QCOMPARE(window->selectedIndex(), -1);
}

void TestAddins::launchStartsTheProgram()
{
    Desk desk;
    QVERIFY(desk.start());
    Addins *window = desk.open();
    const QString switched = desk.folder.file(QStringLiteral("switched to"));
    const QString clicked = desk.folder.file(QStringLiteral("double clicked"));
    // The command makes a marker file whose appearance proves that the program ran. Its name holds
    // a blank, so single quotes keep it whole for the shell, while the outer double quotes keep
    // the script together as one argument.
    QVERIFY(desk.add(window, "Switch", "/bin/sh -c \"echo ran > '" + switched + "'\""));
    QVERIFY(desk.add(window, "Click", "/bin/sh -c \"echo ran > '" + clicked + "'\""));

    window->ui.List1->setCurrentRow(0);
    window->ui.Command3->click();
    // The program runs as a process of its own and may write the marker after the click has
    // returned, so the check retries.
    QTRY_VERIFY(QFile::exists(switched));

    DoubleClick(window->ui.List1, 1);
    QTRY_VERIFY(QFile::exists(clicked));

    // A successful launch reports nothing and leaves the list as it was.
    QVERIFY(desk.messages.messages().empty());
    QCOMPARE(window->ui.List1->count(), 2);
}

void TestAddins::launchFailures()
{
    Desk desk("Missing\r\n/no/such/program --flag\r\n");
    QVERIFY(desk.start());
    Addins *window = desk.open();

    // Nothing is selected yet; launching then reports the same error as a program that cannot be
    // started.
    window->ui.Command3->click();
    QCOMPARE(desk.messages.prompts(), QStringList{SwitchToFailed});
    QCOMPARE(desk.messages.messages().front().style, MsgBoxStyle::Critical);
    QCOMPARE(desk.messages.messages().front().title, QStringLiteral("Error"));

    // Clearing before each further attempt lets the checks see the messages of that attempt alone.
    desk.messages.clear();
    window->ui.List1->setCurrentRow(0);
    window->ui.Command3->click();
    QCOMPARE(desk.messages.prompts(), QStringList{SwitchToFailed});

    desk.messages.clear();
    DoubleClick(window->ui.List1, 0);
    QCOMPARE(desk.messages.prompts(), QStringList{DoubleClickFailed});
    QCOMPARE(desk.messages.messages().front().title, QStringLiteral("Error"));
    // An entry that fails to start stays in the list, so it can still be corrected.
    QCOMPARE(Items(window->ui.List1), QStringList{"Missing"});
}

void TestAddins::timerKeepsWindowInFrontUnlessEditorOpen()
{
    Desk desk;
    QVERIFY(desk.start());
    desk.qel.records().NewCase();
    Addins *window = desk.open();

    // The page is in front right after it is shown, and the launcher comes back over it only
    // later, so the first check is immediate and the second retries.
    desk.qel.page1()->showPage();
    QCOMPARE(FrontWindow(desk.qel), desk.qel.page1()->subWindow());
    QTRY_COMPARE(FrontWindow(desk.qel), window->subWindow());

    QVERIFY(desk.withEditor(window->ui.Command1, [&](EditAddIns &) {
        desk.qel.page1()->showPage();
        // Two full ticks are waited for, so the page cannot be found in front merely because the
        // timer has not fired yet.
        QVERIFY(NextLauncherTick(window));
        QVERIFY(NextLauncherTick(window));
        QCOMPARE(FrontWindow(desk.qel), desk.qel.page1()->subWindow());
    }));
    // With the editor gone the launcher takes the front again by itself.
    QTRY_COMPARE(FrontWindow(desk.qel), window->subWindow());
}

void TestAddins::everyCloseWritesTheList_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("close button") << "close";
    QTest::newRow("escape") << "escape";
    QTest::newRow("title bar") << "title bar";
    // Here the launcher is not closed directly; it has to save while the main window goes down.
    QTest::newRow("main window closes") << "main";
}

void TestAddins::everyCloseWritesTheList()
{
    QFETCH(QString, way);
    Desk desk;
    QVERIFY(desk.start());
    Addins *window = desk.open();
    QVERIFY(desk.add(window, "Shell", "/bin/sh -i"));

    if (way == "close")
        window->ui.Command4->click();
    else if (way == "escape")
        QTest::keyClick(window->ui.List1, Qt::Key_Escape);
    else if (way == "title bar")
        window->subWindow()->close();
    else
        desk.qel.close();

    // The list is saved before the close returns, so the file can be read at once. The window
    // object goes later, which is why its absence is waited for.
    QCOMPARE(desk.listFile(), QByteArray("Shell\r\n/bin/sh -i\r\n"));
    QTRY_VERIFY(desk.qel.findChildren<Addins *>().isEmpty());
    // The reopening part needs a main window that is still open.
    if (way == "main")
        return;
    window = desk.open();
    QCOMPARE(window->subWindow()->pos(), QPoint(333, 6));
    QCOMPARE(Items(window->ui.List1), QStringList{"Shell"});
}

void TestAddins::reopeningWhileOpenKeepsEntries()
{
    Desk desk;
    // Desk has just created the file, so it is removed again to reach the question about a missing
    // one. The queued No answers it.
    QFile::remove(desk.folder.file(QStringLiteral("qel_221.add")));
    desk.messages.queueAnswer(MsgBoxAnswer::No);
    QVERIFY(desk.start());
    Addins *window = desk.open();
    QCOMPARE(desk.messages.prompts(), QStringList{"File Not Found, qel_221.Add... Create?"});
    // Answering No creates nothing, yet the launcher opens and accepts entries all the same.
    QCOMPARE(desk.listFile(), QByteArray("<none>"));
    QVERIFY(desk.add(window, "Shell", "/bin/sh"));

    // Opening again must hand back the same window without reloading. A reload would lose the
    // unsaved entry and ask about the missing file a second time, making two messages instead of
    // one.
    QCOMPARE(desk.open(), window);

    QCOMPARE(Items(window->ui.List1), QStringList{"Shell"});
    QCOMPARE(desk.messages.messages().size(), 1u);
    window->closeWindow();
    // Closing creates the file even though creating it was declined at the start.
    QCOMPARE(desk.listFile(), QByteArray("Shell\r\n/bin/sh\r\n"));
}

void TestAddins::pastedLineBreakIsSavedAsBlank()
{
    Desk desk;
    QVERIFY(desk.start());
    Addins *window = desk.open();
    QVERIFY(desk.withEditor(window->ui.Command1, [](EditAddIns &editor) {
        QApplication::clipboard()->setText(QStringLiteral("Multi\nLine"));
        editor.ui.Text1->paste();
        // The box keeps the line feed, so it is saving that has to deal with it.
        QCOMPARE(editor.ui.Text1->text(), QStringLiteral("Multi\nLine"));
        editor.ui.Text2->setText(QStringLiteral("/bin/true"));
        editor.ui.Command2->click();
    }));

    window->closeWindow();
    // The file holds one text per line, so a kept line feed would split the title: "Multi" would
    // be read as the title and "Line" as its command line, with every later line shifted. Writing
    // a blank instead keeps the pairs in step.
    QCOMPARE(desk.listFile(), QByteArray("Multi Line\r\n/bin/true\r\n"));
    window = desk.open();
    QCOMPARE(Items(window->ui.List1), QStringList{"Multi Line"});
    QCOMPARE(Items(window->ui.List2), QStringList{"/bin/true"});
    QVERIFY(desk.messages.messages().empty());
}

// The program chosen with "..." lies in a folder whose name holds what the command line
// splits at.
void TestAddins::chosenProgramStarts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("commandLine");
    // The marker %1 is replaced by the chosen path, which is expected bare here and in double
    // quotes in the other rows. This row supposes that the path of the temporary folder holds no
    // blank or quote itself.
    QTest::newRow("plain") << "tools/run.sh"
                           << "%1";
    QTest::newRow("blank") << "my tools/run it.sh"
                           << "\"%1\"";
    QTest::newRow("quote") << "Joe's \"best\" tools/run.sh"
                           << "\"%1\"";
}

void TestAddins::chosenProgramStarts()
{
    QFETCH(QString, name);
    QFETCH(QString, commandLine);
    Desk desk;
    QVERIFY(desk.start());
    const QString program = desk.folder.file(name);
    // The name includes a subfolder, which must exist before the script can be created in it.
    QVERIFY(QDir().mkpath(QFileInfo(program).path()));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // $0 is the path the script was started by, so the marker lands beside the script only if the
    // whole path came through unsplit.
    script.write("#!/bin/sh\ntouch \"$0.ran\"\n");
    // Closing flushes the script to disk and must come before the launch, as Linux refuses to run
    // a file that is still open for writing.
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
    Addins *window = desk.open();

    QVERIFY(desk.withEditor(window->ui.Command1, [&](EditAddIns &editor) {
        editor.CmDialog1.setResponder([&](CommonDialog::Kind, CommonDialog &dialog) {
            dialog.FileName = program;
            return true;
        });
        editor.ui.Command3->click();
        // Within the outer quotes each quote of the path is expected three times over, so "best"
        // becomes """best""". The bare form is left as it is.
        QString quoted = program;
        if (commandLine.startsWith('"'))
            quoted.replace(QStringLiteral("\""), QStringLiteral("\"\"\""));
        QCOMPARE(editor.ui.Text2->text(), commandLine.arg(quoted));
        editor.ui.Text1->setText(QStringLiteral("Run"));
        editor.ui.Command2->click();
    }));
    window->ui.List1->setCurrentRow(0);
    window->ui.Command3->click();

    QTRY_VERIFY(QFile::exists(program + ".ran"));
    QVERIFY(desk.messages.messages().empty());
}

void TestAddins::doubleClickOnEmptyPartWithoutSelection()
{
    Desk desk(TwoEntries);
    QVERIFY(desk.start());
    Addins *window = desk.open();
    QWidget *viewport = window->ui.List1->viewport();
    // Ten pixels above the bottom edge lies below the two rows; the next check makes sure that no
    // item is there, or the test would launch one.
    const QPoint empty(10, viewport->height() - 10);
    QVERIFY(!window->ui.List1->itemAt(empty));

    // The double-click still counts as a launch and, with nothing selected, ends in the same error
    // as a bad path.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, empty);

    QCOMPARE(desk.messages.prompts(), QStringList{DoubleClickFailed});
    QCOMPARE(desk.messages.messages().front().style, MsgBoxStyle::Critical);
    QCOMPARE(desk.messages.messages().front().title, QStringLiteral("Error"));
}

// No button is the default, wherever the focus is; Enter presses the focused button only.
void TestAddins::enterPressesOnlyTheFocusedButton()
{
    Desk desk;
    QVERIFY(desk.start());
    Addins *window = desk.open();
    int fileDialogs = 0;

    QVERIFY(desk.withEditor(window->ui.Command1, [&](EditAddIns &editor) {
        // Counts the dialogs and cancels each one, so the command line typed below stays as it is.
        editor.CmDialog1.setResponder([&](CommonDialog::Kind, CommonDialog &) {
            ++fileDialogs;
            return false;
        });
        editor.ui.Text1->setText(QStringLiteral("Shell"));
        editor.ui.Text2->setText(QStringLiteral("/bin/sh"));
        // Qt can turn a button into the default one when it receives the focus, so the check is
        // repeated with the focus on each of the five widgets. The casts give the list a single
        // element type.
        for (QWidget *focus :
             {static_cast<QWidget *>(editor.ui.Command1),
              static_cast<QWidget *>(editor.ui.Command2), static_cast<QWidget *>(editor.ui.Text1),
              static_cast<QWidget *>(editor.ui.Text2),
              static_cast<QWidget *>(editor.ui.Command3)}) {
            focus->setFocus();
            for (QPushButton *button : {editor.ui.Command1, editor.ui.Command2, editor.ui.Command3})
                QVERIFY2(!button->isDefault(), qPrintable(button->text()));
        }
        // Return on Command3 must open exactly one file dialog and leave the editor open for the
        // keys that follow.
        QTest::keyClick(editor.ui.Command3, Qt::Key_Return);
        QCOMPARE(fileDialogs, 1);
        QTest::keyClick(editor.ui.Text1, Qt::Key_Return);
        QVERIFY(editor.isVisible());
        QTest::keyClick(editor.ui.Command2, Qt::Key_Return);
        QVERIFY(!editor.isVisible());
    }));
    QCOMPARE(Items(window->ui.List1), QStringList{"Shell"});

    QVERIFY(desk.withEditor(window->ui.Command1, [](EditAddIns &editor) {
        editor.ui.Text1->setText(QStringLiteral("Other"));
        editor.ui.Text2->setText(QStringLiteral("/bin/other"));
        // Both boxes are filled, so OK would have added the entry; Return on Command1 must cancel
        // instead, and the list keeps its one entry.
        QTest::keyClick(editor.ui.Command1, Qt::Key_Return);
        QVERIFY(!editor.isVisible());
    }));
    QCOMPARE(Items(window->ui.List1), QStringList{"Shell"});
}

void TestAddins::boxesTakeLongTexts()
{
    Desk desk;
    QVERIFY(desk.start());
    Addins *window = desk.open();
    // 40000 characters is more than the 32767 a QLineEdit takes by default. A box left at that
    // limit would cut the text, and the lists and the file would no longer match what was typed.
    const QString title(40000, QLatin1Char('t'));
    const QString commandLine = "/bin/echo " + QString(40000, QLatin1Char('a'));

    QVERIFY(desk.add(window, title, commandLine));

    QCOMPARE(Items(window->ui.List1), QStringList{title});
    QCOMPARE(Items(window->ui.List2), QStringList{commandLine});
    window->closeWindow();
    QCOMPARE(desk.listFile(), (title + "\r\n" + commandLine + "\r\n").toUtf8());
}

// QTEST_MAIN creates the QApplication that the widgets need. The moc output is included because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAddins)
#include "tst_addins.moc"
