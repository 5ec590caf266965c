/*
 * Drives the launcher and bookmark windows inside the main window's MDI area and checks saving on
 * close, stacking against a case page, focus, list painting, Enter, and the launcher's modal
 * editor. Each test builds its own Desk, which stores one case and both list files, and calls
 * show() before sending input. A tool opens through its menu action. The input comes from separate
 * xdotool processes, so its effects reach the program later as events, and the tests wait for them
 * with the QTRY macros. Results are read from widgets, grabbed pixels and the list files.
 */
#include "addins.h"
#include "bookmarks.h"
#include "bound_tables.h"
#include "case_page.h"
#include "edit_addins.h"
#include "menus.h"
#include "page1.h"
#include "program.h"
#include "splash.h"

#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleOptionTitleBar>
#include <QtTest>

// The desk tools in a real X server with a window manager, clicked and typed at through the
// server with xdotool.
namespace {

const QString DoubleClickFailed =
    QStringLiteral("Error Running Application, please check file and pathnames");

// A failed QVERIFY returns from this helper only: the test is marked failed, but the caller runs
// on. The file is opened without text translation, so the CRLF line ends are stored as given.
void WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Blocks until xdotool exits, and the program handles no events meanwhile. False also covers an
// xdotool that cannot be started.
bool Xdo(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Real mouse clicks at a point of a widget, through the X server.
bool ClickAt(QWidget *widget, const QPoint &point, int clicks = 1)
{
    // A sub-window has no place of its own on the desktop here, so the point is mapped to the
    // top-level window, whose id xdotool takes as the origin.
    QWidget *window = widget->window();
    const QPoint place = widget->mapTo(window, point);
    return Xdo({"mousemove", "--sync", "--window", QString::number(window->winId()),
                QString::number(place.x()), QString::number(place.y())}) &&
           Xdo({"click", "--repeat", QString::number(clicks), "1"});
}

bool Key(const QString &key)
{
    return Xdo({"key", "--clearmodifiers", key});
}

// Where the style draws a sub-window's title-bar close button.
QPoint CloseButton(QMdiSubWindow *window)
{
    QStyleOptionTitleBar option;
    option.initFrom(window);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = window->windowFlags();
    option.titleBarState = window->windowState();
    // The title bar is taken to lie 4 pixels inside the frame on the left, top and right: a frame
    // 291 wide gives a bar at x 4 that is 283 wide.
    const int border = 4;
    const int height = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window);
    option.rect = QRect(border, border, window->width() - 2 * border, height);
    return window->style()
        ->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, window)
        .center();
}

// Counts only timeouts from this call on. The 2000 ms limit applies to each wait, not to the
// whole, so five ticks may take up to about ten seconds before this gives up.
bool NextTicks(QTimer &timer, int ticks)
{
    QSignalSpy spy(&timer, &QTimer::timeout);
    while (spy.size() < ticks)
        if (!spy.wait(2000))
            return false;
    return true;
}

// Bottom window first, front window last. Hidden sub-windows are dropped, so the expected lists
// need to name just what is on screen.
QList<QMdiSubWindow *> StackingOrder(Qel &qel)
{
    QList<QMdiSubWindow *> order = qel.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    order.removeIf([](QMdiSubWindow *window) { return !window->isVisible(); });
    return order;
}

// Pixels of the image part that carry a colour rather than grey: the selection colour and
// its tints.
int ColouredPixels(const QImage &image, const QRect &part)
{
    // Grey has saturation 0, and the limit of 20 lets near-greys pass. A pale tint such as (230,
    // 240, 255) has 25 and counts. The bounds are inclusive because QRect's right() and bottom()
    // are the last pixels inside.
    int coloured = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (image.pixelColor(x, y).hsvSaturation() > 20)
                ++coloured;
    return coloured;
}

