// The key search over 100 000 draws, and the prizes won for a draw with
// 10 000 bets (a third of them multiple), ledger write included.
#include "KeySearch.h"
#include "PrizeEvaluation.h"
#include "PrizesWon.h"
#include "Schema.h"
#include "TdlgDM1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

static void fill(const QString &keys, const QString &bets, int draws)
{
    QString error;
    schema::createDatabase(keys, schema::drawsStatements(), &error);
    schema::createDatabase(bets, schema::betsStatements(), &error);
    QRandomGenerator g(7);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        db.setDatabaseName(keys);
        db.open();
        db.transaction();
        QSqlQuery d(db), r(db);
        d.prepare("insert into DrawsEuro (E1,E2,E3,E4,E5,ES1,ES2,Chave,Data,isClosed) "
                  "values (?,?,?,?,?,?,?,?,?,1)");
        r.prepare("insert into ResultsEuro (Chave,Premios,Acertos,Valor,N_Vencedores_Total,Lang) "
                  "values (?,'x','y',?,0,1)");
        for (int n = 0; n < draws; ++n) {
            QList<int> numbers;
            while (numbers.size() < 5) {
                const int v = int(g.bounded(50)) + 1;
                if (!numbers.contains(v))
                    numbers << v;
            }
            std::sort(numbers.begin(), numbers.end());
            const int s1 = int(g.bounded(11)) + 1;
            for (int v : numbers)
                d.addBindValue(v);
            d.addBindValue(s1);
            d.addBindValue(s1 + 1);
            const QString key = QString("%1/%2").arg(n % 104 + 1).arg(1000 + n / 104);
            d.addBindValue(key);
            d.addBindValue(QDate(1000, 1, 1).addDays(n * 3).toString(Qt::ISODate));
            d.exec();
            for (int k = 1; k <= 13; ++k) {
                r.addBindValue(key);
                r.addBindValue(qlonglong(1000000) * (14 - k));
                r.exec();
            }
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase("fill");
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString keys = dir.filePath("eurok.mdb"), bets = dir.filePath("eurob.mdb");
    std::printf("creating 100 000 draws ...\n");
    fill(keys, bets, 100000);
    TdlgDM1 dm(bets, keys, nullptr);
    QElapsedTimer t;
    t.start();
    dm.TblDrawsEuro->open();
    dm.TblDrawsEuro->setSort("Data ASC");
    std::printf("opening the draws table, oldest first: %lld ms\n", t.elapsed());
    double best = 1e9;
    int found = 0;
    for (int round = 0; round < 5; ++round) {
        t.restart();
        found = int(SearchKey(dm, rules::DrawKey{{3, 17, 22, 38, 45}, {4, 11}}).size());
        best = qMin(best, t.nsecsElapsed() / 1e6);
    }
    std::printf("key search over 100 000 draws: %.1f ms, %d draws found (target < 100 ms)\n", best,
                found);

    // One draw with 10 000 bets.
    dm.TblDrawsEuro->setSort("Data DESC");
    dm.TblDrawsEuro->first();
    const QString key = dm.TblDrawsEuro->field("Chave").asString();
    {
        QSqlDatabase db = dm.ConnectionBets.database();
        db.transaction();
        QSqlQuery s(db), a(db);
        s.prepare("insert into BoletinsEuro (Chave,Nome,Multiplas,Custo) values (?,?,?,0)");
        a.prepare("insert into ApostasEuro (Boletim,Nome,AN1,AN2,AN3,AN4,AN5,AN6,AN7,AS1,AS2,AS3) "
                  "values (?,?,?,?,?,?,?,?,?,?,?,?)");
        QRandomGenerator g(11);
        int betsMade = 0, slip = 0;
        while (betsMade < 10000) {
            ++slip;
            const bool multiple = slip <= 3334;
            const QString name = QString("Boletim %1 (%2)").arg(slip).arg(key);
            s.addBindValue(key);
            s.addBindValue(name);
            s.addBindValue(multiple ? 73 : 0);
            s.exec();
            for (int column = 1; column <= (multiple ? 1 : 5) && betsMade < 10000; ++column) {
                a.addBindValue(name);
                a.addBindValue(QString("Aposta %1").arg(column));
                for (int i = 0; i < 7; ++i)
                    a.addBindValue(i < 5 || multiple ? QVariant(int(g.bounded(50)) + 1)
                                                     : QVariant());
                for (int i = 0; i < 3; ++i)
                    a.addBindValue(i < 2 || multiple ? QVariant(int(g.bounded(12)) + 1)
                                                     : QVariant());
                a.exec();
                ++betsMade;
            }
        }
        db.commit();
    }
    dm.TblResultsEuro->open();
    dm.TblResultsEuro->setSort("Chave,ID ASC");
    PrizeComponent component(QStringLiteral(SORTEIRA_BIN_DIR "/Tavorin"));
    component.load();
    best = 1e9;
    int lines = 0;
    for (int round = 0; round < 5; ++round) {
        t.restart();
        lines = int(PrizesWon(dm, component).ActPrizes(60).lines.size());
        best = qMin(best, t.nsecsElapsed() / 1e6);
    }
    std::printf("prizes won for 10 000 bets: %.1f ms, %d list lines (target < 300 ms)\n", best,
                lines);
    return 0;
}
