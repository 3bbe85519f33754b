// One bet statistic over 1 000 000 stored bets: the first one on a file
// written before the bets were counted (which counts them in one read) as a
// whole process, next to `sqlite3` running the statistic's statement over
// every bet; then, counted, as a whole process and warm, next to the same
// statement run by `sqlite3` on the same file. The figures of both sides are
// compared and the benchmark fails when they differ. And opening the
// statistics window (winning countries over 5 000 draws) and the prizes and
// expenses window (20 years of ledgers).
#include "BenchFigures.h"
#include "FrequencyStatistics.h"
#include "Ledger.h"
#include "Schema.h"
#include "StringCounter.h"
#include "TdlgDM1.h"
#include "TdlgPrizes.h"
#include "TdlgStatistics.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

using FrequencyStatistics::Kind;

static void fill(const QString &keys, const QString &bets)
{
    QString error;
    schema::createDatabase(keys, schema::drawsStatements(), &error);
    schema::createDatabase(bets, schema::betsStatements(), &error);
    QRandomGenerator g(5);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        db.setDatabaseName(bets);
        db.open();
        QSqlQuery q(db);
        // The bets go in as a program without counts wrote them; opening the
        // file counts them once.
        for (const char *statement :
             {"drop trigger ApostasContagemInsert", "drop trigger ApostasContagemDelete",
              "drop trigger ApostasContagemUpdate", "drop table ApostasContagem",
              "pragma user_version = 1"})
            q.exec(statement);
        db.transaction();
        QSqlQuery a(db);
        a.prepare("insert into ApostasEuro (Boletim,Nome,AN1,AN2,AN3,AN4,AN5,AN6,AN7,AS1,AS2,AS3)"
                  " values (?,?,?,?,?,?,?,?,?,?,?,?)");
        for (int n = 0; n < 1000000; ++n) {
            const bool multiple = n % 10 == 0;
            a.addBindValue(QString("Boletim %1 (1/2020)").arg(n / 5 + 1));
            a.addBindValue(QString("Aposta %1").arg(n % 5 + 1));
            QList<int> numbers;
            while (numbers.size() < (multiple ? 7 : 5)) {
                const int v = int(g.bounded(50)) + 1;
                if (!numbers.contains(v))
                    numbers << v;
            }
            for (int i = 0; i < 7; ++i)
                a.addBindValue(i < numbers.size() ? QVariant(numbers.at(i)) : QVariant());
            const int s = int(g.bounded(10)) + 1;
            a.addBindValue(s);
            a.addBindValue(s + 1);
            a.addBindValue(multiple ? QVariant(s + 2) : QVariant());
            a.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase("fill");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        db.setDatabaseName(keys);
        db.open();
        db.transaction();
        QSqlQuery d(db), r(db);
        d.prepare("insert into DrawsEuro (E1,E2,E3,E4,E5,ES1,ES2,Chave,Data,isClosed)"
                  " values (1,2,3,4,5,1,2,?,?,1)");
        r.prepare("insert into ResultsEuro (Chave,Premios,Acertos,Valor,N_Vencedores_Total,"
                  "Vencedor,Lang) values (?,'x','y',?,?,?,1)");
        const QStringList countries{"Áustria",    "Bélgica",  "Espanha",     "França", "Irlanda",
                                    "Luxemburgo", "Portugal", "Reino Unido", "Suíça"};
        for (int n = 0; n < 5000; ++n) {
            const QString key = QString("%1/%2").arg(n % 104 + 1).arg(1970 + n / 104);
            d.addBindValue(key);
            d.addBindValue(
                QDate(1970, 1, 6).addDays(7 * (n / 2) + 3 * (n % 2)).toString(Qt::ISODate));
            d.exec();
            for (int k = 1; k <= 13; ++k) {
                QString winner;
                if (k == 1 && n % 3 == 0)
                    winner = countries.at(int(g.bounded(9)));
                if (k == 1 && n % 15 == 0)
                    winner += ", " + countries.at(int(g.bounded(9)));
                r.addBindValue(key);
                r.addBindValue(qlonglong(1000000) * (14 - k));
                r.addBindValue(winner.isEmpty() ? 0 : 1);
                r.addBindValue(winner);
                r.exec();
            }
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase("fill");
}

// In a fresh process: open the data module, then one statistic, then the same
// warm. Prints the times in ms and the figures.
static int statisticInFreshProcess(const QString &keys, const QString &bets)
{
    QElapsedTimer t;
    TdlgDM1 dm(bets, keys, nullptr);
    t.start();
    FrequencyStatistics::prepare(dm.QryStatisticsBets, Kind::BetNumber, 17);
    auto r = FrequencyStatistics::read(dm.QryStatisticsBets, Kind::BetNumber);
    std::printf("%.3f", t.nsecsElapsed() / 1e6);
    for (int round = 0; round < 5; ++round) {
        t.restart();
        FrequencyStatistics::prepare(dm.QryStatisticsBets, Kind::BetNumber, 17);
        r = FrequencyStatistics::read(dm.QryStatisticsBets, Kind::BetNumber);
        std::printf(" %.3f", t.nsecsElapsed() / 1e6);
    }
    std::printf("\n%lld|%lld|%lld\n", r.share, r.count, r.total);
    return 0;
}

// In a fresh process, on a file written before the counts: open the data
// module, make the first statistic (which counts every bet) and print its
// figures.
static int firstStatisticInFreshProcess(const QString &keys, const QString &bets)
{
    TdlgDM1 dm(bets, keys, nullptr);
    if (!FrequencyStatistics::betsNeedCounting(dm.QryStatisticsBets)) {
        std::fprintf(stderr, "the bets are counted already\n");
        return 1;
    }
    FrequencyStatistics::prepare(dm.QryStatisticsBets, Kind::BetNumber, 17);
    const auto r = FrequencyStatistics::read(dm.QryStatisticsBets, Kind::BetNumber);
    std::printf("%lld|%lld|%lld\n", r.share, r.count, r.total);
    return 0;
}

// The bet statistic as the statistics window's statement reads it from the
// bets themselves: every cell of AN1 to AN11 compared with the number
// through `like`, and every cell that holds a value counted, in one pass.
// A column without any value adds 0, as in the count the program reads.
static QString statisticOverEveryBet(int number)
{
    QStringList first, multiple, filled;
    for (int i = 1; i <= 11; ++i) {
        (i <= 5 ? first : multiple)
            << QString("coalesce(sum(abs(AN%1 like '%2')), 0)").arg(i).arg(number);
        filled << QString("sum(abs(AN%1 is not null))").arg(i);
    }
    return QString("select round((Soma * 100.0) / BetsNumbersTotal), Soma, BetsNumbersTotal from ("
                   "select Sub1 + coalesce(Sub2, 0) as Soma, BetsNumbersTotal from ("
                   "select (%1) as Sub1, (%2) as Sub2, (%3) as BetsNumbersTotal "
                   "from ApostasEuro));")
        .arg(first.join(" + "), multiple.join(" + "), filled.join(" + "));
}

int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--first-statistic") {
        QCoreApplication app(argc, argv);
        return firstStatisticInFreshProcess(QString::fromLocal8Bit(argv[2]),
                                            QString::fromLocal8Bit(argv[3]));
    }
    // The two files alone, for a profiler: --make DIR.
    if (argc == 3 && QByteArray(argv[1]) == "--make") {
        QCoreApplication app(argc, argv);
        const QDir folder(QString::fromLocal8Bit(argv[2]));
        fill(folder.filePath("eurok.mdb"), folder.filePath("eurob.mdb"));
        return 0;
    }
    if (argc == 4 && QByteArray(argv[1]) == "--statistic") {
        QCoreApplication app(argc, argv);
        return statisticInFreshProcess(QString::fromLocal8Bit(argv[2]),
                                       QString::fromLocal8Bit(argv[3]));
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString keys = dir.filePath("eurok.mdb"), bets = dir.filePath("eurob.mdb");
    std::printf("creating 1 000 000 bets and 5 000 draws ...\n");
    fill(keys, bets);
    const int rounds = roundsFromEnvironment(7);
    bool agree = true;
    {
        // The first statistic on the file as written, without counts: each
        // round on a fresh copy, both sides as whole processes.
        const QString older = dir.filePath("older.mdb"), copy = dir.filePath("copy.mdb");
        QFile::copy(bets, older);
        const QString statement = statisticOverEveryBet(17);
        Samples counting, everyBet;
        for (int round = 0; round < rounds; ++round) {
            QFile::remove(copy);
            QFile::copy(older, copy);
            QByteArray ours, theirs;
            counting.add(timeProcess(QCoreApplication::applicationFilePath(),
                                     {"--first-statistic", keys, copy}, &ours));
            everyBet.add(timeProcess("sqlite3", {"-readonly", copy, statement}, &theirs));
            if (ours.trimmed() != theirs.trimmed().replace(".0", "")) {
                std::fprintf(stderr, "first statistic: %s / sqlite3: %s\n", ours.constData(),
                             theirs.constData());
                agree = false;
            }
        }
        std::printf("%d rounds in turns; figures of both %s\n", rounds, agree ? "agree" : "DIFFER");
        printComparison("First bet statistic on a file written before the counts, 1 000 000 "
                        "bets, counted in one read; whole process",
                        counting,
                        "`sqlite3` with the statistic's statement over every bet, whole process",
                        everyBet, 1.5);
    }
    QElapsedTimer t;
    t.start();
    {
        TdlgDM1 dm(bets, keys, nullptr);
        FrequencyStatistics::prepare(dm.QryStatisticsBets, Kind::BetNumber, 17);
        std::printf("1 000 000 bets counted: %.0f ms\n", t.nsecsElapsed() / 1e6);
        for (int week = 0; week < 20 * 52; ++week) {
            const QDate tuesday = QDate(2006, 1, 3).addDays(7 * week);
            for (Dataset *ledger : {dm.TblPremios, dm.TblGastos}) {
                WriteWeeklyLedger(ledger, tuesday, Money::fromCents(250 + week));
                WriteWeeklyLedger(ledger, tuesday.addDays(3), Money::fromCents(500 + week));
            }
        }
    }
    std::printf("... and writing 20 years of ledgers, draw by draw: %.0f ms\n",
                t.nsecsElapsed() / 1e6);

    {
        QStringList lines = FrequencyStatistics::statement(Kind::BetNumber);
        const QString statement = lines.join(' ').replace(":Numero", "17") + ';';
        Samples fresh, freshSqlite, warm, warmSqlite;
        for (int round = 0; round < rounds; ++round) {
            QByteArray ours, theirs;
            fresh.add(timeProcess(QCoreApplication::applicationFilePath(),
                                  {"--statistic", keys, bets}, &ours));
            freshSqlite.add(timeProcess("sqlite3", {"-readonly", bets, statement}, &theirs));
            const int cut = int(ours.indexOf('\n'));
            const QList<QByteArray> times = ours.left(cut).split(' ');
            for (int i = 1; i < times.size(); ++i)
                warm.add(times.at(i).toDouble());
            if (ours.mid(cut + 1).trimmed() != theirs.trimmed().replace(".0", "")) {
                std::fprintf(stderr, "statistic: %s / sqlite3: %s\n", ours.constData(),
                             theirs.constData());
                agree = false;
            }
            addWarmSqliteRuns(bets, statement, 6, &warmSqlite);
        }
        std::printf("%d rounds in turns; figures of both %s\n", rounds, agree ? "agree" : "DIFFER");
        // No target: the statistic itself is under a millisecond; the row
        // shows what starting a process and opening the data module cost.
        printComparison("Bet statistic from the counts, 1 000 000 bets, whole process", fresh,
                        "`sqlite3`, same statement, whole process", freshSqlite, 0);
        // The sqlite3 timer counts whole milliseconds: below one it says 0.
        std::printf("| Warm bet statistic, 1 000 000 bets | %.2f ms (%.2f) | `sqlite3`, same "
                    "statement again: %.0f ms (%.0f) | - | < 300 ms |\n",
                    warm.median(), warm.min(), warmSqlite.median(), warmSqlite.min());
    }

    TdlgDM1 dm(bets, keys, nullptr);
    StringCounter counter(QStringLiteral(SORTEIRA_BIN_DIR "/Brenvik"));
    counter.load();
    Samples statistics, prizes;
    for (int round = 0; round < rounds; ++round) {
        t.restart();
        {
            TdlgStatistics w(dm, counter);
            w.show();
            QCoreApplication::processEvents();
            statistics.add(t.nsecsElapsed() / 1e6);
        }
        t.restart();
        {
            TdlgPrizes w(dm);
            w.show();
            QCoreApplication::processEvents();
            prizes.add(t.nsecsElapsed() / 1e6);
        }
    }
    std::printf("| Opening the statistics window, winning countries over 5 000 draws | %.1f ms "
                "(%.1f) | - | - | < 100 ms |\n",
                statistics.median(), statistics.min());
    std::printf("| Opening the prizes and expenses window, 20 years of ledgers | %.1f ms (%.1f) "
                "| - | - | < 200 ms |\n",
                prizes.median(), prizes.min());
    if (!agree)
        std::fprintf(stderr, "bench_stats: the figures of both sides DIFFER\n");
    return agree ? 0 : 1;
}
