/*
 * Runs the Edit commands cut, copy, paste, delete, select all and date/time against text boxes and
 * checks the text, the clipboard and the selection they leave. Each test builds a fresh Desk,
 * whose start() brings up the window with boxes of its own, and then calls prepare() to set text,
 * selection and focus. Text and Selected read a single-line and a multi-line box in the same form,
 * so one set of columns serves both. The clipboard outlives the Desk, so tests that look at it
 * fill or clear it before the command runs.
 */
#include "case_page.h"
#include "edit_commands.h"
#include "menus.h"
#include "page1.h"
#include "program.h"
#include "qel.h"
#include "time_text.h"
#include "toolbar.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

// The main window running with one stored case and Page1 in front, with a single-line box, a
// multi-line box and a check box of the test's own on the page.
class Desk : public Program {
public:
    // Stores one case with Add and Commit before StartUp, then brings Page1 forward and puts the
    // boxes on it. If Load fails it returns false with the box pointers still null, so callers
    // must check the result before prepare().
    bool start()
    {
        if (!qel.Load())
            return false;
        qel.cursor().walk(CaseCursor::Step::Add);
        qel.cursor().walk(CaseCursor::Step::Commit);
        qel.StartUp();
        qel.page(Page1::Index)->showPage();
        // Children added to a page that is already showing stay hidden until they are shown
        // themselves, hence the loop below.
        line = new QLineEdit(qel.page(Page1::Index));
        plain = new QPlainTextEdit(qel.page(Page1::Index));
        plain->setGeometry(0, 40, 200, 80);
        check = new QCheckBox(QStringLiteral("check"), qel.page(Page1::Index));
        check->move(0, 140);
        for (QWidget *box : {static_cast<QWidget *>(line), static_cast<QWidget *>(plain),
                             static_cast<QWidget *>(check)})
            box->show();
        // Without an active window, setFocus() in prepare() would not make a box the focus widget.
        QApplication::setActiveWindow(&qel);
        return true;
    }

    QWidget *box(bool multiLine) const
    {
        return multiLine ? static_cast<QWidget *>(plain) : static_cast<QWidget *>(line);
    }

    // Fills a box and selects length characters from start (a caret alone when length is 0),
    // then gives it the focus.
    QWidget *prepare(bool multiLine, const QString &text, int start, int length) const
    {
        if (multiLine) {
            plain->setPlainText(text);
            // The first setPosition drops the anchor and the second moves only the caret, so a
            // length of 0 leaves a bare caret. A line break counts as one character: start 2 and
            // length 3 in "one\ntwo" select "e", the break and "t".
            QTextCursor cursor = plain->textCursor();
            cursor.setPosition(start);
            cursor.setPosition(start + length, QTextCursor::KeepAnchor);
            plain->setTextCursor(cursor);
        } else {
            line->setText(text);
            line->setSelection(start, length);
            if (length == 0)
                line->setCursorPosition(start);
        }
        QWidget *target = box(multiLine);
        // The commands act on the box that has the focus, so this step decides which one they
        // reach.
        target->setFocus();
        return target;
    }

    // These three are null until start() has run. The page is their parent and deletes them.
    QLineEdit *line = nullptr;
    QPlainTextEdit *plain = nullptr;
    QCheckBox *check = nullptr;
};

// The box must be one of the two kinds; the second cast relies on that.
QString Text(const QWidget *box)
{
    if (auto line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    return qobject_cast<const QPlainTextEdit *>(box)->toPlainText();
}

// QTextCursor gives line breaks as paragraph separators. They are turned back into newlines so
// that the result compares with the text that was set.
QString Selected(const QWidget *box)
{
    if (auto line = qobject_cast<const QLineEdit *>(box))
        return line->selectedText();
    return qobject_cast<const QPlainTextEdit *>(box)->textCursor().selectedText().replace(
        QChar::ParagraphSeparator, u'\n');
}

void SetReadOnly(QWidget *box)
{
    if (auto line = qobject_cast<QLineEdit *>(box))
        line->setReadOnly(true);
    else
        qobject_cast<QPlainTextEdit *>(box)->setReadOnly(true);
}

// Finds the action by object name anywhere below the window. An unknown name gives null, so the
// rows must spell the names exactly, capitals included, as in "mnuSelectALl".
QAction *Command(Qel &qel, const QString &name)
{
    return qel.findChild<QAction *>(name);
}

// Gives an empty string when the clipboard holds no text, for instance when it holds a picture.
QString Clipboard()
{
    return QGuiApplication::clipboard()->text();
}

void SetClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

// What Edit > Date/Time inserts at this moment.
QString DateTimeTextNow()
{
    return DateTimeText(QLocale::system(), QDateTime::currentDateTime());
}

} // namespace

