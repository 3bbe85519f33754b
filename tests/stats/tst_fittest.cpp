#include "DataFixture.h"
#include "GameRules.h"
#include "NumberOverview.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

using Test = NumberOverview::Test;

QString outcome(const Test &test)
{
    switch (test.outcome) {
    case Test::Outcome::NoDraws:
        return QStringLiteral("no_draws");
    case Test::Outcome::TooShort:
        return QStringLiteral("too_short");
    case Test::Outcome::Tested:
        break;
    }
    return QStringLiteral("tested");
}

// The test's figures as the text for other programs writes them.
QStringList figures(const Test &test)
{
    return {outcome(test),
            NumberOverview::decimal(test.statistic),
            QString::number(test.degrees),
            NumberOverview::decimal(test.p),
            NumberOverview::decimal(test.leastExpected),
            QString::number(test.leftOut)};
}

// `drawn` different balls of `pool`, each set as likely as any other; with
// `favoured` above 0, ball 1 comes out in that share of the draws and the
// others share the rest.
QVector<int> draw(QRandomGenerator &random, int pool, int drawn, double favoured = 0)
{
    QVector<int> balls(pool);
    std::iota(balls.begin(), balls.end(), 1);
    int first = 0;
    QVector<int> out;
    if (favoured > 0) {
        first = 1; // ball 1 is decided apart
        if (random.generateDouble() < favoured)
            out << 1;
    }
    while (out.size() < drawn) {
        const int at = first + int(random.bounded(quint32(pool - first)));
        out << balls.at(at);
        std::swap(balls[at], balls[first]);
        ++first;
    }
    return out;
}

// A fair register's counts of `draws` draws of `drawn` balls of `pool`.
QVector<qint64> counts(QRandomGenerator &random, qint64 draws, int pool, int drawn,
                       double favoured = 0)
{
    QVector<qint64> c(pool, 0);
    for (qint64 i = 0; i < draws; ++i)
        for (const int ball : draw(random, pool, drawn, favoured))
            ++c[ball - 1];
    return c;
}

} // namespace

// The goodness-of-fit test of the overview: its arithmetic against cases
// worked by hand, its calibration and power on simulated registers, and its
// figures over a register written by SQL.
class TestFitTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void drawTest_data();
    void drawTest();
    void starPools();
    void calibration();
    void power();
    void overARegister_data();
    void overARegister();
    void rounding_data();
    void rounding();
};

void TestFitTest::drawTest_data()
{
    QTest::addColumn<QVector<qint64>>("counts");
    QTest::addColumn<qint64>("draws");
    QTest::addColumn<int>("drawn");
    // outcome, statistic, degrees, p, least expected count, draws left out
    QTest::addColumn<QStringList>("expected");

    // 30 draws of 2 stars of 12: 5 expected each. Pearson's sum 25/5 + 25/5
    // = 10, times 11/10; p of 11 on 11 degrees.
    QTest::newRow("stars, one drawn twice as often, one never")
        << QVector<qint64>{10, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5} << qint64(30) << 2
        << QStringList{"tested", "11.0000", "11", "0.4433", "5.0000", "0"};
    QTest::newRow("numbers, as expected")
        << QVector<qint64>(50, 5) << qint64(50) << 5
        << QStringList{"tested", "0.0000", "49", "1.0000", "5.0000", "0"};
    // 49 draws: 4.9 expected each, below the 5 the test needs.
    QTest::newRow("numbers, one draw short")
        << QVector<qint64>(50, 5) << qint64(49) << 5
        << QStringList{"too_short", "0.0000", "0", "0.0000", "4.9000", "0"};
    QTest::newRow("no draw") << QVector<qint64>(12, 0) << qint64(0) << 2
                             << QStringList{"no_draws", "0.0000", "0", "0.0000", "0.0000", "0"};
}

void TestFitTest::drawTest()
{
    QFETCH(QVector<qint64>, counts);
    QFETCH(qint64, draws);
    QFETCH(int, drawn);
    QFETCH(QStringList, expected);
    const Test test = NumberOverview::drawTest(counts, draws, drawn);
    QCOMPARE(figures(test), expected);
    QCOMPARE(test.available, test.outcome == Test::Outcome::Tested);
}

