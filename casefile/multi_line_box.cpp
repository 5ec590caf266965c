#include "multi_line_box.h"

#include <QEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The style's plain frame of a multi-line box looks the same with and without the focus; the
// frame of a one-line box is drawn in its place.
class LineEditFrame : public QObject {
public:
    explicit LineEditFrame(QPlainTextEdit *box) : QObject(box), m_box(box)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box)
            return false;
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            m_box->update();
            return false;
        }
        if (event->type() != QEvent::Paint)
            return false;
        QPainter painter(m_box);
        QStyleOptionFrame frame;
        frame.initFrom(m_box);
        frame.rect = m_box->rect();
        frame.lineWidth = m_box->frameWidth();
        frame.midLineWidth = 0;
        frame.state |= QStyle::State_Sunken;
        if (m_box->isReadOnly())
            frame.state |= QStyle::State_ReadOnly;
        m_box->style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, m_box);
        return true;
    }

private:
    QPlainTextEdit *m_box;
};

} // namespace

void MakeMultiLineBox(QPlainTextEdit *box)
{
    box->setTabChangesFocus(true);
    new LineEditFrame(box);
}
