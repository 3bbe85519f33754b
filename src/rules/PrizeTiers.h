#pragma once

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

// Labels in the active language. Tier 0 gives "Sem prémio" and no hits label.
QString PrizeLabel(int tier);
QString HitsLabel(int tier);
QString ShortHitsLabel(int tier);

// Translation context of the prize and hits labels (the draws window's list)
// and of the short hits labels (the search window's list).
constexpr const char *TierLabelContext = "TdlgKeys";
constexpr const char *ShortLabelContext = "TdlgSearch";

} // namespace rules
