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

// Draws generated for the register; the quartile offsets in Statements follow from it: with 10 000
// sums the first quartile is at offset (10 000 + 3) / 4 - 1 = 2 499, the 2 500th smallest sum.
constexpr int OverviewDraws = 10000;

// The frequency and gap of every number and star, as the overview counts
// them (a star's gap counts only the draws in which it could be drawn), then
// the counts of every pattern.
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
    " order by 1, 2;"
    // The patterns.
    "with d as (select E1, E2, E3, E4, E5, ES1, ES2, Data from DrawsEuro where isClosed = 1)"
    " select 'ODD', E1 % 2 + E2 % 2 + E3 % 2 + E4 % 2 + E5 % 2 as k, count(*) from d"
    " group by k order by k;"
    "with d as (select E1, E2, E3, E4, E5 from DrawsEuro where isClosed = 1)"
    " select 'LOW', (E1 <= 25) + (E2 <= 25) + (E3 <= 25) + (E4 <= 25) + (E5 <= 25) as k,"
    " count(*) from d group by k order by k;"
    "with d as (select E1, E2, E3, E4, E5 from DrawsEuro where isClosed = 1),"
    " n as (select E1 as v from d union all select E2 from d union all select E3 from d"
    " union all select E4 from d union all select E5 from d)"
    " select 'DEC', (v - 1) / 10 * 10 + 1 as k, count(*) from n group by k order by k;"
    "with d as (select E1 + E2 + E3 + E4 + E5 as s from DrawsEuro where isClosed = 1)"
    " select 'SUM', case when s <= 67 then 15 when s <= 87 then 68 when s <= 107 then 88"
    " when s <= 127 then 108 when s <= 147 then 128 when s <= 167 then 148"
    " when s <= 187 then 168 else 188 end as k, count(*) from d group by k order by k;"
    "with d as (select E1, E2, E3, E4, E5 from DrawsEuro where isClosed = 1)"
    " select 'CON', (abs(E1 - E2) = 1) + (abs(E1 - E3) = 1) + (abs(E1 - E4) = 1)"
    " + (abs(E1 - E5) = 1) + (abs(E2 - E3) = 1) + (abs(E2 - E4) = 1) + (abs(E2 - E5) = 1)"
    " + (abs(E3 - E4) = 1) + (abs(E3 - E5) = 1) + (abs(E4 - E5) = 1) as k, count(*) from d"
    " group by k order by k;"
    "select 'WD', cast(strftime('%w', Data) as integer) + 1 as k, count(*) from DrawsEuro"
    " where isClosed = 1 group by k order by k;"
    "with d as (select (1 << E1) | (1 << E2) | (1 << E3) | (1 << E4) | (1 << E5) as m,"
    " (1 << (50 + ES1)) | (1 << (50 + ES2)) as st from DrawsEuro where isClosed = 1)"
    " select 'REP', 'numbers', coalesce(sum(c * (c - 1) / 2), 0) from"
    " (select count(*) as c from d group by m)"
    " union all select 'REP', 'draws', coalesce(sum(c * (c - 1) / 2), 0) from"
    " (select count(*) as c from d group by m | st);"
    "with s as (select E1 + E2 + E3 + E4 + E5 as v from DrawsEuro where isClosed = 1),"
    " n as (select count(*) as c from s)"
    " select 'Q', 1, (select v from s order by v limit 1 offset (select (c + 3) / 4 - 1 from n))"
    " union all select 'Q', 2, (select v from s order by v limit 1"
    " offset (select (c + 1) / 2 - 1 from n))"
    " union all select 'Q', 3, (select v from s order by v limit 1"
    " offset (select (3 * c + 3) / 4 - 1 from n));"
    "with d as (select E1, E2, E3, E4, E5, ES1, ES2 from DrawsEuro where isClosed = 1),"
    " n as (select E1 as v, ES1 as s, ES2 as t from d union all select E2, ES1, ES2 from d"
    " union all select E3, ES1, ES2 from d union all select E4, ES1, ES2 from d"
    " union all select E5, ES1, ES2 from d),"
    " p as (select v, s from n union all select v, t from n)"
    " select 'NS', v, s, count(*) from p group by v, s order by v, s;"
    "with d as (select E1, E2, E3, E4, E5, ES1, ES2, Data from DrawsEuro where isClosed = 1),"
    " l(day) as (select max(Data) from d),"
    " w(m, start) as (select m, min(date(day, 'start of month', '-' || m || ' months',"
    " '+' || (cast(strftime('%d', day) as integer) - 1) || ' days'),"
    " date(day, 'start of month', '-' || m || ' months', '+1 month', '-1 day'))"
    " from l, (select 3 as m union all select 6 union all select 12)),"
    " n as (select 'N' as k, E1 as v, Data from d union all select 'N', E2, Data from d"
    " union all select 'N', E3, Data from d union all select 'N', E4, Data from d"
    " union all select 'N', E5, Data from d union all select 'S', ES1, Data from d"
    " union all select 'S', ES2, Data from d)"
    " select 'HOT', w.m, n.k, n.v, count(*) from w join n on n.Data > w.start"
    " group by w.m, n.k, n.v order by w.m, n.k, n.v;");

