// Fetching the whole history, 2 000 draws in the operator's six archives, from a
// server on this machine and registering them, against importing the same six
// files alone: both into an empty register, warm in one process, and both
// must leave the same register.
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
#include <QDate>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <cstdio>
#include <functional>

namespace {

// The operator's archives, named by the month each starts.
const char *const Months[] = {"200402", "201105", "201402", "201609", "201902", "202002"};

// The generated history cut into one results file per archive, each with
// the header.
QList<QByteArray> archiveFiles(const QByteArray &file)
{
    const QList<QByteArray> lines = file.split('\n');
    QList<QByteArray> files(6, lines.at(0) + '\n');
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            continue;
        const QDate date =
            QDate::fromString(QString::fromLatin1(lines.at(i).split(';').at(2)), "dd/MM/yyyy");
        int archive = 0;
        while (archive + 1 < 6 &&
               date >= QDate::fromString(QString::fromLatin1(Months[archive + 1]), "yyyyMM"))
            ++archive;
        files[archive] += lines.at(i) + '\n';
    }
    return files;
}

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
    const QList<QByteArray> files = archiveFiles(resultsFile(&inserts));
    LoopbackHttpServer server;
    ResultsDownload::Setup setup;
    for (int i = 0; i < 6; ++i) {
        const QString path = QStringLiteral("/euromillions_%1.zip").arg(QLatin1String(Months[i]));
        server.serve(path, zipOf(files.at(i)));
        setup.sources << server.url(path);
    }
    PrizeComponent component(QStringLiteral(SORTEIRA_BIN_DIR "/Tavorin"));
    component.load();
    Samples fetched, imported;
    const int rounds = roundsFromEnvironment(5);
    for (int round = 0; round < rounds; ++round) {
        // In turns, so that neither side has the machine to itself.
        const QString a = onFreshRegister(
            component,
            [&](TdlgDM1 &dm, PrizeComponent &c) {
                ResultsDownload download(setup);
                // An empty register takes every archive.
                download.keepNeededFor(dm);
                if (download.setup().sources.size() != 6 ||
                    download.run() != ResultsDownload::Outcome::Fetched)
                    return -1;
                return ResultsDownload::registerResults(dm, c, download.results()).summary.added;
            },
            &fetched);
        const QString b = onFreshRegister(
            component,
            [&](TdlgDM1 &dm, PrizeComponent &c) {
                int added = 0;
                for (const QByteArray &file : files)
                    added += ResultsImport(dm, c).run(ResultsImport::parse(file)).added;
                return added;
            },
            &imported);
        if (a != b || !a.startsWith(QStringLiteral("%1|").arg(Draws))) {
            std::fprintf(stderr, "the fetch and the import left different registers: %s / %s\n",
                         qPrintable(a.left(80)), qPrintable(b.left(80)));
            return 1;
        }
    }
    printComparison("Fetch of the whole history (2 000 draws in six archives) from loopback and "
                    "its registration, empty register",
                    fetched, "import of the same six files alone, in the same process", imported,
                    1.2);
    return 0;
}
