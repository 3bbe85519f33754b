/*
 * Computes the statistics of drawn numbers and stars over a range of closed draws: counts, recent
 * counts, gaps, pair frequencies, chi-square tests and patterns. compute reads DrawsEuro through
 * the raw SQLite handle, sets aside draws that the verdicts name or whose key or date is unusable,
 * and sorts the rest oldest first. It then trims them to the range's newest draws and makes one
 * pass that fills the item counters, the Appearances gap trackers and the pair tables. The star
 * test is run per star pool with drawTest, and combined merges the parts. text, verdict, rounded,
 * decimal and machineText turn the Figures into display text and line-based text.
 */
#include "NumberOverview.h"

#include "Connection.h"
#include "GameRules.h"
#include "ProgramError.h"
#include "SqliteEngine.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include <sqlite3.h>

namespace {

constexpr int Numbers = rules::MaxNumber;
constexpr int Stars = rules::MaxStar;

// Where an item stood in the draws it could be drawn in, for its gaps.
struct Appearances
{
    // Stays -1 until the item first appears, which is how at() and finish() tell a never-seen item
    // apart.
    qint64 last = -1;   // position of the latest appearance
    qint64 between = 0; // draws between consecutive appearances, summed
    qint64 intervals = 0;
    qint64 longest = 0; // longest run without it so far

    // position counts only the draws in which the item could appear. The run before its first
    // appearance counts toward longest but not toward the average; for example, appearances at 2
    // and 6 give runs of 2 and 3, longest 3, and between 3 over one interval.
    void at(qint64 position)
    {
        const qint64 run = last < 0 ? position : position - last - 1;
        if (last >= 0) {
            between += run;
            ++intervals;
        }
        longest = std::max(longest, run);
        last = position;
    }

