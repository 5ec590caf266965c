/*
 * Checks the main window's menus, popups and toolbar: their captions, shortcuts and states, and
 * that the different ways to one command lead to the same operation. The menu item is the centre
 * of this: popup items and toolbar buttons are expected to run their menu twin, which the tests
 * observe through the twin's triggered signal. Desk starts the program with one stored case, page
 * 1 in front and a text box that holds the focus, so the edit commands have something to act on.
 * Most tests are data driven, with object names or button numbers in the rows.
 */
#include "case_page.h"
#include "menus.h"
#include "page1.h"
#include "page2.h"
#include "program.h"
#include "qel.h"
#include "status_bar.h"
#include "toolbar.h"
#include "toolbar_customize.h"

#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// The main window running with one stored case and Page1 in front, a text box of the test's own
// on the page holding the focus.
class Desk : public Program {
public:
    bool start(bool withCase = true)
    {
        // Load() and StartUp() are called separately here so that a case can be stored between
        // them. Add begins the new case and Commit stores it.
        if (!qel.Load())
            return false;
        if (withCase) {
            qel.cursor().walk(CaseCursor::Step::Add);
            qel.cursor().walk(CaseCursor::Step::Commit);
        }
        qel.StartUp();
        QApplication::setActiveWindow(&qel);
        if (withCase) {
            qel.page(Page1::Index)->showPage();
            // Made after the page is shown and owned by it. It takes the focus last, because the
            // edit commands work on the focused box.
            box = new QLineEdit(qel.page(Page1::Index));
            box->show();
            box->setFocus();
        }
        return true;
    }

    // Null for an unknown name; the lookup is case-sensitive, so rows must spell names as the
    // program does, "mnuSelectALl" included.
    QAction *item(const char *name) { return qel.findChild<QAction *>(QLatin1String(name)); }

    // Stays null after start(false), as there is no page to put it on.
    QLineEdit *box = nullptr;
};

// A menu's captions from top to bottom, "-" for a separator.
QStringList Captions(const QMenu *menu)
{
    QStringList captions;
    for (const QAction *item : menu->actions())
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return captions;
}

QStringList Checks(const QList<QAction *> &items)
{
    QStringList checks;
    // Words in place of booleans make a failed list comparison readable.
    for (const QAction *item : items)
        checks << (item->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    return checks;
}

QWidget *ButtonWidget(Qel &qel, int number)
{
    // number counts from 1 and stays with its button when the toolbar is reordered. Separators
    // have a widget as well, but not a QToolButton.
    return qel.Toolbar1->widgetForAction(qel.Toolbar1->button(number));
}

} // namespace

class TestMenusToolbar : public QObject {
    Q_OBJECT

private slots:
    void menuBar();
    void items_data();
    void items();
    void popups();
    void popupItemsRunTheirTwins_data();
    void popupItemsRunTheirTwins();
    void menuShortcutsWinOverTextBoxes_data();
    void menuShortcutsWinOverTextBoxes();
    void viewToggles_data();
    void viewToggles();
    void popupOpens_data();
    void popupOpens();
    void toolbarButtons_data();
    void toolbarButtons();
    void toolbarDispatch_data();
    void toolbarDispatch();
    void toolbarRunsCommands_data();
    void toolbarRunsCommands();
    void toolbarEditButtons();
    void customizeKeepsNumbers();
    void customizeOpensFromPopup();
};

