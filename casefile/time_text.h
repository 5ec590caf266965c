#pragma once

#include <QString>

class QDateTime;
class QLocale;
class QTime;

// The locale's long time format, with seconds, without the time zone that Qt's form carries
// (the old program's time style has none).
QString TimeFormatWithoutZone(const QLocale &locale);
QString TimeText(const QLocale &locale, QTime time);
// The short date, one blank, the time as above.
QString DateTimeText(const QLocale &locale, const QDateTime &moment);
