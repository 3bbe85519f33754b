#pragma once

#include <QVector>

class SlipModel;

// Random bets for a slip.
namespace RandomBets {

// q distinct values from 1 to m, in ascending order.
QVector<int> GenerateColumnSet(int q, int m);

// Fills columns 1 to `count` (1 to 5) with simple bets, replacing the slip.
void generateSimple(SlipModel &slip, int count);
// Fills column 1 with multiple choice 0 to 38 (the combination table's
// order), replacing the slip; twelve stars are taken whole.
void generateMultiple(SlipModel &slip, int choice);

} // namespace RandomBets
