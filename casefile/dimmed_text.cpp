#include "dimmed_text.h"

#include <QPalette>
#include <QWidget>

void DimLegibly(QWidget *widget)
{
    // 5.7:1 against RGB 192, 192, 192 (thin strokes of small text show a little lighter);
    // black text there stands at 11.5:1.
    const QColor dimmed(64, 64, 64);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Text, dimmed);
    widget->setPalette(palette);
}