void TestMenusToolbar::menuBar()
{
    // The menus are complete once the main window is constructed, so this test, items() and
    // popups() do without start().
    Desk desk;
    QStringList titles;
    for (const QAction *menu : desk.qel.menuBar()->actions())
        titles << menu->text();
    QCOMPARE(titles, QStringList({"&File", "&Edit", "&View", "&Search", "&Tools", "&Help"}));

    QelMenus &menus = desk.qel.menus();
    QCOMPARE(Captions(menus.mnuFile), QStringList({"&New", "&Save", "Save &As", "&Delete Record",
                                                   "-", "&Print", "Printer Setup", "-", "E&xit"}));
    QCOMPARE(Captions(menus.mnuEdit),
             QStringList({"C&ut", "&Copy", "&Paste", "Select &All", "-", "D&elete", "&Date/Time"}));
    QCOMPARE(Captions(menus.mnuView), QStringList({"&Status Bar", "&Tool Bar"}));
    QCOMPARE(Captions(menus.mnuSearch),
             QStringList({"&Next Page", "&Last Page", "-", "&Search Database", "Next &Record",
                          "&Previous Record"}));
    QCOMPARE(Captions(menus.mnuTools), QStringList({"&QEL Add-Ins", "Boo&kmarks", "&Passwords"}));
    QCOMPARE(Captions(menus.mnuHelp),
             QStringList({"&Contents", "-", "&About Varrow 2.21", "About &Drovan"}));
}

void TestMenusToolbar::items_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");

    // States as they are before start(). mnuLastP is the one row that begins disabled, and the
    // five checked rows are the toggles for the status bar and the toolbar.
    const struct {
        const char *name;
        const char *shortcut;
        bool enabled;
        bool checked;
    } rows[] = {
        {"mnuNew", "Ctrl+N", true, false},
        {"mnuSave", "Ctrl+S", true, false},
        {"mnuPTF", "", true, false},
        {"mnuDeleteRecord", "", true, false},
        {"mnuPrint", "Ctrl+P", true, false},
        {"mnuPSetup", "", true, false},
        {"mnuExit", "", true, false},
        {"mnuCut", "Ctrl+X", true, false},
        {"mnuCopy", "Ctrl+C", true, false},
        {"mnuPaste", "Ctrl+V", true, false},
        {"mnuSelectALl", "Ctrl+A", true, false},
        {"mnuDelete", "", true, false},
        {"mnuDateTime", "", true, false},
        {"mnuStatusBar", "", true, true},
        {"mnuToolBar", "", true, true},
        {"mnuNextP", "", true, false},
        {"mnuLastP", "", false, false},
        {"mnuSearchDB", "F3", true, false},
        {"mnuNextR", "F4", true, false},
        {"mnuPrevR", "Shift+F4", true, false},
        {"mnuAddins", "Shift+F1", true, false},
        {"mnuBookmarks", "Shift+F3", true, false},
        {"mnuPasswords", "Shift+F5", true, false},
        {"mnuContents", "F1", true, false},
        {"mnuAbout", "", true, false},
        {"mnuDrovan", "", true, false},
        {"mnuVtool1", "", true, true},
        {"mnuVStatus1", "", true, true},
        {"mnuVStatus", "", true, true},
        {"mnuCust", "", true, false},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.name << row.shortcut << row.enabled << row.checked;
}

void TestMenusToolbar::items()
{
    QFETCH(QString, name);
    Desk desk;
    const QAction *item = desk.qel.findChild<QAction *>(name);
    QVERIFY(item);
    QVERIFY(item->isVisible());
    // toString() gives the portable form of the keys, so the same text is expected on every
    // platform.
    QTEST(item->shortcut().toString(), "shortcut");
    QTEST(item->isEnabled(), "enabled");
    QTEST(item->isChecked(), "checked");
}

void TestMenusToolbar::popups()
{
    Desk desk;
    QelMenus &menus = desk.qel.menus();
    QCOMPARE(Captions(menus.mnuPop1),
             QStringList({"&New Record", "-", "&Add-Ins", "&Passwords", "-", "&View Toolbar",
                          "View &Status Bar", "-", "E&xit"}));
    QCOMPARE(Captions(menus.mnuPop2),
             QStringList({"&New Record", "&Save Record", "&Delete Record", "&Print ", "-", "C&ut",
                          "&Copy", "&Paste", "Select &All", "-", "&Search Database", "-",
                          "&Add-Ins", "&Bookmarks", "&Passwords", "-", "E&xit"}));
    QCOMPARE(Captions(menus.mnuPop4), QStringList({"View &Status Bar"}));
    QCOMPARE(Captions(menus.mnuPop5), QStringList({"&Customize Toolbar"}));
    for (const QMenu *popup : {menus.mnuPop1, menus.mnuPop2, menus.mnuPop4, menus.mnuPop5}) {
        // Popup items carry no shortcut: Qt treats a key shared by two active actions as ambiguous
        // and triggers neither of them.
        for (const QAction *item : popup->actions())
            QVERIFY(item->shortcut().isEmpty());
    }
}

