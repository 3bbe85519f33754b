#pragma once

#include "GameRules.h"
#include "Money.h"

#include <QDate>
#include <QVector>

class TdlgDM1;

// One draw in which a combination would have won a prize.
struct SearchHit
{
    qint64 drawId = 0;
    QString contestKey;
    QDate date;
    int tier = 0;
    Money value; // the tier's official value in that draw
};

// Goes through the draws file, oldest draw first (by date, then ID), and
// returns each draw in which `combination` reaches a prize tier, with that
// tier's value. Draws without a key (open draws) and draws that break the
// game's rules never match. What is read is kept in the data module until the
// draws file changes, so a later search reads only the result rows of draws
// it has not judged yet.
QVector<SearchHit> SearchKey(TdlgDM1 &dm, const rules::DrawKey &combination);
