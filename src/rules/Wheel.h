#pragma once

#include "GameRules.h"

#include <QString>
#include <QVector>

#include <array>
#include <optional>

// Reduced systems ("wheels"): simple bets over a player's pool of numbers
// (and stars) that guarantee a level of hits whenever enough of the drawn
// values fall in the pool. The guarantee of any wheel is checked against
// every possible draw.
namespace rules {

// "t if p": whenever at least p of the drawn values are in the pool, some
// line holds at least t of them. t == 0 stands for no guarantee.
struct WheelGuarantee
{
    int t = 0;
    int p = 0;
    bool isSet() const { return t > 0; }
    bool operator==(const WheelGuarantee &o) const { return t == o.t && p == o.p; }
};

// One simple bet of a wheel; the stars are 0 when the wheel holds none.
struct WheelLine
{
    std::array<int, 5> numbers{};
    std::array<int, 2> stars{};
};

struct Wheel
{
    QVector<int> numberPool; // 6 to 50 distinct numbers
    QVector<int> starPool;   // none, or 2 to 12 distinct stars
    WheelGuarantee numbers;  // always set
    WheelGuarantee stars;    // set when the stars are wheeled with the numbers
    QVector<WheelLine> lines;
};

// Parses "3-if-4" (also "3if4", "3 if 4", "3/4"); no value for anything else.
std::optional<WheelGuarantee> ParseWheelGuarantee(const QString &text);
// "3 if 4" as the tools write it.
QString WheelGuaranteeText(const WheelGuarantee &g);

// Empty when the pools and guarantees make a wheel that can be searched and
// proved; otherwise what is wrong, in words (translated).
QString CheckWheelShape(const Wheel &wheel);
// Empty when every line is a valid simple bet (and, for the search's
// product, inside the pools); otherwise the first fault in words.
QString CheckWheelLines(const Wheel &wheel);

struct WheelProof
{
    bool guaranteed = false;
    qint64 draws = 0;            // every possible draw: C(50,5), times C(12,2) with stars
    qint64 drawsInCondition = 0; // draws in which the guarantee applies
    qint64 breakingDraws = 0;    // draws in the condition that no line answers
    QVector<DrawKey> examples;   // some breaking draws, concretely
};

// Checks the wheel against every draw. The outcome of a draw depends only on
// its intersection with the values the wheel uses, so draws are counted by
// that intersection; the breaking ones are listed as concrete draws (at most
// `maxExamples` of them). The shape must have passed CheckWheelShape and the
// lines CheckWheelLines.
WheelProof ProveWheel(const Wheel &wheel, int maxExamples = 20);

// The fewest star lines that meet the star guarantee alone on `stars` stars
// (1 without a guarantee).
int StarLinesNeeded(int stars, const WheelGuarantee &g);

// A lower bound on the lines of any wheel of that shape: Schönheim's bound
// for "t if t" (with the star lines each covered t-set needs folded into its
// innermost step), a counting bound for "t if p" with p > t.
qint64 WheelLowerBound(int numbers, const WheelGuarantee &g, int stars = 0,
                       const WheelGuarantee &starG = {});

struct WheelRecord
{
    int lines = 0;
    bool confirmed = true; // false: a size found, not confirmed as the smallest
};
// The smallest known number of 5-number lines covering every t-set of v
// numbers ("t if t", no stars), where known.
std::optional<WheelRecord> BestKnownWheel(int numbers, const WheelGuarantee &g);

// The chance that a draw meets the wheel's condition at all.
double WheelConditionChance(int numbers, const WheelGuarantee &g, int stars = 0,
                            const WheelGuarantee &starG = {});

} // namespace rules
