// The key search over 100 000 draws through the search window: opened with a
// first search in a fresh process, alone and from the draws window (as the
// player opens it), then warm with another combination and with the same one
// again; against the same question asked of the `sqlite3`
// program in one statement, whole process against whole process and warm
// against warm, the rows of both compared. And the prizes won for a draw with
// 10 000 bets (a third of them multiple), ledger write included.
#include "BenchFigures.h"
#include "KeySearch.h"
#include "PickButton.h"
#include "PrizeEvaluation.h"
#include "PrizeTiers.h"
#include "PrizesWon.h"
#include "Schema.h"
#include "TdlgDM1.h"
#include "TdlgKeys.h"
#include "TdlgMSN.h"
#include "TdlgSearch.h"
#include "VisualStyle.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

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

// The first combination searched, and another one searched after it.
static const rules::DrawKey Searched{{3, 17, 22, 38, 45}, {4, 11}};
static const rules::DrawKey Another{{1, 9, 26, 33, 48}, {2, 7}};

// The search as one statement: each closed draw, oldest first, with the tier
// its hits reach and that tier's value in the draw.
static QString searchStatement(const rules::DrawKey &key)
{
    QString numbers, stars, tiers, values;
    for (int n : key.numbers)
        numbers += (numbers.isEmpty() ? "" : ",") + QString::number(n);
    for (int s : key.stars)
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
    return QString("select h.ID, h.Chave, h.Data, h.tier, case h.tier%1 end from (select ID, "
                   "Chave, Data, case %2%3 end as tier from DrawsEuro where Chave is not null "
                   "and tier is not null) h order by h.Data, h.ID;")
        .arg(values, hits, tiers);
}

// The rows `sqlite3` printed, as the search window lists them.
static QByteArray asListed(const QByteArray &sqliteRows)
{
    const QLocale locale;
    QByteArray listed;
    for (const QByteArray &line : sqliteRows.split('\n')) {
        const QList<QByteArray> f = line.split('|');
        if (f.size() != 5)
            continue;
        const int tier = f.at(3).toInt();
        listed += QStringList({QString::fromUtf8(f.at(0)), QString::fromUtf8(f.at(1)),
                               rules::DateText(QDate::fromString(f.at(2), Qt::ISODate), locale),
                               rules::ShortHitsLabel(tier), TdlgSearch::prizeCaption(tier),
                               Money::fromRaw(f.at(4).toLongLong()).toDisplay(locale)})
                      .join('|')
                      .toUtf8() +
                  '\n';
    }
    return listed;
}

// The rows of the search window's list, titles left out, handed to `write`
// one at a time in one buffer used again: this is the harness's work, not
// the program's, and it should weigh no more than `sqlite3` printing its rows.
template <class Write> static void eachListedRow(const TdlgSearch &search, const Write &write)
{
    QByteArray row;
    const QAbstractItemModel *list = search.grid()->model();
    for (int r = 1; r < list->rowCount(); ++r) {
        row.clear();
        for (int c = 0; c < list->columnCount(); ++c) {
            if (c > 0)
                row += '|';
            row += search.cell(r, c).toUtf8();
        }
        row += '\n';
        write(row);
    }
}

static QByteArray listedRows(const TdlgSearch &search)
{
    QByteArray rows;
    eachListedRow(search, [&rows](const QByteArray &row) { rows += row; });
    return rows;
}

// Marks the combination in the window and runs its command, as the player
// does; the wait notice slides in and out without its pauses.
static void searchInWindow(TdlgSearch &search, const rules::DrawKey &key)
{
    for (PickButton *b : search.findChildren<PickButton *>())
        if (b->isMarked())
            b->click();
    for (int n : key.numbers)
        search.numberButton(n)->click();
    for (int s : key.stars)
        search.starButton(s)->click();
    search.updateActions();
    search.ActionSearch->trigger();
    QCoreApplication::processEvents(); // the list drawn
}

