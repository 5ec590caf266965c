#include "dimmed_text.h"

#include <QPalette>
#include <QWidget>

void DimLegibly(QWidget *widget)
{
    // 4.6:1 against RGB 192, 192, 192; black text there stands at 11.5:1.
    const QColor dimmed(77, 77, 77);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Text, dimmed);
    widget->setPalette(palette);
}
