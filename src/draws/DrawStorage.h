#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class TdlgDM1;

// Writes the draws register: registers a draw with its thirteen result rows,
// stores a draw's key, and deletes a draw with everything that hangs on it.
// Every write is one transaction per database file; a failure rolls it back,
// puts the table components in step with the files again and goes on as a
// DataError.
class DrawStorage
{
public:
    explicit DrawStorage(TdlgDM1 &dm) : m_dm(dm) {}

    // The draw that follows the newest draw with a real draw day (a Tuesday
    // or Friday) and a contest key that reads: its key and date. No value
    // when no draw has both, or when that key or date is registered already
    // (a damaged register); `why` then says which, in the user's words.
    struct NextDraw
    {
        QString key;
        QDate date;
    };
    std::optional<NextDraw> nextDraw(QString *why = nullptr) const;

    // Why the draw `key` of `date` cannot be added to the register (its key
    // or its date is registered already), or empty. Throws DataError.
    QString clashWithRegister(const QString &key, const QDate &date) const;

    // Registers the open draw `key` of `date` and its thirteen result rows,
    // labelled in the active language. The draws table is left ordered
    // newest first, on the new draw. A date that is not a Tuesday or Friday,
    // or a key that does not read, is refused with a DataError before
    // anything is written.
    void ActNewKey(const QString &key, const QDate &date);

    // Sorts the lists and, when they hold five numbers and two stars, stores
    // them as the key of the current draw and closes it. False, with nothing
    // written, otherwise.
    bool ActSaveKey(QStringList &numbers, QStringList &stars);

    // The slips registered for the draw `key`.
    int slipCount(const QString &key) const;

    // The question asked before deleting the draw `key` that has `slips` slips:
    // "Quer eliminar 24/2021 e os seus 3 boletins ?"
    static QString deleteQuestion(const QString &key, int slips);

    // Deletes the current draw. First, in the bets file, its slips, their
    // bets and the draw's amounts in the prizes and expenses ledgers; then, in
    // the draws file, its result rows and the draw itself. A failure on the
    // draws side after the bets side was committed leaves the draw whole,
    // without its slips.
    void ActDeleteKey();

private:
    void clearLedgerDay(const QString &table, const QDate &date);
    bool ledgerDayShared(const QString &key, const QDate &date) const;

    TdlgDM1 &m_dm;
};
