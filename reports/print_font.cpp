#include "print_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// Set-up installs it (fonts-liberation2); loaded from its file, so that no other font on the
// machine takes its place.
const QString FontFile =
    QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf");
constexpr int PointSize = 10;

QString LoadedFamily()
{
    static const QString family =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(FontFile))
            .value(0);
    return family;
}

} // namespace

QFont PrintFont()
{
    const QString family = LoadedFamily();
    // Without the file, the system's own fixed-pitch font still keeps the columns.
    QFont font =
        family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont(family);
    font.setPointSize(PointSize);
    font.setFixedPitch(true);
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
