#include "NumberOverview.h"

#include "Connection.h"
#include "GameRules.h"
#include "ProgramError.h"
#include "SqlFunctions.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <array>

#include <sqlite3.h>

namespace {

constexpr int Numbers = rules::MaxNumber;
constexpr int Stars = rules::MaxStar;

// Where an item stood in the draws it could be drawn in, for its gaps.
struct Appearances
{
    qint64 last = -1;   // position of the latest appearance
    qint64 between = 0; // draws between consecutive appearances, summed
    qint64 intervals = 0;
    qint64 longest = 0; // longest run without it so far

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

    void finish(qint64 eligible, NumberOverview::Item &item) const
    {
        item.gap = last < 0 ? eligible : eligible - 1 - last;
        item.maxGap = std::max(longest, item.gap);
        if (intervals > 0)
            item.avgGap = double(between) / double(intervals);
    }
};

NumberOverview::Test fitTest(const QVector<NumberOverview::Item> &items)
{
    NumberOverview::Test test;
    int cells = 0;
    for (const NumberOverview::Item &item : items) {
        if (item.expected <= 0)
            continue;
        const double d = double(item.count) - item.expected;
        test.statistic += d * d / item.expected;
        ++cells;
    }
    if (cells < 2)
        return NumberOverview::Test();
    test.available = true;
    test.degrees = cells - 1;
    const boost::math::chi_squared distribution(test.degrees);
    test.p = boost::math::cdf(boost::math::complement(distribution, test.statistic));
    return test;
}

// The `PairsListed` most frequent pairs (count descending) or least frequent
// (count ascending), ties by the pair's numbers ascending.
QVector<NumberOverview::Pair> ranked(QVector<NumberOverview::Pair> pairs, bool most)
{
    const auto order = [most](const NumberOverview::Pair &x, const NumberOverview::Pair &y) {
        if (x.count != y.count)
            return most ? x.count > y.count : x.count < y.count;
        return x.a != y.a ? x.a < y.a : x.b < y.b;
    };
    const int n = std::min<int>(NumberOverview::PairsListed, int(pairs.size()));
    std::partial_sort(pairs.begin(), pairs.begin() + n, pairs.end(), order);
    pairs.resize(n);
    return pairs;
}

struct Entry
{
    NumberOverview::Text which;
    const char *source;
};
const Entry Texts[] = {
    {NumberOverview::Text::Title,
     QT_TRANSLATE_NOOP("NumberOverview", "Estatísticas dos números e estrelas")},
    {NumberOverview::Text::Numbers, QT_TRANSLATE_NOOP("NumberOverview", "Números")},
    {NumberOverview::Text::Stars, QT_TRANSLATE_NOOP("NumberOverview", "Estrelas")},
    {NumberOverview::Text::Number, QT_TRANSLATE_NOOP("NumberOverview", "Número")},
    {NumberOverview::Text::Star, QT_TRANSLATE_NOOP("NumberOverview", "Estrela")},
    {NumberOverview::Text::Count, QT_TRANSLATE_NOOP("NumberOverview", "Vezes")},
    {NumberOverview::Text::Share, QT_TRANSLATE_NOOP("NumberOverview", "% sorteios")},
    {NumberOverview::Text::Expected, QT_TRANSLATE_NOOP("NumberOverview", "Esperado")},
    {NumberOverview::Text::Deviation, QT_TRANSLATE_NOOP("NumberOverview", "Desvio")},
    {NumberOverview::Text::Gap, QT_TRANSLATE_NOOP("NumberOverview", "Desde a última")},
    {NumberOverview::Text::AverageGap, QT_TRANSLATE_NOOP("NumberOverview", "Intervalo médio")},
    {NumberOverview::Text::LongestGap, QT_TRANSLATE_NOOP("NumberOverview", "Maior intervalo")},
    {NumberOverview::Text::Recent, QT_TRANSLATE_NOOP("NumberOverview", "Nos últimos %1")},
    {NumberOverview::Text::Pair, QT_TRANSLATE_NOOP("NumberOverview", "Par")},
    {NumberOverview::Text::MostNumberPairs,
     QT_TRANSLATE_NOOP("NumberOverview", "Pares de números mais frequentes")},
    {NumberOverview::Text::LeastNumberPairs,
     QT_TRANSLATE_NOOP("NumberOverview", "Pares de números menos frequentes")},
    {NumberOverview::Text::MostStarPairs,
     QT_TRANSLATE_NOOP("NumberOverview", "Pares de estrelas mais frequentes")},
    {NumberOverview::Text::LeastStarPairs,
     QT_TRANSLATE_NOOP("NumberOverview", "Pares de estrelas menos frequentes")},
    {NumberOverview::Text::Test, QT_TRANSLATE_NOOP("NumberOverview", "Teste do qui-quadrado")},
    {NumberOverview::Text::Statistic, QT_TRANSLATE_NOOP("NumberOverview", "Qui-quadrado")},
    {NumberOverview::Text::Degrees, QT_TRANSLATE_NOOP("NumberOverview", "Graus de liberdade")},
    {NumberOverview::Text::PValue, QT_TRANSLATE_NOOP("NumberOverview", "Valor p")},
    {NumberOverview::Text::Consistent,
     QT_TRANSLATE_NOOP("NumberOverview", "%1: compatível com um sorteio justo (nível de 1 %).")},
    {NumberOverview::Text::NotConsistent,
     QT_TRANSLATE_NOOP("NumberOverview",
                       "%1: não compatível com um sorteio justo (nível de 1 %).")},
    {NumberOverview::Text::NoTest,
     QT_TRANSLATE_NOOP("NumberOverview", "%1: sorteios insuficientes para o teste.")},
    {NumberOverview::Text::Independent,
     QT_TRANSLATE_NOOP("NumberOverview",
                       "Cada sorteio é independente dos anteriores: um número que não sai há "
                       "muito tempo não fica por isso mais provável.")},
    {NumberOverview::Text::RangeSummary,
     QT_TRANSLATE_NOOP("NumberOverview", "%1 sorteios, de %2 a %3")},
    {NumberOverview::Text::EmptyRange,
     QT_TRANSLATE_NOOP("NumberOverview",
                       "Não há sorteios fechados e válidos no intervalo escolhido.")},
    {NumberOverview::Text::Damaged,
     QT_TRANSLATE_NOOP("NumberOverview", "Sorteios danificados deixados de fora: %1")},
};

} // namespace

