// The key search over 100 000 draws, first in a fresh process and then warm,
// against the same question asked of the `sqlite3` program in one statement;
// and the prizes won for a draw with 10 000 bets (a third of them multiple),
// ledger write included.
#include "BenchFigures.h"
#include "KeySearch.h"
#include "PrizeEvaluation.h"
#include "PrizeTiers.h"
#include "PrizesWon.h"
#include "Schema.h"
#include "TdlgDM1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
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
            // Real draw days, Tuesdays and Fridays, as the register's check wants.
            const QDate firstTuesday(1000, 1, 7);
            d.addBindValue(firstTuesday.addDays(7 * (n / 2) + 3 * (n % 2)).toString(Qt::ISODate));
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

static const rules::DrawKey Searched{{3, 17, 22, 38, 45}, {4, 11}};

// The search as one statement: each closed draw, oldest first, with the tier
// its hits reach and that tier's value in the draw.
static QString searchStatement()
{
    QString numbers, stars, tiers, values;
    for (int n : Searched.numbers)
        numbers += (numbers.isEmpty() ? "" : ",") + QString::number(n);
    for (int s : Searched.stars)
        stars += (stars.isEmpty() ? "" : ",") + QString::number(s);
    for (const rules::TierInfo &t : rules::Tiers()) {
        tiers += QString(" when %1 then %2").arg(10 * t.numberHits + t.starHits).arg(t.tier);
        values += QString(" when %1 then (select Valor from ResultsEuro r where r.Chave = h.Chave "
                          "order by r.ID limit 1 offset %2)")
                      .arg(t.tier)
                      .arg(t.tier - 1);
    }
    const QString hits =
        QString("10 * ((E1 in (%1)) + (E2 in (%1)) + (E3 in (%1)) + (E4 in (%1)) + "
                "(E5 in (%1))) + (ES1 in (%2)) + (ES2 in (%2))")
            .arg(numbers, stars);
    return QString(
               "select h.ID, h.tier, case h.tier%1 end from (select ID, Chave, Data, case "
               "%2%3 end as tier from DrawsEuro where Chave is not null and tier is not null) h "
               "order by h.Data, h.ID;")
        .arg(values, hits, tiers);
}

// In a fresh process, as the search window does: open the draws table oldest
// first, search once, then search again warm. Prints the times in ms on the
// first line, then one line per draw found.
static int searchInFreshProcess(const QString &keys, const QString &bets)
{
    QElapsedTimer t;
    t.start();
    TdlgDM1 dm(bets, keys, nullptr);
    dm.TblDrawsEuro->setSort("Data ASC");
    dm.TblDrawsEuro->open();
    const double open = t.nsecsElapsed() / 1e6;
    t.restart();
    const QVector<SearchHit> hits = SearchKey(dm, Searched);
    const double first = t.nsecsElapsed() / 1e6;
    std::printf("%.3f %.3f", open, first);
    for (int round = 0; round < 5; ++round) {
        t.restart();
        SearchKey(dm, Searched);
        std::printf(" %.3f", t.nsecsElapsed() / 1e6);
    }
    std::printf("\n");
    for (const SearchHit &hit : hits)
        std::printf("%lld|%d|%lld\n", hit.drawId, hit.tier, hit.value.raw());
    return 0;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--search")
        return searchInFreshProcess(QString::fromLocal8Bit(argv[2]),
                                    QString::fromLocal8Bit(argv[3]));
    // `bench_draws --make DIR`: only writes the two files into DIR, for a
    // profiler run of `--search` on them.
    if (argc == 3 && QByteArray(argv[1]) == "--make") {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        fill(folder + "/eurok.mdb", folder + "/eurob.mdb", 100000);
        return 0;
    }
    QTemporaryDir dir;
    const QString keys = dir.filePath("eurok.mdb"), bets = dir.filePath("eurob.mdb");
    std::printf("creating 100 000 draws ...\n");
    fill(keys, bets, 100000);
    const QString statement = searchStatement();
    Samples first, firstSqlite, warm, warmSqlite, open;
    bool agree = true;
    int found = 0;
    const int rounds = roundsFromEnvironment(7);
    for (int round = 0; round < rounds; ++round) {
        QByteArray ours, theirs;
        timeProcess(QCoreApplication::applicationFilePath(), {"--search", keys, bets}, &ours);
        firstSqlite.add(timeProcess("sqlite3", {"-readonly", keys, statement}, &theirs));
        const int cut = int(ours.indexOf('\n'));
        const QList<QByteArray> times = ours.left(cut).split(' ');
        open.add(times.at(0).toDouble());
        first.add(times.at(1).toDouble());
        for (int i = 2; i < times.size(); ++i)
            warm.add(times.at(i).toDouble());
        agree = agree && ours.mid(cut + 1) == theirs;
        found = int(theirs.count('\n'));
        // The same statement six times in one sqlite3 process: the last five are warm.
        QProcess repeated;
        repeated.start("sqlite3", {"-readonly", keys});
        repeated.write(".timer on\n");
        for (int i = 0; i < 6; ++i)
            repeated.write(statement.toUtf8() + '\n');
        repeated.closeWriteChannel();
        repeated.waitForFinished(-1);
        const QByteArray timed = repeated.readAllStandardOutput();
        int seen = 0;
        for (const QByteArray &line : timed.split('\n')) {
            if (!line.startsWith("Run Time: real "))
                continue;
            if (seen++ > 0)
                warmSqlite.add(line.mid(15).split(' ').at(0).toDouble() * 1000);
        }
    }
    std::printf("%d rounds in turns; %d draws found, rows of both %s\n", rounds, found,
                agree ? "agree" : "DIFFER");
    std::printf("opening the draws table oldest first, as the search window does: %.1f ms "
                "(min %.1f)\n",
                open.median(), open.min());
    printComparison("First key search in a fresh process, 100 000 draws", first,
                    "`sqlite3` with one statement, whole process", firstSqlite, 1.2);
    printComparison("Warm key search", warm, "`sqlite3`, same statement again", warmSqlite, 1.0);

    TdlgDM1 dm(bets, keys, nullptr);
    dm.TblDrawsEuro->open();
    QElapsedTimer t;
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
    Samples prizes;
    int lines = 0;
    for (int round = 0; round < 5; ++round) {
        t.restart();
        lines = int(PrizesWon(dm, component).ActPrizes(60).lines.size());
        prizes.add(t.nsecsElapsed() / 1e6);
    }
    std::printf("%d list lines of prizes won\n", lines);
    std::printf("| Prizes won for 10 000 bets, ledger included | %.1f ms (%.1f) | - | - | "
                "< 300 ms |\n",
                prizes.median(), prizes.min());
    return agree ? 0 : 1;
}