void TestMenusToolbar::popupItemsRunTheirTwins_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("twin");

    // Names ending in 0 match the entries of mnuPop1 and those ending in 1 the entries of mnuPop2.
    // The view toggles have no row here, as viewToggles() covers them.
    const char *pairs[][2] = {
        {"mnuNew0", "mnuNew"},
        {"mnuAddins0", "mnuAddins"},
        {"mnuPasswords0", "mnuPasswords"},
        {"mnuExit0", "mnuExit"},
        {"mnuNew1", "mnuNew"},
        {"mnuSave1", "mnuSave"},
        {"mnuDel1", "mnuDeleteRecord"},
        {"mnuPrint1", "mnuPrint"},
        {"mnuCut1", "mnuCut"},
        {"mnuCopy1", "mnuCopy"},
        {"mnuPaste1", "mnuPaste"},
        {"mnuSelectAll1", "mnuSelectALl"},
        {"mnuSearch1", "mnuSearchDB"},
        {"mnuAddins1", "mnuAddins"},
        {"mnuBook1", "mnuBookmarks"},
        {"mnuPass1", "mnuPasswords"},
        {"mnuExit1", "mnuExit"},
    };
    for (const auto &pair : pairs)
        QTest::newRow(pair[0]) << pair[0] << pair[1];
}

void TestMenusToolbar::popupItemsRunTheirTwins()
{
    QFETCH(QString, item);
    QFETCH(QString, twin);
    Desk desk;
    QVERIFY(desk.start());
    QAction *twinItem = desk.qel.findChild<QAction *>(twin);
    // A popup item is never switched off; it runs its twin's operation even when the twin is.
    twinItem->setEnabled(false);
    // The spy listens to the twin and not to the popup item, so the count of 1 shows that the
    // twin's own signal was emitted, and just once.
    QSignalSpy twinRuns(twinItem, &QAction::triggered);

    desk.qel.findChild<QAction *>(item)->trigger();

    QCOMPARE(twinRuns.count(), 1);
}

void TestMenusToolbar::menuShortcutsWinOverTextBoxes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");

    // With nothing selected the box's own copy and cut leave the clipboard alone; the menu's
    // commands put empty text on it.
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << "mnuCopy"
                            << "abc"
                            << "";
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << "mnuCut"
                            << "abc"
                            << "";
    // "OLD" goes in at cursor position 1 of "abc", which gives "aOLDbc" and leaves the clipboard
    // as it was.
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << "mnuPaste"
                            << "aOLDbc"
                            << "OLD";
    // Selecting changes neither text nor clipboard, so for this row the count of the item's runs
    // is what shows that the menu handled the key.
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << "mnuSelectALl"
                            << "abc"
                            << "OLD";
}

void TestMenusToolbar::menuShortcutsWinOverTextBoxes()
{
    QFETCH(int, key);
    QFETCH(QString, item);
    Desk desk;
    QVERIFY(desk.start());
    desk.box->setText(QStringLiteral("abc"));
    // The cursor stands between "a" and "b" with nothing selected; the expected texts in the rows
    // depend on both.
    desk.box->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("OLD"));
    // A focused QLineEdit handles these keys itself by default. One run of the menu item shows
    // that the program let the menu have the key first.
    QSignalSpy runs(desk.qel.findChild<QAction *>(item), &QAction::triggered);

    QTest::keyClick(desk.box, Qt::Key(key), Qt::ControlModifier);

    QCOMPARE(runs.count(), 1);
    QTEST(desk.box->text(), "text");
    QTEST(QGuiApplication::clipboard()->text(), "clipboard");
}

