#pragma once

#include "BulkArray.h"
#include "Money.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <future>
#include <limits>
#include <memory>
#include <optional>

class Connection;
class TdlgDM1;
struct sqlite3;

// The game's rules checked on the stored register. A draw or a bet that
// breaks them is shown with its fault and never paid: no prize, no search
// hit, no ledger amount. Values are judged as stored (a text where a number
// belongs is a fault, not a 0).
namespace registerCheck {

// The largest prize value or slip cost taken as money: a billion euros.
constexpr qint64 MaxAmountRaw = Money::Scale * 1000000000LL;

// The faults of the draws, by contest key, each with its reasons.
using DrawFaults = QMap<QString, QStringList>;

// Checks every draw of the draws file: five distinct numbers 1 to 50 and two
// distinct stars 1 to 12 once closed (1 to 9 before 10 May 2011, 1 to 11
// before 27 September 2016; and no value nor winners for 2 numbers alone,
// result row 13, before 10 May 2011), one draw per contest key, a real
// Tuesday or Friday, exactly thirteen result rows, values that are money from
// 0 up to MaxAmountRaw, whole winner counts from 0 (an empty count is
// allowed). Throws DataError when the file cannot be read. This is the plain
// form of the rules, through the data layer; DrawVerdicts::allFaults gives the
// same from the engine's own reads.
DrawFaults CheckDraws(const Connection &keys);
// The same for the draws stored under each of `keys` only (each a few
// indexed reads), for a caller that needs the verdict on some draws.
// With `values`, also gives each key's result values in row order, as stored
// whole numbers (anything else reads as 0: such a draw has a fault).
using ResultValues = QHash<QString, QVector<qint64>>;
DrawFaults CheckDraws(const Connection &keys, const QStringList &only,
                      ResultValues *values = nullptr);

// A draw of the register as a search goes through it.
struct RegisterDraw
{
    static constexpr qint32 NoDay = std::numeric_limits<qint32>::min();

    qint64 id = 0;
    quint64 numbers = 0;   // bit n for each stored number n from 1 to 50
    quint32 stars = 0;     // bit s for each stored star s from 1 to 12
    qint32 day = NoDay;    // the Julian day of its date; NoDay when it has none
    quint32 keyAt = 0;     // where its key starts in RegisterDraws::keys
    quint32 keyLength = 0; // 0 when the stored key is not a text: such a draw is damaged
};

// Every draw of the register, oldest first (by date, then ID), with the texts
// of their keys kept one after another.
struct RegisterDraws
{
    BulkArray<RegisterDraw> draws;
    BulkArray<char> keys; // UTF-8, as stored

