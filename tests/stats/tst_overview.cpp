#include "NumberOverview.h"
#include "OverviewFixture.h"
#include "PrizeEvaluation.h"
#include "ResultsImport.h"

#include <QFile>

#include <QTest>

namespace {

QString text(const std::optional<double> &value)
{
    return value ? NumberOverview::decimal(*value) : QStringLiteral("-");
}

} // namespace

// The figures of the overview, counted by hand on the draws of
// OverviewFixture (its comment lists them).
class TestOverview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        m_fixture = std::make_unique<OverviewFixture>();
        m_fixture->addOverviewDraws();
        m_overview = std::make_unique<NumberOverview>(m_fixture->dm->ConnectionKeys);
    }
    void cleanupTestCase()
    {
        m_overview.reset();
        m_fixture.reset();
    }

    void ranges_data();
    void ranges();
    void items_data();
    void items();
    void pairs();
    void machineText();
    void emptyRangeHasNoTest();
    void patterns_data();
    void patterns();
    void repeatsAndRecentMonths();
    void aDrawDamagedLaterIsLeftOut();
    void importedHistoryOfThreePools(); // last: it replaces the fixture

private:
    std::unique_ptr<OverviewFixture> m_fixture;
    std::unique_ptr<NumberOverview> m_overview;
};

void TestOverview::ranges_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("draws");
    QTest::addColumn<int>("damaged");
    // Expected count of stars 1, 10 and 12.
    QTest::addColumn<QStringList>("starExpected");
    // Outcome and least expected count per cell of the numbers' test, then
    // of the stars' test.
    QTest::addColumn<QStringList>("tests");
    // The line of star 12 for other programs: "-" where it could not be drawn.
    QTest::addColumn<QString>("star12");

    const QDate none;
    // Six draws: far too few for either test. Of the stars' pools, the
    // largest expected count is the pool of 12's (three draws, 2/12 each).
    QTest::newRow("all") << none << none << 0 << 6 << 1 << QStringList{"1.0859", "0.8636", "0.5000"}
                         << QStringList{"too_short", "0.6000", "too_short", "0.5000"}
                         << "S|12|1|0.5000|2|-|2";
    // 06/05/2011: stars 1 to 9, each 2/9; 10 to 12 could not be drawn.
    QTest::newRow("one draw, pool of 9")
        << none << QDate(2011, 5, 9) << 0 << 1 << 0 << QStringList{"0.2222", "0.0000", "0.0000"}
        << QStringList{"too_short", "0.1000", "too_short", "0.2222"} << "S|12|-|-|-|-|-";
    // From 10/05/2011 the stars 10 and 11 could be drawn: 2/11 each.
    QTest::newRow("first draw of the pool of 11")
        << QDate(2011, 5, 10) << QDate(2011, 5, 10) << 0 << 1 << 0
        << QStringList{"0.1818", "0.1818", "0.0000"}
        << QStringList{"too_short", "0.1000", "too_short", "0.1818"} << "S|12|-|-|-|-|-";
    // 23/09/2016 (pool 11) and 27/09/2016 (pool 12): 2/11 + 2/12, star 12 2/12.
    QTest::newRow("across 27/09/2016")
        << QDate(2016, 9, 23) << QDate(2016, 9, 27) << 0 << 2 << 0
        << QStringList{"0.3485", "0.3485", "0.1667"}
        << QStringList{"too_short", "0.2000", "too_short", "0.1818"} << "S|12|1|0.1667|0|-|0";
    // The three newest sound draws; the damaged one after them is counted.
    QTest::newRow("last 3") << none << none << 3 << 3 << 1
                            << QStringList{"0.5000", "0.5000", "0.5000"}
                            << QStringList{"too_short", "0.3000", "too_short", "0.5000"}
                            << "S|12|1|0.5000|2|-|2";
    QTest::newRow("last 3 before the damaged draw")
        << none << QDate(2016, 10, 6) << 3 << 3 << 0 << QStringList{"0.5000", "0.5000", "0.5000"}
        << QStringList{"too_short", "0.3000", "too_short", "0.5000"} << "S|12|1|0.5000|2|-|2";
    QTest::newRow("no draw") << QDate(2012, 1, 1) << QDate(2012, 12, 31) << 0 << 0 << 0
                             << QStringList{"0.0000", "0.0000", "0.0000"}
                             << QStringList{"no_draws", "0.0000", "no_draws", "0.0000"}
                             << "S|12|-|-|-|-|-";
    QTest::newRow("only the damaged draw")
        << QDate(2016, 10, 5) << QDate(2016, 10, 8) << 0 << 0 << 1
        << QStringList{"0.0000", "0.0000", "0.0000"}
        << QStringList{"no_draws", "0.0000", "no_draws", "0.0000"} << "S|12|-|-|-|-|-";
}

