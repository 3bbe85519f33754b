// The wheel search against the best known sizes, and the proof against a
// plain check of every draw.
//
//   bench_wheels            the cases with a 10 s budget, the cases beyond
//                           the table and the proof
//   bench_wheels --long     also the cases with a 60 s budget
//   bench_wheels --proof    the proof only
//
// Each search case prints the lines found, the record (or the size to beat),
// their ratio and the seconds taken; every wheel found is proved, and a
// wheel that does not hold ends the benchmark with a failure.
#include "Wheel.h"
#include "WheelSearch.h"

#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

using namespace rules;

namespace {

struct Case
{
    int v, t, p;
    int stars = 0, starT = 0;
    int goal = 0; // the size to reach: the record, or the figure
    double seconds = 10;
    QString note;
};

Wheel shapeOf(const Case &c)
{
    Wheel w;
    for (int n = 1; n <= c.v; ++n)
        w.numberPool << n;
    w.numbers = {c.t, c.p};
    for (int s = 1; s <= c.stars; ++s)
        w.starPool << s;
    if (c.starT)
        w.stars = {c.starT, 2};
    return w;
}

bool runCase(const Case &c)
{
    WheelSearchOptions options;
    options.seconds = c.seconds;
    options.target = c.goal;
    QElapsedTimer timer;
    timer.start();
    const Wheel w = SearchWheel(shapeOf(c), options);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const WheelProof proof = ProveWheel(w);
    if (!proof.guaranteed || w.lines.isEmpty()) {
        std::fprintf(stderr, "bench_wheels: the wheel of %d numbers %d if %d does not hold\n", c.v,
                     c.t, c.p);
        return false;
    }
    QString name = QStringLiteral("%1 numbers \"%2 if %3\"").arg(c.v).arg(c.t).arg(c.p);
    if (c.starT)
        name += QStringLiteral(" + %1 stars \"%2 if 2\"").arg(c.stars).arg(c.starT);
    const int found = int(w.lines.size());
    std::printf("| Wheel %s | %d lines, %.1f s | %s: %d | %.3f x | %s within %.0f s |\n",
                qPrintable(name), found, seconds, qPrintable(c.note), c.goal,
                double(found) / c.goal, c.goal == found ? "reached" : "-", c.seconds);
    std::fflush(stdout);
    return true;
}

// The plain check: every one of the C(50,5) draws against every line.
qint64 plainBreakingDraws(const Wheel &w)
{
    std::uint64_t pool = 0;
    for (int n : w.numberPool)
        pool |= std::uint64_t(1) << n;
    QVector<std::uint64_t> lines;
    for (const auto &l : w.lines) {
        std::uint64_t m = 0;
        for (int n : l.numbers)
            m |= std::uint64_t(1) << n;
        lines << m;
    }
    qint64 breaking = 0;
    for (int a = 1; a <= 50; ++a)
        for (int b = a + 1; b <= 50; ++b)
            for (int c = b + 1; c <= 50; ++c)
                for (int d = c + 1; d <= 50; ++d)
                    for (int e = d + 1; e <= 50; ++e) {
                        const std::uint64_t draw = std::uint64_t(1) << a | std::uint64_t(1) << b |
                                                   std::uint64_t(1) << c | std::uint64_t(1) << d |
                                                   std::uint64_t(1) << e;
                        if (__builtin_popcountll(draw & pool) < w.numbers.p)
                            continue;
                        bool answered = false;
                        for (std::uint64_t l : lines)
                            if (__builtin_popcountll(draw & l) >= w.numbers.t) {
                                answered = true;
                                break;
                            }
                        breaking += !answered;
                    }
    return breaking;
}

bool runProof(int v, int t, double seconds)
{
    Case c{v, t, t};
    c.seconds = seconds;
    c.goal = 1;
    WheelSearchOptions options;
    options.seconds = seconds;
    Wheel w = SearchWheel(shapeOf(c), options);
    w.lines.removeLast(); // a hole, so both sides have draws to count
    QElapsedTimer timer;
    timer.start();
    const WheelProof proof = ProveWheel(w);
    const double fast = timer.nsecsElapsed() / 1e6;
    timer.restart();
    const qint64 plain = plainBreakingDraws(w);
    const double slow = timer.nsecsElapsed() / 1e6;
    if (plain != proof.breakingDraws) {
        std::fprintf(stderr,
                     "bench_wheels: the proof counts %lld breaking draws, the plain "
                     "check %lld\n",
                     qint64(proof.breakingDraws), plain);
        return false;
    }
    std::fprintf(stderr,
                 "bench_wheels: proof of %d numbers \"%d if %d\", %d lines: %lld "
                 "breaking draws on both sides\n",
                 v, t, t, int(w.lines.size()), plain);
    std::printf("| Proof of a wheel of %d lines on %d numbers \"%d if %d\", every draw | %.1f ms "
                "| every C(50,5) draw against every line: %.1f ms | %.3f x | <= 1 s |\n",
                int(w.lines.size()), v, t, t, fast, slow, fast / slow);
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const QString option = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool withLong = option == QLatin1String("--long");
    const bool proofOnly = option == QLatin1String("--proof");
    QVector<Case> cases;
    const QString record = QStringLiteral("record");
    for (int v : {6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 19, 21, 22, 23, 25})
        cases.push_back({v, 2, 2, 0, 0, BestKnownWheel(v, {2, 2})->lines, 10, record});
    for (int v = 6; v <= 14; ++v)
        cases.push_back({v, 3, 3, 0, 0, BestKnownWheel(v, {3, 3})->lines, 10, record});
    for (int v = 6; v <= 12; ++v)
        cases.push_back({v, 4, 4, 0, 0, BestKnownWheel(v, {4, 4})->lines, 10, record});
    cases.push_back({16, 3, 4, 0, 0, 30, 10, QStringLiteral("at most")});
    cases.push_back({13, 4, 5, 0, 0, 49, 10, QStringLiteral("at most")});
    cases.push_back({10, 3, 3, 4, 1, 28, 10, QStringLiteral("lower bound (product 34)")});
    if (withLong) {
        for (int v : {15, 16, 17, 18, 19, 20, 21, 22, 23, 25})
            cases.push_back({v, 3, 3, 0, 0, BestKnownWheel(v, {3, 3})->lines, 60, record});
        for (int v = 13; v <= 20; ++v)
            cases.push_back({v, 4, 4, 0, 0, BestKnownWheel(v, {4, 4})->lines, 60, record});
    }
    if (proofOnly)
        cases.clear();
    for (const Case &c : cases)
        if (!runCase(c))
            return 1;
    if (!runProof(20, 3, 5) || !runProof(50, 2, 5))
        return 1;
    return 0;
}
