#pragma once

#include "Money.h"

#include <QStringList>

class PrizeComponent;
class TdlgDM1;

// What every bet of the current draw won: the lines of the prize list, the
// total, and the draw's place in the weekly prizes ledger.
class PrizesWon
{
public:
    enum class Outcome
    {
        OpenDraw,
        ComponentMissing,
        Listed
    };
    struct Listing
    {
        Outcome outcome = Outcome::OpenDraw;
        QStringList lines;
        Money total;
        QString betsCaption; // "Apostas do concurso n. 24/2021"
    };

    PrizesWon(TdlgDM1 &dm, PrizeComponent &component) : m_dm(dm), m_component(component) {}

    // Runs on the current row of the draws table. `separatorLength` is the
    // count of asterisks of the list's separator lines.
    Listing ActPrizes(int separatorLength);

private:
    TdlgDM1 &m_dm;
    PrizeComponent &m_component;
};