class TestEditCommands : public QObject {
    Q_OBJECT

private slots:
    void commands_data();
    void commands();
    void pasteRoutes_data();
    void pasteRoutes();
    void pasteWithoutClipboardText_data();
    void pasteWithoutClipboardText();
    void readOnlyBox_data();
    void readOnlyBox();
    void noTextTarget_data();
    void noTextTarget();
    void selectAll_data();
    void selectAll();
    void dateTime_data();
    void dateTime();
};

// start and length are the arguments of prepare(). The clipboard holds "OLD" before each command,
// so "OLD" in the last column means that the command left it alone.
void TestEditCommands::commands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QString>("expectedClipboard");

    QTest::newRow("cut") << "mnuCut" << false << "abcdef" << 2 << 2 << "abef"
                         << "cd";
    // Characters 2 to 4 are "e", the line break and "t". Taking them out joins "on" and "wo" into
    // one line.
    QTest::newRow("cut over lines") << "mnuCut" << true << "one\ntwo" << 2 << 3 << "onwo"
                                    << "e\nt";
    // With nothing selected, cut does not leave the clipboard as it was: "OLD" gives way to an
    // empty text. Copy does the same in its row below.
    QTest::newRow("cut nothing") << "mnuCut" << false << "abcdef" << 3 << 0 << "abcdef"
                                 << "";
    QTest::newRow("copy") << "mnuCopy" << false << "abcdef" << 2 << 2 << "abcdef"
                          << "cd";
    QTest::newRow("copy over lines") << "mnuCopy" << true << "one\ntwo" << 0 << 7 << "one\ntwo"
                                     << "one\ntwo";
    QTest::newRow("copy nothing") << "mnuCopy" << true << "one\ntwo" << 4 << 0 << "one\ntwo"
                                  << "";
    QTest::newRow("paste") << "mnuPaste" << false << "abcdef" << 2 << 2 << "abOLDef"
                           << "OLD";
    // Position 4 is just after the line break, so the text lands at the start of the second line.
    QTest::newRow("paste at caret") << "mnuPaste" << true << "one\ntwo" << 4 << 0 << "one\nOLDtwo"
                                    << "OLD";
    QTest::newRow("delete") << "mnuDelete" << false << "abcdef" << 1 << 4 << "af"
                            << "OLD";
    // Five characters from position 1 are "ne", the break and "tw", which leaves the first and the
    // last "o".
    QTest::newRow("delete over lines") << "mnuDelete" << true << "one\ntwo" << 1 << 5 << "oo"
                                       << "OLD";
    // Without a selection the command removes nothing, whereas the Del key would take the
    // character after the caret.
    QTest::newRow("delete nothing") << "mnuDelete" << false << "abcdef" << 2 << 0 << "abcdef"
                                    << "OLD";
}

void TestEditCommands::commands()
{
    QFETCH(QString, command);
    QFETCH(bool, multiLine);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    Desk desk;
    QVERIFY(desk.start());
    QWidget *box = desk.prepare(multiLine, text, start, length);
    SetClipboard(QStringLiteral("OLD"));

    Command(desk.qel, command)->trigger();

    QTEST(Text(box), "expectedText");
    QTEST(Clipboard(), "expectedClipboard");
}

void TestEditCommands::pasteRoutes_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("multiLine");

    // Four routes times two kinds of box give eight rows, each named after its route and box.
    for (const char *route : {"Edit menu", "Ctrl+V", "page popup", "button 8"}) {
        QTest::addRow("%s, line", route) << route << false;
        QTest::addRow("%s, lines", route) << route << true;
    }
}

