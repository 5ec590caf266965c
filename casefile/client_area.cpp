#include "client_area.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QPainter>

ClientArea::ClientArea(QWidget *parent)
    : QMdiArea(parent), m_picture(QStringLiteral(":/images/background.png"))
{
    setBackground(QColor(128, 128, 128));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A window that closes hands the front to the one that was active before it, not to the
    // first one created: closing a tool window brings back the page that was in front.
    setActivationOrder(QMdiArea::ActivationHistoryOrder);
}

// QMdiArea watches each of its child windows through this filter.
bool ClientArea::eventFilter(QObject *watched, QEvent *event)
{
    const bool handled = QMdiArea::eventFilter(watched, event);
    if (event->type() == QEvent::Hide && qobject_cast<QMdiSubWindow *>(watched))
        emit subWindowHidden();
    return handled;
}

void ClientArea::paintEvent(QPaintEvent *event)
{
    QMdiArea::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    QRect place(QPoint(), m_picture.size().scaled(area.size(), Qt::KeepAspectRatio));
    place.moveCenter(area.center());
    painter.drawPixmap(place, m_picture);
}
