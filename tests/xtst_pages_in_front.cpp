#include "bookmarks.h"
#include "bound_tables.h"
#include "command_state.h"
#include "desk_tools.h"
#include "menus.h"
#include "page1.h"
#include "program.h"
#include "record_commands.h"
#include "toolbar.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QtTest>

namespace {

constexpr int PreviousPageButton = 10;
constexpr int NextPageButton = 11;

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
        if (!start() || !QTest::qWaitForWindowExposed(&qel))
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
    const bool next = page != 5;
    const bool previous = page != 0;
    return Enabled(qel.menus().mnuNextP) == next &&
           Enabled(qel.Toolbar1->button(NextPageButton)) == next &&
           Enabled(qel.menus().mnuLastP) == previous &&
           Enabled(qel.Toolbar1->button(PreviousPageButton)) == previous;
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

void TestPagesInFront::ctrlTabBringsAPageAndItsCommandsToTheFront()
{
    WindowProgram program;
    QVERIFY(program.startInFront());
    Qel &qel = program.qel;
    program.turnTo(3);
    QVERIFY(Click(qel.page(3)));

    QVERIFY(Xdotool({"key", "--clearmodifiers", "ctrl+Tab"}));
    QTRY_VERIFY(FrontPage(qel) != 3);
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
    program.turnTo(3);
    qel.menus().mnuBookmarks->trigger();
    auto bookmarks = qel.findChild<Bookmarks *>();
    QVERIFY(bookmarks);
    QTRY_COMPARE(qel.mdiArea()->activeSubWindow(), bookmarks->subWindow());

    QVERIFY(Click(bookmarks->ui.Command4));
    QTRY_VERIFY(!bookmarks->subWindow()->isVisible());
    QTRY_COMPARE(qel.mdiArea()->activeSubWindow(), qel.page(3)->subWindow());
    QCOMPARE(FrontPage(qel), 3);
    QCOMPARE(qel.state().CurrentPage, 3);
    QVERIFY(PageCommandsFit(qel, 3));
    qel.state().NextPage();
    QCOMPARE(FrontPage(qel), 4);
}

QTEST_MAIN(TestPagesInFront)
#include "xtst_pages_in_front.moc"
