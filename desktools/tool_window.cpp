#include "tool_window.h"

#include "twips.h"

#include <QFont>
#include <QMdiSubWindow>

void PlaceToolWindow(QMdiSubWindow *window, int top, int left)
{
    window->move(twips(left), twips(top));
}

QFont ToolWindowFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}
