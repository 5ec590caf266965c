#include "photograph_print.h"

#include "message_box.h"
#include "page3.h"
#include "page_watch.h"
#include "qel.h"
#include "twips.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

const QString NoPrinterText = QStringLiteral("There is no printer set up in control panel");
const QString PrintErrorText = QStringLiteral("Error printing picture");

constexpr int TwipsPerInch = 1440;
constexpr int Margin = 100;
constexpr int Gap = 200;

// A printer of the system, or the program's printer already sent to a file.
bool PrinterSetUp(const QPrinter &printer)
{
    return !printer.outputFileName().isEmpty() || !QPrinterInfo::availablePrinters().isEmpty();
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
    QPrinter &printer = dialog.printer();
    QPainter painter;
    if (picture.isNull() || !painter.begin(&printer)) {
        MsgBox(PrintErrorText);
        return;
    }
    const qreal scale = qreal(printer.resolution()) / TwipsPerInch;
    painter.scale(scale, scale);
    PaintPhotoPrintout(painter, picture, image->size() * TwipsPerPixel);
    if (!painter.end())
        MsgBox(PrintErrorText);
}

void ConnectPhotographPrint(Qel &qel)
{
    WhenPageExists(qel, 2, [&qel] {
        QObject::connect(qel.page3()->ui.cmdPrint, &QPushButton::clicked, &qel,
                         [&qel] { PrintPhotograph(qel); });
    });
}
