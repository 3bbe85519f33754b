/*
 * Works out pattern figures for a list of draws and the share a fair draw would give each one. The
 * figures cover odd/even and low/high splits, tens, sum classes and quartiles, neighbouring
 * numbers, weekdays, repeated combinations, number-star pairs and the last months' counts. compute
 * reads the draws in the order given, and it treats the last one as the newest and earlier indices
 * as earlier draws, so the draws must come oldest first. The fair-draw shares come from counting
 * five-number combinations exactly: choose and the sumWays table. machineText writes the figures
 * as pipe-separated lines, with decimals rounded by NumberOverview::decimal, and text maps each
 * label to its translated string.
 */
#include "NumberPatterns.h"

#include "GameRules.h"
#include "NumberOverview.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>

// Numbers are joined in their stored order; compute stores them sorted. Stars are appended only
// when the first star is above 0, so a Repeat built without stars gives the numbers alone. With
// stars it gives, for example, "3 14 22 30 41 + 2 9".
QString NumberPatterns::Repeat::combination() const
{
    QStringList parts;
    for (const int n : numbers)
        parts << QString::number(n);
    QString key = parts.join(QLatin1Char(' '));
    if (stars[0] > 0)
        key += QStringLiteral(" + %1 %2").arg(stars[0]).arg(stars[1]);
    return key;
}

