// Fetching the official results of 2 000 draws from a server on this machine
// and registering them, against importing the same file alone: both into an
// empty register, warm in one process, and both must leave the same register.
#include "BenchFigures.h"
#include "GeneratedResults.h"
#include "LoopbackHttpServer.h"
#include "PrizeEvaluation.h"
#include "ResultsDownload.h"
#include "ResultsImport.h"
#include "Schema.h"
#include "TdlgDM1.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <cstdio>
#include <functional>

namespace {

QByteArray zipOf(const QByteArray &csv)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    QuaZipFile file(&zip);
    file.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("euromillions_202002.csv")));
    file.write(csv);
    file.close();
    zip.close();
    return bytes;
}

// Times `work` on a fresh empty register; the register's rows as text.
QString onFreshRegister(PrizeComponent &component,
                        const std::function<int(TdlgDM1 &, PrizeComponent &)> &work,
                        Samples *samples)
{
    QTemporaryDir dir;
    const QString keys = dir.filePath("eurok.mdb"), bets = dir.filePath("eurob.mdb");
    QString error;
    schema::createDatabase(keys, schema::drawsStatements(), &error);
    schema::createDatabase(bets, schema::betsStatements(), &error);
    TdlgDM1 dm(bets, keys, nullptr);
    dm.TblDrawsEuro->open();
    dm.TblResultsEuro->open();
    QElapsedTimer t;
    t.start();
    const int added = work(dm, component);
    samples->add(t.nsecsElapsed() / 1e6);
    QSqlQuery q = dm.ConnectionKeys.run(QStringLiteral(
        "select count(*) || ':' || group_concat(Chave || Data || E1 || E2 || E3 || E4 || E5 || "
        "ES1 || ES2, ',') || ':' || (select sum(Valor) || ':' || sum(N_Vencedores_Total) from "
        "ResultsEuro) from DrawsEuro"));
    q.next();
    return QString::number(added) + QLatin1Char('|') + q.value(0).toString();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QByteArray inserts;
    const QByteArray file = resultsFile(&inserts);
    LoopbackHttpServer server;
    server.serve(QStringLiteral("/results.zip"), zipOf(file));
    PrizeComponent component(QStringLiteral(SORTEIRA_BIN_DIR "/Tavorin"));
    component.load();
    Samples fetched, imported;
    const int rounds = roundsFromEnvironment(5);
    for (int round = 0; round < rounds; ++round) {
        // In turns, so that neither side has the machine to itself.
        const QString a = onFreshRegister(
            component,
            [&](TdlgDM1 &dm, PrizeComponent &c) {
                ResultsDownload::Setup setup;
                setup.source = server.url(QStringLiteral("/results.zip"));
                ResultsDownload download(setup);
                if (download.run() != ResultsDownload::Outcome::Fetched)
                    return -1;
                return ResultsDownload::registerResults(dm, c, download.results()).summary.added;
            },
            &fetched);
        const QString b = onFreshRegister(
            component,
            [&](TdlgDM1 &dm, PrizeComponent &c) {
                return ResultsImport(dm, c).run(ResultsImport::parse(file)).added;
            },
            &imported);
        if (a != b || !a.startsWith(QStringLiteral("%1|").arg(Draws))) {
            std::fprintf(stderr, "the fetch and the import left different registers: %s / %s\n",
                         qPrintable(a.left(80)), qPrintable(b.left(80)));
            return 1;
        }
    }
    printComparison("Fetch of 2 000 draws from loopback and their registration, empty register",
                    fetched, "import of the same file alone, in the same process", imported, 1.2);
    return 0;
}
