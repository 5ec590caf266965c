#include "client_area.h"

#include <QPainter>

ClientArea::ClientArea(QWidget *parent)
    : QMdiArea(parent), m_picture(QStringLiteral(":/images/background.png"))
{
    setBackground(QColor(128, 128, 128));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
