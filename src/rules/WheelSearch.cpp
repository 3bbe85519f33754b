/*
 * Searches for a small wheel of a given shape. Every case a wheel must answer (a p-set of pool
 * numbers with a star pair) becomes an index, and for each case the search keeps how many current
 * lines answer it. Search::run builds the tables in prepare, opens every case and adds lines
 * greedily until none is open. It then repeatedly drops the least needed line and anneals the rest
 * until every case is answered again, saving each success as the best wheel. Lines are 64-bit
 * masks over pool positions, stars are indices of star-pool pairs, and apply alone keeps counts
 * and open list in step.
 */
#include "WheelSearch.h"

#include "MultipleBets.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace rules {

namespace {

using Mask = std::uint64_t;

// Positions (0..k-1) of every j-subset of a k-set.
std::vector<std::vector<int>> patterns(int k, int j)
{
    // Patterns come out in lexicographic order: for k = 4, j = 2 they are {0,1}, {0,2}, {0,3},
    // {1,2}, {1,3}, {2,3}; j == 0 gives one empty pattern, j < 0 or j > k none.
    std::vector<std::vector<int>> out;
    if (j > k || j < 0)
        return out;
    std::vector<int> s(static_cast<size_t>(j));
    for (int i = 0; i < j; ++i)
        s[size_t(i)] = i;
    for (;;) {
        out.push_back(s);
        int i = j - 1;
        // Finds the rightmost position that can still grow; position i is at its ceiling when it
        // holds k - j + i, and when all are there the last pattern has been written.
        while (i >= 0 && s[size_t(i)] == k - j + i)
            --i;
        if (i < 0)
            break;
        ++s[size_t(i)];
        // Positions after the raised one restart just above it, so each pattern stays strictly
        // increasing.
        for (int m = i + 1; m < j; ++m)
            s[size_t(m)] = s[size_t(m - 1)] + 1;
    }
    return out;
}

int pairIndex(int a, int b)
{
    if (a > b)
        std::swap(a, b);
    // Colex index of the pair a < b: (0,1) is 0, (0,2) is 1, (1,2) is 2, (0,3) is 3, so the pairs
    // of w stars fill indices 0 to C(w,2) - 1 without gaps.
    return b * (b - 1) / 2 + a;
}

// The cases a wheel must answer: a p-set of the pool's numbers (by colex
// rank) together with a pair of the star pool (one star case without a star
// guarantee). A line answers a case when it holds t of the p numbers and its
// stars meet the star guarantee for that pair.
class Search
{
public:
    // m_options is held by reference, so the options must outlive the search object.
    Search(const Wheel &shape, const WheelSearchOptions &options)
        : m_options(options), m_rng(options.seed)
    {
        m_v = shape.numberPool.size();
        m_t = shape.numbers.t;
        m_p = shape.numbers.p;
        m_stars = shape.stars.isSet();
        m_w = m_stars ? shape.starPool.size() : 0;
        m_ts = m_stars ? shape.stars.t : 0;
        // Without a star guarantee there is one star case, so a case index is just the number
        // case's rank.
        m_starCases = m_stars ? int(Choose(m_w, 2)) : 1;
        for (int n = 0; n <= m_v; ++n)
            for (int k = 0; k <= 5; ++k)
                m_binomial[size_t(n)][size_t(k)] = Choose(n, k);
        m_numberCases = m_binomial[size_t(m_v)][size_t(m_p)];
        m_start = std::chrono::steady_clock::now();
    }

    // Wheels of tens of thousands of lines are no bets anyone places, and
    // their search would take the machine's memory and hours.
    bool tooLarge() const
    {
        // The product is taken in double so it cannot overflow before the comparison.
        return double(m_numberCases) * m_starCases > 40e6 ||
               WheelLowerBound(m_v, {m_t, m_p}, m_w, {m_ts, m_stars ? 2 : 0}) > 20000;
    }

