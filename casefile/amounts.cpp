#include "amounts.h"

#include <QRegularExpression>
#include <clocale>
#include <cstdlib>

namespace {

double ParsedNumber(const QByteArray &number)
{
    // The C locale reads "." as the point whatever the user's locale says.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return strtod_l(number.constData(), nullptr, cLocale);
}

} // namespace

double LeadingNumber(const QString &text, bool *found)
{
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([Ee][+-]?[0-9]+)?"));
    QString squeezed = text;
    squeezed.removeIf([](QChar c) { return c == ' ' || c == '\t' || c == '\n'; });
    const QRegularExpressionMatch match = number.match(squeezed);
    if (found)
        *found = match.hasMatch();
    return match.hasMatch() ? ParsedNumber(match.captured().toLatin1()) : 0;
}

QString AmountText(double value)
{
    // A negative zero is still written "0".
    return QString::number(value == 0 ? 0.0 : value, 'g', 15);
}
