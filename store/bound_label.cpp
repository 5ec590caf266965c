/*
 * Raises signals for caption changes and double clicks; setting an equal caption raises none.
 */
#include "bound_label.h"

void BoundLabel::setText(const QString &text)
{
    if (text == QLabel::text())
        return;
    QLabel::setText(text);
    emit textChanged(text);
}

void BoundLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}