    Wheel run(const Wheel &shape)
    {
        Wheel result = shape;
        result.lines.clear();
        if (tooLarge())
            return result;
        prepare();
        const qint64 bound = WheelLowerBound(m_v, {m_t, m_p}, m_w, {m_ts, m_stars ? 2 : 0});
        // Without an explicit target the shrinking below runs until the lower bound is reached or
        // the search is stopped.
        const qint64 target = m_options.target > 0 ? m_options.target : bound;

        m_uncovered.clear();
        for (size_t c = 0; c < m_count.size(); ++c)
            addUncovered(int(c));
        // Only cancellation interrupts the greedy pass, and then the shape comes back with no
        // lines.
        if (!greedy())
            return result;
        m_best = m_lines;
        m_bestStars = m_lineStars;
        report(true);

        // Each round removes one line, reopening the cases only it answered, and anneals until
        // they close again; a round cut short leaves m_best at the last complete wheel.
        while (int(m_best.size()) > target && !stopped()) {
            dropLine();
            if (!anneal())
                break;
            m_best = m_lines;
            m_bestStars = m_lineStars;
            report(true);
        }

        for (size_t i = 0; i < m_best.size(); ++i) {
            WheelLine line;
            int n = 0;
            // Every mask holds exactly five bits, since lineFor builds five and annealing swaps
            // one bit for another, so n ends at 5.
            for (int x = 0; x < m_v; ++x)
                if (m_best[i] >> x & 1)
                    line.numbers[size_t(n++)] = shape.numberPool[x];
            std::sort(line.numbers.begin(), line.numbers.end());
            if (m_stars) {
                const auto pr = m_starPairs[size_t(m_bestStars[i])];
                line.stars = {shape.starPool[pr.first], shape.starPool[pr.second]};
                std::sort(line.stars.begin(), line.stars.end());
            }
            result.lines.push_back(line);
        }
        return result;
    }

private:
    void prepare()
    {

        // Each p-set at its colex rank, as numberCases() ranks them.
        m_caseMask.assign(size_t(m_numberCases), 0);
        // The rank is the sum of Choose(pat[i], i + 1): the positions {0,2,3} rank 0 + 1 + 1 = 2,
        // after {0,1,2} at 0 and {0,1,3} at 1.
        for (const auto &pat : patterns(m_v, m_p)) {
            Mask m = 0;
            qint64 rank = 0;
            for (size_t i = 0; i < pat.size(); ++i) {
                m |= Mask(1) << pat[i];
                rank += m_binomial[size_t(pat[i])][i + 1];
            }
            m_caseMask[size_t(rank)] = m;
        }
        if (m_stars) {
            m_starPairs.resize(size_t(m_starCases));
            for (int b = 1; b < m_w; ++b)
                for (int a = 0; a < b; ++a)
                    m_starPairs[size_t(pairIndex(a, b))] = {a, b};
            // Lists once, for each star pair a line may hold, the star cases it answers, so apply
            // and greedy need not test every pair again.
            m_starAnswers.resize(size_t(m_starCases));
            for (int s = 0; s < m_starCases; ++s)
                for (int e = 0; e < m_starCases; ++e)
                    if (starAnswers(s, e))
                        m_starAnswers[size_t(s)].push_back(e);
        } else {
            m_starAnswers = {{0}};
        }
        // A line answers a p-set when they share j numbers, j from t up to p and at most 5; each
        // such set is j of the line's positions plus p - j of the other v - 5.
        for (int j = m_t; j <= m_p && j <= 5; ++j) {
            m_inside.push_back(patterns(5, j));
            m_outside.push_back(patterns(m_v - 5, m_p - j));
        }
        // Case c stands for number rank c / m_starCases and star case c % m_starCases.
        const size_t cases = size_t(m_numberCases) * size_t(m_starCases);
        m_count.assign(cases, 0);
        m_position.assign(cases, -1);
    }

    bool starAnswers(int lineStars, int starCase) const
    {
        const auto s = m_starPairs[size_t(lineStars)];
        const auto e = m_starPairs[size_t(starCase)];
        // With a star t of 2 the line must hold the case's pair itself; otherwise one shared star
        // is enough.
        if (m_ts == 2)
            return lineStars == starCase;
        return s.first == e.first || s.first == e.second || s.second == e.first ||
               s.second == e.second;
    }
    bool starOk(int lineStars, int starCase) const
    {
        return !m_stars || starAnswers(lineStars, starCase);
    }