void fill(const QString &keys)
{
    // Builds the draws register at keys from generated INSERT statements; a failure to create the
    // schema aborts through qFatal.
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
        // Each generated statement is one line of the text, so splitting on newlines runs them one
        // by one; blank lines, such as the one after the last newline, are skipped.
        for (const QByteArray &statement : inserts.split('\n'))
            if (!statement.trimmed().isEmpty())
                q.exec(QString::fromUtf8(statement));
    }
    // The handle is closed and then emptied before removeDatabase, since Qt warns when a
    // connection is removed while a QSqlDatabase still refers to it.
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

// Counts and gaps as the statements print them.
QByteArray digest(const NumberOverview::Figures &f)
{
    QByteArray out;
    // Numbers, then stars, each tagged N or S, in the order of the first statement's rows (by tag,
    // then value), with '|' between fields as the sqlite3 program separates columns by default, so
    // both texts can be compared byte for byte.
    for (const auto *list : {&f.numbers, &f.stars})
        for (const NumberOverview::Item &item : *list)
            out += QStringLiteral("%1|%2|%3|%4\n")
                       .arg(list == &f.numbers ? QStringLiteral("N") : QStringLiteral("S"))
                       .arg(item.value)
                       .arg(item.count)
                       .arg(item.gap)
                       .toUtf8();
    const NumberPatterns::Figures &p = f.patterns;
    // Rows with a zero count are left out, since the grouped statements only yield groups that
    // occur.
    const auto rows = [&out](const char *tag, const QVector<NumberPatterns::Row> &list) {
        for (const NumberPatterns::Row &row : list)
            if (row.count > 0)
                out += QByteArray(tag) + '|' + QByteArray::number(row.from) + '|' +
                       QByteArray::number(row.count) + '\n';
    };
    rows("ODD", p.oddEven);
    rows("LOW", p.lowHigh);
    rows("DEC", p.decades);
    rows("SUM", p.sums);
    rows("CON", p.consecutive);
    rows("WD", p.weekdays);
    out += "REP|numbers|" + QByteArray::number(p.numberRepeatPairs) + '\n';
    out += "REP|draws|" + QByteArray::number(p.drawRepeatPairs) + '\n';
    // The three quartiles of the draw sums; a missing quartile prints as 0.
    for (int q = 0; q < 3; ++q)
        out += "Q|" + QByteArray::number(q + 1) + '|' +
               QByteArray::number(p.sumQuartiles[q].value_or(0)) + '\n';
    // The number-star counts are flattened with twelve stars per number: index 25 is number 25 /
    // 12 + 1 = 3 with star 25 % 12 + 1 = 2.
    for (int i = 0; i < p.numberStarCounts.size(); ++i)
        if (p.numberStarCounts.at(i) > 0)
            out += "NS|" + QByteArray::number(i / 12 + 1) + '|' + QByteArray::number(i % 12 + 1) +
                   '|' + QByteArray::number(p.numberStarCounts.at(i)) + '\n';
    // For each recent window, numbers before stars, matching the HOT statement's order by months,
    // tag and value.
    for (const NumberPatterns::Recent &r : p.recent)
        for (const auto *list : {&r.numbers, &r.stars})
            for (const NumberPatterns::ItemCount &item : *list)
                if (item.count > 0)
                    out += "HOT|" + QByteArray::number(r.months) + '|' +
                           (list == &r.numbers ? "N|" : "S|") + QByteArray::number(item.value) +
                           '|' + QByteArray::number(item.count) + '\n';
    return out;
}