    // gap is the number of draws since the latest appearance, or every eligible draw if the item
    // never appeared; for example eligible 10 and last 6 give a gap of 3. The open gap can exceed
    // every closed run, so maxGap takes it too. avgGap stays unset until there are two
    // appearances.
    void finish(qint64 eligible, NumberOverview::Item &item) const
    {
        item.gap = last < 0 ? eligible : eligible - 1 - last;
        item.maxGap = std::max(longest, item.gap);
        if (intervals > 0)
            item.avgGap = double(between) / double(intervals);
    }
};

// The `PairsListed` most frequent pairs (count descending) or least frequent
// (count ascending), ties by the pair's numbers ascending.
QVector<NumberOverview::Pair> ranked(QVector<NumberOverview::Pair> pairs, bool most)
{
    // A strict order on count, then a, then b, so pairs with equal counts come out the same
    // whatever the input order.
    const auto order = [most](const NumberOverview::Pair &x, const NumberOverview::Pair &y) {
        if (x.count != y.count)
            return most ? x.count > y.count : x.count < y.count;
        return x.a != y.a ? x.a < y.a : x.b < y.b;
    };
    // With fewer pairs than PairsListed, all of them are kept.
    const int n = std::min<int>(NumberOverview::PairsListed, int(pairs.size()));
    // Only the first n places are sorted, and the rest is cut off next.
    std::partial_sort(pairs.begin(), pairs.begin() + n, pairs.end(), order);
    pairs.resize(n);
    return pairs;
}

// One translatable text: the context and source passed to QCoreApplication::translate.
// QT_TRANSLATE_NOOP only marks the literal for extraction, so the translation is looked up when
// text() runs.
struct Entry
{
    NumberOverview::Text which;
    const char *context;
    const char *source;
};
const Entry Texts[] = {
    {NumberOverview::Text::Title, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "Estatísticas dos números e estrelas")},
    {NumberOverview::Text::Numbers, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "Números")},
    {NumberOverview::Text::Stars, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "Estrelas")},
    {NumberOverview::Text::Number, "NumberOverview", QT_TRANSLATE_NOOP("NumberOverview", "Número")},
    {NumberOverview::Text::Star, "NumberOverview", QT_TRANSLATE_NOOP("NumberOverview", "Estrela")},
    {NumberOverview::Text::Count, "NumberOverview", QT_TRANSLATE_NOOP("NumberOverview", "Vezes")},
    {NumberOverview::Text::Share, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "% sorteios")},
    {NumberOverview::Text::Expected, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "Esperado")},
    {NumberOverview::Text::Deviation, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "Desvio")},
    {NumberOverview::Text::Gap, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "Desde a última")},
    {NumberOverview::Text::AverageGap, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "Intervalo médio")},
    {NumberOverview::Text::LongestGap, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "Maior intervalo")},
    {NumberOverview::Text::Recent, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "Nos últimos %1")},
    {NumberOverview::Text::Pair, "NumberOverview", QT_TRANSLATE_NOOP("NumberOverview", "Par")},
    {NumberOverview::Text::MostNumberPairs, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "Pares de números mais frequentes")},
    {NumberOverview::Text::LeastNumberPairs, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "Pares de números menos frequentes")},
    {NumberOverview::Text::MostStarPairs, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "Pares de estrelas mais frequentes")},
    {NumberOverview::Text::LeastStarPairs, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "Pares de estrelas menos frequentes")},
    {NumberOverview::Text::Test, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "Teste do qui-quadrado")},
    {NumberOverview::Text::Statistic, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "Qui-quadrado")},
    {NumberOverview::Text::Degrees, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "Graus de liberdade")},
    {NumberOverview::Text::PValue, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "Valor p")},
    {NumberOverview::Text::Consistent, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "%1: compatível com um sorteio justo (nível de 1 %).")},
    {NumberOverview::Text::NotConsistent, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview",
                       "%1: não compatível com um sorteio justo (nível de 1 %).")},
    {NumberOverview::Text::NoTest, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "%1: sorteios insuficientes para o teste.")},
    {NumberOverview::Text::TooShort, "OverviewTest",
     QT_TRANSLATE_NOOP("OverviewTest",
                       "%1: intervalo curto demais para um teste. Cada um é esperado %2 vezes; "
                       "o teste precisa de pelo menos 5.")},
    {NumberOverview::Text::LeftOut, "OverviewTest",
     QT_TRANSLATE_NOOP("OverviewTest",
                       "Ficaram fora do teste das estrelas %1 sorteios de um período com poucos "
                       "sorteios para o seu número de estrelas.")},
    {NumberOverview::Text::Independent, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview",
                       "Cada sorteio é independente dos anteriores: um número que não sai há "
                       "muito tempo não fica por isso mais provável.")},
    {NumberOverview::Text::RangeSummary, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "%1 sorteios, de %2 a %3")},
    {NumberOverview::Text::EmptyRange, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview",
                       "Não há sorteios fechados e válidos no intervalo escolhido.")},
    {NumberOverview::Text::Damaged, "NumberOverview",
     QT_TRANSLATE_NOOP("NumberOverview", "Sorteios danificados deixados de fora: %1")},
};

} // namespace

// A linear search of Texts; a Text without an entry gives an empty string.
QString NumberOverview::text(Text which)
{
    for (const Entry &entry : Texts)
        if (entry.which == which)
            return QCoreApplication::translate(entry.context, entry.source);
    return QString();
}

// NoDraws and TooShort say why there is no result, and TooShort also writes the smallest expected
// count with two decimals in the locale; a tested result takes its wording from consistent().
QString NumberOverview::verdict(const Test &test, Text what, const QLocale &locale)
{
    switch (test.outcome) {
    case Test::Outcome::NoDraws:
        return text(Text::NoTest).arg(text(what));
    case Test::Outcome::TooShort:
        return text(Text::TooShort).arg(text(what), decimal(test.leastExpected, 2, locale));
    case Test::Outcome::Tested:
        break;
    }
    return text(test.consistent() ? Text::Consistent : Text::NotConsistent).arg(text(what));
}