namespace {

constexpr int Numbers = rules::MaxNumber;
constexpr int Stars = rules::MaxStar;
constexpr int Drawn = 5;
// The largest possible sum of five different numbers, 240, which sizes the sum tables.
constexpr int MaxSum = 46 + 47 + 48 + 49 + 50;
// The star pool sizes that byPool is indexed by; byPool has 13 slots so that an index of 12 fits.
constexpr int Pools[3] = {9, 11, 12};

// Out-of-range k gives 0, so a split asking for more numbers than a class holds gets share 0.
double choose(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    double c = 1;
    // Each step leaves c equal to C(n - k + i, i), a whole number, and the final round removes
    // floating drift. For choose(50, 5) the steps give 46, 1081, 16215, 211876 and 2118760.
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return std::round(c);
}

// ways[s]: the combinations of five numbers of 1 to 50 whose sum is s.
const std::array<double, MaxSum + 1> &sumWays()
{
    static const std::array<double, MaxSum + 1> ways = [] {
        // table[k][s]: sets of k numbers, of those seen so far, summing to s.
        std::array<std::array<double, MaxSum + 1>, Drawn + 1> table{};
        table[0][0] = 1;
        // A 0/1 subset count: going down in k lets each n join a set at most once. After n = 1,
        // table[1][1] is 1. table[Drawn] summed over s equals C(50, 5).
        for (int n = 1; n <= Numbers; ++n)
            for (int k = Drawn; k >= 1; --k)
                for (int s = MaxSum; s >= n; --s)
                    table[k][s] += table[k - 1][s - n];
        return table[Drawn];
    }();
    return ways;
}

// The sums' classes: symmetric about the mean sum, 127.5.
constexpr std::pair<int, int> SumClasses[] = {{15, 67},   {68, 87},   {88, 107},  {108, 127},
                                              {128, 147}, {148, 167}, {168, 187}, {188, 240}};

// The value at rank ceil(p × n) of n ordered values (n above 0).
int quantile(const QVector<int> &sorted, double p)
{
    // The rank is at least 1, so p near 0 still reads the smallest value. With 10 values and p =
    // 0.25 the rank is ceil(2.5) = 3, which is sorted[2]. An empty vector must not reach here, and
    // compute checks for that.
    const qsizetype rank = std::max<qsizetype>(1, qsizetype(std::ceil(p * double(sorted.size()))));
    return sorted.at(rank - 1);
}

// Gives the smallest sum whose cumulative fair share reaches p. The distribution is symmetric
// about 127.5, so p = 0.5 gives exactly 127. The final return only covers p above the last
// cumulative share.
int expectedQuantile(double p)
{
    const auto &ways = sumWays();
    const double total = NumberPatterns::combinations();
    double seen = 0;
    for (int s = 0; s <= MaxSum; ++s) {
        seen += ways[s];
        if (seen / total >= p)
            return s;
    }
    return MaxSum;
}

quint64 numbersKey(const std::array<int, 5> &sorted)
{
    // Six bits per number hold values up to 63, and five numbers use 30 bits. Sorting the input
    // first makes the key independent of draw order.
    quint64 key = 0;
    for (const int n : sorted)
        key = key << 6 | quint64(n);
    return key;
}

QString listed(const int *values, int size)
{
    QStringList out;
    for (int i = 0; i < size; ++i)
        out << QString::number(values[i]);
    return out.join(QLatin1Char(' '));
}

QString optionalDecimal(const std::optional<double> &value)
{
    // Writes "-" for a share that has no expected value, such as a weekday's.
    return value ? NumberOverview::decimal(*value) : QStringLiteral("-");
}

struct Entry
{
    NumberPatterns::Text which;
    const char *source;
};
using T = NumberPatterns::Text;
// QT_TRANSLATE_NOOP only marks each source string for extraction. The translation happens in text
// under the same "NumberPatterns" context.
const Entry Texts[] = {
    {T::Title, QT_TRANSLATE_NOOP("NumberPatterns", "Padrões")},
    {T::OddEven, QT_TRANSLATE_NOOP("NumberPatterns", "Ímpares e pares")},
    {T::Odd, QT_TRANSLATE_NOOP("NumberPatterns", "ímpares: %1, pares: %2")},
    {T::LowHigh, QT_TRANSLATE_NOOP("NumberPatterns", "Baixos (1 a 25) e altos (26 a 50)")},
    {T::Low, QT_TRANSLATE_NOOP("NumberPatterns", "baixos: %1, altos: %2")},
    {T::Decades, QT_TRANSLATE_NOOP("NumberPatterns", "Números por dezena")},
    {T::Decade, QT_TRANSLATE_NOOP("NumberPatterns", "Dezena")},
    {T::Sums, QT_TRANSLATE_NOOP("NumberPatterns", "Soma dos cinco números")},
    {T::Sum, QT_TRANSLATE_NOOP("NumberPatterns", "Soma")},
    {T::Quartiles,
     QT_TRANSLATE_NOOP("NumberPatterns",
                       "Quartis da soma: %1, %2 e %3 (num sorteio justo: %4, %5 e %6).")},
    {T::Consecutive, QT_TRANSLATE_NOOP("NumberPatterns", "Números seguidos")},
    {T::ConsecutivePairs, QT_TRANSLATE_NOOP("NumberPatterns", "Pares de números seguidos")},
    {T::Draws, QT_TRANSLATE_NOOP("NumberPatterns", "Sorteios")},
    {T::Numbers, QT_TRANSLATE_NOOP("NumberPatterns", "Números")},
    {T::Share, QT_TRANSLATE_NOOP("NumberPatterns", "% observada")},
    {T::ExpectedShare, QT_TRANSLATE_NOOP("NumberPatterns", "% esperada")},
    {T::Repeats, QT_TRANSLATE_NOOP("NumberPatterns", "Combinações repetidas")},
    {T::Combination, QT_TRANSLATE_NOOP("NumberPatterns", "Combinação")},
    {T::Dates, QT_TRANSLATE_NOOP("NumberPatterns", "Datas")},
    {T::NumberRepeats,
     QT_TRANSLATE_NOOP(
         "NumberPatterns",
         "Pares de sorteios com os mesmos cinco números: %1 (num sorteio justo: %2).")},
    {T::DrawRepeats,
     QT_TRANSLATE_NOOP("NumberPatterns", "Pares de sorteios com os mesmos cinco números e as "
                                         "mesmas duas estrelas: %1 (num sorteio justo: %2).")},
    {T::NoRepeat, QT_TRANSLATE_NOOP("NumberPatterns", "Nenhuma combinação saiu mais de uma vez.")},
    {T::MostNumberStars,
     QT_TRANSLATE_NOOP("NumberPatterns", "Pares número-estrela mais acima do esperado")},
    {T::LeastNumberStars,
     QT_TRANSLATE_NOOP("NumberPatterns", "Pares número-estrela mais abaixo do esperado")},
    {T::NumberStar, QT_TRANSLATE_NOOP("NumberPatterns", "Número + estrela")},
    {T::Count, QT_TRANSLATE_NOOP("NumberPatterns", "Vezes")},
    {T::Expected, QT_TRANSLATE_NOOP("NumberPatterns", "Esperado")},
    {T::Weekdays, QT_TRANSLATE_NOOP("NumberPatterns", "Sorteios por dia da semana")},
    {T::Weekday, QT_TRANSLATE_NOOP("NumberPatterns", "Dia")},
    {T::RecentNumbers, QT_TRANSLATE_NOOP("NumberPatterns", "Números nos últimos meses")},
    {T::RecentStars, QT_TRANSLATE_NOOP("NumberPatterns", "Estrelas nos últimos meses")},
    {T::Months, QT_TRANSLATE_NOOP("NumberPatterns", "%1 meses")},
    {T::ExpectedMonths, QT_TRANSLATE_NOOP("NumberPatterns", "Esperado em %1 meses")},
    {T::NoExpected,
     QT_TRANSLATE_NOOP("NumberPatterns",
                       "Os dias dos sorteios são marcados, não sorteados: não há % esperada.")},
};

} // namespace

