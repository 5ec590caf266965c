/*
 * Derives the form font from the application's QWidget font; setPointSizeF accepts the fraction.
 */
#include "form_parts.h"

#include <QApplication>

QFont FormFont()
{
    QFont font = QApplication::font("QWidget");
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}