QString NumberOverview::text(Text which)
{
    for (const Entry &entry : Texts)
        if (entry.which == which)
            return QCoreApplication::translate("NumberOverview", entry.source);
    return QString();
}

QString NumberOverview::verdict(const Test &test, Text what)
{
    const Text sentence = !test.available     ? Text::NoTest
                          : test.consistent() ? Text::Consistent
                                              : Text::NotConsistent;
    return text(sentence).arg(text(what));
}

int NumberOverview::starPool(const QDate &date)
{
    static const QDate eleven(2011, 5, 10), twelve(2016, 9, 27);
    return date < eleven ? 9 : date < twelve ? 11 : 12;
}

NumberOverview::NumberOverview(const Connection &keys, registerCheck::DrawVerdicts *verdicts)
    : m_keys(keys), m_verdicts(verdicts ? *verdicts : m_ownVerdicts)
{
}

NumberOverview::Figures NumberOverview::compute(const Range &range, int recent)
{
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
    if (!db || sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr) !=
                   SQLITE_OK)
        throw DataError(QString::fromUtf8(db ? sqlite3_errmsg(db)
                                             : "The connection to the draws is not open."));
    const auto finalize = qScopeGuard([statement] { sqlite3_finalize(statement); });
    const QByteArray from =
        range.from.isValid() ? range.from.toString(Qt::ISODate).toUtf8() : QByteArray();
    const QByteArray to =
        range.to.isValid() ? range.to.toString(Qt::ISODate).toUtf8() : QByteArray();
    for (const auto &[index, value] : {std::pair{1, &from}, std::pair{2, &to}}) {
        if (value->isNull())
            sqlite3_bind_null(statement, index);
        else
            sqlite3_bind_text(statement, index, value->constData(), int(value->size()),
                              SQLITE_STATIC);
    }
    const auto bytes = [statement](int column) {
        return QByteArrayView(
            reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
            sqlite3_column_bytes(statement, column));
    };
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        const QByteArrayView key = bytes(0);
        const QByteArrayView dateText = bytes(1);
        bool damaged = sqlite3_column_type(statement, 0) != SQLITE_TEXT || key.isEmpty() ||
                       (!faults.isEmpty() && faults.contains(QString::fromUtf8(key)));
        QDate date;
        if (!damaged) {
            date = registerCheck::isoDate(dateText);
            if (!date.isValid())
                date = QDate::fromString(QString::fromUtf8(dateText), Qt::ISODate);
            damaged = !date.isValid(); // the check has named such a draw already
        }
        if (damaged) {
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
        d.pool = starPool(date);
        draws << d;
    }
    if (step != SQLITE_DONE)
        throw DataError(QString::fromUtf8(sqlite3_errmsg(db)));
    // Oldest first, by date then ID.
    const auto older = [](const Draw &a, const Draw &b) {
        return a.day != b.day ? a.day < b.day : a.id < b.id;
    };
    if (!std::is_sorted(draws.cbegin(), draws.cend(), older))
        std::sort(draws.begin(), draws.end(), older);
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
    f.recentDraws = int(std::min<qint64>(std::max(recent, 0), f.draws));
    const qint64 recentFrom = f.draws - f.recentDraws;

    f.numbers.resize(Numbers);
    f.stars.resize(Stars);
    std::array<Appearances, Numbers> numberSeen{};
    std::array<Appearances, Stars> starSeen{};
    f.numberPairs.fill(0, Numbers * Numbers);
    std::array<qint64, Stars * Stars> starPairs{};
    std::array<qint64, 13> byPool{}; // draws by star pool

    for (qint64 i = 0; i < f.draws; ++i) {
        const Draw &d = draws.at(i);
        ++byPool[d.pool];
        for (int k = 0; k < 5; ++k) {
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
            if (i >= recentFrom)
                ++f.stars[star - 1].recent;
        }
        // A star's gaps count only the draws in which it could be drawn.
        for (int s = 0; s < d.pool; ++s) {
            if (d.stars[0] == s + 1 || d.stars[1] == s + 1)
                starSeen[s].at(f.stars[s].eligible);
            ++f.stars[s].eligible;
        }
        const int a = std::min(d.stars[0], d.stars[1]) - 1;
        const int b = std::max(d.stars[0], d.stars[1]) - 1;
        ++starPairs[a * Stars + b];
    }

    for (int n = 0; n < Numbers; ++n) {
        Item &item = f.numbers[n];
        item.value = n + 1;
        item.eligible = f.draws;
        item.expected = double(f.draws) * 5 / Numbers;
        numberSeen[n].finish(item.eligible, item);
    }
    // Two stars of `pool` in each draw: 2 / pool for each star that could be
    // drawn, 1 / (pool choose 2) for each pair.
    const int pools[3] = {9, 11, 12};
    for (int s = 0; s < Stars; ++s) {
        Item &item = f.stars[s];
        item.value = s + 1;
        for (const int pool : pools)
            if (s < pool)
                item.expected += double(byPool[pool]) * 2 / pool;
        starSeen[s].finish(item.eligible, item);
    }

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

    f.numbersTest = fitTest(f.numbers);
    f.starsTest = fitTest(f.stars);
    return f;
}