void TestMenusToolbar::viewToggles_data()
{
    QTest::addColumn<QString>("hideWith");
    QTest::addColumn<QString>("showWith");
    QTest::addColumn<bool>("statusGroup");

    // The three status rows form a ring, so each of the three items hides the strip once and shows
    // it once. The two toolbar rows do the same for their pair.
    QTest::newRow("status: View menu, then background popup") << "mnuStatusBar"
                                                              << "mnuVStatus1" << true;
    QTest::newRow("status: background popup, then strip popup") << "mnuVStatus1"
                                                                << "mnuVStatus" << true;
    QTest::newRow("status: strip popup, then View menu") << "mnuVStatus"
                                                         << "mnuStatusBar" << true;
    QTest::newRow("toolbar: View menu, then background popup") << "mnuToolBar"
                                                               << "mnuVtool1" << false;
    QTest::newRow("toolbar: background popup, then View menu") << "mnuVtool1"
                                                               << "mnuToolBar" << false;
}

void TestMenusToolbar::viewToggles()
{
    QFETCH(QString, hideWith);
    QFETCH(QString, showWith);
    QFETCH(bool, statusGroup);
    Desk desk;
    QVERIFY(desk.start());
    QelMenus &menus = desk.qel.menus();
    const QList<QAction *> statusItems{menus.mnuStatusBar, menus.mnuVStatus1, menus.mnuVStatus};
    const QList<QAction *> toolbarItems{menus.mnuToolBar, menus.mnuVtool1};
    const QList<QAction *> &group = statusGroup ? statusItems : toolbarItems;
    const QList<QAction *> &other = statusGroup ? toolbarItems : statusItems;
    // Picture2 is the strip with the status bar and Picture1 the one with the toolbar. The other
    // strip is watched to see that it does not change.
    QWidget *strip = statusGroup ? desk.qel.Picture2 : desk.qel.Picture1;
    QWidget *otherStrip = statusGroup ? desk.qel.Picture1 : desk.qel.Picture2;
    // Measured with both strips showing, as the base for the two height checks below.
    const int shownHeight = desk.qel.clientAreaSize().height();
    const QStringList allChecked(int(group.size()), QStringLiteral("checked"));
    const QStringList noneChecked(int(group.size()), QStringLiteral("unchecked"));

    desk.item(qPrintable(hideWith))->trigger();

    QCOMPARE(Checks(group), noneChecked);
    QVERIFY(strip->isHidden());
    // A hidden widget keeps its last height, so the sum still works. With a client area of 500 and
    // a strip of 24 pixels, for example, hiding gives 524 and showing gives 500 again. The layout
    // follows in the event loop, hence the retries.
    QTRY_COMPARE(desk.qel.clientAreaSize().height(), shownHeight + strip->height());
    QCOMPARE(Checks(other), QStringList(int(other.size()), QStringLiteral("checked")));
    QVERIFY(otherStrip->isVisible());

    // Shown again through another item of the group, which proves that the items share one state
    // and do not each keep their own.
    desk.item(qPrintable(showWith))->trigger();

    QCOMPARE(Checks(group), allChecked);
    QVERIFY(strip->isVisible());
    QTRY_COMPARE(desk.qel.clientAreaSize().height(), shownHeight);
}

