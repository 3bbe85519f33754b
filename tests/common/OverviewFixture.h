#pragma once

#include "DrawsFixture.h"

// Real EuroMillions keys (numbers and stars as the operator published them
// for the draws of 19/05/2026, 08/05/2026, 01/05/2026, 14/04/2026,
// 22/05/2026, 10/02/2026 and 15/05/2026), placed on dates around the two
// changes of the star pool, each key where its stars could be drawn:
//
//   18/2011  06/05/2011  pool  9   2 12 20 38 45 + 2 5
//   19/2011  10/05/2011  pool 11   2 17 19 34 37 + 8 11
//   76/2016  23/09/2016  pool 11   3  9 42 46 47 + 1 11
//   77/2016  27/09/2016  pool 12   1  2  4 28 44 + 5 12
//   78/2016  30/09/2016  pool 12   6 22 26 31 37 + 5 8
//   79/2016  04/10/2016  pool 12   1 17 19 34 42 + 5 8
//   80/2016  07/10/2016  damaged: 12 result rows   3 10 38 41 43 + 2 9
//   81/2016  11/10/2016  open
//
// Counted by hand over the six sound draws: number 2 three times (draws 1, 2
// and 4), 1 17 19 34 37 42 twice, fifteen others once, 5 never; star 5 four
// times, 8 three times, 11 twice, 1 2 12 once. The pairs 17-19, 17-34 and
// 19-34 came out twice (draws 2 and 6), the star pair 5-8 twice.
struct OverviewFixture : DrawsFixture
{
    void addOverviewDraws()
    {
        addDraw("18/2011", QDate(2011, 5, 6), {2, 12, 20, 38, 45}, {2, 5});
        addDraw("19/2011", QDate(2011, 5, 10), {2, 17, 19, 34, 37}, {8, 11});
        addDraw("76/2016", QDate(2016, 9, 23), {3, 9, 42, 46, 47}, {1, 11});
        addDraw("77/2016", QDate(2016, 9, 27), {1, 2, 4, 28, 44}, {5, 12});
        addDraw("78/2016", QDate(2016, 9, 30), {6, 22, 26, 31, 37}, {5, 8});
        addDraw("79/2016", QDate(2016, 10, 4), {1, 17, 19, 34, 42}, {5, 8});
        addDraw("80/2016", QDate(2016, 10, 7), {3, 10, 38, 41, 43}, {2, 9});
        runSql(keys, QStringLiteral("delete from ResultsEuro where ID = (select max(ID) from"
                                    " ResultsEuro where Chave = '80/2016')"));
        addDraw("81/2016", QDate(2016, 10, 11));
    }
};