// The stars of each pool are tested on their own and added up; a pool with
// too few draws for a test of its own is left out, and said.
void TestFitTest::starPools()
{
    // 27 draws of 9 (6 expected each): 7, 5, then 6s: (1 + 1)/6 × 8/7.
    const Test nine = NumberOverview::drawTest({7, 5, 6, 6, 6, 6, 6, 6, 6}, 27, 2);
    // 33 draws of 11 (6 expected each): 9, 3, then 6s: (9 + 9)/6 × 10/9.
    const Test eleven = NumberOverview::drawTest({9, 3, 6, 6, 6, 6, 6, 6, 6, 6, 6}, 33, 2);
    // 29 draws of 12: 4.83 expected each, too few.
    const Test twelve = NumberOverview::drawTest(QVector<qint64>(12, 5), 29, 2);
    QCOMPARE(figures(nine).mid(0, 3), (QStringList{"tested", "0.3810", "8"}));
    QCOMPARE(figures(eleven).mid(0, 3), (QStringList{"tested", "3.3333", "10"}));

    QCOMPARE(figures(NumberOverview::combined({nine, eleven, twelve}, {27, 33, 29})),
             (QStringList{"tested", "3.7143", "18", "0.9999", "6.0000", "29"}));
    // Every pool too short: no test, and the count nearest to enough.
    const Test ten = NumberOverview::drawTest(QVector<qint64>(9, 4), 20, 2);
    QCOMPARE(figures(NumberOverview::combined({ten, twelve}, {20, 29})),
             (QStringList{"too_short", "0.0000", "0", "0.0000", "4.8333", "0"}));
    QCOMPARE(figures(NumberOverview::combined({}, {})),
             (QStringList{"no_draws", "0.0000", "0", "0.0000", "0.0000", "0"}));
}

// Under a fair draw the test says "not compatible" at the 5 % level in about
// 5 % of the registers: 2 000 registers of 500 draws, a fixed seed.
void TestFitTest::calibration()
{
    QRandomGenerator random(20261214);
    constexpr int Registers = 2000;
    int numbers = 0, stars = 0, pools = 0;
    for (int r = 0; r < Registers; ++r) {
        if (NumberOverview::drawTest(counts(random, 500, 50, 5), 500, 5).p < 0.05)
            ++numbers;
        if (NumberOverview::drawTest(counts(random, 500, 12, 2), 500, 2).p < 0.05)
            ++stars;
        // 500 draws across the three pools, as a long range has them.
        const Test mixed =
            NumberOverview::combined({NumberOverview::drawTest(counts(random, 150, 9, 2), 150, 2),
                                      NumberOverview::drawTest(counts(random, 150, 11, 2), 150, 2),
                                      NumberOverview::drawTest(counts(random, 200, 12, 2), 200, 2)},
                                     {150, 150, 200});
        QCOMPARE(mixed.degrees, 8 + 10 + 11);
        if (mixed.p < 0.05)
            ++pools;
    }
    for (const auto &[name, rejected] :
         {std::pair{"numbers", numbers}, std::pair{"stars", stars}, std::pair{"pools", pools}}) {
        const double share = double(rejected) / Registers;
        qInfo("%s: %.2f %% of fair registers not compatible at 5 %%", name, share * 100);
        QVERIFY2(share >= 0.035 && share <= 0.065, name);
    }
}

// A register of 500 draws in which number 1 comes out twice as often as it
// should (one draw in five) is called not compatible, at the program's 1 %.
void TestFitTest::power()
{
    QRandomGenerator random(7);
    constexpr int Registers = 200;
    int caught = 0;
    for (int r = 0; r < Registers; ++r) {
        const QVector<qint64> c = counts(random, 500, 50, 5, 0.2);
        if (!NumberOverview::drawTest(c, 500, 5).consistent())
            ++caught;
    }
    qInfo("%d of %d biased registers not compatible at 1 %%", caught, Registers);
    QVERIFY(caught >= Registers * 85 / 100);
}

void TestFitTest::overARegister_data()
{
    QTest::addColumn<int>("last");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("lines"); // lines of the text for other programs
    QTest::addColumn<QString>("starsVerdict");

    // Worked by hand: number 1 100 times, forty numbers 50 times, five 44
    // and four 45 times: Pearson's sum (2500 + 5 × 36 + 4 × 25)/50 = 55.6,
    // times 49/45. The stars' pool of 12 is near even; its three draws of
    // the pool of 11 are too few, left out.
    QTest::newRow("all") << 0 << QDate()
                         << QStringList{"N|1|100|50.0000|9|3.9495|9",
                                        "CHI2|numbers|60.5422|49|0.1248|tested",
                                        "CHI2|stars|0.1284|11|1.0000|tested"}
                         << "Estrelas: compatível com um sorteio justo (nível de 1 %).";
    // 50 draws: exactly 5 expected per number, enough. Stars 7 and 9 nine
    // times, 8 ten times, the others 8, against 8.33.
    QTest::newRow("last 50") << 50 << QDate()
                             << QStringList{"N|1|5|5.0000|9|9.0000|9",
                                            "CHI2|numbers|0.0000|49|1.0000|tested",
                                            "CHI2|stars|0.6160|11|1.0000|tested"}
                             << QString();
    QTest::newRow("last 49") << 49 << QDate() << QStringList{"CHI2|numbers|-|-|-|too_short"}
                             << QString();
    // The three draws before 27/09/2016: star 12 could not be drawn.
    QTest::newRow("pool of 11") << 0 << QDate(2016, 9, 26)
                                << QStringList{"S|12|-|-|-|-|-", "S|11|0|0.5455|3|-|3",
                                               "CHI2|stars|-|-|-|too_short"}
                                << "Estrelas: intervalo curto demais para um teste. Cada um é "
                                   "esperado 0,55 vezes; o teste precisa de pelo menos 5.";
}