void TestMenusToolbar::popupOpens_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    // The object name of the popup that must open, or an empty string if none may open.
    QTest::addColumn<QString>("expected");

    // Buttons and modifiers travel through the table as int and are turned back into Qt types in
    // popupOpens().
    const int none = Qt::NoModifier;
    QTest::newRow("background") << "background" << int(Qt::RightButton) << none << "mnuPop1";
    QTest::newRow("background, Shift")
        << "background" << int(Qt::RightButton) << int(Qt::ShiftModifier) << "mnuPop1";
    QTest::newRow("background, Ctrl")
        << "background" << int(Qt::RightButton) << int(Qt::ControlModifier) << "mnuPop1";
    QTest::newRow("background, left") << "background" << int(Qt::LeftButton) << none << "";
    QTest::newRow("background, middle") << "background" << int(Qt::MiddleButton) << none << "";
    QTest::newRow("page") << "page" << int(Qt::RightButton) << none << "mnuPop2";
    QTest::newRow("status strip") << "status strip" << int(Qt::RightButton) << none << "mnuPop4";
    QTest::newRow("status strip, left") << "status strip" << int(Qt::LeftButton) << none << "";
    QTest::newRow("status bar") << "status bar" << int(Qt::RightButton) << none << "mnuPop4";
    QTest::newRow("status bar, Ctrl")
        << "status bar" << int(Qt::RightButton) << int(Qt::ControlModifier) << "mnuPop4";
    QTest::newRow("toolbar") << "toolbar" << int(Qt::RightButton) << none << "mnuPop5";
    QTest::newRow("toolbar button")
        << "toolbar button" << int(Qt::RightButton) << none << "mnuPop5";
    QTest::newRow("toolbar button, Shift")
        << "toolbar button" << int(Qt::RightButton) << int(Qt::ShiftModifier) << "mnuPop5";
    QTest::newRow("disabled toolbar button")
        << "disabled toolbar button" << int(Qt::RightButton) << none << "mnuPop5";
    QTest::newRow("toolbar, middle") << "toolbar" << int(Qt::MiddleButton) << none << "";
}

void TestMenusToolbar::popupOpens()
{
    QFETCH(QString, place);
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    Desk desk;
    // Without a case no page covers the background.
    QVERIFY(desk.start(place == "page"));
    Qel &qel = desk.qel;
    QWidget *widget = nullptr;
    // Near the top left corner. The rows for the background, the status bar and the toolbar
    // buttons keep this point; the others move it to a spot free of controls.
    QPoint at(2, 2);
    if (place == "background") {
        widget = qel.mdiArea()->viewport();
    } else if (place == "page") {
        widget = qel.page(Page1::Index);
        // Five pixels inside the bottom right corner, away from the page's controls.
        at = QPoint(qel.page(Page1::Index)->width() - 5, qel.page(Page1::Index)->height() - 5);
    } else if (place == "status strip") {
        widget = qel.Picture2;
        at = QPoint(qel.Picture2->width() / 2, 2);
    } else if (place == "status bar") {
        widget = qel.StatusBar1;
    } else if (place == "toolbar") {
        widget = qel.Toolbar1;
        // At the far right end of the toolbar, past its buttons.
        at = QPoint(qel.Toolbar1->width() - 2, 2);
    } else {
        // Serves the three button rows: the button is enabled for "toolbar button" and disabled
        // for "disabled toolbar button" as well as for the Shift row. Qt does not let a disabled
        // widget handle mouse events, and the popup has to open all the same.
        qel.Toolbar1->button(Toolbar::SaveButton)->setEnabled(place == "toolbar button");
        widget = ButtonWidget(qel, Toolbar::SaveButton);
    }
    QVERIFY(widget->isVisible());
    // The event is sent straight to widget, while a real click would go to a child lying at that
    // point. The background, page and strip rows must therefore hit a bare spot; the toolbar and
    // status bar rows are exempt.
    QVERIFY(!widget->childAt(at) || place.startsWith("toolbar") || place == "status bar");

    // A release without a press is enough, so the popup opens when the button comes up. The call
    // must return with the popup still open, as the code below looks for it.
    QTest::mouseRelease(widget, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), at);

    QelMenus &menus = qel.menus();
    QStringList open;
    // The four popups are looked at in turn, so a second one opened by mistake would show in the
    // list. Closing them keeps a popup from holding the mouse and keyboard afterwards.
    for (QMenu *popup : {menus.mnuPop1, menus.mnuPop2, menus.mnuPop4, menus.mnuPop5}) {
        if (popup->isVisible())
            open << popup->objectName();
        popup->close();
    }
    QCOMPARE(open, expected.isEmpty() ? QStringList() : QStringList(expected));
}

