/*
 * Checks two things about the multi-line boxes on Page4 and Page5: Tab and Shift+Tab move the
 * focus instead of typing into the box, and the frame looks different while the box has the focus.
 * Each data row builds a new Desk, whose start() loads the program and hands back the box, filled
 * with one known line and asked to take the focus. The tests wait for that focus before they go
 * on, since it may arrive later than the call to setFocus().
 */
#include "case_page.h"
#include "page4.h"
#include "page5.h"
#include "program.h"

#include <QPlainTextEdit>
#include <QtTest>

namespace {

// The program with one case, the page of the box in front and the box holding the focus.
struct Desk : Program {
    // Returns null when Load() fails, so callers verify the pointer before using it. A name other
    // than "Page5.Text1" selects the box on Page4.
    QPlainTextEdit *start(const QString &box)
    {
        if (!qel.Load())
            return nullptr;
        qel.cursor().walk(CaseCursor::Step::Add);
        qel.cursor().walk(CaseCursor::Step::Commit);
        qel.StartUp();
        QApplication::setActiveWindow(&qel);
        const bool notes = box == QStringLiteral("Page5.Text1");
        CasePage *page = notes ? static_cast<CasePage *>(qel.page5()) : qel.page4();
        page->showPage();
        QPlainTextEdit *edit = notes ? qel.page5()->ui.Text1 : qel.page4()->ui.txtWarningNotes;
        edit->setPlainText(QStringLiteral("first line"));
        edit->setFocus();
        return edit;
    }
};

// The outermost ring of pixels: the frame as the user sees it.
QList<QRgb> Frame(QWidget *box)
{
    const QImage image = box->grab().toImage();
    QList<QRgb> ring;
    for (int x = 0; x < image.width(); ++x)
        ring << image.pixel(x, 0) << image.pixel(x, image.height() - 1);
    // The corners enter the ring twice, once from the rows and once from the columns. That does
    // not matter, as both rings compared are built in the same order.
    for (int y = 0; y < image.height(); ++y)
        ring << image.pixel(0, y) << image.pixel(image.width() - 1, y);
    return ring;
}

} // namespace

class TestMultiLineBoxes : public QObject {
    Q_OBJECT
private slots:
    void tabMovesOn_data();
    void tabMovesOn();
    void focusShows_data();
    void focusShows();
};

void TestMultiLineBoxes::tabMovesOn_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("warning notes, Tab") << "Page4.txtWarningNotes" << int(Qt::NoModifier);
    QTest::newRow("warning notes, Shift+Tab") << "Page4.txtWarningNotes" << int(Qt::ShiftModifier);
    QTest::newRow("case notes, Tab") << "Page5.Text1" << int(Qt::NoModifier);
    QTest::newRow("case notes, Shift+Tab") << "Page5.Text1" << int(Qt::ShiftModifier);
}

void TestMultiLineBoxes::tabMovesOn()
{
    QFETCH(QString, box);
    QFETCH(int, modifiers);
    Desk desk;
    QPlainTextEdit *edit = desk.start(box);
    QVERIFY(edit);
    QTRY_VERIFY(edit->hasFocus());

    QTest::keyClick(edit, Qt::Key_Tab, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(edit->toPlainText(), QStringLiteral("first line"));
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    // Page5 holds no other box: the focus comes round to the one box, as it does on a page.
    const bool alone = box == QStringLiteral("Page5.Text1");
    QCOMPARE(focus == edit, alone);
    if (!alone) {
        QVERIFY(desk.qel.page4()->isAncestorOf(focus));
        QVERIFY(focus->isVisible());
        // A letter sent to the new focus must leave the notes as they were, which shows that
        // typing really goes elsewhere.
        QTest::keyClick(focus, Qt::Key_X);
        QCOMPARE(edit->toPlainText(), QStringLiteral("first line"));
    }
}

void TestMultiLineBoxes::focusShows_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("warning notes") << "Page4.txtWarningNotes";
    QTest::newRow("case notes") << "Page5.Text1";
}

void TestMultiLineBoxes::focusShows()
{
    QFETCH(QString, box);
    Desk desk;
    QPlainTextEdit *edit = desk.start(box);
    QVERIFY(edit);
    QTRY_VERIFY(edit->hasFocus());
    // The focused frame has to be taken before clearFocus(), as the later grab is compared with
    // it.
    const QList<QRgb> focused = Frame(edit);

    edit->clearFocus();
    QTRY_VERIFY(!edit->hasFocus());

    QVERIFY(Frame(edit) != focused);
}

QTEST_MAIN(TestMultiLineBoxes)
#include "tst_multi_line_boxes.moc"