NumberOverview::Test NumberOverview::drawTest(const QVector<qint64> &counts, qint64 draws,
                                              int drawn)
{
    Test test;
    const int cells = int(counts.size());
    // Without draws, with fewer than two cells, or with drawn outside 1 to cells - 1, the test
    // stays NoDraws; drawn equal to cells would make the correction below divide by zero.
    if (draws <= 0 || cells < 2 || drawn < 1 || drawn >= cells)
        return test;
    // Each cell expects draws * drawn / cells; for example, 100 draws of 5 numbers from 50 give 10
    // per number.
    const double expected = double(draws) * drawn / cells;
    test.leastExpected = expected;
    // Below MinimumExpected no statistic is computed, but leastExpected still carries the figure
    // for the message.
    if (expected < Test::MinimumExpected) {
        test.outcome = Test::Outcome::TooShort;
        return test;
    }
    double pearson = 0;
    for (const qint64 count : counts) {
        const double d = double(count) - expected;
        pearson += d * d / expected;
    }
    // Each draw's indicators of the K balls have the covariance of one draw
    // of B without replacement, which makes Pearson's sum (K - B)/(K - 1)
    // times a chi-square on K - 1 degrees of freedom.
    test.statistic = pearson * (cells - 1) / (cells - drawn);
    test.degrees = cells - 1;
    test.outcome = Test::Outcome::Tested;
    test.available = true;
    const boost::math::chi_squared distribution(test.degrees);
    // p is the upper tail: the chance of a statistic at least this large if the draw is fair.
    test.p = boost::math::cdf(boost::math::complement(distribution, test.statistic));
    return test;
}

// Adds the statistics and degrees of the Tested parts, since a sum of independent chi-squares is
// chi-square with the summed degrees; parts that are too short add their draws to leftOut, and
// NoDraws parts are ignored.
NumberOverview::Test NumberOverview::combined(const QVector<Test> &parts,
                                              const QVector<qint64> &partDraws)
{
    Test test;
    double shortest = 0; // the largest expected count of the parts too short
    for (int i = 0; i < parts.size(); ++i) {
        const Test &part = parts.at(i);
        if (part.outcome == Test::Outcome::TooShort) {
            test.leftOut += partDraws.value(i);
            shortest = std::max(shortest, part.leastExpected);
            if (test.outcome == Test::Outcome::NoDraws)
                test.outcome = Test::Outcome::TooShort;
        } else if (part.outcome == Test::Outcome::Tested) {
            // leastExpected is the smallest over the tested parts, and the first tested part seeds
            // it in place of the default.
            test.leastExpected = test.outcome == Test::Outcome::Tested
                                     ? std::min(test.leastExpected, part.leastExpected)
                                     : part.leastExpected;
            test.outcome = Test::Outcome::Tested;
            test.statistic += part.statistic;
            test.degrees += part.degrees;
        }
    }
    // With no tested part, leastExpected reports the largest too-short expectation and leftOut is
    // cleared, because nothing was tested.
    if (test.outcome != Test::Outcome::Tested) {
        test.leastExpected = shortest;
        test.leftOut = 0;
        test.statistic = 0;
        return test;
    }
    test.available = true;
    const boost::math::chi_squared distribution(test.degrees);
    test.p = boost::math::cdf(boost::math::complement(distribution, test.statistic));
    return test;
}

// Takes the caller's verdicts when they are given, and m_ownVerdicts otherwise.
NumberOverview::NumberOverview(const Connection &keys, registerCheck::DrawVerdicts *verdicts)
    : m_keys(keys), m_verdicts(verdicts ? *verdicts : m_ownVerdicts)
{
}