void TestMenusToolbar::toolbarButtons_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("toolTip");

    // The position in the table is the button number less 1, and nullptr marks a separator: button
    // 5 reads tips[4] and gets an empty tip, which toolbarButtons() takes to mean a separator.
    const char *tips[Toolbar::ButtonCount] = {"Add New Record",
                                              "Save Database",
                                              "Delete Current Record",
                                              "Print File",
                                              nullptr,
                                              "Cut Text To Clipboard",
                                              "Copy Text To Clipboard",
                                              "Paste Text From Clipboard",
                                              nullptr,
                                              "Turn To Previous Page",
                                              "Turn To Next Page",
                                              nullptr,
                                              "Move To Previous Record in Database",
                                              "Search Entire Database",
                                              "Move To Next Record In Database",
                                              nullptr,
                                              "Qel 2.21 Add-Ins",
                                              "Bookmarks",
                                              "Change Your Password",
                                              nullptr,
                                              "Qel Help Topics"};
    for (int number = 1; number <= Toolbar::ButtonCount; ++number)
        QTest::addRow("%d", number) << number << (tips[number - 1] ? tips[number - 1] : "");
}

// Every button in its place, enabled, without a caption; a separator never clicks.
void TestMenusToolbar::toolbarButtons()
{
    QFETCH(int, number);
    QFETCH(QString, toolTip);
    Desk desk;
    QVERIFY(desk.start());
    Toolbar *toolbar = desk.qel.Toolbar1;
    QAction *button = toolbar->button(number);
    // In the starting order, button 1 is the first action of the toolbar, so number and position
    // differ by 1.
    QCOMPARE(toolbar->actions().indexOf(button), number - 1);
    QCOMPARE(button->isSeparator(), toolTip.isEmpty());
    QCOMPARE(button->toolTip(), toolTip);
    QVERIFY(button->text().isEmpty() || button->isSeparator());
    QVERIFY(button->isEnabled());
    // A separator shows as a dividing line from the start, not as a blank button.
    QCOMPARE(qobject_cast<QToolButton *>(ButtonWidget(desk.qel, number)) != nullptr,
             !toolTip.isEmpty());
    // ButtonClick carries the button's number as its first argument, which is compared below.
    QSignalSpy clicks(toolbar, &Toolbar::ButtonClick);

    QTest::mouseClick(ButtonWidget(desk.qel, number), Qt::LeftButton);

    QCOMPARE(clicks.count(), toolTip.isEmpty() ? 0 : 1);
    if (!toolTip.isEmpty())
        QCOMPARE(clicks.first().first().toInt(), number);
}

void TestMenusToolbar::toolbarDispatch_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("twin");

    // Cut, copy and paste are left to toolbarEditButtons(), and separators have no command. The
    // previous page button's twin is mnuLastP, whose caption is "Last Page".
    const struct {
        int number;
        const char *twin;
    } rows[] = {
        {Toolbar::NewCaseButton, "mnuNew"},          {Toolbar::SaveButton, "mnuSave"},
        {Toolbar::DeleteButton, "mnuDeleteRecord"},  {Toolbar::PrintButton, "mnuPrint"},
        {Toolbar::PreviousPageButton, "mnuLastP"},   {Toolbar::NextPageButton, "mnuNextP"},
        {Toolbar::PreviousRecordButton, "mnuPrevR"}, {Toolbar::SearchButton, "mnuSearchDB"},
        {Toolbar::NextRecordButton, "mnuNextR"},     {Toolbar::AddinsButton, "mnuAddins"},
        {Toolbar::BookmarksButton, "mnuBookmarks"},  {Toolbar::PasswordButton, "mnuPasswords"},
        {Toolbar::HelpButton, "mnuContents"}};
    for (const auto &row : rows)
        QTest::addRow("%d", row.number) << row.number << row.twin;
}

