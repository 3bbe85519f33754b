#pragma once

#include "Money.h"
#include "SlipModel.h"

#include <QDate>
#include <QString>

#include <optional>

class TdlgDM1;

// Reads and writes the slips of the current draw: the current row of the
// slips table is the chosen slip, its bets are the rows named "Aposta 1" to
// "Aposta 5" linked to it by name.
class SlipStorage
{
public:
    explicit SlipStorage(TdlgDM1 &dm) : m_dm(dm) {}

    // The n-th piece (from 1) of `text` cut at every `delimiter` (letter case
    // ignored); empty when n is out of range.
    static QString ExtractToken(const QString &text, const QString &delimiter, int n);
    // "Boletim 3 (23/2014)"
    static QString slipName(int number, const QString &contestKey);
    static QString betName(int column) { return QStringLiteral("Aposta %1").arg(column); }

    // One more than the highest slip number of the draw, 1 for the first.
    int nextSlipNumber(const QString &contestKey);
    // Appends a new empty slip for the draw, makes it current, returns its name.
    QString ActNewBol(const QString &contestKey);

    // Fills `slip` from the chosen slip's stored bets; the stored cost when
    // the slip has a first column (the value label shows it), else nothing.
    std::optional<Money> ActLoad(SlipModel &slip);

    enum class SaveResult
    {
        Saved,
        FirstColumnIncomplete,
        NoSlip
    };
    // Stores the slip's columns, code and cost and updates the expenses
    // ledger for the draw of `drawDate`, all in one transaction. Incomplete
    // columns after the first end the slip: they and the later ones are
    // emptied in `slip` and their stored rows deleted, and the cost stored is
    // that of the columns kept. A slip whose first column is incomplete is
    // not stored at all.
    SaveResult ActSaveBet(SlipModel &slip, const QDate &drawDate);

    // Deletes the chosen slip with its bets and updates the ledger; false
    // when no slip is chosen.
    bool ActDeleteBol(const QDate &drawDate);

    // The ledger's day amount of the draw: the sum of the cost of all its slips.
    void RecordSlipExpense(const QString &contestKey, const QDate &drawDate);

private:
    bool hasChosenSlip() const;
    int findBet(const QString &slip, const QString &bet) const;
    void removeBet(const QString &slip, int column);

    TdlgDM1 &m_dm;
};
