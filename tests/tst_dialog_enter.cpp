/*
 * Presses Enter in the Password, SetPassword and ToolbarCustomize dialogs and checks what comes of
 * it. Each data row names a dialog, a control and an expected outcome: Open builds and shows the
 * dialog with that control focused, the test sends the key, and Outcome reduces the state left
 * behind to one text to compare. A second test walks the push buttons of the same dialogs and
 * requires that Enter has no default button to fall back on. Both tests start a Program first,
 * because two of the dialogs are built on its store and toolbar.
 */
#include "password_hash.h"
#include "password_prompt.h"
#include "program.h"
#include "set_password.h"
#include "toolbar.h"
#include "toolbar_customize.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

// One dialog of the case file, open and active, with the control that Enter is pressed on.
struct OpenDialog {
    // Owns the dialog. The focus pointer is to one of its children and is valid only while the
    // dialog lives.
    std::unique_ptr<QDialog> dialog;
    QWidget *focus = nullptr;
};

// Compares the raw text, mnemonic ampersand included, so callers pass "&OK" or "Move &Up". Null if
// no button matches.
QPushButton *ButtonCaptioned(QDialog &dialog, const QString &caption)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

// A name other than Password or SetPassword opens ToolbarCustomize.
OpenDialog Open(Program &program, const QString &dialog, const QString &focus)
{
    OpenDialog open;
    if (dialog == QStringLiteral("Password")) {
        // The hash is of "Secret" while the box gets "secret", so the rows that expect "accepted"
        // hold only if the prompt disregards case.
        auto prompt = std::make_unique<Password>(*HashPassword(QStringLiteral("Secret")));
        prompt->ui.Text1->setText(QStringLiteral("secret"));
        open.focus = focus == QStringLiteral("box") ? static_cast<QWidget *>(prompt->ui.Text1)
                                                    : ButtonCaptioned(*prompt, focus);
        // Moving the pointer leaves the dialog at its address, so the focus taken above stays
        // valid.
        open.dialog = std::move(prompt);
    } else if (dialog == QStringLiteral("SetPassword")) {
        auto change = std::make_unique<SetPassword>(program.qel.store());
        // Both boxes get the same text, so that OK has a matching pair to accept.
        change->ui.Text2->setText(QStringLiteral("New"));
        change->ui.Text3->setText(QStringLiteral("New"));
        // No password is stored, so the old-password box is off.
        open.focus = focus == QStringLiteral("box2") ? change->ui.Text2
                     : focus == QStringLiteral("box3")
                         ? change->ui.Text3
                         : static_cast<QWidget *>(ButtonCaptioned(*change, focus));
        open.dialog = std::move(change);
    } else {
        auto customize = std::make_unique<ToolbarCustomize>(*program.qel.Toolbar1);
        auto list = customize->findChild<QListWidget *>();
        // The second row: moving it up changes the first entry of the toolbar order, which Outcome
        // looks at.
        list->setCurrentRow(1);
        open.focus =
            focus == QStringLiteral("list") ? list
            : focus == QStringLiteral("Close")
                ? customize->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)
                : static_cast<QWidget *>(ButtonCaptioned(*customize, focus));
        open.dialog = std::move(customize);
    }
    // A child gets the focus only in an active window, so showing and activating come before
    // setFocus(). show() returns at once, unlike exec(), and leaves the test free to send keys.
    open.dialog->show();
    QApplication::setActiveWindow(open.dialog.get());
    if (open.focus)
        open.focus->setFocus();
    return open;
}

// The order of the checks matters: a message or a changed toolbar order is reported even while the
// dialog is still open, so "open" means that Enter did neither.
QString Outcome(const OpenDialog &open, Program &program)
{
    // The joined prompts match no expected word, so an unexpected message fails the row and shows
    // its text.
    if (!program.messages.prompts().isEmpty())
        return program.messages.prompts().join(u'|');
    if (program.qel.Toolbar1->order().first() != 1)
        return QStringLiteral("moved");
    if (open.dialog->isVisible())
        return QStringLiteral("open");
    return open.dialog->result() == QDialog::Accepted ? QStringLiteral("accepted")
                                                      : QStringLiteral("rejected");
}

} // namespace

// No dialog of the case file has a default button: Enter presses the focused button, and
// elsewhere only what the dialog itself gives to Enter.
class TestDialogEnter : public QObject {
    Q_OBJECT
private slots:
    void enter_data();
    void enter();
    void noDefaultButton_data();
    void noDefaultButton();
};

void TestDialogEnter::enter_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("expected");

    QTest::newRow("prompt, box: OK") << "Password"
                                     << "box"
                                     << "accepted";
    QTest::newRow("prompt, Cancel") << "Password"
                                    << "&Cancel"
                                    << "rejected";
    QTest::newRow("prompt, OK") << "Password"
                                << "&OK"
                                << "accepted";
    // Both boxes hold the same text, yet Enter accepts only from the re-enter box.
    QTest::newRow("change, new box") << "SetPassword"
                                     << "box2"
                                     << "open";
    QTest::newRow("change, re-enter box: OK") << "SetPassword"
                                              << "box3"
                                              << "accepted";
    QTest::newRow("change, Cancel") << "SetPassword"
                                    << "&Cancel"
                                    << "rejected";
    QTest::newRow("change, OK") << "SetPassword"
                                << "&OK"
                                << "accepted";
    QTest::newRow("customize, list") << "ToolbarCustomize"
                                     << "list"
                                     << "open";
    QTest::newRow("customize, Move Up") << "ToolbarCustomize"
                                        << "Move &Up"
                                        << "moved";
    // Close has the reject role in a QDialogButtonBox, hence "rejected".
    QTest::newRow("customize, Close") << "ToolbarCustomize"
                                      << "Close"
                                      << "rejected";
}

void TestDialogEnter::enter()
{
    QFETCH(QString, dialog);
    QFETCH(QString, focus);
    Program program;
    QVERIFY(program.start());
    // Declared after program, so the dialog is destroyed first, while the store and toolbar still
    // exist.
    const OpenDialog open = Open(program, dialog, focus);
    QVERIFY(open.focus);
    // Focus may arrive only once events are processed, so this waits for it.
    QTRY_VERIFY(open.focus->hasFocus());

    // A key the control does not accept travels up to the dialog, where QDialog would click a
    // default button.
    QTest::keyClick(open.focus, Qt::Key_Return);

    QTEST(Outcome(open, program), "expected");
}

void TestDialogEnter::noDefaultButton_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("prompt") << "Password";
    QTest::newRow("change") << "SetPassword";
    QTest::newRow("customize") << "ToolbarCustomize";
}

void TestDialogEnter::noDefaultButton()
{
    QFETCH(QString, dialog);
    Program program;
    QVERIFY(program.start());
    const OpenDialog open = Open(program, dialog, QString());
    for (const QPushButton *button : open.dialog->findChildren<QPushButton *>()) {
        QVERIFY2(!button->isDefault(), qPrintable(button->text()));
        // Push buttons in a QDialog are auto-default unless told otherwise, and such a button
        // becomes the default when it gets the focus, so both flags must be off.
        QVERIFY2(!button->autoDefault(), qPrintable(button->text()));
    }
}

QTEST_MAIN(TestDialogEnter)
#include "tst_dialog_enter.moc"