// The HSV value is the largest of the three channels, so a pixel is dark only when red, green and
// blue are all below 128. Pure blue has value 255 and does not count.
int DarkPixels(const QImage &image, const QRect &part)
{
    int dark = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (image.pixelColor(x, y).value() < 128)
                ++dark;
    return dark;
}

// The whole program on screen, one case stored, both tool windows connected.
class Desk : public Program {
public:
    Desk()
    {
        StoreCases(folder, {QStringLiteral("Ames")});
        // Each launcher entry takes two lines, title then command, so this makes two entries. The
        // bookmark file below holds one entry, also of two lines.
        WriteFile(folder.file(QStringLiteral("qel_221.add")),
                  "First\r\n/bin/true\r\nSecond\r\n/bin/true\r\n");
        WriteFile(folder.file(QStringLiteral("qel_221.bmk")), "Ann Q Ames\r\nAmes\r\n");
        ConnectAddins(qel);
        ConnectBookmarks(qel);
    }

    // Must succeed before any input is sent, since typed keys go to whichever window is active.
    bool show()
    {
        if (!start())
            return false;
        // The splash would take the clicks meant for the main window.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (qobject_cast<frmStart *>(window))
                window->close();
        qel.show();
        return QTest::qWaitForWindowActive(&qel);
    }

    // The window is looked up right after the trigger, so the menu action must have created it by
    // the time trigger() returns. The constructor's connect calls are what make the menu actions
    // open the tools.
    Addins *launcher()
    {
        qel.menus().mnuAddins->trigger();
        return qel.findChild<Addins *>();
    }

    Bookmarks *bookmarks()
    {
        qel.menus().mnuBookmarks->trigger();
        return qel.findChild<Bookmarks *>();
    }
};

} // namespace

class TestDeskToolsInX : public QObject {
    Q_OBJECT

private slots:
    void titleBarCloseButtonWritesTheList_data();
    void titleBarCloseButtonWritesTheList();
    void toolWindowsStayInFrontOfPagesOnly();
    void listOpensWithFocusButNothingLooksSelected_data();
    void listOpensWithFocusButNothingLooksSelected();
    void listsFitInsideTheirWindows();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void doubleClickOnEmptyLauncherList();
    void editorStaysOpenOnTheWindowManagersClose();
    void editorComesBackWhenMinimised();
};

void TestDeskToolsInX::titleBarCloseButtonWritesTheList_data()
{
    QTest::addColumn<QString>("tool");
    QTest::newRow("launcher") << "launcher";
    QTest::newRow("bookmarks") << "bookmarks";
}

void TestDeskToolsInX::titleBarCloseButtonWritesTheList()
{
    QFETCH(QString, tool);
    Desk desk;
    QVERIFY(desk.show());
    QMdiSubWindow *frame = nullptr;
    QString file;
    if (tool == "launcher") {
        Addins *window = desk.launcher();
        // A title in List1 and its command in List2 belong together by row, so both lists get one
        // more item. The file interleaves them: "Shell", then "/bin/sh".
        window->ui.List1->addItem(QStringLiteral("Shell"));
        window->ui.List2->addItem(QStringLiteral("/bin/sh"));
        frame = window->subWindow();
        file = desk.folder.file(QStringLiteral("qel_221.add"));
    } else {
        Bookmarks *window = desk.bookmarks();
        window->ui.Command1->click();
        frame = window->subWindow();
        file = desk.folder.file(QStringLiteral("qel_221.bmk"));
    }
    // Closing may delete the frame or only hide it. The guarded pointer turns null in the first
    // case, so the check below holds for both.
    const QPointer<QMdiSubWindow> open(frame);
    QTRY_VERIFY(frame->isVisible());

    QVERIFY(ClickAt(frame, CloseButton(frame)));

    QTRY_VERIFY(!open || !open->isVisible());
    // The file is read once, without retrying, so the list must be on disk by the time the frame
    // is gone.
    if (tool == "launcher")
        QCOMPARE(ReadFile(file),
                 QByteArray("First\r\n/bin/true\r\nSecond\r\n/bin/true\r\nShell\r\n/bin/sh\r\n"));
    else
        QCOMPARE(ReadFile(file), QByteArray("Ann Q Ames\r\nAmes\r\n  Ames\r\nAmes\r\n"));
}