// `bench_draws --first KEYS BETS`, a whole process: opens the data module
// and the search window, searches once and prints the time in ms from
// opening the window to the rows listed, then the rows.
static int firstSearchProcess(const QString &keys, const QString &bets)
{
    TdlgDM1 dm(bets, keys, nullptr);
    QElapsedTimer t;
    t.start();
    TdlgSearch search(dm, nullptr);
    search.show();
    QCoreApplication::processEvents();
    searchInWindow(search, Searched);
    const double ms = t.nsecsElapsed() / 1e6;
    std::printf("%.3f\n", ms);
    eachListedRow(search, [](const QByteArray &row) {
        std::fwrite(row.constData(), 1, size_t(row.size()), stdout);
    });
    return 0;
}

// `bench_draws --from-keys KEYS BETS`, a whole process: the draws window is
// up with its list of every draw; its search command opens the search window,
// which searches once and is closed, and the draws window is back on the
// newest draw. Prints the time in ms from the command to that, then the rows.
static int fromKeysProcess(const QString &keys, const QString &bets)
{
    TdlgDM1 dm(bets, keys, nullptr);
    PrizeComponent component(QStringLiteral(SORTEIRA_BIN_DIR "/Tavorin"));
    TdlgKeys window(dm, component, nullptr);
    window.show();
    QCoreApplication::processEvents();
    QByteArray rows;
    QTimer::singleShot(0, &window, [&rows] {
        auto *search = qobject_cast<TdlgSearch *>(QApplication::activeModalWidget());
        if (!search)
            return;
        searchInWindow(*search, Searched);
        rows = listedRows(*search);
        search->close();
    });
    QElapsedTimer t;
    t.start();
    window.ActSearch->trigger();
    const double ms = t.nsecsElapsed() / 1e6;
    std::printf("%.3f\n", ms);
    std::fwrite(rows.constData(), 1, size_t(rows.size()), stdout);
    return rows.isEmpty() ? 1 : 0;
}

// `bench_draws --warm KEYS BETS`: in one process, the search window's first
// search, then a search of another combination, then that one again; prints
// the last two times in ms, then the rows of the other combination.
static int warmSearchProcess(const QString &keys, const QString &bets)
{
    TdlgDM1 dm(bets, keys, nullptr);
    TdlgSearch search(dm, nullptr);
    search.show();
    QCoreApplication::processEvents();
    searchInWindow(search, Searched);
    QElapsedTimer t;
    t.start();
    searchInWindow(search, Another);
    const double other = t.nsecsElapsed() / 1e6;
    const QByteArray rows = listedRows(search);
    t.restart();
    searchInWindow(search, Another);
    const double again = t.nsecsElapsed() / 1e6;
    std::printf("%.3f %.3f\n", other, again);
    std::fwrite(rows.constData(), 1, size_t(rows.size()), stdout);
    return listedRows(search) == rows ? 0 : 1;
}

// The output of one `sqlite3` process split at its ".timer" lines: the rows
// of each statement and its time in ms.
struct TimedStatements
{
    QList<QByteArray> rows;
    QVector<double> ms;
};
static TimedStatements runTimed(const QString &keys, const QStringList &statements)
{
    QProcess p;
    p.start("sqlite3", {"-readonly", keys});
    p.write(".timer on\n");
    for (const QString &s : statements)
        p.write(s.toUtf8() + '\n');
    p.closeWriteChannel();
    p.waitForFinished(-1);
    TimedStatements out;
    QByteArray rows;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        if (line.startsWith("Run Time: real ")) {
            out.rows << rows;
            out.ms << line.mid(15).split(' ').at(0).toDouble() * 1000;
            rows.clear();
        } else if (!line.isEmpty()) {
            rows += line + '\n';
        }
    }
    return out;
}