QString NumberPatterns::text(Text which)
{
    // A linear search over the table. A Text with no entry gives an empty string.
    for (const Entry &entry : Texts)
        if (entry.which == which)
            return QCoreApplication::translate("NumberPatterns", entry.source);
    return QString();
}

qint64 NumberPatterns::combinations()
{
    // C(50, 5) = 2118760 equally likely number sets.
    return qint64(choose(Numbers, Drawn));
}

double NumberPatterns::splitShare(int k, int size)
{
    // The hypergeometric share: k numbers from a class of `size` and the rest from outside it.
    // With size 25 and k = 0 it is C(25, 5)/C(50, 5) = 53130/2118760 ≈ 0.0251.
    return choose(size, k) * choose(Numbers - size, Drawn - k) / double(combinations());
}

double NumberPatterns::consecutiveShare(int pairs)
{
    // Five numbers with `pairs` neighbours among them are 5 - pairs runs:
    // C(4, pairs) ways to cut the five into those runs, C(46, 5 - pairs)
    // ways to place the runs with a gap between any two.
    return choose(Drawn - 1, pairs) * choose(Numbers - Drawn + 1, Drawn - pairs) /
           double(combinations());
}

double NumberPatterns::sumShare(int from, int to)
{
    const auto &ways = sumWays();
    double sum = 0;
    // The bounds are clamped to 0..240, so a class reaching past either end reads only the table.
    for (int s = std::max(from, 0); s <= std::min(to, MaxSum); ++s)
        sum += ways[s];
    return sum / double(combinations());
}

