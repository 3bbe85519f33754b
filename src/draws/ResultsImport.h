#pragma once

#include "Money.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>

class PrizeComponent;
class TdlgDM1;

// Brings official results into the draws register from a results file of the
// lottery operator's export: one draw a line, `;` between fields, a header
// that names the columns. Columns are found by their names, so exports that
// add, drop or move columns read the same.
class ResultsImport
{
public:
    struct Draw
    {
        int line = 0;
        QString key; // "41/2026"
        QDate date;
        std::array<int, 5> numbers{}; // ascending
        std::array<int, 2> stars{};   // ascending
        std::array<Money, 13> values{};
        std::array<int, 13> winners{}; // all countries
        QString file;                  // of several files read together: its name
    };
    struct Refusal
    {
        int line = 0;
        QString reason;
        QString file; // of several files read together: the one of the line
    };
    struct Parsed
    {
        bool isResultsFile = false;
        bool cancelled = false;
        QString notResultsReason; // why the file is not a results file
        QVector<Draw> draws;
        QVector<Refusal> refused;
    };

    // Told the count of items done and the total; returns false to cancel.
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    // The largest file taken for a results file: the whole history of the
    // game takes a few megabytes.
    static constexpr qint64 MaxFileSize = 32 * 1024 * 1024;

    // Reads the text of a results file. A line that cannot be read (one
    // whose fields are not those of the header, or whose values the register
    // would call damaged) is refused with its number and reason; the others
    // are kept. `progress` is told the lines read.
    static Parsed parse(const QByteArray &content, const Progress &progress = {});
    // The same from a file: a regular file of at most MaxFileSize bytes;
    // anything else is no results file. `progress` is told the bytes read,
    // then the lines.
    static Parsed parseFile(const QString &path, const Progress &progress = {});

    // A closed draw whose stored values the file would change.
    struct Difference
    {
        int line = 0;
        QString key;
        QStringList changes; // "3.º Prémio: 36 920,10 € → 5,00 €"
    };
    // The closed draws of the register that the file gives other values for
    // (numbers, stars, tier values or winners), in the file's order. Throws
    // DataError when the register cannot be read.
    QVector<Difference> differences(const Parsed &parsed);
    // The differences as lines of text, at most `max` draws (all when
    // negative).
    static QString differencesText(const QVector<Difference> &differences, int max = -1);

    // What an import does with a closed draw whose stored values differ.
    enum class ClosedDraws
    {
        Keep,   // leaves it as stored, and counts it as kept
        Replace // writes the file's values
    };

    struct Summary
    {
        int added = 0;
        int updated = 0;
        int unchanged = 0;
        int kept = 0; // closed draws left as stored although the file differs
        QVector<Refusal> refused;
        bool cancelled = false;
        int unbooked = 0; // closed draws with slips whose prizes could not be worked out
        // The draws closed with the player's slips, oldest first, and what
        // the slips won in each.
        struct Won
        {
            QString key;
            QDate date;
            Money total;
        };
        QVector<Won> won;
        // A heading and one line a draw of `won`: "Concurso 41/2026
        // (22/05/2026): 12,40 € ganhos", or "... nada ganho"; empty when
        // there is none.
        QString wonText() const;
        // The counts and a line per refused row, at most `maxRefusals` of them
        // (all when negative).
        QString text(int maxRefusals = -1) const;
    };

    ResultsImport(TdlgDM1 &dm, PrizeComponent &component) : m_dm(dm), m_component(component) {}

    // Writes the draws read, oldest first: a new draw is registered closed
    // with its thirteen result rows labelled in the active language; an open
    // one gets the file's key, values and winners and is closed; a closed one
    // whose values differ is kept or replaced as `closed` says. A draw that the import closes
    // or changes has the prizes of its slips worked out and booked in the
    // weekly prizes ledger. All of it is one transaction per database file
    // (the bets file committed first, as when a draw is deleted): a cancel
    // or a failure leaves both files as they were; a failure goes on as a
    // DataError. A draw that clashes with the register (its key registered
    // for another date, or its date under another key) is refused.
    Summary run(const Parsed &parsed, const Progress &progress = {},
                ClosedDraws closed = ClosedDraws::Keep);

private:
    // Works out and books the prizes of the slips of the draws `keys`, as
    // when each is loaded in the draws window; the number not booked (the
    // component missing, or a damaged draw). `tick` runs before each.
    int bookPrizes(const QStringList &keys, const std::function<void()> &tick,
                   QVector<Summary::Won> *won);

    TdlgDM1 &m_dm;
    PrizeComponent &m_component;
};
