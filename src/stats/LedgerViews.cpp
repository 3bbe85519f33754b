/*
 * Sums a weekly ledger table (Gastos or Premios) by week, month and year, and collects the years
 * the selectors offer. weeks, month and year each close the given Dataset, set their statement and
 * field definitions, bind the parameters, open it and copy the rows into plain structs, so one
 * Dataset can serve every view in turn. The ledger name passes through checked before it enters
 * any statement text. offeredYears adds to the fixed years those read from the two connections,
 * then sorts the list and removes duplicates.
 */
#include "LedgerViews.h"

#include "Connection.h"
#include "Dataset.h"
#include "GameRules.h"

#include <QSqlQuery>

#include <algorithm>

namespace LedgerViews {

namespace {

// Only the two ledger tables are ever named in a statement.
QString checked(const QString &ledger)
{
    // Any name other than Gastos, including an empty or misspelt one, becomes Premios, so the
    // statement text never holds caller text.
    return ledger == QLatin1String("Gastos") ? QStringLiteral("Gastos") : QStringLiteral("Premios");
}

Money moneyOf(Dataset *query, const QString &name)
{
    const Field field = query->field(name);
    // A null sum, such as a month with no Tuesday amounts, gives a default Money.
    return field.isNull() ? Money() : field.asMoney();
}

FieldDef money(const char *name)
{
    FieldDef def{QString::fromLatin1(name), FieldType::Currency, 0, true};
    def.money = true;
    return def;
}

FieldDef integer(const char *name)
{
    return FieldDef{QString::fromLatin1(name), FieldType::Integer, 0, true};
}

} // namespace

int weekOfFriday(const QDate &friday, int *weekYear)
{
    int year = 0;
    // QDate::weekNumber gives the ISO week and writes its ISO year, which can differ from the
    // calendar year; for example Friday 1 January 2021 gives week 53 of 2020.
    const int week = friday.weekNumber(&year);
    if (weekYear)
        *weekYear = year;
    return week;
}

// Each amount is coalesced before it is summed, so a week with only one draw's amount still has a
// Total. With :Ano 2015, a week-1 row booked under Mes 12 of 2014 counts, while a week-1 row
// booked in 2015 December is moved to 2016.
QStringList weeksStatement(const QString &ledger)
{
    // The week-year of a row: week 1 booked in December belongs to the next
    // year, weeks 52 and 53 booked in January to the year before.
    return {
        QStringLiteral("select Semana,"),
        QStringLiteral("sum(coalesce(EuroTerca, 0)) as EuroTerca,"),
        QStringLiteral("sum(coalesce(EuroSexta, 0)) as EuroSexta,"),
        QStringLiteral("sum(coalesce(EuroTerca, 0) + coalesce(EuroSexta, 0)) as Total"),
        QStringLiteral("from ") + checked(ledger),
        QStringLiteral("where Semana between :SemanaDe and :SemanaAte"),
        QStringLiteral("and Ano between :Ano - 1 and :Ano + 1"),
        QStringLiteral("and (case when Mes = 12 and Semana = 1 then Ano + 1"),
        QStringLiteral("when Mes = 1 and Semana >= 52 then Ano - 1 else Ano end) = :Ano"),
        QStringLiteral("group by Semana order by Semana"),
    };
}

QVector<WeekAmounts> weeks(Dataset *query, const QString &ledger, int weekYear, int first, int last)
{
    query->close();
    query->setSql(weeksStatement(ledger));
    query->setFieldDefs(
        {integer("Semana"), money("EuroTerca"), money("EuroSexta"), money("Total")});
    query->bindValue(QStringLiteral(":Ano"), weekYear);
    query->bindValue(QStringLiteral(":SemanaDe"), first);
    query->bindValue(QStringLiteral(":SemanaAte"), last);
    query->open();
    QVector<WeekAmounts> result;
    // One entry per requested week, in order, so entry w - first belongs to week w; weeks without
    // rows keep found false and zero amounts. The list is empty when last is below first.
    for (int w = first; w <= last; ++w) {
        WeekAmounts amounts;
        amounts.week = w;
        result << amounts;
    }
    for (query->first(); !query->eof(); query->next()) {
        const int w = query->field(QStringLiteral("Semana")).asInteger();
        // Guards the index below against a row outside the bound span.
        if (w < first || w > last)
            continue;
        WeekAmounts &amounts = result[w - first];
        amounts.found = true;
        amounts.tuesday = moneyOf(query, QStringLiteral("EuroTerca"));
        // Total is not read back; WeekAmounts::total() adds the two amounts.
        amounts.friday = moneyOf(query, QStringLiteral("EuroSexta"));
    }
    return result;
}

QStringList monthStatement(const QString &ledger)
{
    return {
        QStringLiteral("select Mes, Ano,"),
        QStringLiteral("Sum(EuroTerca) as Euro_Terca,"),
        QStringLiteral("Sum(EuroSexta) as Euro_Sexta,"),
        QStringLiteral("Sum(Total) as cTotal"),
        QStringLiteral("from ") + checked(ledger),
        QStringLiteral("where Mes = :Mes and Ano = :Ano"),
        QStringLiteral("group by Mes, Ano"),
    };
}

MonthAmounts month(Dataset *query, const QString &ledger, int year, int month)
{
    query->close();
    query->setSql(monthStatement(ledger));
    query->setFieldDefs({integer("Mes"), integer("Ano"), money("Euro_Terca"), money("Euro_Sexta"),
                         money("cTotal")});
    query->bindValue(QStringLiteral(":Mes"), month);
    query->bindValue(QStringLiteral(":Ano"), year);
    query->open();
    MonthAmounts amounts;
    // A month without rows gives three default amounts.
    if (!query->isEmpty()) {
        query->first();
        amounts.tuesday = moneyOf(query, QStringLiteral("Euro_Terca"));
        amounts.friday = moneyOf(query, QStringLiteral("Euro_Sexta"));
        amounts.total = moneyOf(query, QStringLiteral("cTotal"));
    }
    return amounts;
}

QStringList yearStatement(const QString &ledger)
{
    return {
        QStringLiteral("select Mes,"),
        // A month of Friday draws alone has no Tuesday sum, and the reverse.
        QStringLiteral("coalesce(Sum(EuroTerca), 0) + coalesce(Sum(EuroSexta), 0) as cTotal"),
        QStringLiteral("from ") + checked(ledger),
        QStringLiteral("where Mes between 1 and 12"),
        QStringLiteral("and Ano = :Ano"),
        QStringLiteral("group by Mes order by Mes"),
    };
}

QVector<MonthTotal> year(Dataset *query, const QString &ledger, int year)
{
    query->close();
    query->setSql(yearStatement(ledger));
    query->setFieldDefs({integer("Mes"), money("cTotal")});
    query->bindValue(QStringLiteral(":Ano"), year);
    query->open();
    QVector<MonthTotal> result;
    // Months without rows are missing from the list rather than zero, and the rows come in
    // ascending month order.
    for (query->first(); !query->eof(); query->next())
        result << MonthTotal{query->field(QStringLiteral("Mes")).asInteger(),
                             moneyOf(query, QStringLiteral("cTotal"))};
    return result;
}

QVector<int> fixedYears()
{
    return {2013, 2014, 2015, 2016, 2017, 2021, 2022, 2023,
            2024, 2025, 2026, 2027, 2028, 2029, 2030};
}

QVector<int> offeredYears(const Connection &bets, const Connection &keys)
{
    QVector<int> years = fixedYears();
    const auto collect = [&years](const Connection &connection, const QString &statement) {
        // A closed connection adds nothing, so with both closed only the fixed years are offered.
        if (!connection.isOpen())
            return;
        QSqlQuery q = connection.run(statement);
        while (q.next()) {
            bool ok = false;
            const int y = q.value(0).toInt(&ok);
            // Values that do not read as an integer from 1 to 9999, such as null or non-numeric
            // text from the first four characters of Data, are dropped.
            if (ok && y >= 1 && y <= 9999)
                years << y;
        }
    };
    collect(bets, QStringLiteral("select Ano from Premios union select Ano from Gastos"));
    collect(keys, QStringLiteral("select distinct substr(Data, 1, 4) from DrawsEuro"
                                 " where Data is not null"));
    // Sorted and made unique, since the fixed years and the two sources can name the same year.
    std::sort(years.begin(), years.end());
    years.erase(std::unique(years.begin(), years.end()), years.end());
    return years;
}

} // namespace LedgerViews