NumberOverview::Figures NumberOverview::compute(const Range &range, int recent)
{
    // Fetched once for the whole read; a key listed here marks its draw as damaged below.
    const registerCheck::DrawFaults &faults = m_verdicts.allFaults(m_keys);

    struct Draw
    {
        std::array<int, 5> numbers;
        std::array<int, 2> stars;
        int pool;
        qint64 day; // Julian day
        qint64 id;
    };
    QVector<Draw> draws;
    QStringList damagedDates;
    // One read through the engine's own interface: the dates are bound, the
    // columns read as the integers and texts they are. The table in its own
    // order, sorted here: read in the order of the dates, every row would be
    // a seek of its own.
    sqlite3 *db = sqliteHandle(m_keys.database());
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = QByteArrayLiteral(
        "select Chave, Data, E1, E2, E3, E4, E5, ES1, ES2, ID from DrawsEuro"
        " where isClosed = 1 and (?1 is null or Data >= ?1) and (?2 is null or Data <= ?2)");
    // A missing handle or a failed prepare throws DataError, with the engine's message or a fixed
    // one.
    if (!db || sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr) !=
                   SQLITE_OK)
        throw DataError(QString::fromUtf8(db ? sqlite3_errmsg(db)
                                             : "The connection to the draws is not open."));
    // Finalizes the statement on every exit, including the throws below.
    const auto finalize = qScopeGuard([statement] { sqlite3_finalize(statement); });
    // An invalid bound leaves the array null; it is then bound as SQL NULL, so the `?1 is null`
    // test drops that limit.
    const QByteArray from =
        range.from.isValid() ? range.from.toString(Qt::ISODate).toUtf8() : QByteArray();
    const QByteArray to =
        range.to.isValid() ? range.to.toString(Qt::ISODate).toUtf8() : QByteArray();
    // SQLITE_STATIC tells SQLite not to copy the text; from and to live until the statement is
    // finalized.
    for (const auto &[index, value] : {std::pair{1, &from}, std::pair{2, &to}}) {
        if (value->isNull())
            sqlite3_bind_null(statement, index);
        else
            sqlite3_bind_text(statement, index, value->constData(), int(value->size()),
                              SQLITE_STATIC);
    }
    // A view into SQLite's buffer for the current row, valid only until the next step; everything
    // kept from it is converted before stepping.
    const auto bytes = [statement](int column) {
        return QByteArrayView(
            reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
            sqlite3_column_bytes(statement, column));
    };
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        const QByteArrayView key = bytes(0);
        const QByteArrayView dateText = bytes(1);
        // A draw is damaged when its key is not text or is empty, or when the verdicts list it;
        // checking faults.isEmpty() first skips the string conversion when there are no faults.
        bool damaged = sqlite3_column_type(statement, 0) != SQLITE_TEXT || key.isEmpty() ||
                       (!faults.isEmpty() && faults.contains(QString::fromUtf8(key)));
        QDate date;
        if (!damaged) {
            // The check's own ISO reader is tried first, then Qt's ISO parse.
            date = registerCheck::isoDate(dateText);
            if (!date.isValid())
                date = QDate::fromString(QString::fromUtf8(dateText), Qt::ISODate);
            damaged = !date.isValid(); // the check has named such a draw already
        }
        if (damaged) {
            // Damaged draws are kept only as their date text, for the count and the trim below.
            damagedDates << QString::fromUtf8(dateText);
            continue;
        }
        Draw d;
        for (int i = 0; i < 5; ++i)
            d.numbers[i] = sqlite3_column_int(statement, 2 + i);
        for (int i = 0; i < 2; ++i)
            d.stars[i] = sqlite3_column_int(statement, 7 + i);
        d.day = date.toJulianDay();
        d.id = sqlite3_column_int64(statement, 9);
        // The number of stars the draw's date allowed; it indexes byPool and poolCounts, which
        // have 13 slots.
        d.pool = rules::StarPool(date);
        draws << d;
    }
    // Any end other than SQLITE_DONE is an engine error.
    if (step != SQLITE_DONE)
        throw DataError(QString::fromUtf8(sqlite3_errmsg(db)));
    // Oldest first, by date then ID.
    const auto older = [](const Draw &a, const Draw &b) {
        return a.day != b.day ? a.day < b.day : a.id < b.id;
    };
    // The rows come in table order, so they are sorted only when they are not already in order.
    if (!std::is_sorted(draws.cbegin(), draws.cend(), older))
        std::sort(draws.begin(), draws.end(), older);
    // range.last keeps only the newest draws; for example, 120 draws with last 100 lose the 20
    // oldest.
    if (range.last > 0 && draws.size() > range.last) {
        draws.remove(0, draws.size() - range.last);
        // Damaged draws older than the range's oldest are outside it.
        const QString oldest = QDate::fromJulianDay(draws.first().day).toString(Qt::ISODate);
        damagedDates.erase(std::remove_if(damagedDates.begin(), damagedDates.end(),
                                          [&](const QString &d) { return d < oldest; }),
                           damagedDates.end());
    }

    Figures f;
    f.draws = draws.size();
    f.damaged = damagedDates.size();
    if (!draws.isEmpty()) {
        f.first = QDate::fromJulianDay(draws.first().day);
        f.last = QDate::fromJulianDay(draws.last().day);
    }
    // recent is clamped to 0 through draws; recentFrom is the index of the first recent draw, so
    // 100 draws with recent 10 give 90.
    f.recentDraws = int(std::min<qint64>(std::max(recent, 0), f.draws));
    const qint64 recentFrom = f.draws - f.recentDraws;

    f.numbers.resize(Numbers);
    f.stars.resize(Stars);
    std::array<Appearances, Numbers> numberSeen{};
    std::array<Appearances, Stars> starSeen{};
    // Number pairs are stored both ways in a matrix indexed n * Numbers + o, so numberPair(a, b)
    // can read either order; star pairs are stored only with the smaller star first.
    f.numberPairs.fill(0, Numbers * Numbers);
    std::array<qint64, Stars * Stars> starPairs{};
    std::array<qint64, 13> byPool{}; // draws by star pool
    // Each star's count in the draws of each pool, within the pool.
    std::array<std::array<qint64, Stars>, 13> poolCounts{};

    for (qint64 i = 0; i < f.draws; ++i) {
        const Draw &d = draws.at(i);
        ++byPool[d.pool];
        for (int k = 0; k < 5; ++k) {
            // Table values are 1-based and must lie in 1..Numbers to index f.numbers.
            const int n = d.numbers[k] - 1;
            ++f.numbers[n].count;
            numberSeen[n].at(i);
            if (i >= recentFrom)
                ++f.numbers[n].recent;
            for (int m = k + 1; m < 5; ++m) {
                const int o = d.numbers[m] - 1;
                ++f.numberPairs[n * Numbers + o];
                ++f.numberPairs[o * Numbers + n];
            }
        }
        for (const int star : d.stars) {
            ++f.stars[star - 1].count;
            // Only stars within the draw's pool enter that pool's test counts.
            if (star <= d.pool)
                ++poolCounts[d.pool][star - 1];
            if (i >= recentFrom)
                ++f.stars[star - 1].recent;
        }
        // A star's gaps count only the draws in which it could be drawn.
        for (int s = 0; s < d.pool; ++s) {
            if (d.stars[0] == s + 1 || d.stars[1] == s + 1)
                starSeen[s].at(f.stars[s].eligible);
            ++f.stars[s].eligible;
        }
        // The smaller star comes first, so the draws (3, 1) and (1, 3) share one cell.
        const int a = std::min(d.stars[0], d.stars[1]) - 1;
        const int b = std::max(d.stars[0], d.stars[1]) - 1;
        ++starPairs[a * Stars + b];
    }

    for (int n = 0; n < Numbers; ++n) {
        Item &item = f.numbers[n];
        item.value = n + 1;
        item.eligible = f.draws;
        // Five of Numbers in each draw; for example, 100 draws over 50 numbers expect 10 each.
        item.expected = double(f.draws) * 5 / Numbers;
        numberSeen[n].finish(item.eligible, item);
    }
    // Two stars of `pool` in each draw: 2 / pool for each star that could be
    // drawn, 1 / (pool choose 2) for each pair.
    const int pools[3] = {9, 11, 12};
    for (int s = 0; s < Stars; ++s) {
        Item &item = f.stars[s];
        item.value = s + 1;
        // For example, star 10 exists only in pools 11 and 12, so 40 draws of pool 12 add 40 * 2 /
        // 12, about 6.67.
        for (const int pool : pools)
            if (s < pool)
                item.expected += double(byPool[pool]) * 2 / pool;
        starSeen[s].finish(item.eligible, item);
    }

    // Each draw holds 10 pairs out of Numbers * (Numbers - 1) / 2, which makes draws * 10 /
    // (n(n-1)/2), or draws * 20 / (n(n-1)).
    f.numberPairExpected = double(f.draws) * 20 / (Numbers * (Numbers - 1));
    QVector<Pair> numberPairs, starPairList;
    numberPairs.reserve(Numbers * (Numbers - 1) / 2);
    for (int a = 1; a <= Numbers; ++a)
        for (int b = a + 1; b <= Numbers; ++b)
            numberPairs << Pair{a, b, f.numberPair(a, b), f.numberPairExpected};
    for (int a = 1; a <= Stars; ++a)
        for (int b = a + 1; b <= Stars; ++b) {
            double expected = 0;
            for (const int pool : pools)
                if (b <= pool)
                    expected += double(byPool[pool]) * 2 / (pool * (pool - 1));
            starPairList << Pair{a, b, starPairs[(a - 1) * Stars + (b - 1)], expected};
        }
    f.topNumberPairs = ranked(numberPairs, true);
    f.bottomNumberPairs = ranked(numberPairs, false);
    f.topStarPairs = ranked(starPairList, true);
    f.bottomStarPairs = ranked(starPairList, false);

    QVector<qint64> numberCounts;
    for (const Item &item : std::as_const(f.numbers))
        numberCounts << item.count;
    f.numbersTest = drawTest(numberCounts, f.draws, 5);
    QVector<Test> starTests;
    QVector<qint64> starDraws;
    for (const int pool : pools) {
        if (byPool[pool] == 0)
            continue;
        // Only the first pool cells enter, since higher stars could not be drawn in that pool; a
        // pool without draws is not tested, and its draw count is kept beside its test for
        // combined.
        starTests << drawTest(
            QVector<qint64>(poolCounts[pool].cbegin(), poolCounts[pool].cbegin() + pool),
            byPool[pool], 2);
        starDraws << byPool[pool];
    }
    f.starsTest = combined(starTests, starDraws);

    QVector<NumberPatterns::Draw> patternDraws;
    patternDraws.reserve(draws.size());
    for (const Draw &d : std::as_const(draws))
        patternDraws << NumberPatterns::Draw{d.numbers, d.stars, QDate::fromJulianDay(d.day)};
    f.patterns = NumberPatterns::compute(patternDraws);
    return f;
}

