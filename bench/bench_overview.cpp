// Every figure of the statistics overview for 10 000 draws of the real
// calendar: in a fresh process, whole process against the `sqlite3` program
// running the frequency and gap statements on the same file; and a change of
// range in a warm process against the same statements run again by `sqlite3`.
// The counts and gaps of both sides are compared; the benchmark fails when
// they differ.
#include "BenchFigures.h"
#include "Connection.h"
#include "GeneratedResults.h"
#include "NumberOverview.h"
#include "Schema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int OverviewDraws = 10000;

// The frequency and gap of every number and star, as the overview counts
// them: a star's gap counts only the draws in which it could be drawn.
const QString Statements = QStringLiteral(
    "with d as (select row_number() over (order by Data, ID) as i,"
    " E1, E2, E3, E4, E5, ES1, ES2,"
    " case when Data < '2011-05-10' then 9 when Data < '2016-09-27' then 11 else 12 end as pool"
    " from DrawsEuro where isClosed = 1),"
    " n as (select i, E1 as v from d union all select i, E2 from d union all select i, E3 from d"
    " union all select i, E4 from d union all select i, E5 from d),"
    " s as (select i, ES1 as v from d union all select i, ES2 from d),"
    " k(v) as (select 1 union all select v + 1 from k where v < 50),"
    " ns as (select k.v, count(n.i) as c, coalesce(max(n.i), 0) as last from k"
    " left join n on n.v = k.v group by k.v),"
    " ss as (select k.v, count(s.i) as c, coalesce(max(s.i), 0) as last from k"
    " left join s on s.v = k.v where k.v <= 12 group by k.v)"
    " select 'N', v, c, (select count(*) from d) - last from ns"
    " union all"
    " select 'S', v, c, (select count(*) from d where d.pool >= ss.v and d.i > ss.last) from ss"
    " order by 1, 2;");

void fill(const QString &keys)
{
    QString error;
    if (!schema::createDatabase(keys, schema::drawsStatements(), &error))
        qFatal("%s", qPrintable(error));
    QByteArray inserts;
    resultsFile(&inserts, OverviewDraws, true);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
    db.setDatabaseName(keys);
    db.open();
    {
        QSqlQuery q(db);
        for (const QByteArray &statement : inserts.split('\n'))
            if (!statement.trimmed().isEmpty())
                q.exec(QString::fromUtf8(statement));
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

// Counts and gaps as the statements print them.
QByteArray digest(const NumberOverview::Figures &f)
{
    QByteArray out;
    for (const auto *list : {&f.numbers, &f.stars})
        for (const NumberOverview::Item &item : *list)
            out += QStringLiteral("%1|%2|%3|%4\n")
                       .arg(list == &f.numbers ? QStringLiteral("N") : QStringLiteral("S"))
                       .arg(item.value)
                       .arg(item.count)
                       .arg(item.gap)
                       .toUtf8();
    return out;
}

// In a fresh process: every figure of every draw, then five changes of
// range. The first line holds the times in ms, then the digest of all draws.
int figuresInFreshProcess(const QString &keys)
{
    QElapsedTimer t;
    t.start();
    Connection connection(QStringLiteral("overview"));
    QString error;
    if (!connection.open(keys, &error, true)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    NumberOverview overview(connection);
    NumberOverview::Figures all = overview.compute({});
    std::printf("%.3f", t.nsecsElapsed() / 1e6);
    const NumberOverview::Range ranges[] = {
        {QDate(), QDate(), 100},
        {QDate(2011, 5, 1), QDate(2016, 10, 31), 0},
        {QDate(2030, 1, 1), QDate(), 0},
        {QDate(), QDate(), 25},
        {},
    };
    for (const NumberOverview::Range &range : ranges) {
        t.restart();
        const NumberOverview::Figures f = overview.compute(range);
        std::printf(" %.3f", t.nsecsElapsed() / 1e6);
        if (f.draws == 0)
            return 1;
    }
    std::printf("\n%s", digest(all).constData());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--figures")
        return figuresInFreshProcess(QString::fromLocal8Bit(argv[2]));
    // The draws file alone, for a profiler: --make FILE.
    if (argc == 3 && QByteArray(argv[1]) == "--make") {
        fill(QString::fromLocal8Bit(argv[2]));
        return 0;
    }

    QTemporaryDir dir;
    const QString keys = dir.filePath(QStringLiteral("eurok.mdb"));
    std::printf("creating %d draws ...\n", OverviewDraws);
    fill(keys);

    Samples fresh, freshSqlite, first, warm, warmSqlite;
    bool agree = true;
    const int rounds = roundsFromEnvironment(7);
    for (int round = 0; round < rounds; ++round) {
        QByteArray ours, theirs;
        fresh.add(timeProcess(QCoreApplication::applicationFilePath(),
                              {QStringLiteral("--figures"), keys}, &ours));
        freshSqlite.add(timeProcess(QStringLiteral("sqlite3"),
                                    {QStringLiteral("-readonly"), keys, Statements}, &theirs));
        const int cut = int(ours.indexOf('\n'));
        const QList<QByteArray> times = ours.left(cut).split(' ');
        first.add(times.at(0).toDouble());
        for (int i = 1; i < times.size(); ++i)
            warm.add(times.at(i).toDouble());
        if (ours.mid(cut + 1) != theirs) {
            agree = false;
            std::fprintf(stderr, "the figures differ:\n%s---\n%s", ours.mid(cut + 1).constData(),
                         theirs.constData());
        }
        addWarmSqliteRuns(keys, Statements, 6, &warmSqlite);
    }
    std::printf("%d rounds in turns; figures of both %s\n", rounds, agree ? "agree" : "DIFFER");
    printComparison("Every overview figure, 10 000 draws, fresh process (whole process)", fresh,
                    "`sqlite3`, frequency and gap statements, whole process", freshSqlite, 1.5);
    std::printf("| Every overview figure, 10 000 draws, inside that process | %.1f ms (%.1f) | - | "
                "- | < 50 ms |\n",
                first.median(), first.min());
    printComparison("A change of range, warm", warm, "`sqlite3`, same statements again", warmSqlite,
                    1.5);
    return agree ? 0 : 1;
}