NumberPatterns::Figures NumberPatterns::compute(const QVector<Draw> &draws)
{
    Figures f;
    f.draws = draws.size();
    const auto shareOf = [](qint64 count, qint64 of) {
        return of > 0 ? double(count) / double(of) : 0.0;
    };

    // odd, low and runs are indexed by a count from 0 to 5. runs only ever reaches 4, since five
    // sorted numbers have at most four neighbour pairs.
    std::array<qint64, Drawn + 1> odd{}, low{}, runs{};
    std::array<qint64, 5> decades{};
    std::array<qint64, std::size(SumClasses)> sums{};
    // weekdays is indexed by rules::DayOfWeek and read back for 1 to 7 only. byPool is indexed by
    // the pool size that rules::StarPool gives.
    std::array<qint64, 8> weekdays{};
    std::array<qint64, 13> byPool{};
    std::array<qint64, Numbers * Stars> numberStars{};
    QVector<int> drawSums;
    drawSums.reserve(draws.size());
    // Draw indices grouped by combination key, so any key with two or more indices is a repeat.
    QHash<quint64, QVector<int>> sameNumbers;
    QHash<quint64, QVector<int>> sameDraw;
    for (int i = 0; i < draws.size(); ++i) {
        const Draw &d = draws.at(i);
        std::array<int, 5> sorted = d.numbers;
        // The numbers are sorted so that neighbours sit side by side and equal sets give equal
        // keys.
        std::sort(sorted.begin(), sorted.end());
        int odds = 0, lows = 0, neighbours = 0, sum = 0;
        for (int k = 0; k < Drawn; ++k) {
            const int n = sorted[k];
            odds += n % 2;
            lows += n <= Numbers / 2 ? 1 : 0;
            sum += n;
            // The clamp puts a number outside 1..50 into the first or last ten instead of past the
            // array.
            ++decades[std::clamp((n - 1) / 10, 0, 4)];
            // Counts adjacent pairs, so 4 5 6 20 21 gives 3.
            if (k > 0 && n == sorted[k - 1] + 1)
                ++neighbours;
            // Each of the five numbers is paired with both stars, so a draw adds up to 10
            // number-star counts. Values outside their range are skipped.
            for (const int s : d.stars)
                if (n >= 1 && n <= Numbers && s >= 1 && s <= Stars)
                    ++numberStars[(n - 1) * Stars + (s - 1)];
        }
        ++odd[odds];
        ++low[lows];
        ++runs[neighbours];
        drawSums << sum;
        for (size_t c = 0; c < std::size(SumClasses); ++c)
            if (sum >= SumClasses[c].first && sum <= SumClasses[c].second)
                ++sums[c];
        ++weekdays[rules::DayOfWeek(d.date)];
        ++byPool[rules::StarPool(d.date)];
        const quint64 key = numbersKey(sorted);
        sameNumbers[key] << i;
        const int a = std::min(d.stars[0], d.stars[1]), b = std::max(d.stars[0], d.stars[1]);
        // Eight more bits hold the two stars at 4 bits each, which covers values up to 15.
        // Ordering them by min and max makes swapped stars match.
        sameDraw[key << 8 | quint64(a) << 4 | quint64(b)] << i;
    }

    for (int k = 0; k <= Drawn; ++k) {
        f.oddEven << Row{k, k, odd[k], shareOf(odd[k], f.draws), splitShare(k)};
        f.lowHigh << Row{k, k, low[k], shareOf(low[k], f.draws), splitShare(k)};
    }
    for (int k = 0; k < Drawn; ++k)
        f.consecutive << Row{k, k, runs[k], shareOf(runs[k], f.draws), consecutiveShare(k)};
    for (int t = 0; t < 5; ++t)
        f.decades << Row{t * 10 + 1, t * 10 + 10, decades[t], shareOf(decades[t], f.draws * Drawn),
                         10.0 / Numbers};
    for (size_t c = 0; c < std::size(SumClasses); ++c)
        f.sums << Row{SumClasses[c].first, SumClasses[c].second, sums[c], shareOf(sums[c], f.draws),
                      sumShare(SumClasses[c].first, SumClasses[c].second)};
    // quantile needs the sums in ascending order.
    std::sort(drawSums.begin(), drawSums.end());
    for (int q = 0; q < 3; ++q) {
        const double p = (q + 1) / 4.0;
        f.expectedSumQuartiles[q] = expectedQuantile(p);
        // With no draws the observed quartiles stay empty, and machineText writes "-" for them.
        // The expected quartiles are always set.
        if (!drawSums.isEmpty())
            f.sumQuartiles[q] = quantile(drawSums, p);
    }
    // Weekdays with no draw get no row. Their expected share is left empty.
    for (int w = 1; w <= 7; ++w)
        if (weekdays[w] > 0)
            f.weekdays << Row{w, w, weekdays[w], shareOf(weekdays[w], f.draws), std::nullopt};

    // Combinations that came out more than once, in the order of their
    // first draw.
    const auto repeats = [&draws](const QHash<quint64, QVector<int>> &groups, bool stars,
                                  qint64 *pairs) {
        QVector<Repeat> out;
        QVector<const QVector<int> *> found;
        for (const QVector<int> &group : groups)
            if (group.size() > 1) {
                found << &group;
                *pairs += qint64(group.size()) * (group.size() - 1) / 2;
            }
        // The pointers refer to values of the hash, which is not changed while they are in use.
        // Sorting by the first index follows the order of the draws.
        std::sort(found.begin(), found.end(), [](const QVector<int> *x, const QVector<int> *y) {
            return x->first() < y->first();
        });
        for (const QVector<int> *group : std::as_const(found)) {
            Repeat r;
            const Draw &first = draws.at(group->first());
            r.numbers = first.numbers;
            std::sort(r.numbers.begin(), r.numbers.end());
            if (stars) {
                r.stars = first.stars;
                std::sort(r.stars.begin(), r.stars.end());
            }
            for (const int i : *group)
                r.dates << draws.at(i).date;
            out << r;
        }
        return out;
    };
    f.repeatedNumbers = repeats(sameNumbers, false, &f.numberRepeatPairs);
    f.repeatedDraws = repeats(sameDraw, true, &f.drawRepeatPairs);
    // Two draws have the same numbers with chance 1/C(50, 5); the same stars
    // too with C(smaller pool, 2)/(C(p, 2) C(q, 2)).
    const double all = double(combinations());
    // The cap at 2^30 keeps the int conversion in range. With 1000 draws this gives 499500/2118760
    // ≈ 0.236 expected pairs.
    f.expectedNumberRepeatPairs = choose(int(std::min<qint64>(f.draws, 1 << 30)), 2) / all;
    for (int x = 0; x < 3; ++x)
        for (int y = x; y < 3; ++y) {
            const int p = Pools[x], q = Pools[y];
            // Two draws from the same pool make C(n, 2) pairs, and draws from two pools make
            // byPool[p] × byPool[q]. For two draws with 12 stars each the star chance is 66/(66 ×
            // 66) = 1/66.
            const double pairs = x == y ? double(byPool[p]) * double(byPool[p] - 1) / 2
                                        : double(byPool[p]) * double(byPool[q]);
            f.expectedDrawRepeatPairs +=
                pairs * choose(std::min(p, q), 2) / (choose(p, 2) * choose(q, 2)) / all;
        }

    // Number-star pairs: each number 5/50 of the draws, each star 2/pool.
    QVector<NumberStar> pairs;
    for (int n = 1; n <= Numbers; ++n)
        for (int s = 1; s <= Stars; ++s) {
            double expected = 0;
            // Each pool that contains star s adds draws × 5/50 × 2/pool. For example, 100 draws
            // with 12 stars give 100 × 0.1 × 2/12 ≈ 1.667.
            for (const int pool : Pools)
                if (s <= pool)
                    expected += double(byPool[pool]) * Drawn / Numbers * 2 / pool;
            const qint64 count = numberStars[(n - 1) * Stars + (s - 1)];
            // A pair that no pool allows and no draw holds gets no entry and so cannot be ranked.
            if (expected > 0 || count > 0)
                pairs << NumberStar{n, s, count, expected};
        }
    const auto ranked = [&pairs](bool most) {
        // The ranking works on a copy, so both rankings start from the same list. partial_sort
        // orders only the first n entries, and the rest are dropped.
        QVector<NumberStar> list = pairs;
        const auto order = [most](const NumberStar &x, const NumberStar &y) {
            // By how far the count is from its expected count, then by the
            // count, then by number and star.
            const double dx = double(x.count) - x.expected, dy = double(y.count) - y.expected;
            if (dx != dy)
                return most ? dx > dy : dx < dy;
            return x.number != y.number ? x.number < y.number : x.star < y.star;
        };
        const int n = std::min<int>(NumberStarsListed, int(list.size()));
        std::partial_sort(list.begin(), list.begin() + n, list.end(), order);
        list.resize(n);
        return list;
    };
    // The full 50 × 12 grid, indexed (n - 1) × 12 + (s - 1), is kept beside the two short lists.
    f.numberStarCounts = QVector<qint64>(numberStars.cbegin(), numberStars.cend());
    f.topNumberStars = ranked(true);
    f.bottomNumberStars = ranked(false);

    for (const int months : RecentMonths) {
        Recent r;
        r.months = months;
        r.numbers.resize(Numbers);
        r.stars.resize(Stars);
        for (int n = 0; n < Numbers; ++n)
            r.numbers[n].value = n + 1;
        for (int s = 0; s < Stars; ++s)
            r.stars[s].value = s + 1;
        if (!draws.isEmpty()) {
            // The window starts a number of months before the newest draw's date. The loop walks
            // back from the end while dates stay strictly after that start, so a draw on the start
            // date is outside the window.
            const QDate start = draws.last().date.addMonths(-months);
            for (qsizetype i = draws.size() - 1; i >= 0 && draws.at(i).date > start; --i) {
                const Draw &d = draws.at(i);
                ++r.draws;
                for (const int n : d.numbers)
                    if (n >= 1 && n <= Numbers)
                        ++r.numbers[n - 1].count;
                for (const int s : d.stars)
                    if (s >= 1 && s <= Stars)
                        ++r.stars[s - 1].count;
                const int pool = rules::StarPool(d.date);
                // Each draw in the window adds 2/pool to the expected count of every star of its
                // pool. A star outside the pool gets nothing from that draw.
                for (int s = 0; s < pool; ++s)
                    r.stars[s].expected += 2.0 / pool;
            }
        }
        for (ItemCount &item : r.numbers) {
            item.expected = double(r.draws) * Drawn / Numbers;
            // Numbers are drawable whenever the window has a draw. A star is drawable only if some
            // pool in the window had it or a draw holds it.
            item.drawable = r.draws > 0;
        }
        for (ItemCount &item : r.stars)
            item.drawable = item.expected > 0 || item.count > 0;
        f.recent << r;
    }
    return f;
}

