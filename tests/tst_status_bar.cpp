/*
 * Builds a status bar in a small strip window and checks its panels by number: 1 is the clock, 2
 * to 5 the key panels, 6 a picture. A new strip and bar are made before every test function and
 * every data row, and the strip is deleted afterwards. The clock is compared with a time text
 * worked out here from the system locale, so both sides must drop the time zone in the same way.
 */
#include "status_bar.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// The system's long time, without the time zone that it names.
QString CurrentTime()
{
    QString text = QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat);
    text.remove(QDateTime::currentDateTime().timeZoneAbbreviation());
    // Taking the zone out can leave a space at the end or two in a row; this closes the gap.
    return text.simplified();
}

} // namespace

class StatusBarPanels : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clockKeepsTheCurrentTime();
    void statePanels_data();
    void statePanels();
    void insertFollowsTheInsertKey();

private:
    // The bar sits in a strip of the main window, as in the program.
    QWidget *m_strip = nullptr;
    StatusBar *m_bar = nullptr;
};

void StatusBarPanels::init()
{
    m_strip = new QWidget;
    m_bar = new StatusBar(m_strip);
    m_bar->resize(twips(4695), twips(255));
    m_strip->show();
}

void StatusBarPanels::cleanup()
{
    delete m_strip;
}

void StatusBarPanels::clockKeepsTheCurrentTime()
{
    const QLabel *clock = m_bar->panel(1);
    // Both sides are read again on each try, so a second that ends between the two readings does
    // not fail the test.
    QTRY_COMPARE(clock->text(), CurrentTime());
    const QString first = clock->text();
    // A changed text shows that the clock runs on and was not just set once at the start.
    QTRY_VERIFY_WITH_TIMEOUT(clock->text() != first, 3000);
    QTRY_COMPARE(clock->text(), CurrentTime());
    QCOMPARE(clock->x(), 0);
    QVERIFY(clock->width() >= twips(1000));
    QVERIFY(clock->contentsRect().width() >= clock->fontMetrics().horizontalAdvance(clock->text()));
}

void StatusBarPanels::statePanels_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("caps") << 2 << "CAPS" << twips(700);
    QTest::newRow("num") << 3 << "NUM" << twips(700);
    QTest::newRow("ins") << 4 << "INS" << twips(700);
    QTest::newRow("scrl") << 5 << "SCRL" << twips(700);
}

void StatusBarPanels::statePanels()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(int, width);
    const QLabel *panel = m_bar->panel(number);
    QCOMPARE(panel->text(), text);
    QCOMPARE(panel->width(), width);
    // Row by row this chains the order from left to right: for number 2 the neighbour is the
    // clock, panel 1.
    QVERIFY(panel->x() > m_bar->panel(number - 1)->x());
    QVERIFY(panel->frameShape() != QFrame::NoFrame);
    // Without an X keyboard the locks read off, and Insert starts off: all dimmed.
    QVERIFY(!panel->isEnabled());

    const QLabel *picture = m_bar->panel(6);
    QVERIFY(picture->x() > m_bar->panel(5)->x());
    QCOMPARE(picture->width(), twips(600));
    QVERIFY(picture->text().isEmpty());
    QCOMPARE(picture->frameShape(), QFrame::NoFrame);
    QVERIFY(!picture->pixmap().isNull());
}

void StatusBarPanels::insertFollowsTheInsertKey()
{
    // This window is no relative of the bar's strip, so the bar has to notice keys pressed
    // elsewhere in the program.
    QWidget window;
    auto box = new QLineEdit(&window);
    window.show();
    const QLabel *ins = m_bar->panel(4);
    QVERIFY(!ins->isEnabled());

    // The press goes up from the box through its window, yet it flips the state once.
    QTest::keyClick(box, Qt::Key_Insert);
    QVERIFY(ins->isEnabled());
    QTest::keyClick(box, Qt::Key_A);
    QVERIFY(ins->isEnabled());
    QTest::keyClick(&window, Qt::Key_Insert);
    QVERIFY(!ins->isEnabled());
    // The two Insert presses left no text behind, only the letter.
    QCOMPARE(box->text(), QString("a"));
}

QTEST_MAIN(StatusBarPanels)
#include "tst_status_bar.moc"