// The launcher opened over Bookmarks takes the focus and stays in front, so that Esc closes
// the window the user sees. A click on a case page puts both in front of the page again, in
// the order they had.
void TestDeskToolsInX::toolWindowsStayInFrontOfPagesOnly()
{
    Desk desk;
    QVERIFY(desk.show());
    Bookmarks *bookmarks = desk.bookmarks();
    Addins *launcher = desk.launcher();
    QMdiSubWindow *page = desk.qel.page(Page1::Index)->subWindow();
    QTRY_VERIFY(launcher->ui.List1->hasFocus());
    // Letting the timer of the window behind run five times shows that the order lasts, and is not
    // just how things stood on opening.
    QVERIFY(NextTicks(bookmarks->Timer1, 5));
    QCOMPARE(StackingOrder(desk.qel),
             (QList<QMdiSubWindow *>{page, bookmarks->subWindow(), launcher->subWindow()}));

    // The spot, 20 pixels in from the page's lower right corner, must be clear of both tool
    // windows, or the click would not activate the page.
    QVERIFY(ClickAt(page, QPoint(page->width() - 20, page->height() - 20)));
    QTRY_COMPARE(desk.qel.mdiArea()->activeSubWindow(), page);
    QVERIFY(NextTicks(launcher->Timer1, 2));
    QVERIFY(NextTicks(bookmarks->Timer1, 2));
    QCOMPARE(StackingOrder(desk.qel),
             (QList<QMdiSubWindow *>{page, bookmarks->subWindow(), launcher->subWindow()}));

    // The page is still the active window after the click on it. This click gives the focus back
    // to the launcher, so that Escape reaches it and not the page.
    const QRect firstEntry = launcher->ui.List1->visualItemRect(launcher->ui.List1->item(0));
    QVERIFY(ClickAt(launcher->ui.List1->viewport(), firstEntry.center() + QPoint(60, 0)));
    QTRY_VERIFY(launcher->ui.List1->hasFocus());
    const QPointer<Addins> open(launcher);
    QVERIFY(Key(QStringLiteral("Escape")));
    QTRY_VERIFY(!open || !open->isVisible());
    QTRY_COMPARE(StackingOrder(desk.qel), (QList<QMdiSubWindow *>{page, bookmarks->subWindow()}));
}

void TestDeskToolsInX::listOpensWithFocusButNothingLooksSelected_data()
{
    QTest::addColumn<QString>("tool");
    QTest::newRow("launcher, focus in the list on opening") << "launcher";
    QTest::newRow("bookmarks, Tab from Assign") << "bookmarks";
}

void TestDeskToolsInX::listOpensWithFocusButNothingLooksSelected()
{
    QFETCH(QString, tool);
    Desk desk;
    QVERIFY(desk.show());
    QListWidget *list = nullptr;
    if (tool == "launcher") {
        list = desk.launcher()->ui.List1;
    } else {
        Bookmarks *window = desk.bookmarks();
        QTRY_VERIFY(window->ui.Command1->hasFocus());
        QVERIFY(Key(QStringLiteral("Tab")));
        list = window->ui.List1;
    }
    QTRY_VERIFY(list->hasFocus());
    QVERIFY(list->selectedItems().isEmpty());
    const QRect entry = list->visualItemRect(list->item(0));

    // Grabbing the viewport rather than the list keeps the image in the coordinates
    // visualItemRect() uses, without the list's frame as an offset.
    const QImage shown = list->viewport()->grab().toImage();
    QCOMPARE(ColouredPixels(shown, entry), 0);
    // The focus must still be visible: the entry's top pixel row has to hold some dark pixels of
    // its outline.
    QVERIFY(DarkPixels(shown, QRect(entry.topLeft(), QSize(entry.width(), 1))) > 0);

    // A selected entry does show the selection colour.
    list->setCurrentRow(0);
    // Proves that the zero above means something. More coloured pixels than one full row of the
    // entry must turn up once it is selected.
    QVERIFY(ColouredPixels(list->viewport()->grab().toImage(), entry) > entry.width());
}