void TestOverview::ranges()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, last);
    QFETCH(int, draws);
    QFETCH(int, damaged);
    QFETCH(QStringList, starExpected);
    QFETCH(QStringList, tests);
    QFETCH(QString, star12);

    const NumberOverview::Figures f = m_overview->compute({from, to, last});
    QCOMPARE(f.draws, draws);
    QCOMPARE(f.damaged, damaged);
    QCOMPARE((QStringList{NumberOverview::decimal(f.stars.at(0).expected),
                          NumberOverview::decimal(f.stars.at(9).expected),
                          NumberOverview::decimal(f.stars.at(11).expected)}),
             starExpected);
    const QStringList lines = NumberOverview::machineText(f).split(QLatin1Char('\n'));
    QStringList got;
    for (const NumberOverview::Test &t : {f.numbersTest, f.starsTest}) {
        QVERIFY(!t.available);
        got << lines.at(got.isEmpty() ? 102 : 103).section(QLatin1Char('|'), 5)
            << NumberOverview::decimal(t.leastExpected);
    }
    QCOMPARE(got, tests);
    QCOMPARE(lines.at(50 + 11), star12);
    // The counts add up to five numbers and two stars a draw.
    qint64 numbers = 0, stars = 0;
    for (const auto &item : f.numbers)
        numbers += item.count;
    for (const auto &item : f.stars)
        stars += item.count;
    QCOMPARE(numbers, 5 * draws);
    QCOMPARE(stars, 2 * draws);
}

void TestOverview::items_data()
{
    QTest::addColumn<bool>("star");
    QTest::addColumn<int>("value");
    // count, expected, share, gap, average gap, longest gap, in the last two
    QTest::addColumn<QStringList>("figures");

    QTest::newRow("number 2: draws 1, 2, 4")
        << false << 2 << QStringList{"3", "0.6000", "0.5000", "2", "0.5000", "2", "0"};
    QTest::newRow("number 1: draws 4, 6")
        << false << 1 << QStringList{"2", "0.6000", "0.3333", "0", "1.0000", "3", "1"};
    QTest::newRow("number 37: draws 2, 5")
        << false << 37 << QStringList{"2", "0.6000", "0.3333", "1", "2.0000", "2", "1"};
    QTest::newRow("number 45: draw 1 only")
        << false << 45 << QStringList{"1", "0.6000", "0.1667", "5", "-", "5", "0"};
    QTest::newRow("number 5: never")
        << false << 5 << QStringList{"0", "0.6000", "0.0000", "6", "-", "6", "0"};
    QTest::newRow("number 43: only in the damaged draw")
        << false << 43 << QStringList{"0", "0.6000", "0.0000", "6", "-", "6", "0"};
    QTest::newRow("star 5: draws 1, 4, 5, 6")
        << true << 5 << QStringList{"4", "1.0859", "0.6667", "0", "0.6667", "2", "2"};
    QTest::newRow("star 1: draw 3")
        << true << 1 << QStringList{"1", "1.0859", "0.1667", "3", "-", "3", "0"};
    // Stars 10 and 11 could be drawn from the second draw on, 12 from the fourth.
    QTest::newRow("star 11: its draws 1, 2 of 5")
        << true << 11 << QStringList{"2", "0.8636", "0.4000", "3", "0.0000", "3", "0"};
    QTest::newRow("star 10: never, in 5")
        << true << 10 << QStringList{"0", "0.8636", "0.0000", "5", "-", "5", "0"};
    QTest::newRow("star 12: its draw 1 of 3")
        << true << 12 << QStringList{"1", "0.5000", "0.3333", "2", "-", "2", "0"};
    QTest::newRow("star 9: only in the damaged draw")
        << true << 9 << QStringList{"0", "1.0859", "0.0000", "6", "-", "6", "0"};
}

