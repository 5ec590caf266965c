/*
 * Prints a case's photograph through the button on page 3 into a PDF, then judges the result by
 * the colours found on the rendered sheet. PhotographProgram wires up printing and the printer
 * before the program starts. A test then calls startCase, clickPrint and sheet in that order,
 * changing the printer or the dialog's answer in between where it needs to. Positions are in
 * twips, which At turns into pixels and Near compares with some tolerance. Failure cases look
 * instead at the dialog titles, the messages and whether the PDF exists.
 */
#include "message_box.h"
#include "page3.h"
#include "photograph_print.h"
#include "program.h"
#include "record_commands.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QtTest>

namespace {

// Every two of these colours differ by at least 200 in some channel, so no sampled point can pass
// Near for two of them. White stands for bare paper and is not used in the picture.
const QColor Red(255, 0, 0);
const QColor Green(0, 200, 0);
const QColor Blue(0, 0, 255);
const QColor Yellow(255, 220, 0);
const QColor White(255, 255, 255);

// A wide picture with one colour in each quarter, so that a turn shows.
QString WriteQuarters(const QString &path)
{
    // At 60 by 20 the picture is three times as wide as it is high, unlike the frames it is
    // printed in, so a copy that kept the picture's own shape would miss the sample points.
    QImage picture(60, 20, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 30, 10, Red);
    painter.fillRect(30, 0, 30, 10, Green);
    painter.fillRect(0, 10, 30, 10, Blue);
    painter.fillRect(30, 10, 30, 10, Yellow);
    // The painter has to let go of the image before it is saved.
    painter.end();
    picture.save(path, "BMP");
    return path;
}

// Allows for small colour shifts from printing and rendering: each channel may be off by up to 39.
bool Near(QColor seen, QColor expected)
{
    return qAbs(seen.red() - expected.red()) < 40 && qAbs(seen.green() - expected.green()) < 40 &&
           qAbs(seen.blue() - expected.blue()) < 40;
}

// The program printing to a PDF sheet of 5 by 15 inches with no margin, so that all three
// copies land on it; the printer dialog is answered in place of a person.
struct PhotographProgram : Program {
    PhotographProgram()
    {
        // The sheet is 7200 by 21600 twips, while the copies reach only 6610 across and 20375
        // down, so nothing has to shrink unless a test sets another page layout.
        ConnectPhotographPrint(qel);
        printer().setOutputFormat(QPrinter::PdfFormat);
        printer().setOutputFileName(pdf);
        printer().setPageLayout(QPageLayout(QPageSize(QSizeF(5, 15), QPageSize::Inch),
                                            QPageLayout::Portrait, QMarginsF()));
        // The answer is read when the dialog is asked for, so a test may change confirm after
        // startCase. Titles are kept for printer dialogs only, which lets a test tell that none
        // was opened.
        qel.CommonDialog1().setResponder([this](CommonDialog::Kind kind, CommonDialog &dialog) {
            if (kind == CommonDialog::Kind::Printer)
                printerTitles << dialog.DialogTitle;
            return confirm;
        });
    }

    QPrinter &printer() { return qel.CommonDialog1().printer(); }

    // A new case whose photograph path is set; page 3 in front.
    bool startCase(const QString &photograph)
    {
        if (!start())
            return false;
        qel.records().NewCase();
        qel.page3()->showPage();
        qel.page3()->ui.lblPhoto->setText(photograph);
        // Loading the photograph may already have raised a message, as it does for a file that is
        // no picture. Dropping it here leaves only what printing itself says.
        messages.clear();
        return true;
    }

