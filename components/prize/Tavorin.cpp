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
#include "MultipleBets.h"
#include "PrizeTiers.h"

#include <QLocale>
#include <QString>

#include <cstdint>

namespace {

qint64 valueOf(const char *const values[rules::TierCount], int tier)
{
    if (!values || tier < 1 || tier > rules::TierCount || !values[tier - 1])
        return 0;
    const auto money = Money::fromText(QString::fromUtf8(values[tier - 1]), QLocale());
    return money ? money->raw() : 0;
}

std::int64_t prize(int tier, std::int32_t code, const char *const values[rules::TierCount])
{
    if (tier < 1 || tier > rules::TierCount)
        return 0;
    if (code == 0)
        return valueOf(values, tier);
    int n = 0, s = 0;
    if (!rules::DecodeMultipleCode(code, &n, &s))
        return 0;
    const rules::TierInfo &info = rules::Tiers()[tier - 1];
    const int h = info.numberHits, t = info.starHits;
    std::int64_t total = 0;
    for (int i = 0; i <= rules::BetNumbers; ++i) {
        for (int j = 0; j <= rules::BetStars; ++j) {
            const std::int64_t count =
                rules::Choose(h, i) * rules::Choose(n - h, rules::BetNumbers - i) *
                rules::Choose(t, j) * rules::Choose(s - t, rules::BetStars - j);
            if (count == 0)
                continue;
            total += count * valueOf(values, rules::TierForHits(i, j));
        }
    }
    return total;
}

} // namespace

#define SORTEIRA_PRIZE(k)                                                                          \
    extern "C" __attribute__((visibility("default")))                                              \
    std::int64_t Prize_##k(std::int32_t code, const char *const values[13])                        \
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