int main(int argc, char **argv)
{
    if (argc == 4 && (QByteArray(argv[1]) == "--first" || QByteArray(argv[1]) == "--warm" ||
                      QByteArray(argv[1]) == "--from-keys")) {
        QApplication app(argc, argv);
        // The program's look, as the player sees the window.
        VisualStyle::apply(app);
        wait_notice_testing::leftOut = true;
        const QString keys = QString::fromLocal8Bit(argv[2]),
                      bets = QString::fromLocal8Bit(argv[3]);
        if (QByteArray(argv[1]) == "--from-keys")
            return fromKeysProcess(keys, bets);
        return QByteArray(argv[1]) == "--first" ? firstSearchProcess(keys, bets)
                                                : warmSearchProcess(keys, bets);
    }
    QCoreApplication app(argc, argv);
    // `bench_draws --statement`: prints the statement of the first search, for
    // `sqlite3` by hand.
    if (argc == 2 && QByteArray(argv[1]) == "--statement") {
        std::printf("%s\n", qPrintable(searchStatement(Searched)));
        return 0;
    }
    // `bench_draws --make DIR`: only writes the two files into DIR, for a
    // profiler run of `--first` or `--warm` on them.
    if (argc == 3 && QByteArray(argv[1]) == "--make") {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        fill(folder + "/eurok.mdb", folder + "/eurob.mdb", 100000);
        return 0;
    }
    QTemporaryDir dir;
    const QString keys = dir.filePath("eurok.mdb"), bets = dir.filePath("eurob.mdb");
    std::printf("creating 100 000 draws ...\n");
    fill(keys, bets, 100000);
    const QString first = searchStatement(Searched), other = searchStatement(Another);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    Samples wholeOurs, firstOurs, fromKeysOurs, firstSqlite, otherOurs, otherSqlite, againOurs,
        againSqlite;
    bool agree = true;
    int found = 0, foundOther = 0;
    const int rounds = roundsFromEnvironment(9);
    for (int round = 0; round < rounds; ++round) {
        QByteArray ours, theirs;
        wholeOurs.add(timeProcess(QCoreApplication::applicationFilePath(), {"--first", keys, bets},
                                  &ours, env));
        firstSqlite.add(timeProcess("sqlite3", {"-readonly", keys, first}, &theirs));
        int cut = int(ours.indexOf('\n'));
        firstOurs.add(ours.left(cut).toDouble());
        ours = ours.mid(cut + 1);
        agree = agree && !ours.isEmpty() && ours == asListed(theirs);
        found = int(ours.count('\n'));

        timeProcess(QCoreApplication::applicationFilePath(), {"--from-keys", keys, bets}, &ours,
                    env);
        cut = int(ours.indexOf('\n'));
        fromKeysOurs.add(ours.left(cut).toDouble());
        agree = agree && ours.mid(cut + 1) == asListed(theirs);

        timeProcess(QCoreApplication::applicationFilePath(), {"--warm", keys, bets}, &ours, env);
        cut = int(ours.indexOf('\n'));
        const QList<QByteArray> times = ours.left(cut).split(' ');
        otherOurs.add(times.at(0).toDouble());
        againOurs.add(times.at(1).toDouble());
        const TimedStatements timed = runTimed(keys, {first, other, other});
        otherSqlite.add(timed.ms.value(1));
        againSqlite.add(timed.ms.value(2));
        agree = agree && timed.rows.size() == 3 && timed.rows.at(1) == timed.rows.at(2) &&
                ours.mid(cut + 1) == asListed(timed.rows.at(1)) &&
                asListed(timed.rows.at(0)).count('\n') == found;
        foundOther = int(ours.mid(cut + 1).count('\n'));
    }
    std::printf("%d rounds in turns; %d and %d draws listed, rows of both %s\n", rounds, found,
                foundOther, agree ? "agree" : "DIFFER");
    printComparison("Search window opened + first search, 100 000 draws, whole process (Qt "
                    "start-up, data module, window, search, list, exit)",
                    wholeOurs, "`sqlite3` running the statement, whole process", firstSqlite, 1.5);
    printComparison("The same from opening the window to the rows listed (data module open; the "
                    "window's tables read nothing)",
                    firstOurs, "`sqlite3` running the statement, whole process", firstSqlite, 1.5);
    printComparison("The same opened from the draws window with every draw in its list, from its "
                    "search command to the search closed and the newest draw shown again",
                    fromKeysOurs, "`sqlite3` running the statement, whole process", firstSqlite,
                    1.5);
    printComparison("Warm search of another combination, after a first search in the same process",
                    otherOurs, "`sqlite3`, the other statement after the first, same process",
                    otherSqlite, 1.0);
    printComparison("Warm search of the same combination again (verdicts kept)", againOurs,
                    "`sqlite3`, the same statement again, same process", againSqlite, 1.0);
    if (!agree) {
        std::fprintf(stderr, "bench_draws: the rows listed differ from sqlite3's\n");
        return 1;
    }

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
    return 0;
}
