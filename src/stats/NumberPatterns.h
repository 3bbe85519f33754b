#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

// The patterns players ask about, over a range of draws, each beside what a
// fair draw gives: the odd/even and low/high splits, the decades, the sum of
// the five numbers, consecutive numbers, combinations that came out more than
// once, number-star pairs, the weekdays, and the counts of the latest months.
// Expected shares come from exact counting over the C(50, 5) combinations of
// numbers and each draw's pool of stars.
class NumberPatterns
{
public:
    struct Draw
    {
        std::array<int, 5> numbers{};
        std::array<int, 2> stars{};
        QDate date;
    };

    // One row of a split: the draws (or numbers) in a class against the
    // share a fair draw gives that class.
    struct Row
    {
        int from = 0; // the class: how many odd numbers, a decade's first number, ...
        int to = 0;   // its last value, where the class is a span
        qint64 count = 0;
        double share = 0;                    // count over the draws (or numbers) counted
        std::optional<double> expectedShare; // none where chance does not decide it
    };

    // Draws that came out with the same numbers (and stars).
    struct Repeat
    {
        std::array<int, 5> numbers{};
        std::array<int, 2> stars{}; // 0 0 for the numbers alone
        QVector<QDate> dates;
        // "3 14 27 38 45", or "3 14 27 38 45 + 2 9" with the stars.
        QString combination() const;
    };

    struct ItemCount
    {
        int value = 0;
        qint64 count = 0;
        double expected = 0;
        bool drawable = true; // a star its pool had in the window
    };

    struct NumberStar
    {
        int number = 0;
        int star = 0;
        qint64 count = 0;
        double expected = 0;
    };

    // The counts of a number or star in the draws of the last `months`
    // months of the range (from the day after the same day `months` months
    // before the range's newest draw).
    struct Recent
    {
        int months = 0;
        qint64 draws = 0;
        QVector<ItemCount> numbers; // 1 to 50
        QVector<ItemCount> stars;   // 1 to 12
    };

    struct Figures
    {
        qint64 draws = 0;
        QVector<Row> oddEven; // from = odd numbers, 0 to 5
        QVector<Row> lowHigh; // from = numbers 1 to 25, 0 to 5
        QVector<Row> decades; // numbers drawn in from..to over all numbers drawn
        QVector<Row> sums;    // draws whose sum is in from..to
        std::array<std::optional<int>, 3> sumQuartiles; // observed (none without draws)
        std::array<int, 3> expectedSumQuartiles{};
        QVector<Row> consecutive; // from = pairs of consecutive numbers, 0 to 4
        QVector<Repeat> repeatedNumbers, repeatedDraws;
        // Pairs of draws with the same numbers (and stars): counted, expected.
        qint64 numberRepeatPairs = 0, drawRepeatPairs = 0;
        double expectedNumberRepeatPairs = 0, expectedDrawRepeatPairs = 0;
        QVector<NumberStar> topNumberStars, bottomNumberStars;
        // numberStarCounts[(number - 1) * 12 + (star - 1)]: draws holding both.
        QVector<qint64> numberStarCounts;
        QVector<Row> weekdays;  // from = weekday, 1 (Sunday) to 7; only days with draws
        QVector<Recent> recent; // 3, 6 and 12 months
    };

    // The texts the patterns are shown and printed with.
    enum class Text
    {
        Title,
        OddEven,
        Odd, // the class: "ímpares: %1, pares: %2"
        LowHigh,
        Low, // "baixos: %1, altos: %2"
        Decades,
        Decade,
        Sums,
        Sum,
        Quartiles, // "%1" "%2" "%3" observed, "%4" "%5" "%6" expected
        Consecutive,
        ConsecutivePairs,
        Draws,
        Numbers,
        Share,
        ExpectedShare,
        Repeats,
        Combination,
        Dates,
        NumberRepeats, // "%1" counted, "%2" expected
        DrawRepeats,   // "%1" counted, "%2" expected
        NoRepeat,
        MostNumberStars,
        LeastNumberStars,
        NumberStar,
        Count,
        Expected,
        Weekdays,
        Weekday,
        RecentNumbers,
        RecentStars,
        Months,         // "%1": how many months
        ExpectedMonths, // "%1": how many months
        NoExpected,
    };
    static QString text(Text which);

    static constexpr int NumberStarsListed = 10;
    static constexpr std::array<int, 3> RecentMonths{3, 6, 12};

    // `draws` oldest first.
    static Figures compute(const QVector<Draw> &draws);

    // The lines for other programs (see NumberOverview::machineText).
    static QString machineText(const Figures &figures);

    // Exact shares under a fair draw.
    // Draws with `k` of the five numbers in a set of `size` of the 50.
    static double splitShare(int k, int size = 25);
    // Draws whose five numbers hold `pairs` pairs of consecutive numbers.
    static double consecutiveShare(int pairs);
    // Draws whose sum of the five numbers is `from` to `to`.
    static double sumShare(int from, int to);
    // Combinations of five numbers (C(50, 5)).
    static qint64 combinations();
};