    // Clicks "&Print Photograph" once it is available, as a user does.
    bool clickPrint()
    {
        QPushButton *button = qel.page3()->ui.cmdPrint;
        // The wait gives up after Qt's default timeout, and false then fails the calling test
        // instead of clicking a disabled button.
        if (!QTest::qWaitFor([button] { return button->isEnabled(); }))
            return false;
        // A click comes through the event loop, after everything the new pages queued.
        QCoreApplication::processEvents();
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

    // The printed sheet at 50 dots per inch.
    QImage sheet()
    {
        // With -singlefile, pdftoppm adds only ".png" to the prefix and no page number. A tool
        // that is missing, crashes or fails gives a non-zero result and so a null image, which
        // callers check before sampling.
        const QString prefix = output.filePath("sheet");
        if (QProcess::execute("pdftoppm", {"-png", "-r", "50", "-singlefile", pdf, prefix}) != 0)
            return {};
        return QImage(prefix + ".png");
    }

    // Must stay declared before pdf, whose initial value is a path inside this folder.
    QTemporaryDir output;
    QString pdf = output.filePath("photograph.pdf");
    bool confirm = true;
    QStringList printerTitles;
};

// The colour of the sheet at a point given in twips.
QColor At(const QImage &sheet, int x, int y)
{
    // There are 1440 twips to the inch, so a pixel covers 28.8 of them and the division rounds
    // down: 160 twips gives 8000 / 1440, pixel 5.
    return sheet.pixelColor(x * 50 / 1440, y * 50 / 1440);
}

} // namespace

// Each test, and each data row, builds its own PhotographProgram, so no printer setting or file
// carries over. QTEST_MAIN calls initMain before it creates the application, early enough for the
// setting to reach the printing support.
class TestPhotographPrint : public QObject {
    Q_OBJECT
public:
    // No printer queue, whatever this machine has.
    static void initMain() { qputenv("CUPS_SERVER", "/nonexistent/cups.sock"); }

private slots:
    void printsThreeCopiesTheLastTurned();
    void copiesKeepToTheirRectangles_data();
    void copiesKeepToTheirRectangles();
    void shrinksToFitThePaper_data();
    void shrinksToFitThePaper();
    void cancelPrintsNothing();
    void pictureThatFailedToLoadIsAnError();
    void noPrinterSetUpIsTold();
};

void TestPhotographPrint::printsThreeCopiesTheLastTurned()
{
    PhotographProgram program;
    QVERIFY(program.startCase(WriteQuarters(program.folder.file("face.bmp"))));
    QVERIFY(program.clickPrint());
    QCOMPARE(program.printerTitles, QStringList{"Printing Photograph"});
    QVERIFY(program.messages.prompts().isEmpty());

    const QImage sheet = program.sheet();
    QVERIFY(!sheet.isNull());
    // Each copy's quarters, sampled at their centres: stretched to the frame's proportions.
    struct Copy {
        int left, top, width, height;
        QColor topLeft, topRight, bottomLeft, bottomRight;
    };
    // The last copy is turned by half a circle, so each colour moves to the opposite corner: red
    // goes from top left to bottom right. A mere upside-down mirror image would put blue at the
    // top left instead of yellow.
    const Copy copies[] = {
        {100, 100, 3255, 3975, Red, Green, Blue, Yellow},
        {100, 4275, 6510, 7950, Red, Green, Blue, Yellow},
        {100, 12425, 6510, 7950, Yellow, Blue, Green, Red},
    };
    for (const Copy &c : copies) {
        // For the first copy this gives x 913 and 2541, and y 1093 and 3081, the middle of each
        // quarter and far from any blended edge.
        const int x1 = c.left + c.width / 4, x2 = c.left + 3 * c.width / 4;
        const int y1 = c.top + c.height / 4, y2 = c.top + 3 * c.height / 4;
        // The copy's top edge is the failure text, as it tells the three copies apart.
        QVERIFY2(Near(At(sheet, x1, y1), c.topLeft), qPrintable(QString::number(c.top)));
        QVERIFY2(Near(At(sheet, x2, y1), c.topRight), qPrintable(QString::number(c.top)));
        QVERIFY2(Near(At(sheet, x1, y2), c.bottomLeft), qPrintable(QString::number(c.top)));
        QVERIFY2(Near(At(sheet, x2, y2), c.bottomRight), qPrintable(QString::number(c.top)));
    }
}

// Points beside an outer edge lie 60 twips from it, about two pixels, which keeps them off the
// blended edge pixels: the left edge at 100 is tried at 160 and at 40. Points between copies lie
// in the middle of the 200 twip gap, such as 4175 between 4075 and 4275.
void TestPhotographPrint::copiesKeepToTheirRectangles_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("painted");

