#include "KeySearch.h"

#include "MultipleBets.h"
#include "ProgramError.h"
#include "RegisterCheck.h"
#include "SqlFunctions.h"
#include "TdlgDM1.h"

#include <sqlite3.h>

namespace {

// One prepared statement reused for every draw found: the value of the k-th
// result row of a draw. Values reach SQLite as bound parameters.
class TierValue
{
public:
    explicit TierValue(sqlite3 *db) : m_db(db)
    {
        if (!db || sqlite3_prepare_v2(db,
                                      "select Valor from ResultsEuro where Chave = ?1 "
                                      "order by ID limit 1 offset ?2",
                                      -1, &m_statement, nullptr) != SQLITE_OK)
            throw DataError(QString::fromUtf8(db ? sqlite3_errmsg(db)
                                                 : "The connection to the draws is not open."));
        // One read transaction for the whole search, instead of one lock per draw found.
        m_transaction = sqlite3_get_autocommit(db) &&
                        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~TierValue()
    {
        sqlite3_finalize(m_statement);
        if (m_transaction)
            sqlite3_exec(m_db, "commit", nullptr, nullptr, nullptr);
    }
    TierValue(const TierValue &) = delete;
    TierValue &operator=(const TierValue &) = delete;

    Money read(const QString &key, int tier)
    {
        const QByteArray text = key.toUtf8();
        sqlite3_bind_text(m_statement, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(m_statement, 2, tier - 1);
        Money value;
        const int step = sqlite3_step(m_statement);
        if (step == SQLITE_ROW)
            value = Money::fromRaw(sqlite3_column_int64(m_statement, 0));
        else if (step != SQLITE_DONE)
            throw DataError(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement))));
        sqlite3_reset(m_statement);
        return value;
    }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
    bool m_transaction = false;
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
    rules::NumberPositions numbers{};
    rules::StarPositions stars{};
    for (int i = 0; i < rules::BetNumbers; ++i)
        numbers[size_t(i)] = combination.numbers[size_t(i)];
    for (int i = 0; i < 2; ++i)
        stars[size_t(i)] = combination.stars[size_t(i)];

    struct Candidate
    {
        int row;
        int tier;
    };
    QVector<Candidate> candidates;
    QStringList candidateKeys;
    for (int row = 0; row < draws->recordCount(); ++row) {
        // Positions 0 to 4 hold the draw's numbers, 5 and 6 its stars.
        rules::DrawKey drawn;
        for (int i = 0; i < rules::BetNumbers; ++i)
            drawn.numbers[size_t(i)] = storedNumber(draws->storedValue(row, i));
        for (int i = 0; i < 2; ++i)
            drawn.stars[size_t(i)] = storedNumber(draws->storedValue(row, 5 + i));
        const int tier = rules::TierForHits(rules::CountHits(drawn, numbers, stars));
        if (tier == 0)
            continue;
        candidates.append({row, tier});
        candidateKeys << draws->storedValue(row, keyAt).toString();
    }

    // One read transaction for the check and the values (see TierValue).
    TierValue value(sqliteHandle(dm.ConnectionKeys.database()));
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
        hit.value = value.read(hit.contestKey, c.tier);
        hits << hit;
    }
    return hits;
}