void TestFitTest::overARegister()
{
    QFETCH(int, last);
    QFETCH(QDate, to);
    QFETCH(QStringList, lines);
    QFETCH(QString, starsVerdict);

    DataFixture fixture;
    {
        // 500 draws from Friday 16/09/2016, the first three in the pool of
        // 11 stars. Draw i takes the numbers 5i + 1 to 5i + 5 (modulo 50),
        // but number 1 for the first of them in the first 50 draws without
        // it; the stars i + 1 and i + 2 (modulo 12).
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(fixture.keys);
        QVERIFY(db.open());
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("insert into DrawsEuro (E1, E2, E3, E4, E5, ES1, ES2, Chave,"
                                 " Data, isClosed) values (?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"));
        QDate date(2016, 9, 16);
        QString key = QStringLiteral("75/2016");
        int moved = 0;
        for (int i = 0; i < 500; ++i) {
            std::array<int, 5> n{};
            for (int k = 0; k < 5; ++k)
                n[k] = (5 * i + k) % 50 + 1;
            if (i % 10 != 0 && moved < 50) {
                n[0] = 1;
                ++moved;
            }
            for (const int v : n)
                q.addBindValue(v);
            q.addBindValue(i % 12 + 1);
            q.addBindValue((i + 1) % 12 + 1);
            q.addBindValue(key);
            q.addBindValue(date.toString(Qt::ISODate));
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            key = *rules::NextContestKey(key, date);
            date = rules::NextDrawDate(date);
        }
        QVERIFY(q.exec(QStringLiteral(
            "insert into ResultsEuro (Chave, Premios, Acertos, Valor, N_Vencedores_Total)"
            " select Chave, 'p' || t.k, 'a' || t.k, 0, 0 from DrawsEuro,"
            " (with recursive t(k) as (select 1 union all select k + 1 from t where k < 13)"
            " select k from t) as t order by Chave, t.k")));
        QVERIFY(db.commit());
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));

    NumberOverview overview(fixture.dm->ConnectionKeys);
    const NumberOverview::Figures f = overview.compute({QDate(), to, last});
    const QStringList got = NumberOverview::machineText(f).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        QVERIFY2(
            got.contains(line),
            qPrintable(line + QLatin1String(" in\n") +
                       got.filter(line.section(QLatin1Char('|'), 0, 1)).join(QLatin1Char('\n'))));
    if (!starsVerdict.isEmpty())
        QCOMPARE(NumberOverview::verdict(f.starsTest, NumberOverview::Text::Stars,
                                         QLocale(QLocale::Portuguese, QLocale::Portugal)),
                 starsVerdict);
    QCOMPARE(f.starsTest.leftOut, last == 0 && !to.isValid() ? 3 : 0);
}

// One rule for every decimal figure: halves away from zero, judged on the
// value's shortest decimal form.
void TestFitTest::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("portuguese");

    QTest::newRow("half up") << 0.125 << 2 << "0.13"
                             << "0,13";
    QTest::newRow("half of a negative") << -0.125 << 2 << "-0.13"
                                        << "-0,13";
    QTest::newRow("half, short of it in binary") << 2.675 << 2 << "2.68"
                                                 << "2,68";
    QTest::newRow("1.005") << 1.005 << 2 << "1.01"
                           << "1,01";
    QTest::newRow("carries into the units") << 9.9996 << 3 << "10.000"
                                            << "10,000";
    QTest::newRow("below half") << 0.12349 << 4 << "0.1235"
                                << "0,1235";
    QTest::newRow("a negative that rounds to nothing") << -0.00004 << 4 << "0.0000"
                                                       << "0,0000";
    QTest::newRow("no decimals") << 2.5 << 0 << "3"
                                 << "3";
    QTest::newRow("thousands") << 12345.55 << 1 << "12345.6"
                               << "12\u00a0345,6";
    QTest::newRow("tiny") << 1e-20 << 4 << "0.0000"
                          << "0,0000";
}

void TestFitTest::rounding()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, plain);
    QFETCH(QString, portuguese);
    QCOMPARE(NumberOverview::rounded(value, decimals), plain);
    QCOMPARE(
        NumberOverview::decimal(value, decimals, QLocale(QLocale::Portuguese, QLocale::Portugal)),
        portuguese);
}

QTEST_GUILESS_MAIN(TestFitTest)
#include "tst_fittest.moc"
