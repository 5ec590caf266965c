/*
 * Checks how the page setup dialog takes keys and draws its frame, how wide a message box gets,
 * and when a print job's status text is painted. init() starts a fresh Program with a new case
 * before each test or data row, and cleanup() destroys it. An open modal dialog blocks its caller,
 * so a test first arranges a timer that acts inside the dialog, then opens it, and judges the
 * results the timer left in local variables.
 */
#include "bound_label.h"
#include "case_report.h"
#include "common_dialog.h"
#include "menus.h"
#include "message_box.h"
#include "page_setup.h"
#include "program.h"
#include "record_commands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

const QString NoPrinterText = QStringLiteral("There Is No Printer Installed On Your System");

// Runs steps on the page-setup dialog once it is open; a dialog still open afterwards is
// cancelled.
void WhenPageSetupOpens(const std::function<void(PageSetup &)> &steps)
{
    // The dialog does not exist yet, so the timer looks for it every 10 ms, ticking in the event
    // loop the dialog itself runs.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, steps] {
        auto *dialog = qobject_cast<PageSetup *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before steps runs, as steps may spin the event loop and a further tick would
        // then run them twice.
        poll->deleteLater();
        poll->stop();
        steps(*dialog);
        // Unless a step has closed the dialog, Cancel ends it here; otherwise the call that opened
        // it would not return.
        if (dialog->isVisible())
            dialog->ui.Command1->click();
    });
    poll->start(10);
}

// Counts the paints of a widget that happen while it shows a given text.
class PaintsOfText : public QObject {
public:
    PaintsOfText(QLabel *label, const QString &text) : m_text(text)
    {
        label->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The text is read at paint time, so a text replaced before the repaint comes is not
        // counted.
        if (event->type() == QEvent::Paint && static_cast<QLabel *>(watched)->text() == m_text)
            ++count;
        return false;
    }

private:
    QString m_text;
};

} // namespace

class TestFixedDialogs : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pageSetupKeys_data();
    void pageSetupKeys();
    void pageSetupHasNoFrameOfTheWindowManager();
    void messageBoxIsAsWideAsItsTitle_data();
    void messageBoxIsAsWideAsItsTitle();
    void printingRecordIsPaintedBeforeTheJob();

private:
    std::unique_ptr<Program> m_program;
    int m_printerDialogs = 0;
};

void TestFixedDialogs::init()
{
    m_program = std::make_unique<Program>();
    ConnectCaseReport(m_program->qel);
    QVERIFY(m_program->start());
    m_program->qel.records().NewCase();
    m_printerDialogs = 0;
    // Answers in place of a person: printer dialogs are counted, and false stands for Cancel.
    m_program->qel.CommonDialog1().setResponder([this](CommonDialog::Kind kind, CommonDialog &) {
        if (kind == CommonDialog::Kind::Printer)
            ++m_printerDialogs;
        return false;
    });
}

void TestFixedDialogs::cleanup()
{
    m_program.reset();
}

void TestFixedDialogs::pageSetupKeys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("printerSetups");
    QTest::addColumn<bool>("open");
    for (int box = 1; box <= 8; ++box) {
        const QString name = QStringLiteral("Check%1").arg(box);
        QTest::newRow(qPrintable(name + ", Enter")) << name << int(Qt::Key_Return) << 0 << true;
    }
    QTest::newRow("Check3, keypad Enter") << "Check3" << int(Qt::Key_Enter) << 0 << true;
    QTest::newRow("Printer Setup, Enter") << "Printer &Setup" << int(Qt::Key_Return) << 1 << true;
    QTest::newRow("Cancel, Enter") << "&Cancel" << int(Qt::Key_Return) << 0 << false;
    QTest::newRow("Check1, Escape") << "Check1" << int(Qt::Key_Escape) << 0 << true;
    QTest::newRow("Cancel, Escape") << "&Cancel" << int(Qt::Key_Escape) << 0 << true;
}

