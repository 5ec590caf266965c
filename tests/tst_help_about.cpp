/*
 * Drives the help viewer and the two about boxes through the menu, the toolbar and the keyboard,
 * as a user would. Each test builds its own Desk, writes a help file into the program's folder if
 * the test needs one, and then calls start(), which connects the commands before the program runs.
 * The help viewer is an ordinary window that can be examined after the command returns. The about
 * boxes and the add-in editor are modal, so a timer queued beforehand reads and closes them, and
 * the test checks what it noted.
 */
#include "addins.h"
#include "bookmarks.h"
#include "bound_tables.h"
#include "case_page.h"
#include "edit_addins.h"
#include "help_about.h"
#include "help_viewer.h"
#include "menus.h"
#include "page1.h"
#include "program.h"
#include "qel.h"
#include "toolbar.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

namespace {

// The program with the help and about commands connected, no case stored.
class Desk : public Program {
public:
    // Hides Program::start(). The window is shown and made active because the tests send it key
    // presses and clicks.
    bool start()
    {
        ConnectHelpAbout(qel);
        if (!Program::start())
            return false;
        qel.show();
        QApplication::setActiveWindow(&qel);
        return true;
    }

    void writeHelp(const QByteArray &text)
    {
        // The program reads its help from this path. Opening for writing empties an existing file,
        // so a second call replaces the text, and the file is closed when help goes out of scope.
        QFile help(folder.file(QStringLiteral("qel.hlp")));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.write(text);
    }