    QString key(const RegisterDraw &draw) const
    {
        return QString::fromUtf8(keys.constData() + draw.keyAt, draw.keyLength);
    }
    QDate date(const RegisterDraw &draw) const
    {
        return draw.day == RegisterDraw::NoDay ? QDate() : QDate::fromJulianDay(draw.day);
    }
};

// The verdicts of CheckDraws kept for the draws already checked, so a second
// search or listing over the same draws reads nothing again. Whatever changes
// the draws file, through this connection (a counter of the rows it changed,
// triggers and rolled-back work included) or through another one (SQLite's
// data version), clears them.
class DrawVerdicts
{
public:
    // The faults of the draws stored under each of `keys`, as CheckDraws gives
    // them. Throws DataError when the file cannot be read.
    DrawFaults faults(const Connection &keys, const QStringList &only);
    // The same for keys of draws that draws() gave: what it read stands for
    // the draws themselves, and only their result rows are read.
    DrawFaults faultsOfListed(const Connection &keys, const QStringList &listed);
    // The value of the tier's result row (1 to 13) of a draw that the last
    // call of faults() named; 0 for one it did not or that has no such row.
    Money value(const QString &key, int tier) const;
    // Every draw of the file, oldest first (by date, then ID). They are read
    // in one pass that also judges each draw's own values, and kept like the
    // verdicts. Throws DataError.
    std::shared_ptr<const RegisterDraws> draws(const Connection &keys);
    // The faults of every draw of the file, as CheckDraws(keys) gives them,
    // kept like the verdicts.
    const DrawFaults &allFaults(const Connection &keys);
    // Starts reading every draw of the file `path` behind `keys` on a
    // connection of its own, in the background: the search window does so as
    // it opens. The next call that needs the draws takes what it read, unless
    // the file changed since this call.
    void readAhead(const Connection &keys, const QString &path);
    void clear();

private:
    bool stale(const Connection &keys);
    void clearKept();
    DrawFaults verdicts(const Connection &keys, const QStringList &only, bool listed);
    // What one read of the draws table gives.
    struct RegisterRead
    {
        std::shared_ptr<RegisterDraws> draws;
        QHash<QString, int> repeated;
        QHash<QString, QVector<QPair<qint64, QStringList>>> drawFaults;
        QVector<QPair<QString, QStringList>> unnamed;
        QSet<QString> withoutTwoNumbers;
    };
    // Reads every draw on `db`, in its current transaction. Throws DataError.
    static RegisterRead readRegister(sqlite3 *db);
    // Reads every draw into m_register, m_repeated, m_drawFaults and
    // m_unnamed, or takes what was read ahead.
    void readDraws(const Connection &keys);
    // The faults of every draw, from what readDraws kept and one read of the
    // result rows.
    DrawFaults judgeAll(const Connection &keys) const;

    struct Verdict
    {
        QStringList faults; // empty: none
        QVector<qint64> values;
    };
    QHash<QString, Verdict> m_verdicts;
    std::optional<DrawFaults> m_all;
    std::shared_ptr<RegisterDraws> m_register; // null until read
    // Keys stored more than once, with the number of their draws.
    QHash<QString, int> m_repeated;
    // The keys of draws whose own values break the rules, with each such
    // draw's ID and faults in the order of the IDs.
    QHash<QString, QVector<QPair<qint64, QStringList>>> m_drawFaults;
    // The draws stored without a key, by the name they are listed under,
    // with their faults.
    QVector<QPair<QString, QStringList>> m_unnamed;
    // The keys of draws from before 2 numbers alone paid (10 May 2011).
    QSet<QString> m_withoutTwoNumbers;
    std::future<std::optional<RegisterRead>> m_ahead;
    const void *m_connection = nullptr;
    qint64 m_changes = -1;
    qint64 m_version = -1;
};

// Why one stored bet cannot be paid, or empty. `column` is 1 to 5 (the bet
// "Aposta n"), `numbers` and `stars` its stored positions, `code` its slip's
// stored multiple code.
QString BetFault(int column, const QVariantList &numbers, const QVariantList &stars,
                 const QVariant &code);

// The column of a bet named "Aposta n", 0 for any other name.
int BetColumn(const QString &betName);

// Why a stored slip cost is not money, or empty.
QString CostFault(const QVariant &cost);

// "YYYY-MM-DD" in digits as a date, or an invalid date for any other text
// (which QDate::fromString may still read).
QDate isoDate(QByteArrayView text);
// The same as a Julian day, without a QDate: false for any other text.
bool isoJulianDay(QByteArrayView text, qint64 *julianDay);

// True for a stored whole number (not a text, a real or NULL).
bool isWhole(const QVariant &value, qint64 *out = nullptr);

struct Report
{
    DrawFaults draws;
    // "Boletim 1 (12/2026)" or "Boletim 1 (12/2026) - Aposta 2" -> reasons.
    QMap<QString, QStringList> slips;

    bool isEmpty() const { return draws.isEmpty() && slips.isEmpty(); }
    // One message naming each draw and slip with the rules it breaks.
    QString text() const;
    // The same list without the introduction and its limit, for the details.
    QString details() const;
};

// Checks both files: the draws, then every slip and bet. Throws DataError.
Report CheckRegister(TdlgDM1 &dm);

} // namespace registerCheck