QString NumberPatterns::machineText(const Figures &f)
{
    QString text;
    // With no draws every observed share is written as "-" and not as 0.
    const auto share = [&f](const Row &row) {
        return f.draws > 0 ? NumberOverview::decimal(row.share) : QStringLiteral("-");
    };
    // from equals to for split rows, so only from is written.
    for (const Row &row : f.oddEven)
        text += QStringLiteral("ODDEVEN|%1|%2|%3|%4\n")
                    .arg(row.from)
                    .arg(row.count)
                    .arg(share(row), optionalDecimal(row.expectedShare));
    for (const Row &row : f.lowHigh)
        text += QStringLiteral("LOWHIGH|%1|%2|%3|%4\n")
                    .arg(row.from)
                    .arg(row.count)
                    .arg(share(row), optionalDecimal(row.expectedShare));
    for (const Row &row : f.decades)
        text += QStringLiteral("DECADE|%1|%2|%3|%4|%5\n")
                    .arg(row.from)
                    .arg(row.to)
                    .arg(row.count)
                    .arg(share(row), optionalDecimal(row.expectedShare));
    for (const Row &row : f.sums)
        text += QStringLiteral("SUM|%1|%2|%3|%4|%5\n")
                    .arg(row.from)
                    .arg(row.to)
                    .arg(row.count)
                    .arg(share(row), optionalDecimal(row.expectedShare));
    // An observed quartile is "-" when it is missing. The fair-draw quartile is always a whole
    // number.
    for (int q = 0; q < 3; ++q)
        text +=
            QStringLiteral("SUMQ|%1|%2|%3\n")
                .arg(q + 1)
                .arg(f.sumQuartiles[q] ? QString::number(*f.sumQuartiles[q]) : QStringLiteral("-"))
                .arg(f.expectedSumQuartiles[q]);
    for (const Row &row : f.consecutive)
        text += QStringLiteral("CONSEC|%1|%2|%3|%4\n")
                    .arg(row.from)
                    .arg(row.count)
                    .arg(share(row), optionalDecimal(row.expectedShare));
    text += QStringLiteral("REPEATS|numbers|%1|%2\n")
                .arg(f.numberRepeatPairs)
                .arg(NumberOverview::decimal(f.expectedNumberRepeatPairs));
    text += QStringLiteral("REPEATS|draws|%1|%2\n")
                .arg(f.drawRepeatPairs)
                .arg(NumberOverview::decimal(f.expectedDrawRepeatPairs));
    const auto repeats = [&text](const QVector<Repeat> &list, const QString &tag, bool stars) {
        for (const Repeat &r : list) {
            QStringList dates;
            for (const QDate &d : r.dates)
                dates << d.toString(Qt::ISODate);
            // Numbers and stars are written sorted, as compute stored them. The dates are ISO and
            // comma-separated, in draw order.
            QString key = listed(r.numbers.data(), 5);
            if (stars)
                key += QStringLiteral(" + ") + listed(r.stars.data(), 2);
            text += QStringLiteral("%1|%2|%3|%4\n")
                        .arg(tag, key)
                        .arg(r.dates.size())
                        .arg(dates.join(QLatin1Char(',')));
        }
    };
    repeats(f.repeatedNumbers, QStringLiteral("REPEAT5"), false);
    repeats(f.repeatedDraws, QStringLiteral("REPEAT7"), true);
    // The most and the least frequent lists are written one after the other under the same tag.
    // Their order within each list is the ranking's order.
    for (const QVector<NumberStar> *list : {&f.topNumberStars, &f.bottomNumberStars})
        for (const NumberStar &p : *list)
            text += QStringLiteral("NSPAIR|%1|%2|%3|%4\n")
                        .arg(p.number)
                        .arg(p.star)
                        .arg(p.count)
                        .arg(NumberOverview::decimal(p.expected));
    for (const Row &row : f.weekdays)
        text += QStringLiteral("WEEKDAY|%1|%2|%3|-\n").arg(row.from).arg(row.count).arg(share(row));
    for (const Recent &r : f.recent) {
        const auto items = [&text, &r](const QVector<ItemCount> &list, const QString &tag) {
            for (const ItemCount &item : list)
                text += item.drawable ? QStringLiteral("HOT|%1|%2|%3|%4|%5\n")
                                            .arg(r.months)
                                            .arg(tag)
                                            .arg(item.value)
                                            .arg(item.count)
                                            .arg(NumberOverview::decimal(item.expected))
                                      : QStringLiteral("HOT|%1|%2|%3|-|-\n")
                                            .arg(r.months)
                                            .arg(tag)
                                            .arg(item.value);
        };
        items(r.numbers, QStringLiteral("N"));
        items(r.stars, QStringLiteral("S"));
    }
    return text;
}
