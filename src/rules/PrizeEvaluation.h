#pragma once

#include "GameRules.h"
#include "Money.h"
#include "PrizeTiers.h"

#include <QByteArrayList>
#include <QLibrary>
#include <QStringList>
#include <QVector>

#include <cstdint>

// The prize component, a library with one function per tier, beside the
// executable or in the installed library folder (ComponentFolder.h). Loaded once; it stays loaded
// until the program ends.
class PrizeComponent
{
public:
    using PrizeFunction = std::int64_t (*)(std::int32_t code,
                                           const char *const values[rules::TierCount]);

    // The component of this program (Tavorin).
    static PrizeComponent &instance();
    explicit PrizeComponent(const QString &libraryPath);

    // Loads the library and finds the thirteen functions; false when absent.
    bool load();
    bool isPresent() const { return m_present; }

    // What a bet of tier 1 to 13 with this multiple code wins.
    Money prize(int tier, int code, const QByteArrayList &values) const;

private:
    QLibrary m_library;
    bool m_loaded = false;
    bool m_present = false;
    PrizeFunction m_functions[rules::TierCount] = {};
};

// The tier values list of a draw: thirteen texts in the locale's general
// number format (1234,5 in Portuguese), from its result rows' values in
// order, as UTF-8 for the component.
QByteArrayList TierValuesList(const QVector<Money> &values);

struct Evaluation
{
    int tier = 0;
    Money amount;
};

// What one bet wins in a closed draw. Tier 0 wins 0 without asking the component.
Evaluation EvaluateBet(const rules::DrawKey &key, const QByteArrayList &tierValues,
                       int multipleCode, const rules::NumberPositions &numbers,
                       const rules::StarPositions &stars, const PrizeComponent &component);