    // The number cases (colex ranks) a line of numbers answers.
    void numberCases(Mask line, std::vector<int> &out) const
    {
        // in and outs come out in increasing position and patterns are increasing, so a plain
        // merge yields the sorted p-set.
        out.clear();
        int in[5];
        int ni = 0;
        int outs[64];
        int no = 0;
        for (int x = 0; x < m_v; ++x) {
            if (line >> x & 1)
                in[ni++] = x;
            else
                outs[no++] = x;
        }
        int merged[5];
        // With v = 20, t = 3, p = 4 a line answers C(5,3)·C(15,1) + C(5,4)·C(15,0) = 150 + 5 = 155
        // number cases, all distinct.
        for (size_t j = 0; j < m_inside.size(); ++j) {
            for (const auto &a : m_inside[j]) {
                for (const auto &b : m_outside[j]) {
                    // Merge the two sorted parts and rank the set.
                    size_t ia = 0, ib = 0;
                    int n = 0;
                    while (ia < a.size() || ib < b.size()) {
                        if (ib == b.size() || (ia < a.size() && in[a[ia]] < outs[b[ib]]))
                            merged[n++] = in[a[ia++]];
                        else
                            merged[n++] = outs[b[ib++]];
                    }
                    qint64 rank = 0;
                    for (int i = 0; i < n; ++i)
                        rank += m_binomial[size_t(merged[i])][size_t(i + 1)];
                    out.push_back(int(rank));
                }
            }
        }
    }

    void addUncovered(int c)
    {
        // m_uncovered is an unordered set of open cases; m_position[c] is c's slot in it, or -1
        // while c is answered.
        m_position[size_t(c)] = int(m_uncovered.size());
        m_uncovered.push_back(c);
    }
    void removeUncovered(int c)
    {
        // The last open case moves into c's slot, so removal takes constant time and the order of
        // m_uncovered is not kept.
        const int at = m_position[size_t(c)];
        const int last = m_uncovered.back();
        m_uncovered[size_t(at)] = last;
        m_position[size_t(last)] = at;
        m_uncovered.pop_back();
        m_position[size_t(c)] = -1;
    }

    // Adds (sign +1) or takes away (-1) the cases a line answers.
    void apply(Mask line, int stars, int sign)
    {
        numberCases(line, m_buffer);
        const auto &starCases = m_starAnswers[size_t(m_stars ? stars : 0)];
        for (int n : m_buffer) {
            const size_t base = size_t(n) * size_t(m_starCases);
            for (int s : starCases) {
                const size_t c = base + size_t(s);
                if (sign > 0) {
                    // Cases open or close only when their count crosses zero, which keeps
                    // m_uncovered equal to the cases with count 0.
                    if (m_count[c]++ == 0)
                        removeUncovered(int(c));
                } else if (--m_count[c] == 0) {
                    addUncovered(int(c));
                }
            }
        }
    }

    int random(int n) { return int(m_rng() % std::uint64_t(n)); }
    int randomBit(Mask m)
    {
        // Clearing the k lowest set bits leaves the chosen bit lowest, each set bit equally
        // likely; m needs at least one set bit.
        int k = random(__builtin_popcountll(m));
        while (k-- > 0)
            m &= m - 1;
        return __builtin_ctzll(m);
    }

    // A line that answers case c: t of its numbers, the rest at random;
    // stars that meet the star guarantee for its pair.
    std::pair<Mask, int> lineFor(int c)
    {
        const Mask want = m_caseMask[size_t(c / m_starCases)];
        Mask line = 0;
        // t distinct numbers of case c's p-set go in, so the line answers c's numbers whatever the
        // filler adds.
        for (int i = 0; i < m_t; ++i)
            line |= Mask(1) << randomBit(want & ~line);
        // Filler may land on a number already set; the loop simply draws again until five are in.
        while (__builtin_popcountll(line) < 5)
            line |= Mask(1) << random(m_v);
        int stars = 0;
        if (m_stars) {
            const int e = c % m_starCases;
            if (m_ts == 2) {
                stars = e;
            } else {
                const auto pr = m_starPairs[size_t(e)];
                const int keep = random(2) ? pr.first : pr.second;
                // other skips over keep, so the new pair shares keep with the case's pair and
                // never repeats a star.
                int other = random(m_w - 1);
                if (other >= keep)
                    ++other;
                stars = pairIndex(keep, other);
            }
        }
        return {line, stars};
    }

    // Lines until every case is answered, each the best of a few random lines
    // that answer a case still open.
    bool greedy()
    {
        std::vector<int> cases;
        while (!m_uncovered.empty()) {
            if (m_lines.size() % 64 == 0 && cancelled())
                return false;
            // Each added line is the best of 24 that answer a randomly chosen open case, so it
            // closes at least that case and the loop ends.
            const int c = m_uncovered[size_t(random(int(m_uncovered.size())))];
            std::pair<Mask, int> best{0, 0};
            int bestGain = -1;
            for (int k = 0; k < 24; ++k) {
                const auto cand = lineFor(c);
                numberCases(cand.first, cases);
                int gain = 0;
                for (int n : cases)
                    for (int s : m_starAnswers[size_t(m_stars ? cand.second : 0)])
                        gain += m_count[size_t(n) * size_t(m_starCases) + size_t(s)] == 0;
                if (gain > bestGain) {
                    bestGain = gain;
                    best = cand;
                }
            }
            m_lines.push_back(best.first);
            m_lineStars.push_back(best.second);
            apply(best.first, best.second, +1);
        }
        return true;
    }