// A button runs its menu twin's operation, also while the twin is switched off.
void TestMenusToolbar::toolbarDispatch()
{
    QFETCH(int, number);
    QFETCH(QString, twin);
    Desk desk;
    QVERIFY(desk.start());
    QAction *twinItem = desk.qel.findChild<QAction *>(twin);
    // Switched off to show that the button does not depend on the twin's state.
    twinItem->setEnabled(false);
    QSignalSpy twinRuns(twinItem, &QAction::triggered);
    int otherRuns = 0;
    for (QAction *item : desk.qel.findChildren<QAction *>()) {
        // Counts runs of the other named actions, so a button that sets off a second command is
        // noticed. The toolbar's own actions have no object name and are passed over; otherwise
        // the triggered button would count itself.
        if (item != twinItem && !item->objectName().isEmpty())
            connect(item, &QAction::triggered, &desk.qel, [&otherRuns] { ++otherRuns; });
    }

    desk.qel.Toolbar1->button(number)->trigger();

    QCOMPARE(twinRuns.count(), 1);
    QCOMPARE(otherRuns, 0);
}

void TestMenusToolbar::toolbarRunsCommands_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");

    // With a single case stored, one step forward already leads past the last case and one step
    // back leads before the first.
    QTest::newRow("15 Move To Next Record")
        << int(Toolbar::NextRecordButton) << "past the last case";
    QTest::newRow("13 Move To Previous Record")
        << int(Toolbar::PreviousRecordButton) << "before the first case";
    QTest::newRow("11 Turn To Next Page") << int(Toolbar::NextPageButton) << "page 2 in front";
}

void TestMenusToolbar::toolbarRunsCommands()
{
    QFETCH(int, number);
    Desk desk;
    QVERIFY(desk.start());
    Qel &qel = desk.qel;
    // The cursor has to start on the case itself, or the end and beginning checks below could be
    // true before the click.
    QVERIFY(!qel.cursor().atEnd() && !qel.cursor().atBeginning());

    QTest::mouseClick(ButtonWidget(qel, number), Qt::LeftButton);

    // Stays empty if the click had no visible effect, and then matches no row. The cursor is
    // looked at before the page, as its two end states settle the record rows.
    QString seen;
    if (qel.cursor().atEnd())
        seen = QStringLiteral("past the last case");
    else if (qel.cursor().atBeginning())
        seen = QStringLiteral("before the first case");
    else if (qel.mdiArea()->activeSubWindow() == qel.page(Page2::Index)->subWindow())
        seen = QStringLiteral("page 2 in front");
    QTEST(seen, "expected");
}

void TestMenusToolbar::toolbarEditButtons()
{
    Desk desk;
    QVERIFY(desk.start());
    QClipboard *clipboard = QGuiApplication::clipboard();
    desk.box->setText(QStringLiteral("abcdef"));
    // Selects two characters from position 1, "bc". The clicks must leave focus and selection in
    // the box, since the commands act on them.
    desk.box->setSelection(1, 2);

    QTest::mouseClick(ButtonWidget(desk.qel, Toolbar::CopyButton), Qt::LeftButton);
    QCOMPARE(clipboard->text(), QStringLiteral("bc"));
    QCOMPARE(desk.box->text(), QStringLiteral("abcdef"));

    // Selects "de"; cutting it leaves "abcf" and puts "de" on the clipboard for the paste below.
    desk.box->setSelection(3, 2);
    QTest::mouseClick(ButtonWidget(desk.qel, Toolbar::CutButton), Qt::LeftButton);
    QCOMPARE(clipboard->text(), QStringLiteral("de"));
    QCOMPARE(desk.box->text(), QStringLiteral("abcf"));

    // The selected "a" is replaced by the "de" from the clipboard: "abcf" becomes "debcf".
    desk.box->setSelection(0, 1);
    QTest::mouseClick(ButtonWidget(desk.qel, Toolbar::PasteButton), Qt::LeftButton);
    QCOMPARE(desk.box->text(), QStringLiteral("debcf"));
}