void TestEditCommands::pasteRoutes()
{
    QFETCH(QString, route);
    QFETCH(bool, multiLine);
    Desk desk;
    QVERIFY(desk.start());
    QWidget *box = desk.prepare(multiLine, QStringLiteral("abcdef"), 1, 3);
    SetClipboard(QStringLiteral("new"));
    // The text alone cannot tell the routes apart, since a box that handled Ctrl+V itself would
    // end up with the same text. The count of this signal can.
    QSignalSpy menuPaste(desk.qel.menus().mnuPaste, &QAction::triggered);

    // The popup's mnuPaste1 ends up triggering mnuPaste too, so the expected count is 1 there. The
    // toolbar button pastes without that action, which gives 0.
    if (route == "Edit menu")
        desk.qel.menus().mnuPaste->trigger();
    else if (route == "Ctrl+V")
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    else if (route == "page popup")
        desk.qel.menus().mnuPaste1->trigger();
    else
        QTest::mouseClick(
            desk.qel.Toolbar1->widgetForAction(desk.qel.Toolbar1->button(Toolbar::PasteButton)),
            Qt::LeftButton);

    // The selection "bcd" is replaced: "a", "new" and "ef".
    QCOMPARE(Text(box), QStringLiteral("anewef"));
    QCOMPARE(Clipboard(), QStringLiteral("new"));
    // The key reaches the menu command, not the box's own paste.
    QCOMPARE(menuPaste.count(), route == "button 8" ? 0 : 1);
}

void TestEditCommands::pasteWithoutClipboardText_data()
{
    QTest::addColumn<bool>("picture");

    QTest::newRow("empty clipboard") << false;
    QTest::newRow("picture on the clipboard") << true;
}

// Pasting without any text on the clipboard still replaces the selection, by nothing: "bcd" goes
// from "abcdef" and "aef" is left.
void TestEditCommands::pasteWithoutClipboardText()
{
    QFETCH(bool, picture);
    Desk desk;
    QVERIFY(desk.start());
    QWidget *box = desk.prepare(false, QStringLiteral("abcdef"), 1, 3);
    if (picture) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QGuiApplication::clipboard()->setImage(image);
    } else {
        QGuiApplication::clipboard()->clear();
    }

    desk.qel.menus().mnuPaste->trigger();

    QCOMPARE(Text(box), QStringLiteral("aef"));
    // mimeData() can be null, so the pointer is tested before hasImage(). The picture has to
    // survive the paste.
    const QMimeData *held = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(held && held->hasImage(), picture);
}

void TestEditCommands::readOnlyBox_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QString>("expectedClipboard");
    QTest::addColumn<QString>("expectedSelection");

    // Cut acts as copy on a read-only box: the clipboard gets "bcd" and the text stays. Paste,
    // delete and date/time change neither clipboard nor selection.
    for (bool multiLine : {false, true}) {
        const char *kind = multiLine ? "lines" : "line";
        QTest::addRow("cut, %s", kind) << "mnuCut" << multiLine << "bcd"
                                       << "bcd";
        QTest::addRow("copy, %s", kind) << "mnuCopy" << multiLine << "bcd"
                                        << "bcd";
        QTest::addRow("paste, %s", kind) << "mnuPaste" << multiLine << "OLD"
                                         << "bcd";
        // Select all works on a read-only box too, as it changes only the selection: from "bcd" to
        // all of "abcdef".
        QTest::addRow("select all, %s", kind) << "mnuSelectALl" << multiLine << "OLD"
                                              << "abcdef";
        QTest::addRow("delete, %s", kind) << "mnuDelete" << multiLine << "OLD"
                                          << "bcd";
        QTest::addRow("date/time, %s", kind) << "mnuDateTime" << multiLine << "OLD"
                                             << "bcd";
    }
}

void TestEditCommands::readOnlyBox()
{
    QFETCH(QString, command);
    QFETCH(bool, multiLine);
    Desk desk;
    QVERIFY(desk.start());
    QWidget *box = desk.prepare(multiLine, QStringLiteral("abcdef"), 1, 3);
    SetReadOnly(box);
    SetClipboard(QStringLiteral("OLD"));

    Command(desk.qel, command)->trigger();

    // The text must survive every command, so it is a fixed value here and not a column.
    QCOMPARE(Text(box), QStringLiteral("abcdef"));
    QTEST(Clipboard(), "expectedClipboard");
    QTEST(Selected(box), "expectedSelection");
}