// The given sizes are the windows' outer sizes; each list shows whole within its window.
void TestDeskToolsInX::listsFitInsideTheirWindows()
{
    Desk desk;
    QVERIFY(desk.show());
    Addins *launcher = desk.launcher();
    Bookmarks *bookmarks = desk.bookmarks();
    QTRY_VERIFY(bookmarks->isVisible());

    QCOMPARE(launcher->subWindow()->size(), QSize(291, 266));
    QCOMPARE(bookmarks->subWindow()->size(), QSize(318, 333));
    for (QListWidget *list : {launcher->ui.List1, bookmarks->ui.List1}) {
        QWidget *window = list->parentWidget();
        // The window's geometry is relative to its frame and the list's to the window, so each is
        // compared with the rectangle of its own parent.
        QVERIFY(window->parentWidget()->rect().contains(window->geometry()));
        QVERIFY2(window->rect().contains(list->geometry()), qPrintable(window->windowTitle()));
        QCOMPARE(list->geometry().bottom(), window->rect().bottom());
    }
}

void TestDeskToolsInX::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("tool");
    QTest::newRow("bookmarks, Assign Bookmark on opening") << "bookmarks";
    QTest::newRow("launcher, Close four Tabs from the list") << "launcher";
}

// The tool windows are no dialogs, but Enter on a focused button presses it there too.
void TestDeskToolsInX::enterPressesTheFocusedButton()
{
    QFETCH(QString, tool);
    Desk desk;
    QVERIFY(desk.show());
    if (tool == "bookmarks") {
        Bookmarks *window = desk.bookmarks();
        QTRY_VERIFY(window->ui.Command1->hasFocus());

        QVERIFY(Key(QStringLiteral("Return")));

        // One bookmark was stored and Enter adds the second. The case has just a last name, so two
        // blanks stand before it where the other name parts would be.
        QTRY_COMPARE(window->ui.List1->count(), 2);
        QCOMPARE(window->ui.List1->item(1)->text(), QStringLiteral("  Ames"));
        return;
    }
    Addins *launcher = desk.launcher();
    QTRY_VERIFY(launcher->ui.List1->hasFocus());
    for (int tab = 0; tab < 4; ++tab)
        QVERIFY(Key(QStringLiteral("Tab")));
    QTRY_VERIFY(launcher->ui.Command4->hasFocus());
    const QPointer<Addins> open(launcher);

    QVERIFY(Key(QStringLiteral("Return")));

    QTRY_VERIFY(!open || !open->isVisible());
    // Nothing was added, so closing through the button must leave the same two entries in the
    // file.
    QCOMPARE(ReadFile(desk.folder.file(QStringLiteral("qel_221.add"))),
             QByteArray("First\r\n/bin/true\r\nSecond\r\n/bin/true\r\n"));
}

void TestDeskToolsInX::doubleClickOnEmptyLauncherList()
{
    Desk desk;
    QVERIFY(desk.show());
    Addins *launcher = desk.launcher();
    QWidget *viewport = launcher->ui.List1->viewport();
    // Two entries leave the bottom of the list free. The itemAt() check below guards this
    // assumption, since a click on an entry would test something else.
    const QPoint empty(20, viewport->height() - 20);
    QVERIFY(!launcher->ui.List1->itemAt(empty));
    QTRY_VERIFY(launcher->ui.List1->hasFocus());

    // Both clicks come from one xdotool call, close enough together to count as a double click.
    QVERIFY(ClickAt(viewport, empty, 2));

    QTRY_COMPARE(desk.messages.prompts(), QStringList{DoubleClickFailed});
    QCOMPARE(launcher->selectedIndex(), -1);
}

