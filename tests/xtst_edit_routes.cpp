// Under a real X server (support/with_x.sh): Cut, Copy and Paste give the same result from the
// Edit menu, the shortcut, the page popup and the toolbar, driven by real mouse and key events
// (xdotool), since a real click moves the focus before its popup opens.
#include "case_page.h"
#include "menus.h"
#include "page1.h"
#include "program.h"
#include "splash.h"
#include "toolbar.h"

#include <QClipboard>
#include <QMenuBar>
#include <QProcess>
#include <QtTest>

namespace {

bool Xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Takes desktop coordinates. Move and click go in one xdotool run, so the click follows the move
// directly. Button 1 is the left one, 3 the right.
bool ClickAt(QPoint global, int button)
{
    return Xdotool({QStringLiteral("mousemove"), QString::number(global.x()),
                    QString::number(global.y()), QStringLiteral("click"), QString::number(button)});
}

// The menu must already be showing, or there is nothing at that place to click.
bool ClickItem(QMenu *menu, QAction *item)
{
    return ClickAt(menu->mapToGlobal(menu->actionGeometry(item).center()), 1);
}

// A point of the page's own background, clear of every box and label.
QPoint Background(QWidget *page)
{
    // Searches upwards from the bottom edge in steps of 5 pixels and takes the first point with no
    // visible child. If there is none, the result is the page's top left corner.
    for (int y = page->height() - 5; y > 0; y -= 5)
        for (int x = 5; x < page->width(); x += 5)
            if (!page->childAt(x, y))
                return {x, y};
    return {};
}

} // namespace

class TestEditRoutes : public QObject {
    Q_OBJECT
private slots:
    void sameResultByEveryRoute_data();
    void sameResultByEveryRoute();
};

void TestEditRoutes::sameResultByEveryRoute_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    // Each test starts with "abcdef", "bc" selected, and "XY" on the clipboard. Cut leaves "adef"
    // and puts "bc" on the clipboard, while Paste replaces "bc" and gives "aXYdef". With four
    // routes for each command this makes twelve rows.
    const struct {
        const char *command;
        const char *text;
        const char *clipboard;
    } commands[] = {{"Cut", "adef", "bc"}, {"Copy", "abcdef", "bc"}, {"Paste", "aXYdef", "XY"}};
    for (const auto &command : commands)
        for (const char *route : {"menu", "shortcut", "popup", "toolbar"})
            QTest::addRow("%s, %s", command.command, route)
                << command.command << route << command.text << command.clipboard;
}

void TestEditRoutes::sameResultByEveryRoute()
{
    QFETCH(QString, command);
    QFETCH(QString, route);
    Program program;
    QVERIFY(program.qel.Load());
    // One case is added and committed before StartUp(), so that there is a page with a box to
    // edit.
    program.qel.cursor().walk(CaseCursor::Step::Add);
    program.qel.cursor().walk(CaseCursor::Step::Commit);
    program.qel.StartUp();
    // The splash would stand over the main window for four seconds.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<frmStart *>(window))
            window->close();
    Qel &qel = program.qel;
    QVERIFY(QTest::qWaitForWindowExposed(&qel));
    QVERIFY(Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                     QString::number(qel.winId())}));
    QTRY_VERIFY(qel.isActiveWindow());
    Page1 *page = qel.page1();
    QLineEdit *box = page->ui.txtLast;
    QTRY_VERIFY(page->isVisible());
    box->setFocus();
    // The text goes in before the selection, because setText() clears any selection. Start 1 and
    // length 2 select "bc".
    box->setText(QStringLiteral("abcdef"));
    box->setSelection(1, 2);
    // A known clipboard text also exposes a Cut or Copy that does nothing: "XY" would still be
    // there instead of "bc".
    QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
    QTRY_VERIFY(box->hasFocus());

    QelMenus &menus = qel.menus();
    // The arrays in the branches below keep this same order of Cut, Copy, Paste.
    const int index = QStringList({"Cut", "Copy", "Paste"}).indexOf(command);
    if (route == QStringLiteral("menu")) {
        QAction *items[] = {menus.mnuCut, menus.mnuCopy, menus.mnuPaste};
        const QRect edit = qel.menuBar()->actionGeometry(menus.mnuEdit->menuAction());
        QVERIFY(ClickAt(qel.menuBar()->mapToGlobal(edit.center()), 1));
        QTRY_VERIFY(menus.mnuEdit->isVisible());
        QVERIFY(ClickItem(menus.mnuEdit, items[index]));
    } else if (route == QStringLiteral("shortcut")) {
        const char *keys[] = {"ctrl+x", "ctrl+c", "ctrl+v"};
        QVERIFY(Xdotool({QStringLiteral("key"), QLatin1String(keys[index])}));
    } else if (route == QStringLiteral("popup")) {
        QAction *items[] = {menus.mnuCut1, menus.mnuCopy1, menus.mnuPaste1};
        // A right click on a text box could bring up the box's own menu, so the click goes to the
        // bare page.
        QVERIFY(ClickAt(page->mapToGlobal(Background(page)), 3));
        QTRY_VERIFY(menus.mnuPop2->isVisible());
        QVERIFY(ClickItem(menus.mnuPop2, items[index]));
        QTRY_VERIFY(!menus.mnuPop2->isVisible());
    } else {
        // Adding the index works only while the toolbar numbers Cut, Copy and Paste consecutively.
        QWidget *button =
            qel.Toolbar1->widgetForAction(qel.Toolbar1->button(Toolbar::CutButton + index));
        QVERIFY(ClickAt(button->mapToGlobal(button->rect().center()), 1));
    }

    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    // Copy leaves the text alone, so this passes at once and the clipboard check does the waiting.
    // For Paste it is the other way round.
    QTRY_COMPARE(box->text(), text);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), clipboard);
    // Whatever took the focus on the way, menu, popup or button, the box must have it again so
    // that typing can go on.
    QVERIFY(box->hasFocus());
}

QTEST_MAIN(TestEditRoutes)
#include "xtst_edit_routes.moc"