    // Just inside and just outside the corners of x 100-3355 y 100-4075, x 100-6610
    // y 4275-12225 and x 100-6610 y 12425-20375.
    QTest::newRow("copy 1 top left") << 160 << 160 << true;
    QTest::newRow("above copy 1") << 160 << 40 << false;
    QTest::newRow("left of copy 1") << 40 << 160 << false;
    QTest::newRow("copy 1 bottom right") << 3295 << 4015 << true;
    QTest::newRow("right of copy 1") << 3415 << 2000 << false;
    QTest::newRow("between copies 1 and 2") << 1000 << 4175 << false;
    QTest::newRow("copy 2 top left") << 160 << 4335 << true;
    QTest::newRow("copy 2 bottom right") << 6550 << 12165 << true;
    QTest::newRow("right of copy 2") << 6670 << 8000 << false;
    QTest::newRow("between copies 2 and 3") << 1000 << 12325 << false;
    QTest::newRow("copy 3 top left") << 160 << 12485 << true;
    QTest::newRow("copy 3 bottom right") << 6550 << 20315 << true;
    QTest::newRow("right of copy 3") << 6670 << 16000 << false;
    QTest::newRow("below copy 3") << 3000 << 20435 << false;
}

void TestPhotographPrint::copiesKeepToTheirRectangles()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, painted);

    PhotographProgram program;
    QVERIFY(program.startCase(WriteQuarters(program.folder.file("face.bmp"))));
    QVERIFY(program.clickPrint());
    const QImage sheet = program.sheet();
    QVERIFY(!sheet.isNull());
    // Anything that is not close to white counts as painted, whichever quarter the point falls in.
    QCOMPARE(!Near(At(sheet, x, y), White), painted);
}

void TestPhotographPrint::shrinksToFitThePaper_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("A4") << QPageSize::A4;
    QTest::newRow("Letter") << QPageSize::Letter;
}