void TestOverview::items()
{
    QFETCH(bool, star);
    QFETCH(int, value);
    QFETCH(QStringList, figures);

    const NumberOverview::Figures f = m_overview->compute({}, 2);
    QCOMPARE(f.recentDraws, 2);
    const NumberOverview::Item &item = (star ? f.stars : f.numbers).at(value - 1);
    QCOMPARE(item.value, value);
    QCOMPARE((QStringList{QString::number(item.count), NumberOverview::decimal(item.expected),
                          text(item.share()), QString::number(item.gap), text(item.avgGap),
                          QString::number(item.maxGap), QString::number(item.recent)}),
             figures);
    QCOMPARE(NumberOverview::decimal(item.deviation()),
             NumberOverview::decimal(double(item.count) - item.expected));
}

void TestOverview::pairs()
{
    const NumberOverview::Figures f = m_overview->compute({});
    const auto list = [](const QVector<NumberOverview::Pair> &pairs) {
        QStringList out;
        for (const auto &p : pairs)
            out << QStringLiteral("%1-%2:%3").arg(p.a).arg(p.b).arg(p.count);
        return out;
    };
    QCOMPARE(list(f.topNumberPairs),
             (QStringList{"17-19:2", "17-34:2", "19-34:2", "1-2:1",  "1-4:1",  "1-17:1", "1-19:1",
                          "1-28:1",  "1-34:1",  "1-42:1",  "1-44:1", "2-4:1",  "2-12:1", "2-17:1",
                          "2-19:1",  "2-20:1",  "2-28:1",  "2-34:1", "2-37:1", "2-38:1"}));
    QCOMPARE(list(f.bottomNumberPairs),
             (QStringList{"1-3:0",  "1-5:0",  "1-6:0",  "1-7:0",  "1-8:0",  "1-9:0",  "1-10:0",
                          "1-11:0", "1-12:0", "1-13:0", "1-14:0", "1-15:0", "1-16:0", "1-18:0",
                          "1-20:0", "1-21:0", "1-22:0", "1-23:0", "1-24:0", "1-25:0"}));
    // 6 draws x (5 x 4) / (50 x 49).
    QCOMPARE(NumberOverview::decimal(f.topNumberPairs.first().expected), QStringLiteral("0.0490"));
    QCOMPARE(f.numberPair(17, 19), 2);
    QCOMPARE(f.numberPair(19, 17), 2);
    QCOMPARE(f.numberPair(10, 43), 0); // the damaged draw's pair

    QCOMPARE(list(f.topStarPairs).mid(0, 5),
             (QStringList{"5-8:2", "1-11:1", "2-5:1", "5-12:1", "8-11:1"}));
    QCOMPARE(list(f.bottomStarPairs).mid(0, 3), (QStringList{"1-2:0", "1-3:0", "1-4:0"}));
    // 1/36 + 2/55 + 3/66 for two stars up to 9; 2/55 + 3/66 with 10 or 11.
    QCOMPARE(NumberOverview::decimal(f.topStarPairs.first().expected), QStringLiteral("0.1096"));
    QCOMPARE(NumberOverview::decimal(f.topStarPairs.at(1).expected), QStringLiteral("0.0818"));
    QCOMPARE(NumberOverview::decimal(f.bottomStarPairs.first().expected), QStringLiteral("0.1096"));
}

