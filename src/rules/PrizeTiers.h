#pragma once

#include <QDate>
#include <QString>

#include <array>

namespace rules {

// One prize tier: its hit pattern and the untranslated (Portuguese) labels.
struct TierInfo
{
    int tier;
    int numberHits;
    int starHits;
    const char *prizeLabel;     // "1. Prémio", "2. prémio", ...
    const char *hitsLabel;      // "Acertos 5 e 2 Estrelas", ...
    const char *shortHitsLabel; // "5A + 2E", ...
};

constexpr int TierCount = 13;

// The thirteen tiers in tier order; a pair not listed wins nothing.
const std::array<TierInfo, TierCount> &Tiers();

// The operator publishes the tiers of a draw as ranks 1, 2, ... in the order
// of its period: until 9 May 2011 twelve ranks (4 numbers alone before 3
// numbers and 2 stars, no 2 numbers alone), until 26 September 2016 the
// same order with 2 numbers alone as rank 13, since then this program's
// order. The number of ranks of a draw of `date`, and the tier (1 to 13)
// of its rank `rank`, 0 for a rank it has not.
int PublishedRanks(const QDate &date);
int TierOfRank(int rank, const QDate &date);

// Labels in the active language. Tier 0 gives "Sem prémio" and no hits label.
QString PrizeLabel(int tier);
QString HitsLabel(int tier);
QString ShortHitsLabel(int tier);

// Translation context of the prize and hits labels (the draws window's list)
// and of the short hits labels (the search window's list).
constexpr const char *TierLabelContext = "TdlgKeys";
constexpr const char *ShortLabelContext = "TdlgSearch";

} // namespace rules