    // Takes away the line whose cases the other lines answer most often.
    void dropLine()
    {
        // A case with count 1 is answered by this line alone, so the line with fewest such cases
        // reopens fewest when removed; ties go to the earliest line.
        size_t worst = 0;
        long fewest = -1;
        for (size_t i = 0; i < m_lines.size(); ++i) {
            numberCases(m_lines[i], m_buffer);
            long alone = 0;
            for (int n : m_buffer)
                for (int s : m_starAnswers[size_t(m_stars ? m_lineStars[i] : 0)])
                    alone += m_count[size_t(n) * size_t(m_starCases) + size_t(s)] == 1;
            if (fewest < 0 || alone < fewest) {
                fewest = alone;
                worst = i;
            }
        }
        apply(m_lines[worst], m_lineStars[worst], -1);
        m_lines[worst] = m_lines.back();
        m_lineStars[worst] = m_lineStars.back();
        m_lines.pop_back();
        m_lineStars.pop_back();
    }

    double elapsed() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }
    bool cancelled() const
    {
        return m_options.cancel && m_options.cancel->load(std::memory_order_relaxed);
    }
    // m_start is set in the constructor, so the time budget also counts the greedy pass.
    bool stopped() const { return cancelled() || elapsed() >= m_options.seconds; }
    void report(bool always)
    {
        if (!m_options.progress)
            return;
        const double now = elapsed();
        // Progress calls come at most every 0.2 seconds unless forced at a new best wheel.
        if (!always && now - m_lastReport < 0.2)
            return;
        m_lastReport = now;
        WheelSearchProgress p;
        p.bestLines = int(m_best.size());
        p.tryingLines = int(m_lines.size());
        p.uncovered = int(m_uncovered.size());
        p.seconds = now;
        m_options.progress(p);
    }

