#pragma once

#include "Money.h"
#include "Wheel.h"

#include <QDate>
#include <QString>
#include <QStringList>

class TdlgDM1;

// A wheel's lines into the register: slips of up to five simple bets for one
// draw, stored through the slip storage so that costs, ledgers and prizes
// follow as for any slip; and the lines as CSV.
class WheelSlips
{
public:
    // The cost of the wheel's lines as simple bets.
    static Money cost(const rules::Wheel &wheel);

    // Stores the lines (each with two stars) as new slips of the draw; all of
    // them or, when a write fails, none (the slips already written are taken
    // away again before the error goes on). Returns the slips' names.
    static QStringList save(TdlgDM1 &dm, const rules::Wheel &wheel, const QString &contestKey,
                            const QDate &drawDate);

    // "Aposta;N1;N2;N3;N4;N5;E1;E2", then one row a line (the stars empty
    // when the lines have none), CRLF line ends.
    static QByteArray csv(const rules::Wheel &wheel);
};
