/*
 * Builds random sets of distinct values by drawing repeatedly and rejecting values already taken,
 * then sorting. These sets are written into a SlipModel through setColumn, after the slip has been
 * cleared.
 */
#include "RandomBets.h"

#include "GameRules.h"
#include "SlipModel.h"

#include <QRandomGenerator>

#include <algorithm>

namespace RandomBets {

QVector<int> GenerateColumnSet(int q, int m)
{
    // The system generator is seeded once from the operating system; seeding
    // again from the clock before each set could repeat a set.
    QVector<int> set;
    // Clamping q to at most m guarantees the loop can finish; for example q = 7 and m = 5 gives
    // all five values.
    q = qBound(0, q, m);
    while (set.size() < q) {
        // bounded(m) yields 0 to m - 1, so adding 1 gives 1 to m. A value already drawn is
        // discarded and the draw is repeated.
        const int value = int(QRandomGenerator::global()->bounded(m)) + 1;
        if (!set.contains(value))
            set << value;
    }
    std::sort(set.begin(), set.end());
    return set;
}

void generateSimple(SlipModel &slip, int count)
{
    slip.clear();
    // count is clamped to 1 to Columns, so at least one column is always filled.
    for (int column = 1; column <= qBound(1, count, SlipModel::Columns); ++column)
        slip.setColumn(column, GenerateColumnSet(rules::BetNumbers, rules::MaxNumber),
                       GenerateColumnSet(rules::BetStars, rules::MaxStar));
}

void generateMultiple(SlipModel &slip, int choice)
{
    const auto sizes = SlipModel::multipleSizes();
    // An out-of-range choice returns before clear(), leaving the slip unchanged.
    if (choice < 0 || choice >= sizes.size())
        return;
    slip.clear();
    const int numbers = sizes.at(choice).first, stars = sizes.at(choice).second;
    QVector<int> starSet;
    // When every star is wanted, the full range is listed directly, which gives the same sorted
    // set without any random draws.
    if (stars == rules::MaxStar)
        for (int s = 1; s <= rules::MaxStar; ++s)
            starSet << s;
    else
        starSet = GenerateColumnSet(stars, rules::MaxStar);
    slip.setColumn(1, GenerateColumnSet(numbers, rules::MaxNumber), starSet);
}

} // namespace RandomBets
