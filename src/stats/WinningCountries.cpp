/*
 * Works out the winning-countries figures from the stored draws: winnerTexts reads every non-empty
 * winner text, countNames counts each country's name in them with the StringCounter, and amounts
 * runs the statement from amountStatement with one bound name per country to sum the prizes.
 * compute runs the two queries in that order and fills one Figures, and shareText turns a count
 * into the percentage shown beside it. Country index k is the same everywhere: in Countries, in
 * the counts and amounts vectors, and in the :Pais<k> and Soma<k> names.
 */
#include "WinningCountries.h"

#include "Dataset.h"
#include "StringCounter.h"

#include <QCoreApplication>

#include <cmath>

namespace WinningCountries {

namespace {

// Marked for translation in the TdlgStatistics context but kept untranslated here; the order fixes
// each country's index k.
const char *const Countries[CountryCount] = {
    QT_TRANSLATE_NOOP("TdlgStatistics", "Áustria"),
    QT_TRANSLATE_NOOP("TdlgStatistics", "Bélgica"),
    QT_TRANSLATE_NOOP("TdlgStatistics", "Espanha"),
    QT_TRANSLATE_NOOP("TdlgStatistics", "França"),
    QT_TRANSLATE_NOOP("TdlgStatistics", "Irlanda"),
    QT_TRANSLATE_NOOP("TdlgStatistics", "Luxemburgo"),
    QT_TRANSLATE_NOOP("TdlgStatistics", "Portugal"),
    QT_TRANSLATE_NOOP("TdlgStatistics", "Reino Unido"),
    QT_TRANSLATE_NOOP("TdlgStatistics", "Suíça"),
};

} // namespace

const char *const *countrySources()
{
    return Countries;
}

QStringList winnerTexts(Dataset *query)
{
    // Closed first, so a dataset left open by an earlier call is reopened with this statement.
    query->close();
    query->setSql({QStringLiteral("select Vencedor from ResultsEuro"),
                   QStringLiteral("where Vencedor <> ''"), QStringLiteral("order by ID Asc")});
    query->open();
    QStringList texts;
    texts.reserve(query->recordCount());
    for (int row = 0; row < query->recordCount(); ++row)
        texts << query->storedValue(row, 0).toString();
    return texts;
}

QVector<int> countNames(const QStringList &countries, const QStringList &texts,
                        const StringCounter &counter)
{
    // A text naming two countries adds to both counts, so the sum of the counts can exceed the
    // number of rows.
    QVector<int> counts(countries.size(), 0);
    for (const QString &text : texts)
        for (int k = 0; k < countries.size(); ++k)
            counts[k] += counter.count(countries.at(k), text);
    return counts;
}

QStringList amountStatement(int countryCount)
{
    // One pass over the rows that name a winner; a row counts once for each
    // country it names.
    QStringList lines{QStringLiteral("select")};
    QStringList parts;
    // Each Soma column ends in a comma because Total always follows it.
    for (int k = 0; k < countryCount; ++k) {
        lines << QStringLiteral("sum(case when Vencedor like '%' || :Pais%1 || '%'").arg(k)
              << QStringLiteral("then Valor end) as Soma%1,").arg(k);
        // Total adds the per-country sums with coalesce, so a country with no rows adds 0; a row
        // naming two countries adds its Valor twice.
        parts << QStringLiteral("coalesce(sum(case when Vencedor like '%' || :Pais%1 || '%'"
                                " then Valor end), 0)")
                     .arg(k);
    }
    lines << QStringLiteral("(") + parts.join(QStringLiteral(" + ")) + QStringLiteral(") as Total")
          << QStringLiteral("from ResultsEuro") << QStringLiteral("where Vencedor <> ''");
    return lines;
}

QVector<Money> amounts(Dataset *query, const QStringList &countries, Money *total)
{
    query->close();
    query->setSql(amountStatement(int(countries.size())));
    QVector<FieldDef> defs;
    // One definition more than there are countries: the last one, at k equal to the count, is
    // Total.
    for (int k = 0; k <= countries.size(); ++k) {
        FieldDef def{k < countries.size() ? QStringLiteral("Soma%1").arg(k)
                                          : QStringLiteral("Total"),
                     FieldType::Currency, 0, true};
        def.money = true;
        defs << def;
    }
    query->setFieldDefs(defs);
    for (int k = 0; k < countries.size(); ++k)
        query->bindValue(QStringLiteral(":Pais%1").arg(k), countries.at(k));
    query->open();
    QVector<Money> result(countries.size());
    Money sum;
    // With no row, every amount and the total stay default-constructed Money.
    if (!query->isEmpty()) {
        query->first();
        for (int k = 0; k < countries.size(); ++k) {
            const Field field = query->field(QStringLiteral("Soma%1").arg(k));
            result[k] = field.isNull() ? Money() : field.asMoney();
        }
        const Field field = query->field(QStringLiteral("Total"));
        sum = field.isNull() ? Money() : field.asMoney();
    }
    if (total)
        *total = sum;
    return result;
}

Figures compute(Dataset *winners, Dataset *amountQuery, const QStringList &countries,
                const StringCounter &counter)
{
    Figures figures;
    figures.counts = countNames(countries, winnerTexts(winners), counter);
    for (int n : qAsConst(figures.counts))
        figures.total += n;
    figures.amounts = amounts(amountQuery, countries, &figures.totalAmount);
    return figures;
}

QString shareText(int count, int total, const QLocale &locale)
{
    double share = 0;
    if (total > 0 && count > 0) {
        const double exact = double(count) * 100.0 / double(total);
        // scale keeps two significant digits: 1 of 3 gives 33.33, floor(log10) 1, scale 1, so 33;
        // 1 of 128 gives 0.78125, scale 0.01, so 0.78, which is written as "1 %".
        const double scale = std::pow(10.0, std::floor(std::log10(exact)) - 1);
        share = std::round(exact / scale) * scale;
    }
    return locale.toString(share, 'f', 0) + QStringLiteral(" %");
}

} // namespace WinningCountries
