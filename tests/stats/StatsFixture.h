#pragma once

#include "DrawsFixture.h"

#include <QStringList>

// Draws, bets and winner texts counted by hand.
//
// Draws (one more is open, without a key):
//   1 2 3 4 5 + 1 2    7 17 27 47 50 + 2 12    7 8 9 10 11 + 10 11
//   7 12 13 14 15 + 2 12
// 20 numbers drawn: 7 three times, 17 once, 6 never. 8 stars drawn: 2 three
// times (37.5 %), 12 twice, 1 once (12.5 %).
//
// Bets: two simple ones, 7 17 27 37 47 + 1 2 and 1 2 3 4 5 + 7 12; a multiple
// of seven numbers, 7 8 9 10 11 12 13 + 3 4; a multiple of three stars,
// 20 21 22 23 24 + 5 6 7. 22 numbers bet: 7 twice, 13 once (in AN7), 6
// never. 9 stars bet: 7 twice (in AS1 and AS3).
struct StatsFixture : DrawsFixture
{
    void addCountedDraws()
    {
        addDraw("1/2020", QDate(2020, 1, 3), {1, 2, 3, 4, 5}, {1, 2});
        addDraw("2/2020", QDate(2020, 1, 7), {7, 17, 27, 47, 50}, {2, 12});
        addDraw("3/2020", QDate(2020, 1, 10), {7, 8, 9, 10, 11}, {10, 11});
        addDraw("4/2020", QDate(2020, 1, 14), {7, 12, 13, 14, 15}, {2, 12});
        addDraw("5/2020", QDate(2020, 1, 17));
    }

    void addCountedBets()
    {
        addSlip("Boletim 1 (4/2020)", 0,
                {{{7, 17, 27, 37, 47}, {1, 2}}, {{1, 2, 3, 4, 5}, {7, 12}}});
        addSlip("Boletim 2 (4/2020)", 72, {{{7, 8, 9, 10, 11, 12, 13}, {3, 4}}});
        addSlip("Boletim 3 (4/2020)", 53, {{{20, 21, 22, 23, 24}, {5, 6, 7}}});
    }

    // Makes the bets file one that a program keeping no bet counts wrote,
    // and opens it again: its counts are then still to be made.
    void withoutBetCounts()
    {
        dm->closeConnections();
        dm.reset();
        for (const char *statement :
             {"drop trigger ApostasContagemInsert", "drop trigger ApostasContagemDelete",
              "drop trigger ApostasContagemUpdate", "drop table ApostasContagem",
              "pragma user_version = 1"})
            runSql(bets, QString::fromLatin1(statement));
        dm = std::make_unique<TdlgDM1>(bets, keys, nullptr);
    }

    // Winner texts of first prizes, one per row, with the row's value in euros.
    void addWinners(const QList<QPair<QString, int>> &winners)
    {
        for (const auto &[text, euros] : winners)
            runSql(keys, QStringLiteral("insert into ResultsEuro (Chave, Vencedor, Valor)"
                                        " values ('1/2020', '%1', %2)")
                             .arg(text)
                             .arg(qint64(euros) * Money::Scale));
    }
};