// Rounds half up on the decimal digits of the shortest text that reads back as the value. It
// returns plain digits with '.' and no grouping, and non-finite values come back as
// QString::number writes them.
QString NumberOverview::rounded(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // The shortest digits that read back as the value, then rounded as
    // written: "2.675" is 2.68 although the double is a little below.
    const QString shortest = QString::number(std::fabs(value), 'f', QLocale::FloatingPointShortest);
    const qsizetype point = shortest.indexOf(QLatin1Char('.'));
    QString digits = point < 0 ? shortest : shortest.left(point);
    const qsizetype whole = digits.size();
    QString fraction = point < 0 ? QString() : shortest.mid(point + 1);
    // up is set when the first dropped digit is 5 or more; for 2.675 at 2 decimals the fraction is
    // "675", so the digit is 5 and the result is 2.68.
    const bool up = fraction.size() > decimals && fraction.at(decimals) >= QLatin1Char('5');
    // The kept fraction is padded with zeros to exactly decimals digits, so "5" becomes "50".
    fraction = fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    digits += fraction;
    // Carries through trailing nines: "999" becomes "1000", and the new leading 1 adds a whole
    // digit.
    if (up) {
        qsizetype i = digits.size() - 1;
        for (; i >= 0 && digits.at(i) == QLatin1Char('9'); --i)
            digits[i] = QLatin1Char('0');
        if (i < 0)
            digits.prepend(QLatin1Char('1'));
        else
            digits[i] = QChar(digits.at(i).unicode() + 1);
    }
    const qsizetype wholeDigits = digits.size() - decimals;
    Q_ASSERT(wholeDigits >= whole);
    QString text = digits.left(wholeDigits);
    if (decimals > 0)
        text += QLatin1Char('.') + digits.mid(wholeDigits);
    // No minus sign on a result that rounds to zero, so -0.0004 at 2 decimals gives "0.00".
    const bool zero =
        std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c == QLatin1Char('0'); });
    if (value < 0 && !zero)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString NumberOverview::decimal(double value)
{
    return rounded(value, 4);
}

