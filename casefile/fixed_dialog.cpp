/*
 * Turns a dialog into a frameless window of fixed size whose border and optional title strip are
 * child widgets painted here. PlaceFixedDialog converts the place from twips, adds the strip and a
 * separate control area if there is a caption, and only then fixes the size and creates the
 * border. That order matters, because the border copies the dialog's rectangle once and does not
 * follow a later resize.
 */
#include "fixed_dialog.h"

#include "twips.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <qdrawutil.h>

namespace {

constexpr int BorderWidth = 2;
constexpr int CaptionPadding = 4;

// The raised double edge of a fixed dialog, drawn behind its controls.
class DialogBorder : public QWidget {
public:
    explicit DialogBorder(QWidget *dialog) : QWidget(dialog)
    {
        // The border spans the whole dialog, so it has to let the mouse through and lie below its
        // siblings.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(dialog->rect());
        lower();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        qDrawWinPanel(&painter, rect(), palette(), false);
    }
};

// A title bar without buttons: the caption in bold on the selection colour (a fixed dialog is
// modal, so it is the active window while it shows), and a drag that moves the dialog.
class CaptionStrip : public QWidget {
public:
    CaptionStrip(const QString &caption, QWidget *parent) : QWidget(parent), m_caption(caption)
    {
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }

    static int heightFor(const QWidget *dialog)
    {
        QFont bold = dialog->font();
        bold.setBold(true);
        return QFontMetrics(bold).height() + 2 * CaptionPadding;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
        painter.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
        const QRect text = rect().adjusted(CaptionPadding, 0, -CaptionPadding, 0);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(m_caption, Qt::ElideRight, text.width()));
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // windowHandle() is null until the native window exists. The window system carries on the
        // drag from here, so no move events are handled.
        if (event->button() == Qt::LeftButton && window()->windowHandle())
            window()->windowHandle()->startSystemMove();
    }

private:
    QString m_caption;
};

} // namespace

QWidget *PlaceFixedDialog(QDialog *dialog, const QRect &place, const QString &caption)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    const QRect pixels = twips(place);
    QWidget *area = dialog;
    int captionHeight = 0;
    if (!caption.isEmpty()) {
        dialog->setWindowTitle(caption);
        // With a bold font 16 pixels high, heightFor gives 16 + 2 * 4 = 24 and captionHeight
        // becomes 26: the strip fills rows 2 to 25 and the area starts at row 26.
        captionHeight = CaptionStrip::heightFor(dialog) + BorderWidth;
        auto strip = new CaptionStrip(caption, dialog);
        strip->setGeometry(BorderWidth, BorderWidth, pixels.width() - 2 * BorderWidth,
                           captionHeight - BorderWidth);
        area = new QWidget(dialog);
        area->setGeometry(0, captionHeight, pixels.width(), pixels.height());
    }
    dialog->setFixedSize(pixels.width(), pixels.height() + captionHeight);

    new DialogBorder(dialog);

    // The primary screen need not start at 0,0 on a desktop with several screens.
    dialog->move(QGuiApplication::primaryScreen()->geometry().topLeft() + pixels.topLeft());
    return area;
}
