#include "photograph_print.h"

#include "message_box.h"
#include "page3.h"
#include "page_watch.h"
#include "print_job.h"
#include "qel.h"
#include "twips.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace {

const QString PrintErrorText = QStringLiteral("Error printing picture");

constexpr int TwipsPerInch = 1440;
constexpr int Margin = 100;
constexpr int Gap = 200;

// The three copies of a frame of w by h twips reach this far right and down.
QSizeF PrintoutSize(QSize frame)
{
    return {Margin + 2.0 * frame.width(), Margin + 5.0 * frame.height() + 2.0 * Gap};
}

// frame is the picture frame's size; the painter measures in twips.
void PaintPhotoPrintout(QPainter &painter, const QPixmap &picture, QSize frame)
{
    const int w = frame.width();
    const int h = frame.height();
    const int y2 = Margin + h + Gap;
    painter.drawPixmap(QRect(Margin, Margin, w, h), picture);
    painter.drawPixmap(QRect(Margin, y2, 2 * w, 2 * h), picture);
    // The third copy is painted from its bottom-right corner with both axes reversed.
    painter.save();
    painter.translate(Margin + 2 * w, y2 + 4 * h + Gap);
    painter.scale(-1, -1);
    painter.drawPixmap(QRect(0, 0, 2 * w, 2 * h), picture);
    painter.restore();
}

// Twips to the printer's dots; a printout larger than the printable area is shrunk whole to
// fit it, so that no copy is cut off.
qreal Scale(const QPrinter &printer, QSizeF printout)
{
    const qreal dotsPerTwip = qreal(printer.resolution()) / TwipsPerInch;
    const QSizeF area = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    return dotsPerTwip * std::min({1.0, area.width() / (printout.width() * dotsPerTwip),
                                   area.height() / (printout.height() * dotsPerTwip)});
}

} // namespace

void PrintPhotograph(Qel &qel)
{
    CommonDialog &dialog = qel.CommonDialog1();
    if (!PrinterSetUp(dialog.printer())) {
        MsgBox(NoPrinterText);
        return;
    }
    dialog.DialogTitle = QStringLiteral("Printing Photograph");
    if (!dialog.ShowPrinter(&qel))
        return;
    const BoundLabel *image = qel.page3()->ui.Image1;
    const QPixmap picture = image->pixmap();
    if (picture.isNull()) {
        MsgBox(PrintErrorText);
        return;
    }
    PrintJob job(qel);
    QPainter *painter = job.painter();
    if (!painter) {
        MsgBox(PrintErrorText);
        return;
    }
    const QSize frame = image->size() * TwipsPerPixel;
    const qreal scale = Scale(job.printer(), PrintoutSize(frame));
    painter->scale(scale, scale);
    PaintPhotoPrintout(*painter, picture, frame);
    if (!job.end())
        MsgBox(PrintErrorText);
}

void ConnectPhotographPrint(Qel &qel)
{
    WhenPageExists(qel, Page3::Index, [&qel] {
        QObject::connect(qel.page3()->ui.cmdPrint, &QPushButton::clicked, &qel,
                         [&qel] { PrintPhotograph(qel); });
    });
}
