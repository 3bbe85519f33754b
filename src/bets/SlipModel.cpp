/*
 * Keeps each column's numbers and stars as sorted lists; the 1-based column picks the list at
 * index column - 1 in m_numbers and m_stars. The toggle methods add or remove one value. When an
 * addition breaks a limit, they undo it and return the message that explains why. guard says
 * whether a column may be edited yet, and EvaluateSlip classifies the whole slip as a simple,
 * multiple, kept or reset bet and prices it.
 */
#include "SlipModel.h"

#include "BetsMessages.h"
#include "MultipleBets.h"

#include <algorithm>

bool SlipModel::isComplete(int column) const
{
    // The test is "at least", so a multiple first column also counts as complete.
    return numbers(column).size() >= rules::BetNumbers && stars(column).size() >= rules::BetStars;
}

bool SlipModel::isMultiple() const
{
    return numbers(1).size() > rules::BetNumbers || stars(1).size() > rules::BetStars;
}

BetsText SlipModel::guard(int column) const
{
    if (column <= 1)
        return BetsText::None;
    // For example, editing column 3 while column 2 is short gives SecondBetIncomplete.
    if (!isComplete(column - 1))
        return IncompleteBet(column - 1);
    // Once column 1 holds a multiple bet, no other column may be edited.
    if (isMultiple())
        return BetsText::MultipleOnlyInFirstColumn;
    return BetsText::None;
}

int SlipModel::toggle(QVector<int> &list, int value)
{
    // Returns 0 when the value was removed and 1 when it was added. After an addition the list is
    // sorted again.
    const int at = int(list.indexOf(value));
    if (at >= 0) {
        list.removeAt(at);
        return 0;
    }
    list.append(value);
    std::sort(list.begin(), list.end());
    return 1;
}

BetsText SlipModel::column1Limit(bool numberToggle) const
{
    const int n = int(numbers(1).size()), s = int(stars(1).size());
    // This check runs after the toggle has taken effect, so n above the maximum means the value
    // just added is one too many.
    if (numberToggle && n > rules::MaxBetNumbers)
        return BetsText::AtMostElevenNumbers;
    // The message that names each size's star limit.
    static const struct
    {
        int numbers;
        BetsText message;
    } starLimits[] = {{11, BetsText::ElevenNumbersTwoStars},
                      {10, BetsText::TenNumbersThreeStars},
                      {9, BetsText::NineNumbersFourStars},
                      {8, BetsText::EightNumbersFiveStars},
                      {7, BetsText::SevenNumbersNineStars}};
    // Only 7 to 11 numbers have a star-limit message; for any other n, too many stars returns
    // None.
    for (const auto &limit : starLimits)
        if (n == limit.numbers && s > rules::MaxMultipleStars(n))
            return limit.message;
    return BetsText::None;
}

BetsText SlipModel::toggleNumber(int column, int value)
{
    QVector<int> &list = m_numbers[column - 1];
    if (toggle(list, value) == 0)
        return BetsText::None; // removing never breaks a limit
    const BetsText message =
        column == 1 ? column1Limit(true)
                    : (list.size() > rules::BetNumbers ? BetsText::MultipleOnlyInFirstColumn
                                                       : BetsText::None);
    // Removing the value restores the list as it was before the toggle, still sorted.
    if (message != BetsText::None)
        list.removeAll(value);
    return message;
}

BetsText SlipModel::toggleStar(int column, int value)
{
    QVector<int> &list = m_stars[column - 1];
    if (toggle(list, value) == 0)
        return BetsText::None;
    const BetsText message =
        column == 1 ? column1Limit(false)
                    : (list.size() > rules::BetStars ? BetsText::MultipleOnlyInFirstColumn
                                                     : BetsText::None);
    if (message != BetsText::None)
        list.removeAll(value);
    return message;
}

void SlipModel::setColumn(int column, QVector<int> numbers, QVector<int> stars)
{
    // Sorting and then removing duplicates keeps the same invariant the toggles keep: sorted, with
    // no repeats.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::sort(stars.begin(), stars.end());
    stars.erase(std::unique(stars.begin(), stars.end()), stars.end());
    m_numbers[column - 1] = numbers;
    m_stars[column - 1] = stars;
}

void SlipModel::clearColumn(int column)
{
    m_numbers[column - 1].clear();
    m_stars[column - 1].clear();
}

void SlipModel::clear()
{
    for (int c = 1; c <= Columns; ++c)
        clearColumn(c);
}

int SlipModel::multipleCode(int numbers, int stars)
{
    return rules::MultipleCode(numbers, stars);
}

QVector<QPair<int, int>> SlipModel::multipleSizes()
{
    return rules::MultipleSizes();
}

SlipModel::Evaluation SlipModel::EvaluateSlip() const
{
    Evaluation e;
    const int n = int(numbers(1).size()), s = int(stars(1).size());
    // A short column 1 gives Keep if it also has too many numbers, and Reset otherwise.
    if (n < rules::BetNumbers || s < rules::BetStars) {
        e.outcome = n > rules::MaxBetNumbers ? Outcome::Keep : Outcome::Reset;
        return e;
    }
    if (n > rules::MaxBetNumbers || s > rules::MaxMultipleStars(n)) {
        e.outcome = Outcome::Keep;
        return e;
    }
    if (n == rules::BetNumbers && s == rules::BetStars) {
        int bets = 1;
        // Counts complete simple bets in consecutive columns, stopping at the first column with
        // fewer numbers than BetNumbers.
        for (int k = 2; k <= Columns; ++k) {
            const int nk = int(numbers(k).size()), sk = int(stars(k).size());
            if (nk < rules::BetNumbers)
                break;
            // A column with full numbers but missing stars resets the whole evaluation.
            if (nk == rules::BetNumbers && sk < rules::BetStars) {
                e.outcome = Outcome::Reset;
                return e;
            }
            if (nk > rules::BetNumbers || sk > rules::BetStars) {
                e.outcome = Outcome::Keep;
                return e;
            }
            ++bets;
        }
        e.outcome = Outcome::Simple;
        e.bets = bets;
        e.cost = Money::fromRaw(BetPrice * bets);
        // With three complete columns: bets = 3, cost = 3 x BetPrice, and resetPanel is true. Only
        // four bets leave resetPanel false.
        e.resetPanel = bets != 4;
        return e;
    }
    e.outcome = Outcome::Multiple;
    e.numberCount = n;
    e.starCount = s;
    // The price of a multiple bet is the number of simple bets it contains times the price of one
    // simple bet.
    e.bets = int(rules::SimpleBetsIn(n, s));
    e.cost = Money::fromRaw(BetPrice * e.bets);
    e.code = multipleCode(n, s);
    return e;
}
