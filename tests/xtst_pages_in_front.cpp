#include "bookmarks.h"
#include "bound_tables.h"
#include "command_state.h"
#include "desk_tools.h"
#include "menus.h"
#include "page1.h"
#include "page4.h"
#include "page5.h"
#include "page6.h"
#include "program.h"
#include "record_commands.h"
#include "splash.h"
#include "toolbar.h"

#include <QAction>
#include <QPointer>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QtTest>

namespace {

// The splash stays in front of the main window for its first seconds and would take the
// clicks meant for the window under it. False when it would not close.
bool CloseSplash()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<frmStart *>(window) && !window->close())
            return false;
    return true;
}

bool SplashShows()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<frmStart *>(window) && window->isVisible())
            return true;
    return false;
}

bool Xdotool(const QStringList &arguments)
{
    return QProcess::execute("xdotool", arguments) == 0;
}

// A real click of the left button in the middle of the widget.
bool Click(QWidget *widget)
{
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    return Xdotool(
        {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// The program with one case, its window active under the window manager.
struct WindowProgram : Program {
    WindowProgram() : Program(6) { StoreCases(folder, {"Lee"}); }

    bool startInFront()
    {
        ConnectDeskTools(qel);
        if (!start() || !CloseSplash() || !QTest::qWaitForWindowExposed(&qel))
            return false;
        // The window manager has placed and maximised the window before anything is clicked.
        return Xdotool({"windowactivate", "--sync", QString::number(qel.winId())}) &&
               QTest::qWaitFor([this] { return qel.isActiveWindow() && qel.isMaximized(); });
    }

    void turnTo(int page)
    {
        while (qel.state().CurrentPage < page)
            qel.state().NextPage();
    }
};

// The page commands as Next Page and Last Page leave them on this page.
bool PageCommandsFit(Qel &qel, int page)
{
    const bool next = page != Page6::Index;
    const bool previous = page != Page1::Index;
    return Enabled(qel.menus().mnuNextP) == next &&
           Enabled(qel.Toolbar1->button(Toolbar::NextPageButton)) == next &&
           Enabled(qel.menus().mnuLastP) == previous &&
           Enabled(qel.Toolbar1->button(Toolbar::PreviousPageButton)) == previous;
}

// A widget that has the focus and that the user cannot see.
bool FocusHidden()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && !focus->isVisible();
}

} // namespace

// The page in front, the focus and the page commands, as a person meets them with real keys
// and clicks under a window manager.
class TestPagesInFront : public QObject {
    Q_OBJECT
private slots:
    void focusNeverStaysOnAHiddenBox();
    void theSplashNeverTakesTheKeyboard();
    void ctrlTabBringsAPageAndItsCommandsToTheFront();
    void closingAToolWindowBringsBackThePageInFront();
};

void TestPagesInFront::focusNeverStaysOnAHiddenBox()
{
    WindowProgram program;
    QVERIFY(program.startInFront());
    Qel &qel = program.qel;
    const Ui::Page1 &page = qel.page1()->ui;
    QVERIFY(Click(page.txtLast));
    QTRY_COMPARE(QApplication::focusWidget(), page.txtLast);

    qel.records().DeleteCase();
    QTRY_VERIFY(AllPagesHidden(qel));
    QVERIFY(!FocusHidden());
    qel.records().NewCase();
    QVERIFY(!FocusHidden());
    QVERIFY(Xdotool({"type", "--delay", "20", "Moe"}));
    QTRY_COMPARE(page.txtLast->text(), QStringLiteral("Moe"));
    QCOMPARE(page.txtMI->text(), QString());
    QCOMPARE(page.txtFirst->text(), QString());
}

// While the splash shows, the window manager may hand it the focus when the page with the
// focus is hidden; the typing after New still goes into the box.
void TestPagesInFront::theSplashNeverTakesTheKeyboard()
{
    WindowProgram program;
    QVERIFY(program.start());
    Qel &qel = program.qel;
    QVERIFY(QTest::qWaitForWindowExposed(&qel));
    QVERIFY(Xdotool({"windowactivate", "--sync", QString::number(qel.winId())}));
    const Ui::Page1 &page = qel.page1()->ui;
    // Away from the box first: a synced move to where the pointer already is never ends.
    QVERIFY(Xdotool({"mousemove", "0", "0"}));
    QVERIFY(Click(page.txtLast));
    QTRY_COMPARE(QApplication::focusWidget(), page.txtLast);

    qel.records().DeleteCase();
    QTRY_VERIFY(AllPagesHidden(qel));
    qel.records().NewCase();
    QVERIFY(Xdotool({"type", "--delay", "20", "Moe"}));
    QTRY_COMPARE(page.txtLast->text(), QStringLiteral("Moe"));
    QVERIFY(SplashShows());
}

void TestPagesInFront::ctrlTabBringsAPageAndItsCommandsToTheFront()
{
    WindowProgram program;
    QVERIFY(program.startInFront());
    Qel &qel = program.qel;
    program.turnTo(Page4::Index);
    QVERIFY(Click(qel.page(Page4::Index)));

    QVERIFY(Xdotool({"key", "--clearmodifiers", "ctrl+Tab"}));
    QTRY_VERIFY(FrontPage(qel) != Page4::Index);
    const int front = FrontPage(qel);
    QCOMPARE(qel.state().CurrentPage, front);
    QVERIFY(PageCommandsFit(qel, front));
    qel.state().NextPage();
    QCOMPARE(qel.state().CurrentPage, front + 1);
    QCOMPARE(FrontPage(qel), front + 1);
}

void TestPagesInFront::closingAToolWindowBringsBackThePageInFront()
{
    WindowProgram program;
    QVERIFY(program.startInFront());
    Qel &qel = program.qel;
    program.turnTo(Page4::Index);
    qel.menus().mnuBookmarks->trigger();
    auto bookmarks = qel.findChild<Bookmarks *>();
    QVERIFY(bookmarks);
    QTRY_COMPARE(qel.mdiArea()->activeSubWindow(), bookmarks->subWindow());

    // The window goes with its frame once it has closed.
    const QPointer<QMdiSubWindow> frame = bookmarks->subWindow();
    QVERIFY(Click(bookmarks->ui.Command4));
    QTRY_VERIFY(!frame || !frame->isVisible());
    QTRY_COMPARE(qel.mdiArea()->activeSubWindow(), qel.page(Page4::Index)->subWindow());
    QCOMPARE(FrontPage(qel), Page4::Index);
    QCOMPARE(qel.state().CurrentPage, Page4::Index);
    QVERIFY(PageCommandsFit(qel, Page4::Index));
    qel.state().NextPage();
    QCOMPARE(FrontPage(qel), Page5::Index);
}

QTEST_MAIN(TestPagesInFront)
#include "xtst_pages_in_front.moc"
