/*
 * Reads what a player types into the results grid, returning no value for any text that is not
 * plainly a tier value or a winner count. tierValue checks the shape with a pattern before Money
 * converts the text.
 */
#include "TypedResults.h"

#include <QRegularExpression>

#include <limits>

namespace typedResults {

std::optional<Money> tierValue(const QString &typed, const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    // With a comma locale, both "12,5" and "12.5" pass the pattern and are then read as "12,5".
    // "1.234,5" fails because only one separator and four decimals are allowed.
    const QString separators = point == QLatin1String(".")
                                   ? QStringLiteral("\\.")
                                   : QRegularExpression::escape(point) + QStringLiteral("|\\.");
    const QRegularExpression form(QStringLiteral("^[0-9]+(?:(?:%1)[0-9]{1,4})?$").arg(separators));
    QString text = typed.trimmed();
    if (!form.match(text).hasMatch())
        return std::nullopt;
    text.replace(QLatin1Char('.'), point);
    return Money::fromText(text, locale);
}

std::optional<int> winners(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Each character is checked by hand, so signs and inner spaces are refused. "2147483648" still
    // fails the range test below.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    if (!ok || value > qulonglong(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(value);
}

} // namespace typedResults