    // Null until a help command has made a viewer, which is how f1InADialogDoesNothing() tells
    // that none was opened.
    HelpViewer *viewer() { return qel.findChild<HelpViewer *>(); }
    QTextBrowser *page() { return viewer() ? viewer()->findChild<QTextBrowser *>() : nullptr; }
};

// The 3000 pixel margin makes the page taller than the viewer, so that going to "far" moves the
// scroll bar away from 0.
const QByteArray SmallHelp =
    "<html><head><title>Small Help</title></head><body>"
    "<h2><a name=\"contents\"></a>Contents of the test</h2>"
    "<p><a href=\"#far\">Far topic</a></p>"
    "<div style=\"margin-top: 3000px\"><a name=\"far\"></a>Far topic text</div>"
    "</body></html>";

// What an open about box shows, read while it is open.
struct BoxSeen {
    // The flags start at the values aboutBoxes() rejects, so a box that did not open cannot pass
    // by default.
    bool open = false;
    bool modal = false;
    bool titleBar = true;
    QSize size;
    QPoint place;
    QStringList lines;
    QString button;
    bool buttonHasFocus = false;
    bool openAfterEsc = false;
    // Also set when the closing input was a mouse click.
    bool closedByKey = false;
};

// A real click, through the window system, on the main window's "Add New Record" button.
void ClickNewCaseButton(Qel &qel)
{
    // The click goes to a position in the main window and not to the button widget, so an open
    // modal box can block it. aboutBoxes() expects that, while
    // missingHelpFileIsReportedByTheViewerOnly() expects the click to get through.
    QWidget *button = qel.Toolbar1->widgetForAction(qel.Toolbar1->button(Toolbar::NewCaseButton));
    const QPoint centre = button->mapTo(&qel, button->rect().center());
    QTest::mouseClick(qel.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

} // namespace

class TestHelpAbout : public QObject {
    Q_OBJECT

private slots:
    void helpOpensAtContents_data();
    void helpOpensAtContents();
    void shippedHelpIsBesideTheProgram();
    void helpTurnsBackToContentsAndRereads();
    void missingHelpFileIsReportedByTheViewerOnly();
    void aboutBoxes_data();
    void aboutBoxes();
    void f1InAToolWindowOpensTheHelp_data();
    void f1InAToolWindowOpensTheHelp();
    void f1InADialogDoesNothing();
};

void TestHelpAbout::helpOpensAtContents_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("Help Contents") << "menu";
    QTest::newRow("F1") << "F1";
    QTest::newRow("toolbar button 21") << "button";
}

void TestHelpAbout::helpOpensAtContents()
{
    QFETCH(QString, entry);
    Desk desk;
    desk.writeHelp(SmallHelp);
    QVERIFY(desk.start());
    // Help must open with no case stored.
    QCOMPARE(desk.qel.cursor().count(), 0);

    if (entry == "menu")
        desk.qel.menus().mnuContents->trigger();
    else if (entry == "F1")
        QTest::keyClick(&desk.qel, Qt::Key_F1);
    else
        desk.qel.Toolbar1->button(Toolbar::HelpButton)->trigger();

    QVERIFY(desk.viewer());
    QVERIFY(desk.viewer()->isVisible());
    QCOMPARE(desk.viewer()->windowTitle(), QStringLiteral("Small Help"));
    QVERIFY(desk.page()->toPlainText().startsWith(QStringLiteral("Contents of the test")));
    // Retried while events are processed, as the scroll position may settle after the page is laid
    // out.
    QTRY_COMPARE(desk.page()->verticalScrollBar()->value(), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(desk.messages.messages().empty());
}

void TestHelpAbout::shippedHelpIsBesideTheProgram()
{
    Desk desk;
    // The environment variable must name the directory that holds the built qel.hlp. Its text is
    // copied into the desk's folder, where the program looks for it.
    QFile shipped(qEnvironmentVariable("VARROW_TEST_BIN") + QStringLiteral("/qel.hlp"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    desk.writeHelp(shipped.readAll());
    QVERIFY(desk.start());

    desk.qel.menus().mnuContents->trigger();

    const QString text = desk.page()->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("Varrow 2.21 Help: Contents")));
    for (const char *topic : {"The case pages", "Searching the database", "Printing and saving",
                              "Add-Ins and Bookmarks", "Your password"})
        QVERIFY2(text.contains(QLatin1String(topic)), topic);
    QVERIFY(text.contains(QStringLiteral("Choosing a bookmark in the list only marks it: \"GoTo "
                                         "Bookmark\" brings back")));
    QVERIFY(text.contains(QStringLiteral("inside double quotes, write a double quote as three")));
}

void TestHelpAbout::helpTurnsBackToContentsAndRereads()
{
    Desk desk;
    desk.writeHelp(SmallHelp);
    QVERIFY(desk.start());
    desk.qel.menus().mnuContents->trigger();
    // Kept to show below that F1 reuses the open viewer and does not make a second one.
    HelpViewer *viewer = desk.viewer();
    desk.page()->scrollToAnchor(QStringLiteral("far"));
    // The page must have left the top first, or the final comparison with 0 would prove nothing.
    QTRY_VERIFY(desk.page()->verticalScrollBar()->value() > 0);
    QByteArray changed = SmallHelp;
    // Changed on disk while the viewer is open; the new heading can appear only if F1 reads the
    // file again.
    changed.replace("Contents of the test", "Changed contents");
    desk.writeHelp(changed);

    QTest::keyClick(&desk.qel, Qt::Key_F1);

    QCOMPARE(desk.viewer(), viewer);
    QVERIFY(desk.page()->toPlainText().startsWith(QStringLiteral("Changed contents")));
    QTRY_COMPARE(desk.page()->verticalScrollBar()->value(), 0);
}

void TestHelpAbout::missingHelpFileIsReportedByTheViewerOnly()
{
    Desk desk;
    // No writeHelp() call comes before this, so the folder holds no help file.
    QVERIFY(desk.start());

    desk.qel.menus().mnuContents->trigger();

    QVERIFY(desk.messages.messages().empty());
    QVERIFY(desk.viewer()->isVisible());
    // The viewer's own page carries the error text, with the full path in native separators, and
    // no message box is shown.
    QCOMPARE(desk.page()->toPlainText(),
             QStringLiteral("Cannot open the help file %1.")
                 .arg(QDir::toNativeSeparators(desk.folder.file(QStringLiteral("qel.hlp")))));
    // The main window still takes clicks beside the viewer: the new case brings up page 1.
    ClickNewCaseButton(desk.qel);
    QVERIFY(desk.qel.page(Page1::Index)->subWindow()->isVisible());
}

void TestHelpAbout::aboutBoxes_data()
{
    QTest::addColumn<QString>("command");
    // 0 stands for a mouse click on the button, other values for the key pressed on it.
    QTest::addColumn<int>("closingKey");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QStringList>("lines");

    const QStringList ost = {"The Varrow 2.21 Professional", "Varrow is a trademark of its maker.",
                             "All rights reserved."};
    const QStringList drovan = {
        "Drovan is the association of bail", "recovery agents and the bondsmen",
        "they work for. To join, ask any Drovan", "member for a form of membership."};
    QTest::newRow("about Varrow, OK clicked")
        << "mnuAbout" << 0 << QSize(447, 269) << QPoint(103, 100) << ost;
    QTest::newRow("about Varrow, Enter")
        << "mnuAbout" << int(Qt::Key_Return) << QSize(447, 269) << QPoint(103, 100) << ost;
    QTest::newRow("about Drovan, OK clicked")
        << "mnuDrovan" << 0 << QSize(322, 268) << QPoint(241, 70) << drovan;
    QTest::newRow("about Drovan, space")
        << "mnuDrovan" << int(Qt::Key_Space) << QSize(322, 268) << QPoint(241, 70) << drovan;
}

void TestHelpAbout::aboutBoxes()
{
    QFETCH(QString, command);
    QFETCH(int, closingKey);
    Desk desk;
    QVERIFY(desk.start());
    BoxSeen seen;
    // Queued before the command is triggered, so it runs in the event loop of the modal box while
    // trigger() is still waiting.
    QTimer::singleShot(0, &desk.qel, [&desk, &seen, closingKey] {
        auto box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.open = true;
        seen.modal = box->isModal() && box->windowModality() == Qt::ApplicationModal;
        seen.titleBar = !box->windowFlags().testFlag(Qt::FramelessWindowHint);
        seen.size = box->size();
        seen.place = box->pos();
        const QList<QLabel *> labels = box->findChildren<QLabel *>();
        // Empty labels are skipped; the others must come in the order of the lines column.
        for (const QLabel *label : labels)
            if (!label->text().isEmpty())
                seen.lines << label->text();
        auto ok = box->findChild<QPushButton *>(QStringLiteral("Command1"));
        seen.button = ok->text();
        seen.buttonHasFocus = box->focusWidget() == ok;
        // Must have no effect while the box is open; the last check of the test looks for page 1.
        ClickNewCaseButton(desk.qel);
        // Escape comes before the closing input, as the box has to ignore it and still be open for
        // the rest.
        QTest::keyClick(box, Qt::Key_Escape);
        seen.openAfterEsc = box->isVisible();
        if (closingKey == Qt::Key_Space)
            QTest::keyClick(ok, Qt::Key_Space);
        else if (closingKey == Qt::Key_Return)
            QTest::keyClick(ok, Qt::Key_Return);
        else
            QTest::mouseClick(ok, Qt::LeftButton);
        seen.closedByKey = !box->isVisible();
        // If the input failed to close the box, it is closed here so that trigger() returns.
        // closedByKey is already false then and fails the test.
        if (box->isVisible())
            box->done(QDialog::Accepted);
    });

    desk.qel.findChild<QAction *>(command)->trigger();

    QVERIFY(seen.open);
    QVERIFY(seen.modal);
    QVERIFY(!seen.titleBar);
    QTEST(seen.size, "size");
    QTEST(seen.place, "place");
    QTEST(seen.lines, "lines");
    QCOMPARE(seen.button, QStringLiteral("&OK"));
    QVERIFY(seen.buttonHasFocus);
    QVERIFY(seen.openAfterEsc);
    QVERIFY(seen.closedByKey);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Finding no dialog of that name shows that the box was destroyed on closing, not just hidden.
    QVERIFY(!desk.qel.findChild<QDialog *>(command == "mnuAbout" ? "AboutOST" : "AboutDrovan"));
    QVERIFY(!desk.qel.pageExists(Page1::Index) ||
            !desk.qel.page(Page1::Index)->subWindow()->isVisible());
}

void TestHelpAbout::f1InAToolWindowOpensTheHelp_data()
{
    QTest::addColumn<QString>("tool");
    QTest::newRow("launcher") << "launcher";
    QTest::newRow("bookmarks") << "bookmarks";
}

void TestHelpAbout::f1InAToolWindowOpensTheHelp()
{
    QFETCH(QString, tool);
    Desk desk;
    StoreCases(desk.folder, {QStringLiteral("Ames")});
    desk.writeHelp(SmallHelp);
    ConnectAddins(desk.qel);
    ConnectBookmarks(desk.qel);
    QVERIFY(desk.start());
    QWidget *focus = nullptr;
    // The focus is put on a control inside the tool window, so F1 has to work from there and not
    // just from the main window.
    if (tool == "launcher") {
        desk.qel.menus().mnuAddins->trigger();
        focus = desk.qel.findChild<Addins *>()->ui.List1;
    } else {
        desk.qel.menus().mnuBookmarks->trigger();
        focus = desk.qel.findChild<Bookmarks *>()->ui.Command1;
    }
    focus->setFocus();

    QTest::keyClick(focus, Qt::Key_F1);

    QVERIFY(desk.viewer());
    QVERIFY(desk.viewer()->isVisible());
    QCOMPARE(desk.viewer()->windowTitle(), QStringLiteral("Small Help"));
}

void TestHelpAbout::f1InADialogDoesNothing()
{
    Desk desk;
    desk.writeHelp(SmallHelp);
    ConnectAddins(desk.qel);
    QVERIFY(desk.start());
    desk.qel.menus().mnuAddins->trigger();
    bool pressed = false;
    // The launcher's button opens the editor modally, so the key press is queued before the click.
    QTimer::singleShot(0, &desk.qel, [&] {
        auto editor = qobject_cast<EditAddIns *>(QApplication::activeModalWidget());
        if (!editor)
            return;
        QTest::keyClick(editor->focusWidget(), Qt::Key_F1);
        // Without this flag the test would also pass if the editor had not opened and no key had
        // been sent.
        pressed = true;
        // Closes the editor, which lets the click() that opened it return.
        editor->ui.Command1->click();
    });

    desk.qel.findChild<Addins *>()->ui.Command1->click();

    QVERIFY(pressed);
    QVERIFY(!desk.viewer());
}

QTEST_MAIN(TestHelpAbout)
#include "tst_help_about.moc"
