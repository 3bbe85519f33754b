#pragma once

#include "Money.h"

#include <QDate>
#include <QStringList>
#include <QVector>

class Connection;
class Dataset;

// Views of the weekly ledgers (Premios, Gastos) by week, month and year.
//
// A ledger row holds the draws of one ISO week that fall in one calendar
// month of one calendar year. A week whose Tuesday and Friday lie in
// different months therefore has two rows, and the rows of a week that
// spans the new year carry the calendar year of each draw (Friday 1 January
// 2021 is week 53 under 2021; Tuesday 30 December 2014 is week 1 under 2014).
// The week views put those rows back together by the week's own year.
namespace LedgerViews {

// The week that ends on `friday`: its ISO week number, and in `weekYear` the
// year it belongs to (the year before for a Friday on 1 January).
int weekOfFriday(const QDate &friday, int *weekYear);

struct WeekAmounts
{
    int week = 0;
    bool found = false; // the ledger has a row for this week
    Money tuesday;
    Money friday;
    Money total() const { return tuesday + friday; }
};

// Rows of weeks :SemanaDe to :SemanaAte of week-year :Ano in `ledger`, one
// per week that has rows, ordered by week: Semana, EuroTerca, EuroSexta, Total.
QStringList weeksStatement(const QString &ledger);
// Runs the weeks statement on `query` and returns one entry per week from
// `first` to `last`, weeks without rows included.
QVector<WeekAmounts> weeks(Dataset *query, const QString &ledger, int weekYear, int first,
                           int last);

// The sums of month :Mes of year :Ano: Mes, Ano, Euro_Terca, Euro_Sexta, cTotal
// (no row for a month without ledger rows).
QStringList monthStatement(const QString &ledger);
struct MonthAmounts
{
    Money tuesday;
    Money friday;
    Money total;
};
MonthAmounts month(Dataset *query, const QString &ledger, int year, int month);

// The prizes of each month of year :Ano that has rows: Mes, cTotal.
QStringList yearStatement(const QString &ledger);
struct MonthTotal
{
    int month = 0;
    Money total;
};
QVector<MonthTotal> year(Dataset *query, const QString &ledger, int year);

// The years the year selectors offer: the fixed years and every year that
// has a draw or a ledger row, ascending.
QVector<int> fixedYears();
QVector<int> offeredYears(const Connection &bets, const Connection &keys);

} // namespace LedgerViews
