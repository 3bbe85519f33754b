// The prize component. Prize_k(code, values) returns what a whole bet whose
// hits fall in tier k wins, in ten-thousandths of a euro:
//  - code 0, a simple bet: the value listed for tier k;
//  - one of the 39 multiple codes (n numbers, s stars): the sum of the prizes
//    of every simple bet the multiple bet contains, each paid its own tier's
//    value, as the Portuguese regulation of the game pays multiple bets;
//  - any other code: 0.
// `values` holds thirteen texts in the locale's general number format, entry
// k - 1 the value of tier k.

#include "GameRules.h"
#include "Money.h"
#include "PrizeTiers.h"

#include <QLocale>
#include <QString>

#include <cstdint>

namespace {

std::int64_t choose(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    std::int64_t r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

// The bet's numbers and stars for a multiple code; false for an unknown code.
bool decode(std::int32_t code, int *numbers, int *stars)
{
    static const struct
    {
        int numbers, minStars, maxStars;
    } sizes[] = {{5, 3, 12}, {6, 2, 12}, {7, 2, 9}, {8, 2, 5}, {9, 2, 4}, {10, 2, 3}, {11, 2, 2}};
    for (const auto &size : sizes) {
        for (int s = size.minStars; s <= size.maxStars; ++s) {
            const int c = size.numbers * (s >= 10 ? 100 : 10) + s;
            if (c == code) {
                *numbers = size.numbers;
                *stars = s;
                return true;
            }
        }
    }
    return false;
}

qint64 valueOf(const char *const values[13], int tier)
{
    if (!values || tier < 1 || tier > 13 || !values[tier - 1])
        return 0;
    const auto money = Money::fromText(QString::fromUtf8(values[tier - 1]), QLocale());
    return money ? money->raw() : 0;
}

std::int64_t prize(int tier, std::int32_t code, const char *const values[13])
{
    if (tier < 1 || tier > 13)
        return 0;
    if (code == 0)
        return valueOf(values, tier);
    int n = 0, s = 0;
    if (!decode(code, &n, &s))
        return 0;
    const rules::TierInfo &info = rules::Tiers()[tier - 1];
    const int h = info.numberHits, t = info.starHits;
    std::int64_t total = 0;
    for (int i = 0; i <= 5; ++i) {
        for (int j = 0; j <= 2; ++j) {
            const std::int64_t count =
                choose(h, i) * choose(n - h, 5 - i) * choose(t, j) * choose(s - t, 2 - j);
            if (count == 0)
                continue;
            total += count * valueOf(values, rules::TierForHits(i, j));
        }
    }
    return total;
}

} // namespace

#define SORTEIRA_PRIZE(k)                                                                          \
    extern "C" __attribute__((visibility("default"))) std::int64_t Prize_##k(                     \
        std::int32_t code, const char *const values[13])                                           \
    {                                                                                              \
        return prize(k, code, values);                                                             \
    }

SORTEIRA_PRIZE(1)
SORTEIRA_PRIZE(2)
SORTEIRA_PRIZE(3)
SORTEIRA_PRIZE(4)
SORTEIRA_PRIZE(5)
SORTEIRA_PRIZE(6)
SORTEIRA_PRIZE(7)
SORTEIRA_PRIZE(8)
SORTEIRA_PRIZE(9)
SORTEIRA_PRIZE(10)
SORTEIRA_PRIZE(11)
SORTEIRA_PRIZE(12)
SORTEIRA_PRIZE(13)
