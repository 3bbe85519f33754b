#pragma once

#include "Money.h"

#include <QDate>

class Dataset;

// Books `amount` for the draw of `date` in a weekly ledger (Premios or
// Gastos): the Tuesday or the Friday column of the row of its ISO week,
// calendar month and calendar year, replacing what was there; Total becomes
// the sum of both columns (an empty one counting as 0). Nothing is booked
// for an invalid date.
void WriteWeeklyLedger(Dataset *ledger, const QDate &date, Money amount);
