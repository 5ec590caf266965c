/*
 * Checks the date and time texts for one fixed moment, 26 December 2026 at 13:04:05, first against
 * exact texts for chosen locales and then by general rules over every locale Qt knows. The moment
 * is in the local time zone of the machine, so the zone's name is looked up when it is needed and
 * not written into the expected texts.
 */
#include "time_text.h"

#include <QDateTime>
#include <QLocale>
#include <QtTest>

// The clock and Edit > Date/Time show the locale's long time without its time zone.
class TestTimeText : public QObject {
    Q_OBJECT
private slots:
    void dateTime_data();
    void dateTime();
    void noZoneInAnyLocale();
};

void TestTimeText::dateTime_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    // The zone stands after the time, before it, in brackets, or after a comma.
    QTest::newRow("en_US") << "en_US"
                           << "12/26/26 1:04:05 PM";
    QTest::newRow("de_DE") << "de_DE"
                           << "26.12.26 13:04:05";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "2026/12/26 13:04:05";
    QTest::newRow("ca_ES") << "ca_ES"
                           << "26/12/26 13:04:05";
    QTest::newRow("yue_HK") << "yue_HK"
                            << "2026/12/26 {PM}1:04:05";
    // {PM} stands for the locale's own afternoon text, filled in by the test.
    QTest::newRow("sq_AL") << "sq_AL"
                           << "26.12.26 1:04:05 {PM}";
    // A "t" in quoted text is a letter, not the zone.
    QTest::newRow("fr_CA") << "fr_CA"
                           << "2026-12-26 13 h 04 min 05 s";
    QTest::newRow("nds_DE") << "nds_DE"
                            << "26.12.26 Klock 13.04:05";
}

void TestTimeText::dateTime()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    const QLocale l(locale);
    const QDateTime moment(QDate(2026, 12, 26), QTime(13, 4, 5));
    expected.replace(QStringLiteral("{PM}"), l.pmText().toUpper());
    QCOMPARE(DateTimeText(l, moment), expected);
    // The time is what follows the first space of the whole text: "12/26/26 1:04:05 PM" leaves
    // "1:04:05 PM", and "26.12.26 Klock 13.04:05" leaves "Klock 13.04:05". This holds because none
    // of the expected dates contains a space.
    QCOMPARE(TimeText(l, moment.time()), expected.mid(expected.indexOf(u' ') + 1));
}

void TestTimeText::noZoneInAnyLocale()
{
    const QTime time(13, 4, 5);
    const QString zone = QDateTime(QDate(2026, 12, 26), time).timeZoneAbbreviation();
    for (const QLocale &locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        const QString text = TimeText(locale, time);
        const QString name = locale.name();
        QVERIFY2(!text.contains(zone), qPrintable(name + ": " + text));
        // This and the next checks look for what a removed zone could leave behind: a space at an
        // end, two spaces together, a last comma or an empty pair of brackets.
        QVERIFY2(text == text.trimmed(), qPrintable(name + ": " + text));
        QVERIFY2(!text.contains(QStringLiteral("  ")), qPrintable(name + ": " + text));
        QVERIFY2(!text.endsWith(u','), qPrintable(name + ": " + text));
        for (const char *empty : {"()", "[]"})
            QVERIFY2(!text.contains(QLatin1String(empty)), qPrintable(name + ": " + text));
    }
}

QTEST_MAIN(TestTimeText)
#include "tst_time_text.moc"