void TestFixedDialogs::pageSetupKeys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    bool open = false;
    // Stays false if a QVERIFY inside the lambda fails, since that returns from the lambda alone;
    // the last check then fails too.
    bool noDefault = false;
    WhenPageSetupOpens([&](PageSetup &dialog) {
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // focus holds a check box's object name or a button's caption. For a caption such as
        // "&Cancel" this yields null, and the loop finds the button.
        QWidget *target = dialog.findChild<QCheckBox *>(focus);
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text() == focus)
                target = button;
        QVERIFY(target);
        target->setFocus();
        // One default or auto-default button clears the flag; QDialog would press such a button on
        // Enter in a check box.
        noDefault = true;
        for (const QPushButton *button : dialog.findChildren<QPushButton *>())
            noDefault = noDefault && !button->isDefault() && !button->autoDefault();
        QTest::keyClick(dialog.windowHandle(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        open = dialog.isVisible();
    });
    m_program->qel.menus().mnuPrint->trigger();
    // "Printer &Setup" opens the printer dialog, or says that there is no printer.
    QStringList prompts = m_program->messages.prompts();
    // With a printer the "Printer Setup" row counts 1 dialog + 0 prompts, without one 0 + 1, so
    // the sum is 1 either way.
    const qsizetype noPrinter = prompts.removeAll(NoPrinterText);
    QCOMPARE(prompts, QStringList());
    QTEST(int(m_printerDialogs + noPrinter), "printerSetups");
    QTEST(open, "open");
    QVERIFY(noDefault);
}

// Under a window manager a frame of its own brings minimise and close buttons, and minimising
// the dialog hides the program; the dialog draws its caption itself.
void TestFixedDialogs::pageSetupHasNoFrameOfTheWindowManager()
{
    Qt::WindowFlags flags;
    QString title;
    int checkTop = -1;
    WhenPageSetupOpens([&](PageSetup &dialog) {
        flags = dialog.windowFlags();
        title = dialog.windowTitle();
        checkTop = dialog.ui.Check1->mapTo(&dialog, QPoint()).y();
    });
    m_program->qel.menus().mnuPrint->trigger();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QCOMPARE(title, QStringLiteral("Page Setup"));
    // Below the dialog's own caption strip.
    QVERIFY2(checkTop > 8 + 10, qPrintable(QString::number(checkTop)));
}

void TestFixedDialogs::messageBoxIsAsWideAsItsTitle_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    // No title is passed here, yet the box must show one; the next row pairs a long title with a
    // prompt too short to widen the box.
    QTest::newRow("Record not found") << "Record not found" << QString();
    QTest::newRow("a long title") << "OK?"
                                  << "The Password Could Not Be Stored In The Case File";
}

void TestFixedDialogs::messageBoxIsAsWideAsItsTitle()
{
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    // A living Program records prompts in its messages member; this test needs a real QMessageBox
    // on screen.
    m_program.reset();
    int width = 0;
    QString shownTitle;
    QTimer::singleShot(0, [&] {
        auto box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        width = box->width();
        shownTitle = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    MsgBox(prompt, MsgBoxStyle::OkOnly, title);
    QVERIFY(!shownTitle.isEmpty());
    QFont bold = QApplication::font();
    // A title 300 pixels wide in bold, for example, needs a box of at least 300 + 128 = 428
    // pixels.
    bold.setBold(true);
    // The title, and on either side room for a title bar's icon and buttons.
    const int needed = QFontMetrics(bold).horizontalAdvance(shownTitle) + 2 * 64;
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
}

void TestFixedDialogs::printingRecordIsPaintedBeforeTheJob()
{
    QTemporaryDir out;
    QPrinter &printer = m_program->qel.CommonDialog1().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath("report.pdf"));
    PaintsOfText paints(m_program->qel.Status, QStringLiteral("Printing Record..."));
    std::array<bool, 8> sections{};
    sections[0] = true;
    PrintCaseReport(m_program->qel, sections);
    // Setting a label's text merely queues a repaint, so a count above 0 shows that the message
    // was painted while PrintCaseReport() still ran.
    QVERIFY(paints.count > 0);
    QCOMPARE(m_program->qel.Status->text(), QString());
}

QTEST_MAIN(TestFixedDialogs)
#include "tst_fixed_dialogs.moc"
