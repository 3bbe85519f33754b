/*
 * Holds the thirteen prize tiers with their hit patterns and untranslated labels. It maps the
 * ranks published for a draw date onto those tiers and translates labels on demand. The table
 * stores source strings only. Each label function translates when called, so a change of language
 * shows at the next call.
 */
#include "PrizeTiers.h"

#include "GameRules.h"

#include <QCoreApplication>

namespace rules {

const std::array<TierInfo, TierCount> &Tiers()
{
    // Entry i sits at index i - 1, and the label functions rely on that. QT_TRANSLATE_NOOP only
    // marks strings for extraction, so its contexts must equal TierLabelContext and
    // ShortLabelContext, the contexts used when the strings are looked up.
    static const std::array<TierInfo, TierCount> tiers = {{
        {1, 5, 2, QT_TRANSLATE_NOOP("TdlgKeys", "1. Prémio"),
         QT_TRANSLATE_NOOP("TdlgKeys", "Acertos 5 e 2 Estrelas"),
         QT_TRANSLATE_NOOP("TdlgSearch", "5A + 2E")},
        {2, 5, 1, QT_TRANSLATE_NOOP("TdlgKeys", "2. prémio"),
         QT_TRANSLATE_NOOP("TdlgKeys", "Acertos 5 e 1 Estrela"),
         QT_TRANSLATE_NOOP("TdlgSearch", "5A + 1E")},
        {3, 5, 0, QT_TRANSLATE_NOOP("TdlgKeys", "3. prémio"),
         QT_TRANSLATE_NOOP("TdlgKeys", "Acertos 5"), QT_TRANSLATE_NOOP("TdlgSearch", "5A + 0E")},
        {4, 4, 2, QT_TRANSLATE_NOOP("TdlgKeys", "4. prémio"),
         QT_TRANSLATE_NOOP("TdlgKeys", "Acertos 4 e 2 Estrelas"),
         QT_TRANSLATE_NOOP("TdlgSearch", "4A + 2E")},
        {5, 4, 1, QT_TRANSLATE_NOOP("TdlgKeys", "5. prémio"),
         QT_TRANSLATE_NOOP("TdlgKeys", "Acertos 4 e 1 Estrela"),
         QT_TRANSLATE_NOOP("TdlgSearch", "4A + 1E")},
        {6, 3, 2, QT_TRANSLATE_NOOP("TdlgKeys", "6. prémio"),
         QT_TRANSLATE_NOOP("TdlgKeys", "Acertos 3 e 2 Estrelas"),
         QT_TRANSLATE_NOOP("TdlgSearch", "3A + 2E")},
        {7, 4, 0, QT_TRANSLATE_NOOP("TdlgKeys", "7. prémio"),
         QT_TRANSLATE_NOOP("TdlgKeys", "Acertos 4"), QT_TRANSLATE_NOOP("TdlgSearch", "4A + 0E")},
        {8, 2, 2, QT_TRANSLATE_NOOP("TdlgKeys", "8. prémio"),
         QT_TRANSLATE_NOOP("TdlgKeys", "Acertos 2 e 2 Estrelas"),
         QT_TRANSLATE_NOOP("TdlgSearch", "2A + 2E")},
        {9, 3, 1, QT_TRANSLATE_NOOP("TdlgKeys", "9. prémio"),
         QT_TRANSLATE_NOOP("TdlgKeys", "Acertos 3 e 1 Estrela"),
         QT_TRANSLATE_NOOP("TdlgSearch", "3A + 1E")},
        {10, 3, 0, QT_TRANSLATE_NOOP("TdlgKeys", "10. prémio"),
         QT_TRANSLATE_NOOP("TdlgKeys", "Acertos 3"), QT_TRANSLATE_NOOP("TdlgSearch", "3A + 0E")},
        {11, 1, 2, QT_TRANSLATE_NOOP("TdlgKeys", "11. prémio"),
         QT_TRANSLATE_NOOP("TdlgKeys", "Acertos 1 e 2 Estrelas"),
         QT_TRANSLATE_NOOP("TdlgSearch", "1A + 2E")},
        {12, 2, 1, QT_TRANSLATE_NOOP("TdlgKeys", "12. prémio"),
         QT_TRANSLATE_NOOP("TdlgKeys", "Acertos 2 e 1 Estrela"),
         QT_TRANSLATE_NOOP("TdlgSearch", "2A + 1E")},
        {13, 2, 0, QT_TRANSLATE_NOOP("TdlgKeys", "13. prémio"),
         QT_TRANSLATE_NOOP("TdlgKeys", "Acertos 2"), QT_TRANSLATE_NOOP("TdlgSearch", "2A + 0E")},
    }};
    return tiers;
}

int PublishedRanks(const QDate &date)
{
    // The count is twelve when HasTwoNumbersTier(date) is false, because such draws publish no
    // rank for 2 numbers alone.
    return HasTwoNumbersTier(date) ? TierCount : TierCount - 1;
}

int TierOfRank(int rank, const QDate &date)
{
    // Rank 13 of a twelve-rank draw, and any rank below 1, maps to tier 0.
    if (rank < 1 || rank > PublishedRanks(date))
        return 0;
    // Before 12 stars, 4 numbers alone (tier 7) ranked before 3 numbers and
    // 2 stars (tier 6).
    if (date < TwelveStarsFrom && (rank == 6 || rank == 7))
        return 13 - rank;
    // Every other rank is its own tier. For draws from TwelveStarsFrom on, this holds for all
    // ranks. The swap above is its own inverse: rank 6 gives tier 7, and rank 7 gives tier 6.
    return rank;
}

// This string is marked in "TdlgKeys" so that PrizeLabel finds its translation under
// TierLabelContext.
static const char *const NoPrizeSource = QT_TRANSLATE_NOOP("TdlgKeys", "Sem prémio");

QString PrizeLabel(int tier)
{
    // Tier 0 and any other tier out of range share the no-prize label.
    if (tier < 1 || tier > TierCount)
        return QCoreApplication::translate(TierLabelContext, NoPrizeSource);
    return QCoreApplication::translate(TierLabelContext, Tiers()[tier - 1].prizeLabel);
}

QString HitsLabel(int tier)
{
    // A tier out of range gives a null string instead of a label.
    if (tier < 1 || tier > TierCount)
        return QString();
    return QCoreApplication::translate(TierLabelContext, Tiers()[tier - 1].hitsLabel);
}

QString ShortHitsLabel(int tier)
{
    if (tier < 1 || tier > TierCount)
        return QString();
    return QCoreApplication::translate(ShortLabelContext, Tiers()[tier - 1].shortHitsLabel);
}

} // namespace rules
