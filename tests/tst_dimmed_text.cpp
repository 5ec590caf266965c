#include "program.h"
#include "set_password.h"
#include "status_bar.h"

#include <QLabel>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

double Luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What the user sees of a text: its background is the colour most of the area shows, the text
// the pixel that stands out most from it (the full colour inside a stroke).
struct Seen {
    QRgb background;
    QRgb text;
};

Seen Look(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    std::map<QRgb, int> counts;
    // The frame of a panel is not its text: only the inside counts.
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            ++counts[image.pixel(x, y)];
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
            return a.second < b.second;
        })->first;
    QRgb text = background;
    for (const auto &[pixel, count] : counts)
        if (Contrast(pixel, background) > Contrast(text, background))
            text = pixel;
    return {background, text};
}

} // namespace

// Texts that are off show dimmed on the light grey, but legible: at least 4.5:1.
class TestDimmedText : public QObject {
    Q_OBJECT
private slots:
    void dimmedButLegible_data();
    void dimmedButLegible();
};

void TestDimmedText::dimmedButLegible_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("CAPS") << "CAPS";
    QTest::newRow("NUM") << "NUM";
    QTest::newRow("INS") << "INS";
    QTest::newRow("SCRL") << "SCRL";
    QTest::newRow("Old Password") << "&Old Password";
}

void TestDimmedText::dimmedButLegible()
{
    QFETCH(QString, text);
    Program program;
    QVERIFY(program.start());
    std::unique_ptr<SetPassword> dialog;
    QLabel *label = nullptr;
    if (text == QStringLiteral("&Old Password")) {
        // No password is stored: the old-password label is off.
        dialog = std::make_unique<SetPassword>(program.qel.store());
        dialog->show();
        label = dialog->ui.Label1;
    } else {
        program.qel.show();
        for (int number = 2; number <= 5; ++number) {
            auto panel = const_cast<QLabel *>(program.qel.StatusBar1->panel(number));
            if (panel->text() == text)
                label = panel;
        }
    }
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    // Without an X keyboard every lock reads off; Insert starts off.
    QVERIFY(!label->isEnabled());
    const Seen off = Look(label);
    QCOMPARE(off.background, QColor(192, 192, 192).rgb());

    label->setEnabled(true);
    const Seen on = Look(label);

    const double offContrast = Contrast(off.text, off.background);
    QVERIFY2(offContrast >= 4.5, qPrintable(QString::number(offContrast)));
    QVERIFY2(Contrast(on.text, on.background) > offContrast + 2,
             qPrintable(QString::number(Contrast(on.text, on.background))));
}

QTEST_MAIN(TestDimmedText)
#include "tst_dimmed_text.moc"