QString NumberOverview::decimal(double value)
{
    QString text = QString::number(value, 'f', 4);
    if (text == QLatin1String("-0.0000"))
        text.remove(0, 1);
    return text;
}

QString NumberOverview::decimal(double value, int decimals, const QLocale &locale)
{
    QString text = locale.toString(value, 'f', decimals);
    // No "-0,00" for a value that rounds to nothing.
    if (text.startsWith(locale.negativeSign()) &&
        locale.toDouble(text.mid(locale.negativeSign().size())) == 0)
        text.remove(0, locale.negativeSign().size());
    return text;
}

QString NumberOverview::machineText(const Figures &f)
{
    QString text;
    const auto items = [&text](const QVector<Item> &list, const QString &tag) {
        for (const Item &item : list)
            text += QStringLiteral("%1|%2|%3|%4|%5|%6|%7\n")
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
    const auto test = [&text](const Test &t, const QString &name) {
        text += t.available ? QStringLiteral("CHI2|%1|%2|%3|%4\n")
                                  .arg(name, decimal(t.statistic))
                                  .arg(t.degrees)
                                  .arg(decimal(t.p))
                            : QStringLiteral("CHI2|%1|-|-|-\n").arg(name);
    };
    test(f.numbersTest, QStringLiteral("numbers"));
    test(f.starsTest, QStringLiteral("stars"));
    return text;
}
