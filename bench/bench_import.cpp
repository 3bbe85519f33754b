// Importing the official results of 2 000 draws: into an empty register, and
// again into the register that already holds them (nothing to change). The
// baseline is the `sqlite3` program writing the same draws and result rows
// from a file of plain INSERT statements in one transaction.
#include "BenchFigures.h"
#include "PrizeEvaluation.h"
#include "ResultsImport.h"
#include "Schema.h"
#include "TdlgDM1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Draws = 2000;

// A results file in the layout of the operator's export: draws from
// Tuesday 3 January 2012 on, random keys, real-looking tier values.
QByteArray resultsFile(QByteArray *inserts)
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
    QDate d(2012, 1, 3);
    int ordinal = 0;
    for (int n = 0; n < Draws; ++n) {
        if (n > 0 && d.year() != d.addDays(d.dayOfWeek() == 2 ? -4 : -3).year())
            ordinal = 0;
        ++ordinal;
        QList<int> numbers, stars;
        while (numbers.size() < 5) {
            const int v = int(g.bounded(50)) + 1;
            if (!numbers.contains(v))
                numbers << v;
        }
        while (stars.size() < 2) {
            const int v = int(g.bounded(12)) + 1;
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
        for (int k = 1; k <= 13; ++k) {
            const int winners = int(g.bounded(100000));
            const int cents = int(g.bounded(10000000));
            f << QString::number(winners / 5) << QString::number(winners)
              << QString("%1,%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
            *inserts += QString("insert into ResultsEuro (Chave,Premios,Acertos,Valor,"
                                "N_Vencedores_Total,Lang) values ('%1','%2. prémio','Acertos',"
                                "%3,%4,1);\n")
                            .arg(key)
                            .arg(k)
                            .arg(qlonglong(cents) * 100)
                            .arg(winners)
                            .toUtf8();
        }
        out += f.join(';').toUtf8() + '\n';
        d = d.addDays(d.dayOfWeek() == 2 ? 3 : 4);
    }
    *inserts += "commit;\n";
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QByteArray inserts;
    const QByteArray file = resultsFile(&inserts);
    const ResultsImport::Parsed parsed = ResultsImport::parse(file);
    if (parsed.draws.size() != Draws) {
        std::fprintf(stderr, "the generated file gives %d draws\n", int(parsed.draws.size()));
        return 1;
    }
    PrizeComponent component(QStringLiteral(SORTEIRA_BIN_DIR "/Tavorin"));
    component.load();
    Samples empty, again, baseline, reading;
    const int rounds = roundsFromEnvironment(5);
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir dir;
        const QString keys = dir.filePath("eurok.mdb"), bets = dir.filePath("eurob.mdb");
        QString error;
        schema::createDatabase(keys, schema::drawsStatements(), &error);
        schema::createDatabase(bets, schema::betsStatements(), &error);
        {
            TdlgDM1 dm(bets, keys, nullptr);
            dm.TblDrawsEuro->open();
            dm.TblResultsEuro->open();
            QElapsedTimer t;
            t.start();
            const ResultsImport::Parsed p = ResultsImport::parse(file);
            const ResultsImport::Summary first = ResultsImport(dm, component).run(p);
            empty.add(t.nsecsElapsed() / 1e6);
            t.restart();
            const ResultsImport::Summary second =
                ResultsImport(dm, component).run(ResultsImport::parse(file));
            again.add(t.nsecsElapsed() / 1e6);
            if (first.added != Draws || second.unchanged != Draws) {
                std::fprintf(stderr, "import gave %d new, then %d unchanged\n", first.added,
                             second.unchanged);
                return 1;
            }
            t.restart();
            ResultsImport::parse(file);
            reading.add(t.nsecsElapsed() / 1e6);
        }
        const QString plain = dir.filePath("plain.mdb"), sql = dir.filePath("inserts.sql");
        schema::createDatabase(plain, schema::drawsStatements(), &error);
        QFile f(sql);
        f.open(QIODevice::WriteOnly);
        f.write(inserts);
        f.close();
        baseline.add(timeProcess("sqlite3", {plain, ".read " + sql}));
    }
    std::printf("%d rounds; reading the file alone: %.1f ms (min %.1f)\n", rounds, reading.median(),
                reading.min());
    printComparison("Import of 2 000 draws into an empty register", empty,
                    "`sqlite3` running the same INSERTs, whole process", baseline, 4.0);
    std::printf("| Import of the same 2 000 draws again (nothing changes) | %.1f ms (%.1f) | - | "
                "- | < 1000 ms |\n",
                again.median(), again.min());
    std::printf("| Import of 2 000 draws into an empty register, absolute | %.1f ms (%.1f) | - | "
                "- | < 2000 ms |\n",
                empty.median(), empty.min());
    return 0;
}
