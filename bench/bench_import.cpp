// Importing the official results of 2 000 draws: into an empty register, and
// again into the register that already holds them (nothing to change). The
// baseline is the `sqlite3` program writing the same draws and result rows
// from a file of plain INSERT statements in one transaction.
#include "BenchFigures.h"
#include "GeneratedResults.h"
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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QByteArray inserts;
    const QByteArray file = resultsFile(&inserts);
    // Parsed once before any timing, only to check that the generator gave exactly Draws draws;
    // any other count ends the run with status 1.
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
        // Each round starts from new database files in its own temporary folder, so the first
        // import always meets an empty register.
        QTemporaryDir dir;
        const QString keys = dir.filePath("eurok.mdb"), bets = dir.filePath("eurob.mdb");
        QString error;
        schema::createDatabase(keys, schema::drawsStatements(), &error);
        schema::createDatabase(bets, schema::betsStatements(), &error);
        {
            // The braces end this object's lifetime before the baseline's files are written.
            TdlgDM1 dm(bets, keys, nullptr);
            dm.TblDrawsEuro->open();
            dm.TblResultsEuro->open();
            QElapsedTimer t;
            t.start();
            // Parsing sits inside the timed span, so the empty-register figure covers reading the
            // file as well as writing the rows.
            const ResultsImport::Parsed p = ResultsImport::parse(file);
            const ResultsImport::Summary first = ResultsImport(dm, component).run(p);
            empty.add(t.nsecsElapsed() / 1e6);
            t.restart();
            // A second import of the same file into the same register; the check below expects
            // every draw to come back unchanged.
            const ResultsImport::Summary second =
                ResultsImport(dm, component).run(ResultsImport::parse(file));
            again.add(t.nsecsElapsed() / 1e6);
            if (first.added != Draws || second.unchanged != Draws) {
                std::fprintf(stderr, "import gave %d new, then %d unchanged\n", first.added,
                             second.unchanged);
                return 1;
            }
            t.restart();
            // Parsing alone, timed after both imports, to show how much of an import is reading
            // the file.
            ResultsImport::parse(file);
            reading.add(t.nsecsElapsed() / 1e6);
        }
        const QString plain = dir.filePath("plain.mdb"), sql = dir.filePath("inserts.sql");
        schema::createDatabase(plain, schema::drawsStatements(), &error);
        QFile f(sql);
        f.open(QIODevice::WriteOnly);
        f.write(inserts);
        f.close();
        // The baseline is timed as a whole sqlite3 process, start-up included, reading the INSERT
        // file through its .read command into a register that has only the draws schema.
        baseline.add(timeProcess("sqlite3", {plain, ".read " + sql}));
    }
    std::printf("%d rounds; reading the file alone: %.1f ms (min %.1f)\n", rounds, reading.median(),
                reading.min());
    printComparison("Import of 2 000 draws into an empty register", empty,
                    "`sqlite3` running the same INSERTs, whole process", baseline, 4.0);
    // The table rows give the median, then the minimum in brackets, in ms.
    std::printf("| Import of the same 2 000 draws again (nothing changes) | %.1f ms (%.1f) | - | "
                "- | < 1000 ms |\n",
                again.median(), again.min());
    std::printf("| Import of 2 000 draws into an empty register, absolute | %.1f ms (%.1f) | - | "
                "- | < 2000 ms |\n",
                empty.median(), empty.min());
    return 0;
}
