#include "program_font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

// Liberation Sans (Debian's fonts-liberation2, which set-up installs) has the widths of the
// sans serif the layouts were drawn in.
const QString FontFolder = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
const char *const FontFiles[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                 "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"};
constexpr int PointSize = 8;

} // namespace

void UseProgramFont()
{
    static QString family;
    if (family.isEmpty()) {
        for (const char *file : FontFiles) {
            const int id = QFontDatabase::addApplicationFont(FontFolder + QLatin1String(file));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                family = families.front();
        }
    }
    if (family.isEmpty())
        return;
    QFont font(family, PointSize);
    // Widths hinted across the line would follow the desktop's hinting settings; the layout
    // must not.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // Widgets only: a printout keeps the font its printer gives it.
    QApplication::setFont(font, "QWidget");
}
