#include "SlipModel.h"

#include <algorithm>

namespace {
qint64 choose(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    qint64 r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

// The most stars a multiple column 1 of n numbers may hold.
int maxStars(int numbers)
{
    switch (numbers) {
    case 5:
    case 6:
        return 12;
    case 7:
        return 9;
    case 8:
        return 5;
    case 9:
        return 4;
    case 10:
        return 3;
    case 11:
        return 2;
    default:
        return 0;
    }
}
} // namespace

bool SlipModel::isComplete(int column) const
{
    return numbers(column).size() >= 5 && stars(column).size() >= 2;
}

bool SlipModel::isMultiple() const
{
    return numbers(1).size() > 5 || stars(1).size() > 2;
}

int SlipModel::guard(int column) const
{
    if (column <= 1)
        return -1;
    if (!isComplete(column - 1))
        return 14 + column;
    if (isMultiple())
        return 15;
    return -1;
}

int SlipModel::toggle(QVector<int> &list, int value)
{
    const int at = int(list.indexOf(value));
    if (at >= 0) {
        list.removeAt(at);
        return 0;
    }
    list.append(value);
    std::sort(list.begin(), list.end());
    return 1;
}

int SlipModel::column1Limit(bool numberToggle) const
{
    const int n = int(numbers(1).size()), s = int(stars(1).size());
    if (numberToggle && n >= 12)
        return 9;
    if (n == 11 && s > 2)
        return 10;
    if (n == 10 && s > 3)
        return 11;
    if (n == 9 && s > 4)
        return 12;
    if (n == 8 && s > 5)
        return 13;
    if (n == 7 && s > 9)
        return 14;
    return -1;
}

int SlipModel::toggleNumber(int column, int value)
{
    QVector<int> &list = m_numbers[column - 1];
    if (toggle(list, value) == 0)
        return -1; // removing never breaks a limit
    const int message = column == 1 ? column1Limit(true) : (list.size() > 5 ? 15 : -1);
    if (message >= 0)
        list.removeAll(value);
    return message;
}

int SlipModel::toggleStar(int column, int value)
{
    QVector<int> &list = m_stars[column - 1];
    if (toggle(list, value) == 0)
        return -1;
    const int message = column == 1 ? column1Limit(false) : (list.size() > 2 ? 15 : -1);
    if (message >= 0)
        list.removeAll(value);
    return message;
}

void SlipModel::setColumn(int column, QVector<int> numbers, QVector<int> stars)
{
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
    return numbers * (stars >= 10 ? 100 : 10) + stars;
}

QVector<QPair<int, int>> SlipModel::multipleSizes()
{
    QVector<QPair<int, int>> sizes;
    for (int s = 3; s <= 12; ++s)
        sizes << qMakePair(5, s);
    for (int n = 6; n <= 11; ++n)
        for (int s = 2; s <= maxStars(n); ++s)
            sizes << qMakePair(n, s);
    return sizes;
}

SlipModel::Evaluation SlipModel::EvaluateSlip() const
{
    Evaluation e;
    const int n = int(numbers(1).size()), s = int(stars(1).size());
    if (n < 5 || s < 2) {
        e.outcome = n > 11 ? Outcome::Keep : Outcome::Reset;
        return e;
    }
    if (n > 11 || s > maxStars(n)) {
        e.outcome = Outcome::Keep;
        return e;
    }
    if (n == 5 && s == 2) {
        int bets = 1;
        for (int k = 2; k <= Columns; ++k) {
            const int nk = int(numbers(k).size()), sk = int(stars(k).size());
            if (nk < 5)
                break;
            if (nk == 5 && sk < 2) {
                e.outcome = Outcome::Reset;
                return e;
            }
            if (nk > 5 || sk > 2) {
                e.outcome = Outcome::Keep;
                return e;
            }
            ++bets;
        }
        e.outcome = Outcome::Simple;
        e.bets = bets;
        e.cost = Money::fromRaw(BetPrice * bets);
        e.resetPanel = bets != 4;
        return e;
    }
    e.outcome = Outcome::Multiple;
    e.numberCount = n;
    e.starCount = s;
    e.bets = int(choose(n, 5) * choose(s, 2));
    e.cost = Money::fromRaw(BetPrice * e.bets);
    e.code = multipleCode(n, s);
    return e;
}