void TestOverview::machineText()
{
    const QStringList lines =
        NumberOverview::machineText(m_overview->compute({})).split(QLatin1Char('\n'));
    // The overview's lines, then the patterns' (their own test).
    QCOMPARE(lines.size(), 50 + 12 + 40 + 2 + 243 + 1);
    QCOMPARE(lines.last(), QString()); // every line ends with a line feed
    QCOMPARE(lines.at(0), QStringLiteral("N|1|2|0.6000|0|1.0000|3"));
    QCOMPARE(lines.at(1), QStringLiteral("N|2|3|0.6000|2|0.5000|2"));
    QCOMPARE(lines.at(49), QStringLiteral("N|50|0|0.6000|6|-|6"));
    QCOMPARE(lines.at(50), QStringLiteral("S|1|1|1.0859|3|-|3"));
    QCOMPARE(lines.at(61), QStringLiteral("S|12|1|0.5000|2|-|2"));
    QCOMPARE(lines.at(62), QStringLiteral("PAIR|17|19|2"));
    QCOMPARE(lines.at(81), QStringLiteral("PAIR|2|38|1"));
    QCOMPARE(lines.at(82), QStringLiteral("PAIR|1|3|0"));
    QCOMPARE(lines.at(101), QStringLiteral("PAIR|1|25|0"));
    QCOMPARE(lines.at(102), QStringLiteral("CHI2|numbers|-|-|-|too_short"));
    QCOMPARE(lines.at(103), QStringLiteral("CHI2|stars|-|-|-|too_short"));
}

void TestOverview::emptyRangeHasNoTest()
{
    const NumberOverview::Figures f = m_overview->compute({QDate(2012, 1, 1), QDate(2012, 2, 1)});
    QCOMPARE(f.draws, 0);
    QVERIFY(!f.numbers.first().share());
    QVERIFY(!f.numbersTest.consistent());
    const QStringList lines = NumberOverview::machineText(f).split(QLatin1Char('\n'));
    // Nothing could be drawn in a range without draws.
    QCOMPARE(lines.at(0), QStringLiteral("N|1|-|-|-|-|-"));
    QCOMPARE(lines.at(62), QStringLiteral("PAIR|1|2|0"));
    QCOMPARE(lines.at(102), QStringLiteral("CHI2|numbers|-|-|-|no_draws"));
    QCOMPARE(lines.at(103), QStringLiteral("CHI2|stars|-|-|-|no_draws"));
}