// The three copies reach 20375 twips down, more than either sheet holds: the whole printout
// shrinks to the printable area, each copy keeping its proportions and its place.
void TestPhotographPrint::shrinksToFitThePaper()
{
    QFETCH(QPageSize::PageSizeId, paper);
    PhotographProgram program;
    // In twips, about one centimetre. Page layouts are set in points here, hence the division by
    // 20. This replaces the marginless sheet from the constructor.
    const int margin = 567;
    program.printer().setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                                                QMarginsF(margin, margin, margin, margin) / 20,
                                                QPageLayout::Point));
    QVERIFY(program.startCase(WriteQuarters(program.folder.file("face.bmp"))));
    QVERIFY(program.clickPrint());
    const QImage sheet = program.sheet();
    QVERIFY(!sheet.isNull());

    const QSizeF paperTwips = QPageSize(paper).size(QPageSize::Point) * 20;
    // Height decides the scale: A4 is 16840 twips high, so (16840 - 1134) / 20375 is about 0.77.
    // The checks below confirm that shrinking is needed and that the width then fits as well.
    const qreal scale = (paperTwips.height() - 2 * margin) / 20375;
    QVERIFY(scale < 1);
    QVERIFY(6610 * scale < paperTwips.width() - 2 * margin);
    // Takes a point of the full-size layout to its place on the shrunken sheet. The offset of 100
    // shrinks too, so on A4 the first copy starts near 567 + 77 = 644 twips.
    const auto at = [&](qreal x, qreal y) {
        return At(sheet, qRound(margin + x * scale), qRound(margin + y * scale));
    };
    // The quarters of each copy at their centres, the turned copy's last.
    struct Quarter {
        qreal x, y;
        QColor colour;
    };
    const Quarter quarters[] = {
        {100 + 3255 / 4.0, 100 + 3975 / 4.0, Red},
        {100 + 3 * 3255 / 4.0, 100 + 3975 / 4.0, Green},
        {100 + 3255 / 4.0, 100 + 3 * 3975 / 4.0, Blue},
        {100 + 3 * 3255 / 4.0, 100 + 3 * 3975 / 4.0, Yellow},
        {100 + 6510 / 4.0, 4275 + 7950 / 4.0, Red},
        {100 + 3 * 6510 / 4.0, 4275 + 7950 / 4.0, Green},
        {100 + 6510 / 4.0, 4275 + 3 * 7950 / 4.0, Blue},
        {100 + 3 * 6510 / 4.0, 4275 + 3 * 7950 / 4.0, Yellow},
        {100 + 6510 / 4.0, 12425 + 7950 / 4.0, Yellow},
        {100 + 3 * 6510 / 4.0, 12425 + 7950 / 4.0, Blue},
        {100 + 6510 / 4.0, 12425 + 3 * 7950 / 4.0, Green},
        {100 + 3 * 6510 / 4.0, 12425 + 3 * 7950 / 4.0, Red},
    };
    for (const Quarter &q : quarters)
        QVERIFY2(Near(at(q.x, q.y), q.colour),
                 qPrintable(QStringLiteral("%1, %2").arg(q.x).arg(q.y)));
    // The bottom edge of the turned copy is on the sheet, with the gaps and margins kept.
    QVERIFY(Near(at(5000, 20375 - 150), Red));
    // Both points are halfway across a gap of 200 twips, which still covers about five pixels
    // after shrinking.
    QVERIFY(Near(at(3000, 12425 - 100), White));
    QVERIFY(Near(at(3000, 4275 - 100), White));
    QVERIFY(Near(at(6610 + 150, 16000), White));
}

void TestPhotographPrint::cancelPrintsNothing()
{
    PhotographProgram program;
    QVERIFY(program.startCase(WriteQuarters(program.folder.file("face.bmp"))));
    // Takes effect at the click, when the dialog is answered. The dialog must have opened once,
    // and refusing it must leave neither a message nor a PDF file behind.
    program.confirm = false;
    QVERIFY(program.clickPrint());
    QCOMPARE(program.printerTitles, QStringList{"Printing Photograph"});
    QVERIFY(program.messages.prompts().isEmpty());
    QVERIFY(!QFile::exists(program.pdf));
}

void TestPhotographPrint::pictureThatFailedToLoadIsAnError()
{
    PhotographProgram program;
    const QString notAPicture = program.folder.file("face.bmp");
    QFile file(notAPicture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing writes out the text, so the whole file is on disk before its path is set.
    file.close();
    QVERIFY(program.startCase(notAPicture));
    QVERIFY(program.clickPrint());
    // The dialog still comes first, and the error only after it has been confirmed. No PDF may be
    // left from the failed attempt.
    QCOMPARE(program.printerTitles, QStringList{"Printing Photograph"});
    QCOMPARE(program.messages.prompts(), QStringList{"Error printing picture"});
    QCOMPARE(program.messages.messages().front().style, MsgBoxStyle::OkOnly);
    QVERIFY(!QFile::exists(program.pdf));
}

void TestPhotographPrint::noPrinterSetUpIsTold()
{
    PhotographProgram program;
    QVERIFY(program.startCase(WriteQuarters(program.folder.file("face.bmp"))));
    // An empty file name turns off printing to a file, and with no queue either there is nothing
    // to print to. The message must then come before any dialog, so no title is recorded.
    program.printer().setOutputFileName(QString());
    QVERIFY(program.clickPrint());
    QVERIFY(program.printerTitles.isEmpty());
    QCOMPARE(program.messages.prompts(),
             QStringList{"There is no printer set up in control panel"});
    QCOMPARE(program.messages.messages().front().style, MsgBoxStyle::OkOnly);
}

QTEST_MAIN(TestPhotographPrint)
#include "tst_photograph_print.moc"