// Groups the integer part by the locale and uses its decimal sign and minus sign; an integer part
// too long for qulonglong is kept as written.
QString NumberOverview::decimal(double value, int decimals, const QLocale &locale)
{
    const QString plain = rounded(value, decimals);
    if (!std::isfinite(value))
        return locale.toString(value);
    const bool negative = plain.startsWith(QLatin1Char('-'));
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    const QString whole = plain.mid(negative ? 1 : 0, point < 0 ? -1 : point - (negative ? 1 : 0));
    bool ok = false;
    const qulonglong units = whole.toULongLong(&ok);
    QString text = ok ? locale.toString(units) : whole;
    if (point >= 0)
        text += locale.decimalPoint() + plain.mid(point + 1);
    return negative ? locale.negativeSign() + text : text;
}

// One '|'-separated line per item, per number pair and per test. An N or S line gives value,
// count, expected, gap, average gap and longest gap, or dashes when drawable() is false. The PAIR
// lines cover the top and bottom number pairs only, and the pattern lines are appended at the end.
QString NumberOverview::machineText(const Figures &f)
{
    QString text;
    const auto items = [&text](const QVector<Item> &list, const QString &tag) {
        for (const Item &item : list)
            text += !item.drawable()
                        ? QStringLiteral("%1|%2|-|-|-|-|-\n").arg(tag).arg(item.value)
                        : QStringLiteral("%1|%2|%3|%4|%5|%6|%7\n")
                              .arg(tag)
                              .arg(item.value)
                              .arg(item.count)
                              .arg(decimal(item.expected))
                              .arg(item.gap)
                              .arg(item.avgGap ? decimal(*item.avgGap) : QStringLiteral("-"))
                              .arg(item.maxGap);
    };
    items(f.numbers, QStringLiteral("N"));
    items(f.stars, QStringLiteral("S"));
    for (const QVector<Pair> *list : {&f.topNumberPairs, &f.bottomNumberPairs})
        for (const Pair &p : *list)
            text += QStringLiteral("PAIR|%1|%2|%3\n").arg(p.a).arg(p.b).arg(p.count);
    // Statistic, degrees and p are written only when available; otherwise dashes stand before the
    // outcome.
    const auto test = [&text](const Test &t, const QString &name) {
        const QString outcome = t.outcome == Test::Outcome::Tested     ? QStringLiteral("tested")
                                : t.outcome == Test::Outcome::TooShort ? QStringLiteral("too_short")
                                                                       : QStringLiteral("no_draws");
        text += t.available ? QStringLiteral("CHI2|%1|%2|%3|%4|%5\n")
                                  .arg(name, decimal(t.statistic))
                                  .arg(t.degrees)
                                  .arg(decimal(t.p), outcome)
                            : QStringLiteral("CHI2|%1|-|-|-|%2\n").arg(name, outcome);
    };
    test(f.numbersTest, QStringLiteral("numbers"));
    test(f.starsTest, QStringLiteral("stars"));
    return text + NumberPatterns::machineText(f.patterns);
}
