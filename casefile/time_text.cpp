#include "time_text.h"

#include <QDateTime>
#include <QLocale>

namespace {

// What joins the zone to the rest of the format: brackets round it, a comma and blanks.
bool IsJoint(QChar c)
{
    return c.isSpace() || c == u',';
}

} // namespace

QString TimeFormatWithoutZone(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        // Text in quotes is literal: a "t" there is a letter, not the zone.
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            kept += c;
    }
    kept.remove(QStringLiteral("()"));
    kept.remove(QStringLiteral("[]"));
    qsizetype first = 0;
    qsizetype end = kept.size();
    while (first < end && IsJoint(kept[first]))
        ++first;
    while (end > first && IsJoint(kept[end - 1]))
        --end;
    return kept.mid(first, end - first);
}

QString TimeText(const QLocale &locale, QTime time)
{
    return locale.toString(time, TimeFormatWithoutZone(locale));
}

QString DateTimeText(const QLocale &locale, const QDateTime &moment)
{
    return locale.toString(moment.date(), QLocale::ShortFormat) + u' ' +
           TimeText(locale, moment.time());
}
