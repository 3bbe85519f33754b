#include "KeySearch.h"

#include "MultipleBets.h"
#include "ProgramError.h"
#include "RegisterCheck.h"
#include "SqlFunctions.h"
#include "TdlgDM1.h"

#include <QtAlgorithms>

#include <sqlite3.h>

namespace {

// One read transaction for the whole search, instead of one lock per draw
// read.
class ReadTransaction
{
public:
    explicit ReadTransaction(sqlite3 *db) : m_db(db)
    {
        if (!db)
            throw DataError(QStringLiteral("The connection to the draws is not open."));
        m_open = sqlite3_get_autocommit(db) &&
                 sqlite3_exec(db, "begin", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~ReadTransaction()
    {
        if (m_open)
            sqlite3_exec(m_db, "commit", nullptr, nullptr, nullptr);
    }
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

private:
    sqlite3 *m_db;
    bool m_open = false;
};

// A stored number: SQLite gives integers as 64-bit values, read here without
// going through QVariant's general conversion.
int storedNumber(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<qlonglong>())
        return int(*static_cast<const qlonglong *>(value.constData()));
    return value.toInt();
}

} // namespace

QVector<SearchHit> SearchKey(TdlgDM1 &dm, const rules::DrawKey &combination)
{
    QVector<SearchHit> hits;
    Dataset *draws = dm.TblDrawsEuro;
    if (!draws->isActive())
        draws->open();
    const int idAt = draws->fieldIndex(QStringLiteral("ID"));
    const int keyAt = draws->fieldIndex(QStringLiteral("Chave"));
    const int dateAt = draws->fieldIndex(QStringLiteral("Data"));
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

    struct Candidate
    {
        int row;
        int tier;
    };
    QVector<Candidate> candidates;
    QStringList candidateKeys;
    for (int row = 0; row < draws->recordCount(); ++row) {
        // Positions 0 to 4 hold the draw's numbers, 5 and 6 its stars.
        quint64 drawnNumbers = 0;
        quint32 drawnStars = 0;
        for (int i = 0; i < rules::BetNumbers; ++i) {
            const int n = storedNumber(draws->storedValue(row, i));
            if (n >= 1 && n <= rules::MaxNumber)
                drawnNumbers |= quint64(1) << n;
        }
        for (int i = 0; i < rules::BetStars; ++i) {
            const int s = storedNumber(draws->storedValue(row, rules::BetNumbers + i));
            if (s >= 1 && s <= rules::MaxStar)
                drawnStars |= quint32(1) << s;
        }
        const int tier = tierOf[qPopulationCount(drawnNumbers & numberBits)]
                               [qPopulationCount(drawnStars & starBits)];
        if (tier == 0)
            continue;
        candidates.append({row, tier});
        candidateKeys << draws->storedValue(row, keyAt).toString();
    }

    ReadTransaction transaction(sqliteHandle(dm.ConnectionKeys.database()));
    // A draw that breaks the rules is never a hit; only the draws that would
    // be are checked.
    candidateKeys.removeDuplicates();
    const registerCheck::DrawFaults damaged =
        dm.DrawVerdicts.faults(dm.ConnectionKeys, candidateKeys);
    for (const Candidate &c : qAsConst(candidates)) {
        SearchHit hit;
        hit.contestKey = draws->storedValue(c.row, keyAt).toString();
        if (damaged.contains(hit.contestKey))
            continue;
        hit.drawId = draws->storedValue(c.row, idAt).toLongLong();
        hit.date = draws->rowValue(c.row, dateAt).toDate();
        hit.tier = c.tier;
        hit.value = dm.DrawVerdicts.value(hit.contestKey, c.tier);
        hits << hit;
    }
    return hits;
}