// In a fresh process: every figure of every draw, then five changes of
// range. The first line holds the times in ms, then the digest of all draws.
int figuresInFreshProcess(const QString &keys)
{
    QElapsedTimer t;
    // The timer starts before the connection is opened, so the first figure includes opening the
    // file as well as the first full computation.
    t.start();
    Connection connection(QStringLiteral("overview"));
    QString error;
    if (!connection.open(keys, &error, true)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    NumberOverview overview(connection);
    // A default-constructed range; only these figures go into the digest, while the later ranges
    // are timed and checked for draws.
    NumberOverview::Figures all = overview.compute({});
    std::printf("%.3f", t.nsecsElapsed() / 1e6);
    // Five further ranges, each timed on the now warm connection; a result without draws ends the
    // process with 1, so every range listed here must hold draws in the generated register.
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
    // Output for main: the first line holds six times separated by spaces, then the digest of the
    // first computation.
    std::printf("\n%s", digest(all).constData());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The mode main starts as a child through timeProcess, so the first computation is measured in
    // a new process.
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
    // Filled once; every round and both sides read this same file.
    fill(keys);

    Samples fresh, freshSqlite, first, warm, warmSqlite;
    bool agree = true;
    const int rounds = roundsFromEnvironment(7);
    for (int round = 0; round < rounds; ++round) {
        QByteArray ours, theirs;
        // Both sides run once per round, one after the other, so neither has the machine to itself
        // across all rounds.
        fresh.add(timeProcess(QCoreApplication::applicationFilePath(),
                              {QStringLiteral("--figures"), keys}, &ours));
        freshSqlite.add(timeProcess(QStringLiteral("sqlite3"),
                                    {QStringLiteral("-readonly"), keys, Statements}, &theirs));
        // Everything before the first newline is the times: the first goes to the in-process
        // samples, the other five to the warm range-change samples.
        const int cut = int(ours.indexOf('\n'));
        const QList<QByteArray> times = ours.left(cut).split(' ');
        first.add(times.at(0).toDouble());
        for (int i = 1; i < times.size(); ++i)
            warm.add(times.at(i).toDouble());
        // The digest after the times is compared byte for byte with the sqlite3 output, so any
        // change to digest's format or to the order in Statements must be made on both sides.
        if (ours.mid(cut + 1) != theirs) {
            agree = false;
            std::fprintf(stderr, "the figures differ:\n%s---\n%s", ours.mid(cut + 1).constData(),
                         theirs.constData());
        }
        // The same statements run again against the same file for the warm baseline, with 6 passed
        // as the count.
        addWarmSqliteRuns(keys, Statements, 6, &warmSqlite);
    }
    // agree covers every round; one differing round marks the whole run.
    std::printf("%d rounds in turns; figures of both %s\n", rounds, agree ? "agree" : "DIFFER");
    printComparison("Every overview figure, patterns included, 10 000 draws, fresh process "
                    "(whole process)",
                    fresh, "`sqlite3`, frequency, gap and pattern statements, whole process",
                    freshSqlite, 1.5);
    std::printf("| Every overview figure, 10 000 draws, inside that process | %.1f ms (%.1f) | - | "
                "- | < 50 ms |\n",
                first.median(), first.min());
    printComparison("A change of range, warm", warm, "`sqlite3`, same statements again", warmSqlite,
                    1.5);
    // All figures are printed even when the sides differ; only the exit status reports the
    // disagreement.
    return agree ? 0 : 1;
}