void TestMenusToolbar::customizeKeepsNumbers()
{
    Desk desk;
    QVERIFY(desk.start());
    Toolbar *toolbar = desk.qel.Toolbar1;
    // The dialog is driven without being shown or accepted, so its changes must reach the toolbar
    // at once.
    ToolbarCustomize dialog(*toolbar, &desk.qel);
    auto list = dialog.findChild<QListWidget *>();
    QCOMPARE(list->count(), Toolbar::ButtonCount);
    // Rows count from 0 and buttons from 1, so row 7 is button 8, Paste, and row 8 is the
    // separator with number 9.
    QCOMPARE(list->item(7)->text(), QStringLiteral("Paste Text From Clipboard"));
    QCOMPARE(list->item(8)->text(), QStringLiteral("Separator"));
    QPushButton *up = nullptr;
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Move &Up"))
            up = button;
    }
    QVERIFY(up);

    // Paste to the front, Copy hidden.
    list->setCurrentRow(7);
    // Each click moves the current row up by one and the selection has to go with it, so seven
    // clicks take Paste from row 7 to row 0.
    for (int step = 0; step < 7; ++step)
        QTest::mouseClick(up, Qt::LeftButton);
    // Copy was in row 6 and has been pushed down to row 7 by Paste. Clearing its check mark hides
    // the button.
    list->item(7)->setCheckState(Qt::Unchecked);

    // The order lists the unchanged button numbers in their new places. The hidden Copy keeps its
    // place in it, so hiding and moving are independent of each other.
    QCOMPARE(toolbar->order().mid(0, 9),
             QList<int>({Toolbar::PasteButton, Toolbar::NewCaseButton, Toolbar::SaveButton,
                         Toolbar::DeleteButton, Toolbar::PrintButton, Toolbar::FileSeparator,
                         Toolbar::CutButton, Toolbar::CopyButton, Toolbar::EditSeparator}));
    QCOMPARE(toolbar->actions().first(), toolbar->button(Toolbar::PasteButton));
    QVERIFY(!ButtonWidget(desk.qel, Toolbar::CopyButton)->isVisible());
    // Rearranging may rebuild the toolbar's widgets; the separators must still be dividing lines
    // and not blank buttons.
    for (int separator : {Toolbar::FileSeparator, Toolbar::EditSeparator, Toolbar::PageSeparator,
                          Toolbar::RecordSeparator, Toolbar::ToolSeparator})
        QVERIFY(!qobject_cast<QToolButton *>(ButtonWidget(desk.qel, separator)));

    desk.box->setText(QStringLiteral("abc"));
    // Selects the "b", which the pasted "X" replaces: "abc" becomes "aXc".
    desk.box->setSelection(1, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("X"));
    // The leftmost button on screen is Paste now, and it still pastes.
    const auto leftmost = [toolbar] {
        // Picks the visible tool button with the smallest x, so the hidden Copy button is passed
        // over. Stays null if no button is visible.
        QToolButton *left = nullptr;
        for (QToolButton *button : toolbar->findChildren<QToolButton *>()) {
            if (button->isVisible() && (!left || button->x() < left->x()))
                left = button;
        }
        return left;
    };
    // Retried, because the toolbar places its buttons when the event loop next runs its layout.
    QTRY_COMPARE(leftmost(), ButtonWidget(desk.qel, Toolbar::PasteButton));
    QTest::mouseClick(leftmost(), Qt::LeftButton);
    QCOMPARE(desk.box->text(), QStringLiteral("aXc"));
}

void TestMenusToolbar::customizeOpensFromPopup()
{
    Desk desk;
    QVERIFY(desk.start());
    QStringList seen;
    // Queued first, as trigger() does not return while the modal dialog is open. If another window
    // or none is active, seen stays empty and the comparison fails.
    QTimer::singleShot(0, &desk.qel, [&seen] {
        auto dialog = qobject_cast<ToolbarCustomize *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen << dialog->windowTitle();
        // Ends the dialog so that trigger() returns.
        dialog->reject();
    });

    desk.qel.menus().mnuCust->trigger();

    QCOMPARE(seen, QStringList({"Customize Toolbar"}));
}

QTEST_MAIN(TestMenusToolbar)
#include "tst_menus_toolbar.moc"