// The patterns of the six sound draws, worked by hand; the expected shares
// by exact counting over the C(50, 5) combinations.
void TestOverview::patterns_data()
{
    QTest::addColumn<QString>("line");
    // Odd numbers: 1 in draws 1 and 4, 2 in draw 5, 3 in draws 2, 3, 6;
    // C(25, k) C(25, 5 - k)/C(50, 5).
    QTest::newRow("no odd") << "ODDEVEN|0|0|0.0000|0.0251";
    QTest::newRow("one odd") << "ODDEVEN|1|2|0.3333|0.1493";
    QTest::newRow("two odd") << "ODDEVEN|2|1|0.1667|0.3257";
    QTest::newRow("three odd") << "ODDEVEN|3|3|0.5000|0.3257";
    // Numbers 1 to 25: two in draws 3 and 5, three in the others.
    QTest::newRow("two low") << "LOWHIGH|2|2|0.3333|0.3257";
    QTest::newRow("three low") << "LOWHIGH|3|4|0.6667|0.3257";
    // Of the 30 numbers drawn, 9 from 1 to 10 and 3 from 21 to 30.
    QTest::newRow("first decade") << "DECADE|1|10|9|0.3000|0.2000";
    QTest::newRow("third decade") << "DECADE|21|30|3|0.1000|0.2000";
    // Sums 117, 109, 147, 79, 122, 113.
    QTest::newRow("sums 15 to 67") << "SUM|15|67|0|0.0000|0.0251";
    QTest::newRow("sums 68 to 87") << "SUM|68|87|1|0.1667|0.0761";
    QTest::newRow("sums 108 to 127") << "SUM|108|127|4|0.6667|0.2355";
    QTest::newRow("sums 128 to 147") << "SUM|128|147|1|0.1667|0.2355";
    // The value at rank ceil(p n): 109, 113, 122 of 79 109 113 117 122 147.
    QTest::newRow("first quartile") << "SUMQ|1|109|106";
    QTest::newRow("median") << "SUMQ|2|113|127";
    QTest::newRow("third quartile") << "SUMQ|3|122|149";
    // 46-47 in draw 3, 1-2 in draw 4; C(4, j) C(46, 5 - j)/C(50, 5).
    QTest::newRow("no neighbours") << "CONSEC|0|4|0.6667|0.6470";
    QTest::newRow("one pair of neighbours") << "CONSEC|1|2|0.3333|0.3081";
    QTest::newRow("five in a row") << "CONSEC|4|0|0.0000|0.0000";
    // 15 pairs of draws, each the same with chance 1/C(50, 5).
    QTest::newRow("no repeated numbers") << "REPEATS|numbers|0|0.0000";
    QTest::newRow("no repeated draw") << "REPEATS|draws|0|0.0000";
    // Number-star pairs, furthest above their expected count first: number
    // 1 with star 5 twice against 0.1 (2/9 + 2 x 2/11 + 3 x 2/12).
    QTest::newRow("first number-star pair") << "NSPAIR|1|5|2|0.1086";
    QTest::newRow("a pair with star 12") << "NSPAIR|28|12|1|0.0500";
    QTest::newRow("least number-star pair") << "NSPAIR|1|1|0|0.1086";
    QTest::newRow("tenth least number-star pair") << "NSPAIR|2|4|0|0.1086";
    QTest::newRow("Tuesdays") << "WEEKDAY|3|3|0.5000|-";
    QTest::newRow("Fridays") << "WEEKDAY|6|3|0.5000|-";
    // The four draws after 04/07/2016: number 1 twice against 4 x 5/50;
    // star 10 2/11 + 3 x 2/12.
    QTest::newRow("number 1, 3 months") << "HOT|3|N|1|2|0.4000";
    QTest::newRow("star 10, 3 months") << "HOT|3|S|10|0|0.6818";
    QTest::newRow("star 12, 12 months") << "HOT|12|S|12|1|0.5000";
}

void TestOverview::patterns()
{
    QFETCH(QString, line);
    const QStringList lines =
        NumberOverview::machineText(m_overview->compute({})).split(QLatin1Char('\n'));
    const QString kind = line.section(QLatin1Char('|'), 0, 0) + QLatin1Char('|');
    QVERIFY2(lines.contains(line), qPrintable(lines.filter(kind).join(QLatin1Char('\n'))));
    if (line.startsWith(QLatin1String("NSPAIR|"))) {
        const QStringList pairs = lines.filter(QStringLiteral("NSPAIR|"));
        QCOMPARE(pairs.size(), 20);
        const int at = QStringList{"NSPAIR|1|5|2|0.1086", "NSPAIR|28|12|1|0.0500",
                                   "NSPAIR|1|1|0|0.1086", "NSPAIR|2|4|0|0.1086"}
                           .indexOf(line);
        QCOMPARE(pairs.indexOf(line), QVector<int>({0, 9, 10, 19}).at(at));
    }
}

