#pragma once

#include "Money.h"

#include <QLocale>
#include <QString>

#include <optional>

// The values a player types into the results grid, read strictly: whatever
// is not plainly a value of its column is refused, never guessed at.
namespace typedResults {

// A tier value: digits, then optionally the locale's decimal separator (or
// '.') and at most the four decimals Money keeps. No sign, no thousands
// separator, no exponent.
std::optional<Money> tierValue(const QString &typed, const QLocale &locale);

// A winner count: digits only, up to the largest 32-bit integer.
std::optional<int> winners(const QString &typed);

} // namespace typedResults
