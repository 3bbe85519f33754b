#pragma once

#include <QStringList>

class Dataset;

// How often one number was drawn or bet: the statements of the statistics
// window and the reading of their single row.
namespace FrequencyStatistics {

enum class Kind
{
    KeyNumber, // drawn as a number (E1 to E5 of DrawsEuro)
    KeyStar,   // drawn as a star (ES1, ES2)
    BetNumber, // bet as a number (AN1 to AN11 of ApostasEuro)
    BetStar    // bet as a star (AS1 to AS12)
};

struct Result
{
    qint64 total = 0; // cells of the counted columns that hold a value
    qint64 count = 0; // cells holding the number (`Soma`)
    qint64 share = 0; // count * 100 / total, halves to even (`Expr1000`)
};

// The statement of `kind`, one line per entry, with the number bound as
// :Numero. It returns one row: `Expr1000` (the share), `Soma` and the total
// (`KeysNumbersTotal` or `BetsNumbersTotal`); without any counted cell all
// three have no value.
QStringList statement(Kind kind);
// The name of the total column of `kind`.
QString totalColumn(Kind kind);
bool isBetKind(Kind kind);

// True when the bets of `query`'s file are still to be counted (a file
// written before the counts were kept): the first bet statistic counts them,
// which takes a while with many bets.
bool betsNeedCounting(Dataset *query);

// Puts the statement of `kind` for `number` into `query` (closing it first)
// and opens it; for a bet kind, first counts the bets when they need it.
void prepare(Dataset *query, Kind kind, int number);
// The three values of the open query's row, each 0 when it has no value.
Result read(Dataset *query, Kind kind);

} // namespace FrequencyStatistics
