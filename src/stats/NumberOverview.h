#pragma once

#include "NumberPatterns.h"
#include "RegisterCheck.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class Connection;

// Every number and star of a range of draws at a glance: how often each came
// out against how often it could be expected to, how long since it last came
// out, which pairs came out together, and a goodness-of-fit test of the
// counts. The range's draws are the closed draws whose rows pass the register
// check, oldest first; a damaged draw is left out and counted.
class NumberOverview
{
public:
    // Draws dated from `from` to `to` (either null: unbounded), and of them
    // the `last` newest when it is above 0.
    struct Range
    {
        QDate from;
        QDate to;
        int last = 0;
    };

    // One number or star.
    struct Item
    {
        int value = 0;
        qint64 count = 0;    // draws of the range holding it
        qint64 eligible = 0; // draws in which it could be drawn
        double expected = 0;
        qint64 gap = 0;               // eligible draws after its latest appearance
        std::optional<double> avgGap; // mean run between two appearances
        qint64 maxGap = 0;            // longest run of eligible draws without it
        qint64 recent = 0;            // count in the last `recentDraws` draws of the range

        // Share of the eligible draws holding it; none without such draws.
        std::optional<double> share() const
        {
            return eligible > 0 ? std::optional<double>(double(count) / double(eligible))
                                : std::nullopt;
        }
        double deviation() const { return double(count) - expected; }
        // Whether it could be drawn in the range (a star only from its pool's
        // first draw). One that could not shows "-" for its count and gaps,
        // unless a stored draw holds it all the same.
        bool drawable() const { return eligible > 0 || count > 0; }
    };

    struct Pair
    {
        int a = 0;
        int b = 0;
        qint64 count = 0;
        double expected = 0;
    };

    // A chi-square goodness-of-fit test of the counts against the expected
    // counts, made for draws that take B different balls of K: Pearson's
    // statistic times (K - 1)/(K - B) follows chi-square on K - 1 degrees of
    // freedom under a fair draw. The stars of each star pool are a test of
    // their own, added up (statistics and degrees) into one.
    struct Test
    {
        enum class Outcome
        {
            NoDraws,  // no draw to test
            TooShort, // an expected count per cell below MinimumExpected
            Tested,
        };
        Outcome outcome = Outcome::NoDraws;
        bool available = false; // tested
        double statistic = 0;   // the scaled statistic
        int degrees = 0;
        double p = 0;
        // The smallest expected count per cell of the draws looked at.
        double leastExpected = 0;
        // Draws left out of the stars' test: those of a star pool whose draws
        // in the range were too few for a test of their own.
        qint64 leftOut = 0;
        // At the 1 % level.
        bool consistent() const { return available && p >= Level; }
        static constexpr double Level = 0.01;
        static constexpr double MinimumExpected = 5;
    };

    // The test of `counts` (one per ball of the K = counts.size() that could
    // be drawn) over `draws` draws that each took `drawn` different balls.
    static Test drawTest(const QVector<qint64> &counts, qint64 draws, int drawn);
    // Independent tests as one: statistics and degrees added. The parts too
    // short for a test are left out (their draws in `leftOut`, given as
    // `partDraws`); with no part tested, the shortest reason.
    static Test combined(const QVector<Test> &parts, const QVector<qint64> &partDraws);

    struct Figures
    {
        qint64 draws = 0;   // in the range
        qint64 damaged = 0; // closed draws of the range's dates left out
        QDate first, last;  // dates of the oldest and newest draw of the range
        int recentDraws = 0;
        QVector<Item> numbers; // 1 to 50
        QVector<Item> stars;   // 1 to 12
        QVector<Pair> topNumberPairs, bottomNumberPairs;
        QVector<Pair> topStarPairs, bottomStarPairs;
        // numberPairs[(a - 1) * 50 + (b - 1)] for a < b, mirrored for a > b.
        QVector<qint64> numberPairs;
        double numberPairExpected = 0;
        Test numbersTest, starsTest;
        NumberPatterns::Figures patterns;

        qint64 numberPair(int a, int b) const { return numberPairs.at((a - 1) * 50 + (b - 1)); }
    };

    // The texts the overview is shown and printed with, in the interface
    // language.
    enum class Text
    {
        Title,
        Numbers,
        Stars,
        Number,
        Star,
        Count,
        Share,
        Expected,
        Deviation,
        Gap,
        AverageGap,
        LongestGap,
        Recent, // "%1": how many draws
        Pair,
        MostNumberPairs,
        LeastNumberPairs,
        MostStarPairs,
        LeastStarPairs,
        Test,
        Statistic,
        Degrees,
        PValue,
        Consistent,    // "%1": numbers or stars
        NotConsistent, // "%1": numbers or stars
        NoTest,        // "%1": numbers or stars
        TooShort,      // "%1": numbers or stars, "%2": the expected count per cell
        LeftOut,       // "%1": how many draws
        Independent,
        RangeSummary, // "%1" draws, from "%2" to "%3"
        EmptyRange,
        Damaged, // "%1": how many
    };
    static QString text(Text which);
    // One plain sentence on what `test` of `what` (numbers or stars) says.
    static QString verdict(const Test &test, Text what, const QLocale &locale = QLocale());

    static constexpr int PairsListed = 20;
    static constexpr int DefaultRecent = 25;

    // `verdicts`, when given, are the register check's verdicts the program
    // keeps (the data module's); otherwise the overview keeps its own.
    explicit NumberOverview(const Connection &keys,
                            registerCheck::DrawVerdicts *verdicts = nullptr);

    // Reads the range's draws and works out every figure. The verdicts of the
    // register check are kept until the draws file changes, so another range
    // over the same file reads the draws alone. Throws DataError.
    Figures compute(const Range &range, int recent = DefaultRecent);

    // The figures as lines for other programs: N|n|count|expected|gap|avg_gap|
    // max_gap per number, S|… per star, PAIR|a|b|count for the most and the
    // least frequent number pairs, CHI2|numbers|statistic|df|p|outcome and
    // CHI2|stars|…, then the patterns' lines (NumberPatterns::machineText);
    // "." as the decimal separator, four decimals, "-" for a value that does
    // not exist. Each line ends with a line feed.
    static QString machineText(const Figures &figures);
    // Every decimal figure is rounded by one rule: to `decimals` places,
    // halves away from zero, the half judged on the shortest decimal form
    // of the value (so 1.005 rounds to 1.01, and -0.00004 to 0.0000, never
    // "-0.0000"). Plain digits with "." as the separator.
    static QString rounded(double value, int decimals);
    // A value as machineText writes it: rounded to four decimals.
    static QString decimal(double value);
    // A value as the page and the printed report show it: rounded as above,
    // written with the locale's separators.
    static QString decimal(double value, int decimals, const QLocale &locale);

private:
    const Connection &m_keys;
    registerCheck::DrawVerdicts m_ownVerdicts;
    registerCheck::DrawVerdicts &m_verdicts;
};