void TestEditCommands::noTextTarget_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("focus");

    // Each of the six commands runs once with the focus on a check box and once with the page
    // hidden.
    for (const char *command :
         {"mnuCut", "mnuCopy", "mnuPaste", "mnuSelectALl", "mnuDelete", "mnuDateTime"}) {
        QTest::addRow("%s, check box", command) << command << "check box";
        QTest::addRow("%s, no child window", command) << command << "no child window";
    }
}

void TestEditCommands::noTextTarget()
{
    QFETCH(QString, command);
    QFETCH(QString, focus);
    Desk desk;
    QVERIFY(desk.start());
    // A multi-line box keeps its selection when it loses the focus.
    QWidget *box = desk.prepare(true, QStringLiteral("abcdef"), 1, 3);
    // The text box had the focus until now and still has its selection, so a command that fell
    // back on the last box used would change something checked below.
    if (focus == "check box")
        desk.check->setFocus();
    else
        desk.qel.page(Page1::Index)->hidePage();
    SetClipboard(QStringLiteral("OLD"));

    Command(desk.qel, command)->trigger();

    // No target means no effect at all: even cut and copy, which empty the clipboard when a text
    // box has no selection, must leave "OLD" in place.
    QCOMPARE(desk.qel.editCommands().EditTarget(), nullptr);
    QCOMPARE(Text(box), QStringLiteral("abcdef"));
    QCOMPARE(Selected(box), QStringLiteral("bcd"));
    QCOMPARE(Clipboard(), QStringLiteral("OLD"));
}

void TestEditCommands::selectAll_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty line") << false << "";
    QTest::newRow("line") << false << "Smith";
    QTest::newRow("empty lines") << true << "";
    // The empty third line shows that two line breaks in a row come through the selection
    // unchanged.
    QTest::newRow("three lines") << true << "first\nsecond\n\nthird";
}

void TestEditCommands::selectAll()
{
    QFETCH(bool, multiLine);
    QFETCH(QString, text);
    Desk desk;
    QVERIFY(desk.start());
    // Starts with a bare caret at 0, so any selection found afterwards comes from the key.
    QWidget *box = desk.prepare(multiLine, text, 0, 0);

    // Sends the real key; readOnlyBox() covers select all through its action.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);

    QCOMPARE(Selected(box), text);
    QCOMPARE(Text(box), text);
}

// before and after are what must remain on either side of the inserted text. Start 2 and length 3
// in "abcdef" take out "cde", leaving "ab" and "f".
void TestEditCommands::dateTime_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("selection") << false << 2 << 3 << "ab"
                               << "f";
    QTest::newRow("caret") << false << 3 << 0 << "abc"
                           << "def";
    // Six characters from position 1 reach the end of "abc\ndef", so nothing follows the inserted
    // text.
    QTest::newRow("selection over lines") << true << 1 << 6 << "a"
                                          << "";
}

void TestEditCommands::dateTime()
{
    QFETCH(bool, multiLine);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, before);
    QFETCH(QString, after);
    Desk desk;
    QVERIFY(desk.start());
    QWidget *box = desk.prepare(multiLine, multiLine ? "abc\ndef" : "abcdef", start, length);
    SetClipboard(QStringLiteral("OLD"));

    // The clock may move on while the command runs, so the expected text is taken both before and
    // after it and either one is accepted.
    const QString earliest = DateTimeTextNow();
    desk.qel.menus().mnuDateTime->trigger();
    const QString latest = DateTimeTextNow();

    const QString text = Text(box);
    QVERIFY2(text == before + earliest + after || text == before + latest + after,
             qPrintable(text));
    // The date and time must reach the box without passing through the clipboard.
    QCOMPARE(Clipboard(), QStringLiteral("OLD"));
}

QTEST_MAIN(TestEditCommands)
#include "tst_edit_commands.moc"
