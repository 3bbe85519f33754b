/*
 * Checks lottery wheels: it parses and prints "t if p" guarantees, validates pools and lines, and
 * proves or refutes a guarantee by counting every draw. It also gives quick bounds and odds for
 * sizing a wheel. ProveWheel maps the used numbers and stars onto compact indices and records, for
 * each t-set of numbers, which star keys its lines answer. It then walks every meet of a draw with
 * the used numbers, weighting each meet by the number of real draws that share it. ProveWheel
 * indexes arrays by number and star values, so the ranges enforced by the checks are its
 * preconditions.
 */
#include "Wheel.h"

#include "MultipleBets.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace rules {

namespace {

// Binomials up to C(50, 5), as the combinatorial ranks need them.
struct Binomials
{
    qint64 c[MaxNumber + 1][6] = {};
    Binomials()
    {
        for (int n = 0; n <= MaxNumber; ++n)
            for (int k = 0; k <= 5; ++k)
                c[n][k] = Choose(n, k);
    }
};
const Binomials &binomials()
{
    // The table is built on first use and shared by every later call.
    static const Binomials b;
    return b;
}

// The positions (0..k-1) of every t-subset of a k-set, in order.
std::vector<std::array<int, 5>> subsetPatterns(int k, int t)
{
    std::vector<std::array<int, 5>> out;
    // No t-subset exists when t > k; t = 0 still yields one empty pattern from the loop below.
    if (t > k)
        return out;
    std::array<int, 5> s{};
    for (int i = 0; i < t; ++i)
        s[i] = i;
    for (;;) {
        out.push_back(s);
        int i = t - 1;
        // Find the rightmost position not yet at its largest value k - t + i, bump it, and reset
        // the positions after it. For k = 4, t = 2, {0, 3} becomes {1, 2}.
        while (i >= 0 && s[i] == k - t + i)
            --i;
        if (i < 0)
            break;
        ++s[i];
        for (int j = i + 1; j < t; ++j)
            s[j] = s[j - 1] + 1;
    }
    return out;
}

bool inRange(const QVector<int> &values, int low, int high)
{
    for (int v : values)
        if (v < low || v > high)
            return false;
    return true;
}

bool distinct(QVector<int> values)
{
    // The vector is taken by copy, so sorting leaves the caller's order alone. Equal neighbours
    // after sorting mean a duplicate.
    std::sort(values.begin(), values.end());
    return std::adjacent_find(values.begin(), values.end()) == values.end();
}

using KeyMask = std::array<std::uint64_t, 2>;

// The k-set of 0..n-1 after `s` in lexicographic order; false after the last.
bool nextSubset(std::array<int, 5> &s, int k, int n)
{
    // This is the same step as in subsetPatterns, but done in place, so ProveWheel never stores
    // the k-sets.
    int i = k - 1;
    while (i >= 0 && s[i] == n - k + i)
        --i;
    if (i < 0)
        return false;
    ++s[i];
    for (int j = i + 1; j < k; ++j)
        s[j] = s[j - 1] + 1;
    return true;
}

} // namespace

