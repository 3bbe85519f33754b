#pragma once

#include "GameRules.h"

#include <QPair>
#include <QVector>

// The multiple bets of the game: which sizes a first column may take, the
// code stored for each, and how many simple bets each holds.
namespace rules {

// The columns of a slip; only the first may hold a multiple bet.
constexpr int SlipColumns = 5;
// The numbers and stars of a simple bet.
constexpr int BetNumbers = 5;
constexpr int BetStars = 2;

// Binomial coefficient; 0 when k is out of 0..n.
qint64 Choose(int n, int k);

// The most stars a multiple bet of `numbers` numbers may hold (5 to 11
// numbers); 0 for any other count.
int MaxMultipleStars(int numbers);

// True when (numbers, stars) is one of the 39 multiple-bet sizes.
bool IsMultipleSize(int numbers, int stars);

// Every multiple-bet size, by numbers and then stars.
QVector<QPair<int, int>> MultipleSizes();

// The stored code of a size: the count of numbers followed by the count of
// stars in decimal (53 ... 112).
int MultipleCode(int numbers, int stars);

// The size of a stored code; false for a code that is no multiple bet.
bool DecodeMultipleCode(int code, int *numbers, int *stars);

// The price of one simple bet: 2.50 euros, in ten-thousandths.
constexpr qint64 BetPrice = 25000;

// The simple bets a bet of that size holds.
inline qint64 SimpleBetsIn(int numbers, int stars)
{
    return Choose(numbers, BetNumbers) * Choose(stars, BetStars);
}

} // namespace rules