    // Simulated annealing on the current line count until no case is open;
    // false when the budget ran out (or the search was cancelled) first.
    bool anneal()
    {
        // The temperature goes on from one line count to the next, cooling
        // slowly, and starts again from the top once it is cold.
        const double startTemperature = 0.5, cooling = 0.99, coldest = 0.02;
        // Levels last 30 steps a line, at least 200; at 0.99 a level the temperature falls from
        // 0.5 below 0.02 after about 320 levels.
        const long stepsPerLevel = std::max<long>(200, long(m_lines.size()) * 30);
        // m_temperature carries over between calls, so only the first call starts at the top.
        if (m_temperature <= 0)
            m_temperature = startTemperature;
        double &temperature = m_temperature;
        long step = 0;
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        while (!m_uncovered.empty()) {
            if ((++step & 1023) == 0) {
                if (stopped())
                    return false;
                report(false);
            }
            if (step % stepsPerLevel == 0) {
                temperature *= cooling;
                if (temperature < coldest)
                    temperature = startTemperature;
            }
            const int c = m_uncovered[size_t(random(int(m_uncovered.size())))];
            const Mask want = m_caseMask[size_t(c / m_starCases)];
            const int starCase = c % m_starCases;

            // The lines one change away from answering c, chosen among
            // uniformly.
            int chosen = -1, seen = 0;
            bool starMove = false;
            // A line with the right stars and t - 1 of c's numbers needs one number swap; one with
            // enough numbers but wrong stars needs one star change, which for a star t of 2
            // requires already sharing one star.
            for (size_t i = 0; i < m_lines.size(); ++i) {
                const int hits = __builtin_popcountll(m_lines[i] & want);
                const bool ok = starOk(m_lineStars[i], starCase);
                bool candidate = false, star = false;
                if (ok && hits == m_t - 1) {
                    candidate = true;
                } else if (!ok && hits >= m_t) {
                    const auto s = m_starPairs[size_t(m_lineStars[i])];
                    const auto e = m_starPairs[size_t(starCase)];
                    const int shared = (s.first == e.first || s.first == e.second) +
                                       (s.second == e.first || s.second == e.second);
                    candidate = m_ts == 1 || shared == 1;
                    star = true;
                }
                // Reservoir sampling: the k-th candidate replaces the choice with chance 1/k, so
                // every candidate is equally likely in one pass.
                if (candidate && random(++seen) == 0) {
                    chosen = int(i);
                    starMove = star;
                }
            }
            if (chosen < 0) {
                chosen = random(int(m_lines.size()));
                starMove = false;
                // A random line is skipped when it holds all of c's numbers or none outside them,
                // since randomBit would then have no bit to pick.
                if (!(want & ~m_lines[size_t(chosen)]) || !(m_lines[size_t(chosen)] & ~want))
                    continue;
            }
            const Mask oldLine = m_lines[size_t(chosen)];
            const int oldStars = m_lineStars[size_t(chosen)];
            Mask newLine = oldLine;
            int newStars = oldStars;
            if (starMove) {
                const auto s = m_starPairs[size_t(oldStars)];
                const auto e = m_starPairs[size_t(starCase)];
                if (m_ts == 2) {
                    newStars = starCase;
                } else {
                    // The line's stars miss the pair: one of them gives way.
                    const int in = random(2) ? e.first : e.second;
                    // For a star t of 1 the line shares no star with c's pair here, so the star
                    // taken in is new and the new pair answers c.
                    newStars = pairIndex(random(2) ? s.first : s.second, in);
                }
            } else {
                // One number outside c goes and one of c's numbers comes in, keeping five numbers
                // and raising the hits to t.
                const int out = randomBit(oldLine & ~want);
                const int in = randomBit(want & ~oldLine);
                newLine = oldLine ^ (Mask(1) << out) ^ (Mask(1) << in);
            }
            const long before = long(m_uncovered.size());
            apply(oldLine, oldStars, -1);
            apply(newLine, newStars, +1);
            const long delta = long(m_uncovered.size()) - before;
            // delta is the change in open cases; a move opening one more case is accepted at
            // temperature 0.5 with chance e^-2, about 0.14, and almost never near 0.02.
            if (delta <= 0 || uniform(m_rng) < std::exp(-double(delta) / temperature)) {
                m_lines[size_t(chosen)] = newLine;
                m_lineStars[size_t(chosen)] = newStars;
            } else {
                // A rejected move is undone in reverse, restoring counts and open list exactly.
                apply(newLine, newStars, -1);
                apply(oldLine, oldStars, +1);
            }
        }
        return true;
    }

    const WheelSearchOptions &m_options;
    std::mt19937_64 m_rng;
    int m_v = 0, m_t = 0, m_p = 0, m_w = 0, m_ts = 0;
    bool m_stars = false;
    int m_starCases = 1;
    qint64 m_numberCases = 0;
    std::array<std::array<qint64, 6>, 51> m_binomial{};
    std::vector<Mask> m_caseMask;
    std::vector<std::pair<int, int>> m_starPairs;
    std::vector<std::vector<int>> m_starAnswers; // star cases answered by a line's stars
    // For each j from t upward, the j-position patterns inside a line and the (p - j)-position
    // patterns outside; prepare appends to them, so it runs once per search.
    std::vector<std::vector<std::vector<int>>> m_inside, m_outside;
    // How many current lines answer each case; zero exactly for the cases in m_uncovered.
    std::vector<std::uint32_t> m_count;
    std::vector<int> m_position;
    std::vector<int> m_uncovered;
    std::vector<int> m_buffer;
    std::vector<Mask> m_lines, m_best;
    std::vector<int> m_lineStars, m_bestStars;
    std::chrono::steady_clock::time_point m_start;
    double m_lastReport = -1;
    double m_temperature = 0;
};

} // namespace

Wheel SearchWheel(const Wheel &shape, const WheelSearchOptions &options)
{
    Search search(shape, options);
    Wheel wheel = search.run(shape);
    // Stars that carry no guarantee still make each line a bet: the pairs of
    // the star pool in turn.
    if (!shape.stars.isSet() && shape.starPool.size() >= 2) {
        // Lines get the sorted pool's pairs in order and start over once all are used: with stars
        // 1, 2, 3 they get 1-2, 1-3, 2-3, 1-2 and so on.
        QVector<int> pool = shape.starPool;
        std::sort(pool.begin(), pool.end());
        int a = 0, b = 1;
        for (auto &line : wheel.lines) {
            line.stars = {pool[a], pool[b]};
            if (++b == pool.size()) {
                ++a;
                b = a + 1;
                if (b == pool.size()) {
                    a = 0;
                    b = 1;
                }
            }
        }
    }
    return wheel;
}

} // namespace rules
