/*
 * Checks how amounts are read out of free text and written back as text. LeadingNumber reads the
 * number a text starts with, and its flag tells a typed zero from no number at all, as both give
 * 0. AmountText writes a value in plain short form, and the last test feeds its output back into
 * LeadingNumber to show that very large and small values survive the trip.
 */
#include "amounts.h"

#include <QtTest>
#include <cmath>
#include <limits>

class TestAmounts : public QObject {
    Q_OBJECT
private slots:
    void leadingNumber_data();
    void leadingNumber();
    void tooLargeReadsAsInfinity();
    void amountText_data();
    void amountText();
    void veryLargeAndSmallAmountsReadBack_data();
    void veryLargeAndSmallAmountsReadBack();
};

void TestAmounts::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<bool>("found");

    QTest::newRow("decimal") << "12.50" << 12.5 << true;
    QTest::newRow("word after") << "15 dollars" << 15.0 << true;
    // Blanks, tabs and line feeds are skipped even between digits, so "3 4" reads as 34. A
    // carriage return is not: "1\r2" stops at 1.
    QTest::newRow("blank inside") << "3 4" << 34.0 << true;
    QTest::newRow("tab and line feed inside") << "\t1\n2.\t5" << 12.5 << true;
    QTest::newRow("grouping stops") << "1,000" << 1.0 << true;
    QTest::newRow("currency sign") << "$20" << 0.0 << false;
    QTest::newRow("letters") << "abc" << 0.0 << false;
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("blanks only") << "   " << 0.0 << false;
    QTest::newRow("carriage return stops") << "1\r2" << 1.0 << true;
    QTest::newRow("minus") << "-30" << -30.0 << true;
    QTest::newRow("blank after minus") << "- 7.5" << -7.5 << true;
    QTest::newRow("plus") << "+4" << 4.0 << true;
    QTest::newRow("sign alone") << "-" << 0.0 << false;
    QTest::newRow("two signs") << "--5" << 0.0 << false;
    QTest::newRow("point first") << ".25" << 0.25 << true;
    QTest::newRow("point alone") << "." << 0.0 << false;
    QTest::newRow("point last") << "5." << 5.0 << true;
    QTest::newRow("second point stops") << "1.2.3" << 1.2 << true;
    QTest::newRow("exponent") << "1.5E3" << 1500.0 << true;
    QTest::newRow("small e") << "2e2" << 200.0 << true;
    QTest::newRow("negative exponent") << "25E-1" << 2.5 << true;
    QTest::newRow("signed exponent") << "3E+2" << 300.0 << true;
    QTest::newRow("blanks around exponent") << "1 E 2" << 100.0 << true;
    // An exponent without digits is dropped and the number before it kept, so "7E" reads as 7 and
    // still counts as found.
    QTest::newRow("exponent without digits") << "7E" << 7.0 << true;
    QTest::newRow("exponent sign without digits") << "7E-x" << 7.0 << true;
    QTest::newRow("exponent without mantissa") << "E5" << 0.0 << false;
    QTest::newRow("zero") << "0" << 0.0 << true;
    QTest::newRow("wide digit stops") << QString::fromUtf8("4\xef\xbc\x95") << 4.0 << true;
}

void TestAmounts::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(bool, found);
    // Starts as the opposite of the expected flag, so a call that never sets it fails.
    bool wasFound = !found;
    QCOMPARE(LeadingNumber(text, &wasFound), number);
    QCOMPARE(wasFound, found);
}

void TestAmounts::tooLargeReadsAsInfinity()
{
    QVERIFY(std::isinf(LeadingNumber("1E999")));
    QVERIFY(LeadingNumber("-1E999") < 0);
    // Too small a number goes to zero, where too large a one goes to infinity.
    QCOMPARE(LeadingNumber("1E-999"), 0.0);
}

void TestAmounts::amountText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("sum of quarters") << LeadingNumber("12.5") + LeadingNumber("0.25") << "12.75";
    QTest::newRow("whole sum") << 10.0 + 20.0 << "30";
    // In binary this sum is slightly more than 0.3; rounding to fifteen digits hides the
    // difference.
    QTest::newRow("binary fraction") << 0.1 + 0.2 << "0.3";
    QTest::newRow("empty boxes") << LeadingNumber("") + LeadingNumber("") << "0";
    // The sign of a negative zero must not reach the text.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("negative") << -30.0 << "-30";
    QTest::newRow("negative fraction") << -0.5 << "-0.5";
    QTest::newRow("trailing zeros") << 12.50 << "12.5";
    QTest::newRow("no grouping") << 1234567.0 << "1234567";
    QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
    QTest::newRow("rounded to fifteen digits") << 2.0 / 3.0 << "0.666666666666667";
    QTest::newRow("small") << 0.001 << "0.001";
}

void TestAmounts::amountText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(AmountText(value), text);
}

void TestAmounts::veryLargeAndSmallAmountsReadBack_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("sixteen digits") << 1234567890123456.0;
    QTest::newRow("huge") << 1e300;
    QTest::newRow("negative huge") << -2.5e100;
    QTest::newRow("tiny") << 3e-12;
}

void TestAmounts::veryLargeAndSmallAmountsReadBack()
{
    QFETCH(double, value);
    const QString text = AmountText(value);
    QVERIFY2(!text.contains(' ') && !text.contains(','), qPrintable(text));
    // The allowance is relative because the text may be rounded to fifteen digits:
    // 1234567890123456 would become 1234567890123460, off by 4 where about 12 is allowed.
    QVERIFY(qAbs(LeadingNumber(text) - value) <= qAbs(value) * 1e-14);
}

// These functions need only text and numbers, so no application object is created.
QTEST_APPLESS_MAIN(TestAmounts)
#include "tst_amounts.moc"
