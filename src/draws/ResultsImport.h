#pragma once

#include "Money.h"

#include <QByteArray>
#include <QDate>
#include <QString>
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
    };
    struct Refusal
    {
        int line = 0;
        QString reason;
    };
    struct Parsed
    {
        bool isResultsFile = false;
        QString notResultsReason; // why the file is not a results file
        QVector<Draw> draws;
        QVector<Refusal> refused;
    };

    // Reads the text of a results file. A line that cannot be read is
    // refused with its number and reason; the others are kept.
    static Parsed parse(const QByteArray &content);
    // The same from a file; a file that cannot be opened is no results file.
    static Parsed parseFile(const QString &path);

    struct Summary
    {
        int added = 0;
        int updated = 0;
        int unchanged = 0;
        QVector<Refusal> refused;
        bool cancelled = false;
        int unbooked = 0; // closed draws with slips whose prizes could not be worked out
        // The counts and a line per refused row, at most `maxRefusals` of them
        // (all when negative).
        QString text(int maxRefusals = -1) const;
    };

    // Told the count of draws done and the total; returns false to cancel.
    using Progress = std::function<bool(int done, int total)>;

    ResultsImport(TdlgDM1 &dm, PrizeComponent &component) : m_dm(dm), m_component(component) {}

    // Writes the draws read: a new draw is registered closed with its
    // thirteen result rows labelled in the active language; a registered one
    // gets the file's key, values and winners. A draw that the import closes
    // or changes has the prizes of its slips worked out and booked in the
    // weekly prizes ledger. All of it is one transaction per database file
    // (the bets file committed first, as when a draw is deleted): a cancel
    // or a failure leaves both files as they were; a failure goes on as a
    // DataError. A draw that clashes with the register (its key registered
    // for another date, or its date under another key) is refused.
    Summary run(const Parsed &parsed, const Progress &progress = {});

private:
    TdlgDM1 &m_dm;
    PrizeComponent &m_component;
};