// Combinations that came out again, with their dates, and the counts of the
// latest months, on draws made by hand.
void TestOverview::repeatsAndRecentMonths()
{
    using Draw = NumberPatterns::Draw;
    const QVector<Draw> draws = {
        {{5, 4, 3, 2, 1}, {2, 1}, QDate(2024, 1, 2)},
        {{10, 20, 30, 40, 50}, {1, 2}, QDate(2024, 9, 3)},
        {{1, 2, 3, 4, 5}, {3, 4}, QDate(2024, 11, 5)},
        {{1, 2, 3, 4, 5}, {1, 2}, QDate(2025, 1, 3)},
    };
    const NumberPatterns::Figures f = NumberPatterns::compute(draws);
    QCOMPARE(f.repeatedNumbers.size(), 1);
    QCOMPARE(f.repeatedNumbers.first().dates,
             (QVector<QDate>{QDate(2024, 1, 2), QDate(2024, 11, 5), QDate(2025, 1, 3)}));
    QCOMPARE(f.numberRepeatPairs, 3);
    QCOMPARE(f.drawRepeatPairs, 1);
    const QStringList lines = NumberPatterns::machineText(f).split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("REPEAT5|1 2 3 4 5|3|2024-01-02,2024-11-05,2025-01-03")));
    QVERIFY(lines.contains(QStringLiteral("REPEAT7|1 2 3 4 5 + 1 2|2|2024-01-02,2025-01-03")));
    // Six pairs of draws, each the same numbers with chance 1/2 118 760.
    QCOMPARE(NumberOverview::rounded(f.expectedNumberRepeatPairs * 1e6, 4),
             QStringLiteral("2.8318"));
    // 3 months back from 03/01/2025: the draw of 05/11/2024 on; 12 months:
    // all but the first (02/01/2024 is not after 03/01/2024).
    QCOMPARE(f.recent.size(), 3);
    QCOMPARE((QVector<qint64>{f.recent.at(0).draws, f.recent.at(1).draws, f.recent.at(2).draws}),
             (QVector<qint64>{2, 3, 3}));
    QVERIFY(lines.contains(QStringLiteral("HOT|3|N|1|2|0.2000")));
    QVERIFY(lines.contains(QStringLiteral("HOT|12|N|50|1|0.3000")));
    QVERIFY(lines.contains(QStringLiteral("HOT|12|S|12|0|0.5000")));
}

void TestOverview::aDrawDamagedLaterIsLeftOut()
{
    // The last test: it changes the shared register.
    QCOMPARE(m_overview->compute({}).draws, 6);
    // The verdicts kept from the first reading go with the change.
    runSql(m_fixture->keys,
           QStringLiteral("update DrawsEuro set ES2 = 13 where Chave = '79/2016'"));
    const NumberOverview::Figures f = m_overview->compute({});
    QCOMPARE(f.draws, 5);
    QCOMPARE(f.damaged, 2);
    QCOMPARE(f.numbers.at(16).count, 1); // 17 was in 79/2016 as well
}

// The operator's archives of the three periods imported (four draws of pool
// 9, four of pool 11, four and six of pool 12): each draw's stars expected
// from its own pool.
void TestOverview::importedHistoryOfThreePools()
{
    m_overview.reset();
    m_fixture.reset(); // the connections keep their names
    m_fixture = std::make_unique<OverviewFixture>();
    PrizeComponent none{QString()};
    for (const char *name : {"results-2004-layout.csv", "results-2011-layout.csv",
                             "results-2016-layout.csv", "results-sample.csv"}) {
        QFile f(QStringLiteral(SORTEIRA_SOURCE_DIR "/tests/draws/data/") + QLatin1String(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const ResultsImport::Summary s =
            ResultsImport(*m_fixture->dm, none).run(ResultsImport::parse(f.readAll()));
        QVERIFY2(s.refused.isEmpty() && s.added > 0, qPrintable(s.text()));
    }
    NumberOverview overview(m_fixture->dm->ConnectionKeys);
    const NumberOverview::Figures f = overview.compute({});
    QCOMPARE(f.draws, 18);
    QCOMPARE(f.damaged, 0);
    // Star 1: 4 x 2/9 + 4 x 2/11 + 10 x 2/12; star 10: 4 x 2/11 + 10 x 2/12;
    // star 12: 10 x 2/12.
    QCOMPARE((QStringList{NumberOverview::decimal(f.stars.at(0).expected),
                          NumberOverview::decimal(f.stars.at(9).expected),
                          NumberOverview::decimal(f.stars.at(11).expected)}),
             (QStringList{"3.2828", "2.3939", "1.6667"}));
    qint64 stars = 0;
    for (const auto &item : f.stars)
        stars += item.count;
    QCOMPARE(stars, 2 * 18);
}

QTEST_GUILESS_MAIN(TestOverview)
#include "tst_overview.moc"
