/*
 * Builds the one-row statements that count how often a number was drawn or bet, and reads that row
 * back. statement picks a text by Kind: the keys text from TdlgDM1 over the draw columns, or a
 * bets text over ApostasContagem. prepare closes the Dataset, sets that text and the three float
 * fields, binds :Numero and opens it. For a bet kind it first fills the bet counts when the file
 * still lacks them. read then takes the first row and turns each field into a whole number. read
 * must follow prepare on the same query with the same kind, since it looks up the total column by
 * kind.
 */
#include "FrequencyStatistics.h"

#include "Connection.h"
#include "Dataset.h"
#include "ProgramError.h"
#include "Schema.h"
#include "TdlgDM1.h"

namespace FrequencyStatistics {

namespace {

// Gives the names prefix+from to prefix+to; for example columns("AN", 6, 11) gives AN6 to AN11,
// and the list is empty when from is above to.
QStringList columns(const char *prefix, int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QString::fromLatin1(prefix) + QString::number(i);
    return list;
}

// Puts each name in single quotes and joins them with comma and space, for an SQL in-list; for
// example {"AS1", "AS2"} gives 'AS1', 'AS2'.
QString quoted(const QStringList &names)
{
    QStringList list;
    for (const QString &name : names)
        list << QLatin1Char('\'') + name + QLatin1Char('\'');
    return list.join(QStringLiteral(", "));
}

// The bets may be many: their cells are counted from ApostasContagem, which
// holds how many cells of each bet column hold each value. Sub1 covers the
// columns every bet fills, Sub2 those only multiple bets fill; either is 0
// when no cell holds the number. Without any bet the total has no value.
QStringList betsStatement(const QStringList &first, const QStringList &multiple)
{
    // The shared head of the three subqueries; each caller closes the in-list, and the first two
    // also add the Valor filter.
    const QString counts =
        QStringLiteral("(select sum(Vezes) from ApostasContagem where Coluna in (");
    // Multiplying by 100.0 makes the division floating before round: Soma 3 over a total of 40
    // gives 7.5, which the engine then rounds.
    return {
        QStringLiteral("select round((Soma * 100.0) / BetsNumbersTotal) as Expr1000,"),
        QStringLiteral("Soma, BetsNumbersTotal from ("),
        QStringLiteral("select Sub1 + Sub2 as Soma, BetsNumbersTotal from ("),
        QStringLiteral("select coalesce(") + counts + quoted(first) +
            QStringLiteral(") and Valor = :Numero), 0) as Sub1,"),
        QStringLiteral("coalesce(") + counts + quoted(multiple) +
            QStringLiteral(") and Valor = :Numero), 0) as Sub2,"),
        counts + quoted(first + multiple) + QStringLiteral(")) as BetsNumbersTotal))"),
    };
}

} // namespace

bool isBetKind(Kind kind)
{
    return kind == Kind::BetNumber || kind == Kind::BetStar;
}

QString totalColumn(Kind kind)
{
    return isBetKind(kind) ? QStringLiteral("BetsNumbersTotal")
                           : QStringLiteral("KeysNumbersTotal");
}

QStringList statement(Kind kind)
{
    switch (kind) {
    case Kind::KeyNumber:
        return TdlgDM1::qryStatisticsKeysText(columns("E", 1, 5));
    case Kind::KeyStar:
        return TdlgDM1::qryStatisticsKeysText(columns("ES", 1, 2));
    case Kind::BetNumber:
        return betsStatement(columns("AN", 1, 5), columns("AN", 6, 11));
    case Kind::BetStar:
        return betsStatement(columns("AS", 1, 2), columns("AS", 3, 12));
    }
    // Reached only for a value outside the four enumerators, giving an empty statement.
    return {};
}

bool betsNeedCounting(Dataset *query)
{
    // A query with no connection counts as not pending, so prepare then skips the counting.
    return query->connection() && schema::betCountsPending(query->connection()->database());
}

void prepare(Dataset *query, Kind kind, int number)
{
    // The counts must exist before the bets statement runs, because it reads ApostasContagem; a
    // failed fill throws DataError with the schema's message, and the query is left untouched.
    if (isBetKind(kind) && betsNeedCounting(query)) {
        QString error;
        if (!schema::fillBetCounts(query->connection()->database(), &error))
            throw DataError(error);
    }
    // Closed first so that the new text, field definitions and binding replace those of an earlier
    // kind.
    query->close();
    query->setSql(statement(kind));
    query->setFieldDefs({FieldDef{QStringLiteral("Expr1000"), FieldType::Float, 0, true},
                         FieldDef{QStringLiteral("Soma"), FieldType::Float, 0, true},
                         FieldDef{totalColumn(kind), FieldType::Float, 0, true}});
    query->bindValue(QStringLiteral(":Numero"), number);
    query->open();
}

Result read(Dataset *query, Kind kind)
{
    Result result;
    // A query that is not open or has no row yields three zeros.
    if (!query->isActive() || query->isEmpty())
        return result;
    query->first();
    const auto whole = [query](const QString &name) -> qint64 {
        const Field field = query->field(name);
        // The value is truncated toward zero, so 7.0 becomes 7; a null field, as when no cell is
        // counted, becomes 0.
        return field.isNull() ? 0 : qint64(field.asFloat());
    };
    result.total = whole(totalColumn(kind));
    result.count = whole(QStringLiteral("Soma"));
    result.share = whole(QStringLiteral("Expr1000"));
    return result;
}

} // namespace FrequencyStatistics
