#pragma once

// A results file in the layout of the operator's export, for the import and
// fetch benchmarks: Draws draws of the real calendar from the first draw of
// 13 February 2004 on (Fridays, and Tuesdays too from 10 May 2011), random keys,
// real-looking tier values; `inserts` gets the same rows as plain INSERT
// statements in one transaction. `count` draws instead of Draws. As the
// operator publishes them, each draw's stars come from the stars of its date
// (1 to 9 before 10 May 2011, 1 to 11 before 27 September 2016, then 1 to
// 12), its tiers are written in the ranks of its period, and 2 numbers alone
// pay nothing before May 2011; without `starsOfTheirDay` the stars come from
// 1 to 12 whatever the date (a register the import would not take).
#include "GameRules.h"
#include "PrizeTiers.h"

#include <QByteArray>
#include <QDate>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int Draws = 2000;

QByteArray resultsFile(QByteArray *inserts, int count = Draws, bool starsOfTheirDay = true)
{
    QStringList header = {"annee_numero_de_tirage", "jour_de_tirage", "date_de_tirage"};
    for (int i = 1; i <= 5; ++i)
        header << QString("boule_%1").arg(i);
    header << "etoile_1"
           << "etoile_2";
    for (int k = 1; k <= 13; ++k)
        header << QString("nombre_de_gagnant_au_rang%1_Euro_Millions_en_france").arg(k)
               << QString("nombre_de_gagnant_au_rang%1_Euro_Millions_en_europe").arg(k)
               << QString("rapport_du_rang%1_Euro_Millions").arg(k);
    QByteArray out = header.join(';').toUtf8() + '\n';
    *inserts = "begin;\n";
    QRandomGenerator g(3);
    QDate d(2004, 2, 13);
    int ordinal = 0;
    for (int n = 0; n < count; ++n) {
        if (n > 0) {
            const int year = d.year();
            do
                d = d.addDays(1);
            while (d.dayOfWeek() != 5 && !(d.dayOfWeek() == 2 && d >= QDate(2011, 5, 10)));
            if (d.year() != year)
                ordinal = 0;
        }
        ++ordinal;
        QList<int> numbers, stars;
        while (numbers.size() < 5) {
            const int v = int(g.bounded(50)) + 1;
            if (!numbers.contains(v))
                numbers << v;
        }
        const int pool = !starsOfTheirDay         ? 12
                         : d < QDate(2011, 5, 10) ? 9
                         : d < QDate(2016, 9, 27) ? 11
                                                  : 12;
        while (stars.size() < 2) {
            const int v = int(g.bounded(pool)) + 1;
            if (!stars.contains(v))
                stars << v;
        }
        QStringList f = {QString("%1%2").arg(d.year()).arg(ordinal, 4, 10, QLatin1Char('0')),
                         d.dayOfWeek() == 2 ? "MARDI" : "VENDREDI", d.toString("dd/MM/yyyy")};
        for (int v : numbers)
            f << QString::number(v);
        for (int v : stars)
            f << QString::number(v);
        std::sort(numbers.begin(), numbers.end());
        std::sort(stars.begin(), stars.end());
        const QString key = QString("%1/%2").arg(ordinal).arg(d.year());
        *inserts += QString("insert into DrawsEuro (E1,E2,E3,E4,E5,ES1,ES2,Chave,Data,isClosed) "
                            "values (%1,%2,%3,%4,%5,%6,%7,'%8','%9',1);\n")
                        .arg(numbers[0])
                        .arg(numbers[1])
                        .arg(numbers[2])
                        .arg(numbers[3])
                        .arg(numbers[4])
                        .arg(stars[0])
                        .arg(stars[1])
                        .arg(key, d.toString(Qt::ISODate))
                        .toUtf8();
        int winners[14] = {}, cents[14] = {};
        for (int k = 1; k <= 13; ++k) {
            winners[k] = int(g.bounded(100000));
            cents[k] = int(g.bounded(10000000));
            if (k == 13 && !rules::HasTwoNumbersTier(d))
                winners[k] = cents[k] = 0;
            *inserts += QString("insert into ResultsEuro (Chave,Premios,Acertos,Valor,"
                                "N_Vencedores_Total,Lang) values ('%1','%2. prémio','Acertos',"
                                "%3,%4,1);\n")
                            .arg(key)
                            .arg(k)
                            .arg(qlonglong(cents[k]) * 100)
                            .arg(winners[k])
                            .toUtf8();
        }
        for (int rank = 1; rank <= 13; ++rank) {
            const int k = rules::TierOfRank(rank, d);
            f << QString::number(winners[k] / 5) << QString::number(winners[k])
              << QString("%1,%2").arg(cents[k] / 100).arg(cents[k] % 100, 2, 10, QLatin1Char('0'));
        }
        out += f.join(';').toUtf8() + '\n';
    }
    *inserts += "commit;\n";
    return out;
}

} // namespace
