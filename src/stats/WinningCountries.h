#pragma once

#include "Money.h"

#include <QLocale>
#include <QStringList>
#include <QVector>

class Dataset;
class StringCounter;

// Who won the first prizes: how often each participating country is named in
// the stored winner texts, and the sum of the prizes of the rows that name it.
namespace WinningCountries {

constexpr int CountryCount = 9;

// The country names in list order, as sources for the statistics window's
// translation (Portuguese).
const char *const *countrySources();

struct Figures
{
    QVector<int> counts; // one per country: occurrences of its name
    int total = 0;
    QVector<Money> amounts; // one per country: prizes of the rows naming it
    Money totalAmount;
};

// Every non-empty winner text, in stored order, read through `query`
// (QryPaisVencedor).
QStringList winnerTexts(Dataset *query);

// For each country, the sum over the texts of how often its name occurs
// (as `counter` counts).
QVector<int> countNames(const QStringList &countries, const QStringList &texts,
                        const StringCounter &counter);

// One row: Soma0 ... Soma<n-1>, the sum of Valor over the ResultsEuro rows
// whose winner text contains name k (bound as :Pais<k>; no value when no row
// does), and Total, the sum of those amounts.
QStringList amountStatement(int countryCount);
QVector<Money> amounts(Dataset *query, const QStringList &countries, Money *total);

// Everything the winning-countries page shows.
Figures compute(Dataset *winners, Dataset *amountQuery, const QStringList &countries,
                const StringCounter &counter);

// count * 100 / total rounded to two significant digits (halves away from
// zero), written without decimals, then " %". "0 %" when total is 0.
QString shareText(int count, int total, const QLocale &locale = QLocale());

} // namespace WinningCountries