std::optional<WheelGuarantee> ParseWheelGuarantee(const QString &text)
{
    // Accepts "3 if 4", "3-if-4", "3 - IF - 4" or "3/4", in any case and spacing, with single
    // digits from 1 to 5.
    static const QRegularExpression form(
        QStringLiteral("^\\s*([1-5])\\s*(?:-?\\s*if\\s*-?|/)\\s*([1-5])\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    WheelGuarantee g{m.captured(1).toInt(), m.captured(2).toInt()};
    // "4/3" matches the form but is rejected, because t may not exceed p.
    if (g.t > g.p)
        return std::nullopt;
    return g;
}

QString WheelGuaranteeText(const WheelGuarantee &g)
{
    // Writes the form that ParseWheelGuarantee reads back.
    return QStringLiteral("%1 if %2").arg(g.t).arg(g.p);
}

// Returns the first rule broken as a translated message, or an empty string when every rule holds.
QString CheckWheelShape(const Wheel &wheel)
{
    const auto &np = wheel.numberPool;
    if (np.size() < 6 || np.size() > MaxNumber)
        return QCoreApplication::translate("Wheel",
                                           "O conjunto de números deve ter entre 6 e 50 números.");
    if (!inRange(np, 1, MaxNumber) || !distinct(np))
        return QCoreApplication::translate(
            "Wheel", "Os números do conjunto devem ser distintos, de 1 a 50.");
    const auto &g = wheel.numbers;
    if (g.t < 1 || g.p > 5 || g.t > g.p)
        return QCoreApplication::translate(
            "Wheel", "A garantia dos números deve ser \"t se p\" com 1 ≤ t ≤ p ≤ 5.");
    const auto &sp = wheel.starPool;
    // The star pool is optional. Without it, no star guarantee may be set.
    if (!sp.isEmpty()) {
        if (sp.size() < 2 || sp.size() > MaxStar)
            return QCoreApplication::translate(
                "Wheel", "O conjunto de estrelas deve ter entre 2 e 12 estrelas.");
        if (!inRange(sp, 1, MaxStar) || !distinct(sp))
            return QCoreApplication::translate(
                "Wheel", "As estrelas do conjunto devem ser distintas, de 1 a 12.");
    }
    const auto &s = wheel.stars;
    if (s.isSet()) {
        if (sp.isEmpty())
            return QCoreApplication::translate(
                "Wheel", "Uma garantia das estrelas precisa de um conjunto de estrelas.");
        // A draw has two stars, so the star condition always requires both drawn stars to be in
        // the pool, and the lines must answer 1 or 2 of them.
        if (s.p != 2 || s.t < 1 || s.t > 2)
            return QCoreApplication::translate(
                "Wheel", "A garantia das estrelas deve ser \"1 se 2\" ou \"2 se 2\".");
    }
    return {};
}

QString CheckWheelLines(const Wheel &wheel)
{
    const bool stars = wheel.stars.isSet();
    for (int i = 0; i < wheel.lines.size(); ++i) {
        const auto &l = wheel.lines[i];
        const QVector<int> n(l.numbers.begin(), l.numbers.end());
        if (!inRange(n, 1, MaxNumber) || !distinct(n))
            return QCoreApplication::translate(
                       "Wheel", "A aposta %1 não tem cinco números distintos de 1 a 50.")
                .arg(i + 1);
        const QVector<int> s(l.stars.begin(), l.stars.end());
        // Both stars zero marks a line without stars. Such a line is accepted only when the wheel
        // has no star guarantee; messages count lines from 1.
        const bool noStars = l.stars[0] == 0 && l.stars[1] == 0;
        if ((stars || !noStars) && (!inRange(s, 1, MaxStar) || !distinct(s)))
            return QCoreApplication::translate(
                       "Wheel", "A aposta %1 não tem duas estrelas distintas de 1 a 12.")
                .arg(i + 1);
    }
    return {};
}

WheelProof ProveWheel(const Wheel &wheel, int maxExamples)
{
    // B[n][k] is C(n, k); sums of these rank t-sets in colex order.
    const auto &B = binomials().c;
    WheelProof proof;
    const int t = wheel.numbers.t, p = wheel.numbers.p;
    const bool withStars = wheel.stars.isSet();

    // The numbers the wheel uses: its pool and every number of its lines.
    QVector<int> used = wheel.numberPool;
    for (const auto &l : wheel.lines)
        used += QVector<int>(l.numbers.begin(), l.numbers.end());
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    // nu is at most MaxNumber, so every compact index fits in one 64-bit mask.
    const int nu = used.size();
    std::array<int, MaxNumber + 1> index{};
    for (int i = 0; i < nu; ++i)
        index[used[i]] = i;
    std::uint64_t poolMask = 0;
    for (int n : wheel.numberPool)
        poolMask |= std::uint64_t(1) << index[n];

    // The same for the stars.
    QVector<int> usedStars = wheel.starPool;
    if (withStars)
        for (const auto &l : wheel.lines)
            usedStars += QVector<int>(l.stars.begin(), l.stars.end());
    std::sort(usedStars.begin(), usedStars.end());
    usedStars.erase(std::unique(usedStars.begin(), usedStars.end()), usedStars.end());
    const int ns = withStars ? usedStars.size() : 0;
    std::array<int, MaxStar + 1> starIndex{};
    for (int i = 0; i < ns; ++i)
        starIndex[usedStars[i]] = i;
    std::uint32_t starPoolMask = 0;
    for (int s : wheel.starPool)
        starPoolMask |= 1u << starIndex[s];

    // Star keys: the star t-sets a line answers for (a single key without a
    // star guarantee). Key of a pair (a < b): its colex rank b(b-1)/2 + a.
    const int ts = withStars ? wheel.stars.t : 0;
    // Keys can pass bit 63, because a pair's colex rank grows with the square of the star count;
    // KeyMask spreads them over two words.
    auto setBit = [](KeyMask &m, int bit) { m[bit / 64] |= std::uint64_t(1) << (bit % 64); };
    auto lineKeys = [&](const WheelLine &l) {
        KeyMask m{};
        if (!withStars) {
            setBit(m, 0);
        } else if (ts == 1) {
            setBit(m, starIndex[l.stars[0]]);
            setBit(m, starIndex[l.stars[1]]);
        } else {
            int a = starIndex[l.stars[0]], b = starIndex[l.stars[1]];
            if (a > b)
                std::swap(a, b);
            setBit(m, b * (b - 1) / 2 + a);
        }
        return m;
    };

    // For every t-set of used numbers (by colex rank), the star keys of the
    // lines that hold it.
    std::vector<KeyMask> cover(size_t(B[nu][t]), KeyMask{});
    const auto linePatterns = subsetPatterns(5, t);
    for (const auto &l : wheel.lines) {
        std::array<int, 5> x{};
        for (int i = 0; i < 5; ++i)
            x[i] = index[l.numbers[i]];
        // Sorting makes each pattern's elements ascending, which the rank sum requires.
        std::sort(x.begin(), x.end());
        const KeyMask keys = lineKeys(l);
        for (const auto &pat : linePatterns) {
            qint64 rank = 0;
            // Colex rank is the sum of C(x, i+1) over the ascending elements: {1, 3} with t = 2
            // gives C(1,1) + C(3,2) = 4.
            for (int i = 0; i < t; ++i)
                rank += B[x[pat[i]]][i + 1];
            cover[size_t(rank)][0] |= keys[0];
            cover[size_t(rank)][1] |= keys[1];
        }
    }

    // The star side of a draw, by its intersection with the used stars: the
    // keys any of which answers it, and how many star draws share it.
    struct StarClass
    {
        KeyMask need{};
        qint64 weight = 0;
        std::array<int, 2> stars{};
        int size = 0;
    };
    std::vector<StarClass> starClasses;
    if (!withStars) {
        StarClass c;
        setBit(c.need, 0);
        c.weight = 1;
        starClasses.push_back(c);
    } else {
        // Each k-set of used stars, for k from 0 to 2, stands for the star draws whose meet with
        // the used stars is exactly that set.
        for (int k = 0; k <= 2; ++k) {
            for (const auto &pat : subsetPatterns(ns, k)) {
                StarClass c;
                c.size = k;
                std::uint32_t m = 0;
                for (int i = 0; i < k; ++i) {
                    c.stars[i] = pat[i];
                    m |= 1u << pat[i];
                }
                // A star draw with fewer than p pool stars lies outside the condition and is never
                // counted.
                if (__builtin_popcount(m & starPoolMask) < wheel.stars.p)
                    continue;
                // The other 2 - k stars come from the MaxStar - ns unused ones. The weight is 0
                // when too few remain, for example when every star is used and k < 2.
                c.weight = Choose(MaxStar - ns, 2 - k);
                if (c.weight == 0)
                    continue;
                // With ts 2 and k below 2, `need` stays empty. Classes like that already fail the
                // pool test when p is 2.
                if (ts == 1) {
                    for (int i = 0; i < k; ++i)
                        setBit(c.need, pat[i]);
                } else if (k == 2) {
                    setBit(c.need, pat[1] * (pat[1] - 1) / 2 + pat[0]);
                }
                starClasses.push_back(c);
            }
        }
    }
    // Star draws inside the star condition; each qualifying number class is multiplied by this
    // total.
    qint64 starDrawsInCondition = 0;
    for (const auto &c : starClasses)
        starDrawsInCondition += c.weight;

    // Every possible draw, for comparison with drawsInCondition.
    proof.draws = Choose(MaxNumber, 5) * (withStars ? Choose(MaxStar, 2) : 1);

    // A concrete draw: the intersection filled with the smallest values the
    // wheel does not use.
    auto concrete = [&](const std::array<int, 5> &d, int k, const StarClass &sc) {
        DrawKey key;
        int n = 0;
        for (int i = 0; i < k; ++i)
            key.numbers[n++] = used[d[i]];
        // The rest is filled with values the wheel never uses, so the example meets the used
        // numbers and stars exactly as its class does. Both `used` and `usedStars` are sorted, as
        // binary_search needs.
        for (int v = 1; n < 5 && v <= MaxNumber; ++v)
            if (!std::binary_search(used.begin(), used.end(), v))
                key.numbers[n++] = v;
        std::sort(key.numbers.begin(), key.numbers.end());
        if (withStars) {
            int s = 0;
            for (int i = 0; i < sc.size; ++i)
                key.stars[s++] = usedStars[sc.stars[i]];
            for (int v = 1; s < 2 && v <= MaxStar; ++v)
                if (!std::binary_search(usedStars.begin(), usedStars.end(), v))
                    key.stars[s++] = v;
            std::sort(key.stars.begin(), key.stars.end());
        }
        return key;
    };

    // No real key set reaches the top bit, so all ones never matches, and the first draw always
    // computes its broken weight.
    KeyMask lastKeys{~std::uint64_t(0), ~std::uint64_t(0)};
    qint64 lastBroken = -1;
    // k is how many drawn numbers are among the used ones. Fewer than p cannot hold p pool
    // numbers, because the pool is part of `used`. Each k-set stands for C(MaxNumber - nu, 5 - k)
    // draws whose other numbers are unused.
    for (int k = std::max(p, 0); k <= 5 && k <= nu; ++k) {
        const qint64 weight = Choose(MaxNumber - nu, 5 - k);
        if (weight == 0)
            continue;
        const auto drawPatterns = subsetPatterns(k, t);
        // Every k-set of the used numbers, in place (a pool of 50 has
        // millions of them).
        std::array<int, 5> d{};
        for (int i = 0; i < k; ++i)
            d[i] = i;
        // The walk starts at {0, ..., k-1}; k = 0 runs once with the empty set.
        for (bool more = true; more; more = nextSubset(d, k, nu)) {
            std::uint64_t m = 0;
            for (int i = 0; i < k; ++i)
                m |= std::uint64_t(1) << d[i];
            // The draw is outside the condition: fewer than p pool numbers were drawn.
            if (__builtin_popcountll(m & poolMask) < p)
                continue;
            proof.drawsInCondition += weight * starDrawsInCondition;
            KeyMask keys{};
            // Builds the union of the star keys of every line that shares t drawn numbers with
            // this draw.
            for (const auto &pat : drawPatterns) {
                qint64 rank = 0;
                for (int i = 0; i < t; ++i)
                    rank += B[d[pat[i]]][i + 1];
                keys[0] |= cover[size_t(rank)][0];
                keys[1] |= cover[size_t(rank)][1];
            }
            // Consecutive k-sets often give the same keys, and then the broken weight is reused.
            if (keys != lastKeys) {
                lastKeys = keys;
                lastBroken = 0;
                for (const auto &c : starClasses)
                    if (((keys[0] & c.need[0]) | (keys[1] & c.need[1])) == 0)
                        lastBroken += c.weight;
            }
            if (lastBroken == 0)
                continue;
            // Adds the real draws inside the condition that no line answers on both numbers and
            // stars.
            proof.breakingDraws += weight * lastBroken;
            for (const auto &c : starClasses) {
                // Examples stop at maxExamples, but counting goes on, so breakingDraws stays
                // exact.
                if (proof.examples.size() >= maxExamples)
                    break;
                if (((keys[0] & c.need[0]) | (keys[1] & c.need[1])) == 0)
                    proof.examples.push_back(concrete(d, k, c));
            }
        }
    }
    proof.guaranteed = proof.breakingDraws == 0;
    return proof;
}

int StarLinesNeeded(int stars, const WheelGuarantee &g)
{
    // Without a star guarantee, one line is enough for the star side.
    if (!g.isSet())
        return 1;
    if (g.t == 1) // every pair of the pool meets a line's stars: all but one star in lines
        return std::max(1, stars / 2);
    // With t = 2, every pair of pool stars needs a line of its own: 4 stars need 6.
    return int(Choose(stars, 2));
}

qint64 WheelLowerBound(int numbers, const WheelGuarantee &g, int stars, const WheelGuarantee &starG)
{
    const qint64 m = StarLinesNeeded(stars, starG);
    if (g.p == g.t) {
        // Lines through a fixed number, without it, cover the (t-1)-sets of
        // the rest: L(v, k, t) >= ceil(v / k * L(v-1, k-1, t-1)), and with
        // no number left to cover, the stars alone need m lines.
        qint64 bound = m;
        for (int i = g.t; i >= 1; --i) {
            const qint64 v = numbers - i + 1, k = 5 - i + 1;
            // Ceiling division. For 10 numbers, 2 if 2 and m = 1: 9/4 rounds up to 3, then 10*3/5
            // gives 6.
            bound = (v * bound + k - 1) / k;
        }
        return bound;
    }
    // Every p-set needs m lines holding t of it; one line answers that many.
    qint64 perLine = 0;
    for (int j = g.t; j <= g.p && j <= 5; ++j)
        perLine += Choose(5, j) * Choose(numbers - 5, g.p - j);
    // Ceiling of C(numbers, p) * m over perLine: 120 / 60 = 2 in that example.
    return (Choose(numbers, g.p) * m + perLine - 1) / perLine;
}

std::optional<WheelRecord> BestKnownWheel(int numbers, const WheelGuarantee &g)
{
    // Only t = p with at least 6 numbers has a record; every other shape gives none.
    if (g.t != g.p || numbers < 6)
        return std::nullopt;
    // For 1 if 1, lines of five separate numbers cover the pool, so ceil(numbers / 5) lines are
    // needed: 12 numbers give 3.
    if (g.t == 1)
        return WheelRecord{(numbers + 4) / 5, true};
    // For 5 if 5, every 5-set of the pool must itself be a line.
    if (g.t == 5)
        return WheelRecord{int(Choose(numbers, 5)), true};
    struct Row
    {
        int v, t2, t3, t4;
        bool t2Confirmed;
    };
    static const Row rows[] = {
        {6, 3, 4, 5, true},        {7, 3, 5, 9, true},        {8, 4, 8, 20, true},
        {9, 5, 12, 30, true},      {10, 6, 17, 51, true},     {11, 7, 20, 66, true},
        {12, 9, 29, 113, true},    {13, 10, 34, 157, true},   {14, 12, 43, 229, true},
        {15, 13, 55, 294, false},  {16, 15, 65, 404, false},  {17, 16, 68, 491, false},
        {18, 18, 94, 664, true},   {19, 19, 108, 839, true},  {20, 21, 133, 1063, false},
        {21, 21, 151, 1246, true}, {22, 27, 172, 1573, true}, {23, 28, 187, 1771, true},
        {25, 30, 256, 2614, true},
    };
    // Rows are keyed by pool size v; a size that is not listed, such as 24, gives no record. Only
    // the t = 2 value carries its own flag; the t3 and t4 values are returned with true.
    for (const auto &r : rows) {
        if (r.v != numbers)
            continue;
        if (g.t == 2)
            return WheelRecord{r.t2, r.t2Confirmed};
        return WheelRecord{g.t == 3 ? r.t3 : r.t4, true};
    }
    return std::nullopt;
}

double WheelConditionChance(int numbers, const WheelGuarantee &g, int stars,
                            const WheelGuarantee &starG)
{
    qint64 favourable = 0;
    // The chance that a draw holds at least p pool numbers: for each k, k pool numbers and 5 - k
    // others, summed and divided by C(MaxNumber, 5).
    for (int k = g.p; k <= 5; ++k)
        favourable += Choose(numbers, k) * Choose(MaxNumber - numbers, 5 - k);
    double chance = double(favourable) / double(Choose(MaxNumber, 5));
    // The star chance, worked out the same way over the two drawn stars, is multiplied in only
    // when starG is set.
    if (starG.isSet()) {
        qint64 starFavourable = 0;
        for (int k = starG.p; k <= 2; ++k)
            starFavourable += Choose(stars, k) * Choose(MaxStar - stars, 2 - k);
        chance *= double(starFavourable) / double(Choose(MaxStar, 2));
    }
    return chance;
}

} // namespace rules
