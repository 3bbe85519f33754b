#include "KeySearch.h"

#include "MultipleBets.h"
#include "ProgramError.h"
#include "RegisterCheck.h"
#include "SqliteEngine.h"
#include "TdlgDM1.h"

#include <QtAlgorithms>

QVector<SearchHit> SearchKey(TdlgDM1 &dm, const rules::DrawKey &combination)
{
    // The combination as bit sets: a draw's hits are the bits it shares with
    // them. A stored value outside the game's range sets no bit, so it hits
    // nothing; a draw that repeats a value breaks the rules and is dropped by
    // the check below.
    quint64 numberBits = 0;
    quint32 starBits = 0;
    for (int n : combination.numbers)
        if (n >= 1 && n <= rules::MaxNumber)
            numberBits |= quint64(1) << n;
    for (int s : combination.stars)
        if (s >= 1 && s <= rules::MaxStar)
            starBits |= quint32(1) << s;
    int tierOf[rules::BetNumbers + 1][rules::BetStars + 1];
    for (int n = 0; n <= rules::BetNumbers; ++n)
        for (int s = 0; s <= rules::BetStars; ++s)
            tierOf[n][s] = rules::TierForHits(n, s);

    // The draws and the verdicts on them are read in one transaction, and
    // kept until the draws file changes.
    // One read transaction for the whole search, instead of one lock per
    // draw read.
    const ReadTransaction transaction(dm.ConnectionKeys.database());
    const std::shared_ptr<const registerCheck::RegisterDraws> kept =
        dm.DrawVerdicts.draws(dm.ConnectionKeys);
    const registerCheck::RegisterDraws &stored = *kept;
    const BulkArray<registerCheck::RegisterDraw> &draws = stored.draws;
    struct Candidate
    {
        int at;
        int tier;
        QString key; // empty: the draw has none, and is damaged
    };
    QVector<Candidate> candidates;
    QStringList candidateKeys;
    for (int at = 0; at < draws.size(); ++at) {
        const registerCheck::RegisterDraw &draw = draws.at(at);
        const int tier = tierOf[qPopulationCount(draw.numbers & numberBits)]
                               [qPopulationCount(draw.stars & starBits)];
        if (tier == 0)
            continue;
        candidates.append({at, tier, stored.key(draw)});
        if (!candidates.last().key.isEmpty())
            candidateKeys << candidates.last().key;
    }
    // A draw that breaks the rules is never a hit; only the draws that would
    // be are judged on their result rows (each key once).
    const registerCheck::DrawFaults damaged =
        dm.DrawVerdicts.faultsOfListed(dm.ConnectionKeys, candidateKeys);
    QVector<SearchHit> hits;
    hits.reserve(candidates.size());
    for (const Candidate &c : qAsConst(candidates)) {
        if (c.key.isEmpty() || damaged.contains(c.key))
            continue;
        const registerCheck::RegisterDraw &draw = draws.at(c.at);
        SearchHit hit;
        hit.drawId = draw.id;
        hit.contestKey = c.key;
        hit.date = stored.date(draw);
        hit.tier = c.tier;
        hit.value = dm.DrawVerdicts.value(c.key, c.tier);
        hits << hit;
    }
    return hits;
}