// The editor has no close button of its own; the one the window manager draws anyway must
// not throw away what was typed.
void TestDeskToolsInX::editorStaysOpenOnTheWindowManagersClose()
{
    Desk desk;
    QVERIFY(desk.show());
    Addins *launcher = desk.launcher();
    bool typed = false;
    bool stayed = false;
    // The click on Command1 further down does not return while the modal editor is open, so the
    // work is queued first and runs inside the editor's own event loop. A failed check leaves only
    // this lambda, and the flags then stay false for the checks at the end.
    QTimer::singleShot(0, &desk.qel, [&] {
        auto editor = qobject_cast<EditAddIns *>(QApplication::activeModalWidget());
        if (!editor)
            return;
        // Runs on every way out from here, failed checks included. Without it the editor would
        // stay open and the launcher's click would never return.
        const auto cancel = qScopeGuard([editor] { editor->ui.Command1->click(); });
        QVERIFY(QTest::qWaitForWindowActive(editor));
        editor->ui.Text1->setFocus();
        QTRY_VERIFY(editor->ui.Text1->hasFocus());
        QVERIFY(Xdo({"type", "Shell"}));
        QTRY_COMPARE(editor->ui.Text1->text(), QStringLiteral("Shell"));
        typed = true;
        // The frame geometry includes the window manager's decoration. The point 11 pixels left of
        // its right edge and 10 below its top is where the close button is expected.
        const QRect frame = editor->frameGeometry();
        QVERIFY(Xdo({"mousemove", "--sync", QString::number(frame.right() - 11),
                     QString::number(frame.top() + 10)}));
        QVERIFY(Xdo({"click", "1"}));
        // Typing after the click shows that the editor is not merely visible but still has the
        // focus and its text: "Shell" becomes "Shell 2".
        QVERIFY(Xdo({"type", " 2"}));
        QTRY_COMPARE(editor->ui.Text1->text(), QStringLiteral("Shell 2"));
        stayed = editor->isVisible();
    });

    launcher->ui.Command1->click();

    QVERIFY(typed);
    QVERIFY(stayed);
}

// The window manager offers a minimise button on the modal editor too; minimised, the editor
// would leave the program blocked behind a window nobody sees.
void TestDeskToolsInX::editorComesBackWhenMinimised()
{
    Desk desk;
    QVERIFY(desk.show());
    Addins *launcher = desk.launcher();
    bool minimised = false;
    bool back = false;
    QTimer::singleShot(0, &desk.qel, [&] {
        auto editor = qobject_cast<EditAddIns *>(QApplication::activeModalWidget());
        if (!editor)
            return;
        const auto cancel = qScopeGuard([editor] { editor->ui.Command1->click(); });
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        // The editor may be restored at once, too quickly for polling isMinimized() to notice. The
        // filter records the state change as it happens and returns false, so the editor still
        // handles the event itself.
        struct StateSpy : QObject {
            bool *seen;
            explicit StateSpy(bool *seen) : seen(seen) {}
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::WindowStateChange &&
                    static_cast<QWidget *>(watched)->isMinimized())
                    *seen = true;
                return false;
            }
        } spy(&minimised);
        editor->installEventFilter(&spy);
        QVERIFY(Xdo({"windowminimize", QString::number(editor->winId())}));
        QTRY_VERIFY(minimised);
        // Being minimised and being visible are separate states in Qt, so both are checked, and
        // the exposure after them confirms that the window is really on screen again.
        QTRY_VERIFY(!editor->isMinimized() && editor->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        back = true;
    });

    launcher->ui.Command1->click();

    QVERIFY(minimised);
    QVERIFY(back);
}

// The class is declared in this source file, so its moc output has to be included here for the
// Q_OBJECT parts to link.
QTEST_MAIN(TestDeskToolsInX)
#include "xtst_desk_tools.moc"
