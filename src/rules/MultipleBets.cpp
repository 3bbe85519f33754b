/*
 * Describes the game's multiple-bet sizes. MaxMultipleStars caps the stars for each count of
 * numbers, IsMultipleSize drops the simple bet, and MultipleSizes lists what remains. MultipleCode
 * turns a size into its stored code, and DecodeMultipleCode finds the size again by searching that
 * list.
 */
#include "MultipleBets.h"

namespace rules {

qint64 Choose(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    qint64 r = 1;
    // After step i, r equals C(n-k+i, i), so each division is exact; Choose(7, 5) runs 3, 6, 10,
    // 15, 21.
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

int MaxMultipleStars(int numbers)
{
    switch (numbers) {
    case 5:
    case 6:
        return MaxStar;
    case 7:
        return 9;
    case 8:
        return 5;
    case 9:
        return 4;
    case 10:
        return 3;
    case 11:
        return 2;
    default:
        return 0;
    }
}

bool IsMultipleSize(int numbers, int stars)
{
    if (numbers == BetNumbers && stars == BetStars)
        return false;
    return stars >= BetStars && stars <= MaxMultipleStars(numbers);
}

QVector<QPair<int, int>> MultipleSizes()
{
    QVector<QPair<int, int>> sizes;
    for (int n = BetNumbers; n <= MaxBetNumbers; ++n)
        for (int s = BetStars; s <= MaxMultipleStars(n); ++s)
            if (IsMultipleSize(n, s))
                sizes << qMakePair(n, s);
    return sizes;
}

int MultipleCode(int numbers, int stars)
{
    // Star counts of ten or more take three digits, which keeps codes distinct: (6, 3) gives 63,
    // (5, 10) gives 510.
    return numbers * (stars >= 10 ? 100 : 10) + stars;
}

bool DecodeMultipleCode(int code, int *numbers, int *stars)
{
    // The outputs are written only on a match and are left untouched on false.
    for (const auto &size : MultipleSizes()) {
        if (MultipleCode(size.first, size.second) == code) {
            *numbers = size.first;
            *stars = size.second;
            return true;
        }
    }
    return false;
}

} // namespace rules
