#pragma once

#include "BetsMessages.h"
#include "Money.h"
#include "MultipleBets.h"

#include <QVector>

// A bet slip of five columns, each a set of numbers (1 to 50) and stars
// (1 to 12) kept in ascending order, with the selection rules of the
// Portuguese slip and its evaluation into bets, cost and multiple code.
class SlipModel
{
public:
    static constexpr int Columns = rules::SlipColumns;
    static constexpr qint64 BetPrice = rules::BetPrice; // 2.50 euros in ten-thousandths

    const QVector<int> &numbers(int column) const { return m_numbers[column - 1]; }
    const QVector<int> &stars(int column) const { return m_stars[column - 1]; }
    bool hasNumber(int column, int value) const { return numbers(column).contains(value); }
    bool hasStar(int column, int value) const { return stars(column).contains(value); }

    // At least 5 numbers and 2 stars.
    bool isComplete(int column) const;
    // Column 1 with more than 5 numbers or more than 2 stars.
    bool isMultiple() const;

    // The guards of a click in `column`: the message entry that refuses it
    // (BetsText: an incomplete column before, or a multiple column 1), or
    // BetsText::None. Closed draws and missing slips are the window's to check.
    BetsText guard(int column) const;

    // Marks or unmarks a value; a change that breaks the column's limits is
    // undone and its message returned, else BetsText::None.
    BetsText toggleNumber(int column, int value);
    BetsText toggleStar(int column, int value);

    void setColumn(int column, QVector<int> numbers, QVector<int> stars);
    void clearColumn(int column);
    void clear();

    enum class Outcome
    {
        Reset,    // not playable: the panel is cleared
        Keep,     // counts outside the rules: counters 0, the panel as it was
        Simple,   // simple bets
        Multiple, // a multiple bet in column 1
    };
    struct Evaluation
    {
        Outcome outcome = Outcome::Reset;
        int bets = 0;        // wAposta
        Money cost;          // wCusto
        int code = 0;        // Mult
        int numberCount = 0; // of a multiple bet
        int starCount = 0;
        bool resetPanel = true; // a simple slip of four bets keeps the panel marks
    };
    Evaluation EvaluateSlip() const;

    // The multiple code of n numbers and s stars: their decimal digits joined.
    static int multipleCode(int numbers, int stars);
    // The 39 multiple sizes in choice order: (numbers, stars).
    static QVector<QPair<int, int>> multipleSizes();

private:
    int toggle(QVector<int> &list, int value);
    BetsText column1Limit(bool numberToggle) const;

    QVector<int> m_numbers[Columns];
    QVector<int> m_stars[Columns];
};
