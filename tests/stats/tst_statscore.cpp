/*
 * Tests the statistics core without a GUI. It covers the frequency counts of drawn and bet numbers
 * and stars, the kept table of bet counts, the string counter loaded from the Brenvik library, and
 * the winning-country figures and share texts built on that counter. The frequency rows share one
 * StatsFixture with counted draws and bets, while each other test gets a fresh, empty fixture in
 * init. Counts are read through statistic(), and the bet counts are checked against plain SQL over
 * ApostasEuro.
 */
#include "FrequencyStatistics.h"
#include "StatsFixture.h"
#include "StringCounter.h"
#include "WinningCountries.h"

#include <QLibrary>
#include <QTest>

using FrequencyStatistics::Kind;

namespace {

// Bet kinds read the bets query and key kinds the keys query; prepare runs before read on the same
// query.
FrequencyStatistics::Result statistic(TdlgDM1 &dm, Kind kind, int number)
{
    Dataset *query =
        FrequencyStatistics::isBetKind(kind) ? dm.QryStatisticsBets : dm.QryStatisticsKeys;
    FrequencyStatistics::prepare(query, kind, number);
    return FrequencyStatistics::read(query, kind);
}

// How often `number` sits in the bets' cells of `prefix` columns, counted
// from the table itself.
int countedInBets(const QString &file, const char *prefix, int columns, int number)
{
    // Adds one count per column, AN1 to ANn or AS1 to ASn, so a number in two cells of one bet
    // counts twice.
    int n = 0;
    for (int i = 1; i <= columns; ++i)
        n += runSql(file, QStringLiteral("select count(*) from ApostasEuro where %1%2 = %3")
                              .arg(QString::fromLatin1(prefix))
                              .arg(i)
                              .arg(number))
                 .toInt();
    return n;
}

// WinningCountries::compute reports counts and amounts at these indexes, so the expected vectors
// follow this order.
const QStringList Countries{"Áustria",    "Bélgica",  "Espanha",     "França", "Irlanda",
                            "Luxemburgo", "Portugal", "Reino Unido", "Suíça"};

} // namespace

class TestStatsCore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // m_counter is loaded once for the whole run; if the load fails here, no test runs.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        QVERIFY(m_counter.load());
    }
    // The frequency fixture outlives its rows and is released here if no later test dropped it.
    void cleanupTestCase() { m_counted.reset(); }
    void init()
    {
        // The frequencies only read: one register serves every row of their
        // table. One data module lives at a time.
        if (qstrcmp(QTest::currentTestFunction(), "frequencies") == 0) {
            if (!m_counted) {
                m_counted = std::make_unique<StatsFixture>();
                m_counted->addCountedDraws();
                m_counted->addCountedBets();
            }
            return;
        }
        // Any other test first drops the shared fixture, so only one data module exists, and then
        // builds an empty one of its own.
        m_counted.reset();
        m_f = std::make_unique<StatsFixture>();
    }
    void cleanup() { m_f.reset(); }

    void frequencies_data();
    void frequencies();
    void emptyRegistersGiveZeros();
    void betCountsFollowEveryChange();
    void countsOfAFileWrittenBeforeThem();
    void olderFileWithoutBets();
    void counting_data();
    void counting();
    void countryFigures();
    void shares_data();
    void shares();

private:
    std::unique_ptr<StatsFixture> m_f;
    std::unique_ptr<StatsFixture> m_counted;
    // The counter loads from the build's binary directory.
    StringCounter m_counter{QStringLiteral(SORTEIRA_BIN_DIR "/Brenvik")};
};

void TestStatsCore::frequencies_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("share");
    // share is the count as a whole percent of total: 3 of 20 is 15.
    QTest::newRow("drawn 7") << Kind::KeyNumber << 7 << 20LL << 3LL << 15LL;
    QTest::newRow("drawn 17, not 7 or 47") << Kind::KeyNumber << 17 << 20LL << 1LL << 5LL;
    QTest::newRow("never drawn") << Kind::KeyNumber << 6 << 20LL << 0LL << 0LL;
    // Ties go to the even neighbour: 3 of 8 is 37.5 and gives 38, while 1 of 8 is 12.5 and gives
    // 12.
    QTest::newRow("star 37.5 % to 38") << Kind::KeyStar << 2 << 8LL << 3LL << 38LL;
    QTest::newRow("star 12.5 % to 12") << Kind::KeyStar << 1 << 8LL << 1LL << 12LL;
    QTest::newRow("star 12") << Kind::KeyStar << 12 << 8LL << 2LL << 25LL;
    // 2 of 22 bet numbers is 9.09 and gives 9; 1 of 22 is 4.55 and gives 5.
    QTest::newRow("bet 7, simple and multiple") << Kind::BetNumber << 7 << 22LL << 2LL << 9LL;
    QTest::newRow("bet 13, only in a multiple") << Kind::BetNumber << 13 << 22LL << 1LL << 5LL;
    QTest::newRow("never bet") << Kind::BetNumber << 6 << 22LL << 0LL << 0LL;
    QTest::newRow("bet star 7, in AS1 and AS3") << Kind::BetStar << 7 << 9LL << 2LL << 22LL;
    QTest::newRow("bet star 12") << Kind::BetStar << 12 << 9LL << 1LL << 11LL;
}

void TestStatsCore::frequencies()
{
    QFETCH(Kind, kind);
    QFETCH(int, number);
    QFETCH(qint64, total);
    QFETCH(qint64, count);
    QFETCH(qint64, share);
    // Every row reads the same counted fixture, built on the first row in init.
    const FrequencyStatistics::Result r = statistic(*m_counted->dm, kind, number);
    QCOMPARE(r.total, total);
    QCOMPARE(r.count, count);
    QCOMPARE(r.share, share);
}

void TestStatsCore::emptyRegistersGiveZeros()
{
    for (Kind kind : {Kind::KeyNumber, Kind::KeyStar, Kind::BetNumber, Kind::BetStar}) {
        const FrequencyStatistics::Result r = statistic(*m_f->dm, kind, 7);
        QCOMPARE(r.total, 0);
        QCOMPARE(r.count, 0);
        QCOMPARE(r.share, 0);
    }
    // Simple bets alone: the multiple columns add nothing.
    m_f->addSlip("Boletim 1 (1/2020)", 0, {{{7, 17, 27, 37, 47}, {1, 2}}});
    // One simple bet of five numbers holds 7 in one of 5 number cells, so the share is 20.
    const FrequencyStatistics::Result r = statistic(*m_f->dm, Kind::BetNumber, 7);
    QCOMPARE(r.count, 1);
    QCOMPARE(r.total, 5);
    QCOMPARE(r.share, 20);
}

void TestStatsCore::betCountsFollowEveryChange()
{
    m_f->addCountedBets();
    // Change a cell, empty another, fill a multiple column, delete a bet.
    QVERIFY(!runSql(m_f->bets, "update ApostasEuro set AN1 = 13, AS2 = null, AN6 = 7"
                               " where Boletim = 'Boletim 1 (4/2020)' and Nome = 'Aposta 1'")
                 .isValid());
    // The filled multiple column AN6 now holds the only 7 there.
    QCOMPARE(runSql(m_f->bets, "select count(*) from ApostasEuro where AN6 = 7").toInt(), 1);
    runSql(m_f->bets, "delete from ApostasEuro where Boletim = 'Boletim 3 (4/2020)'");
    QCOMPARE(runSql(m_f->bets, "select count(*) from ApostasEuro").toInt(), 3);
    // Each count must match the columns counted directly: 11 number columns and 12 star columns.
    for (int n : {1, 2, 7, 12, 13, 20, 50}) {
        const auto numbers = statistic(*m_f->dm, Kind::BetNumber, n);
        QCOMPARE(numbers.count, countedInBets(m_f->bets, "AN", 11, n));
        const auto stars = statistic(*m_f->dm, Kind::BetStar, n);
        QCOMPARE(stars.count, countedInBets(m_f->bets, "AS", 12, n));
    }
    QCOMPARE(statistic(*m_f->dm, Kind::BetNumber, 7).total, 18);
    QCOMPARE(statistic(*m_f->dm, Kind::BetStar, 7).total, 5);
}

void TestStatsCore::countsOfAFileWrittenBeforeThem()
{
    // Bets stored by a program that kept no counts are counted by the first
    // bet statistic, in one read; cells no slip window writes (beyond the
    // usual range, negative, text) count as the values they are.
    m_f->addCountedBets();
    // Counted bets start with no counting owed.
    QVERIFY(!FrequencyStatistics::betsNeedCounting(m_f->dm->QryStatisticsBets));
    // The new row holds an out-of-range number, a 7, a value beyond 32 bits, a negative star, a
    // text star and a fractional star.
    runSql(m_f->bets, "insert into ApostasEuro (Boletim, Nome, AN1, AN2, AN11, AS1, AS3, AS12)"
                      " values ('Boletim 9 (4/2020)', 'Aposta 1', 99, 7, 4000000000, -1, 'x y',"
                      " 2.5)");
    // withoutBetCounts makes the file look as if it was written before counts were kept, so
    // counting is owed.
    m_f->withoutBetCounts();
    TdlgDM1 &dm = *m_f->dm;
    QVERIFY(FrequencyStatistics::betsNeedCounting(dm.QryStatisticsBets));
    // The first bet statistic does the counting; afterwards nothing is owed, and the file's
    // user_version is raised to schema::Version.
    const FrequencyStatistics::Result r = statistic(dm, Kind::BetNumber, 7);
    QCOMPARE(r.count, 3);
    QCOMPARE(r.total, 25);
    QVERIFY(!FrequencyStatistics::betsNeedCounting(dm.QryStatisticsBets));
    QCOMPARE(runSql(m_f->bets, "pragma user_version").toInt(), schema::Version);

    // Every row of the counts, as counting each column by itself gives it.
    QStringList byColumn;
    for (const char *prefix : {"AN", "AS"})
        for (int i = 1; i <= (prefix[1] == 'N' ? 11 : 12); ++i)
            byColumn << QStringLiteral("select '%1%2' as C, %1%2 as V, count(*) as N from "
                                       "ApostasEuro where %1%2 is not null group by %1%2")
                            .arg(QLatin1String(prefix))
                            .arg(i);
    // Lists rows as column:type:value=count, sorted by column and value, so the kept table and the
    // per-column query compare as one string, types included.
    auto listed = [this](const QString &rows) {
        return runSql(m_f->bets, QStringLiteral("select group_concat(C || ':' || typeof(V) || "
                                                "':' || V || '=' || N, ' ') from (select * from "
                                                "(%1) order by C, V)")
                                     .arg(rows))
            .toString();
    };
    const QString expected = listed(byColumn.join(QStringLiteral(" union all ")));
    // The text star and the value beyond 32 bits are kept as text and as an integer, not
    // converted.
    QVERIFY(expected.contains(QStringLiteral("AS3:text:x y=1")));
    QVERIFY(expected.contains(QStringLiteral("AN11:integer:4000000000=1")));
    QCOMPARE(listed(QStringLiteral("select Coluna as C, Valor as V, Vezes as N from "
                                   "ApostasContagem")),
             expected);

    // And kept from then on.
    runSql(m_f->bets, "delete from ApostasEuro where Boletim = 'Boletim 1 (4/2020)'");
    // Deleting slip 1 removes one of the three sevens, and the kept counts follow.
    QCOMPARE(statistic(dm, Kind::BetNumber, 7).count, 2);
    dm.closeConnections();
}

// A file without bets has nothing to count: it is never marked.
void TestStatsCore::olderFileWithoutBets()
{
    m_f->withoutBetCounts();
    QVERIFY(!FrequencyStatistics::betsNeedCounting(m_f->dm->QryStatisticsBets));
    QCOMPARE(runSql(m_f->bets, "select count(*) from ApostasContagem").toInt(), 0);
    QCOMPARE(statistic(*m_f->dm, Kind::BetStar, 7).total, 0);
}

void TestStatsCore::counting_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    // Counting is case- and accent-sensitive, matches do not overlap, and an empty text on either
    // side counts 0.
    QTest::newRow("empty what") << ""
                                << "Portugal" << 0;
    QTest::newRow("empty text") << "Portugal"
                                << "" << 0;
    QTest::newRow("once") << "Portugal"
                          << "Portugal" << 1;
    QTest::newRow("two countries") << "Espanha"
                                   << "Portugal, Espanha" << 1;
    QTest::newRow("twice") << "França"
                           << "França e França" << 2;
    QTest::newRow("case counts") << "Portugal"
                                 << "PORTUGAL portugal" << 0;
    QTest::newRow("accents count") << "Suíça"
                                   << "Suica, Suiça, Suíça" << 1;
    // Matches do not overlap: aa fits twice in aaaaa, at the first and third letters, and aba once
    // in ababa.
    QTest::newRow("overlapping candidates") << "aa"
                                            << "aaaaa" << 2;
    QTest::newRow("overlap at a repeat") << "aba"
                                         << "ababa" << 1;
    QTest::newRow("longer than the text") << "Reino Unido"
                                          << "Reino" << 0;
    // A character beyond the basic plane, two UTF-16 units long, is counted as a whole.
    QTest::newRow("beyond the basic plane") << "\U0001F600"
                                            << "a\U0001F600b\U0001F600" << 2;
}

void TestStatsCore::counting()
{
    QFETCH(QString, what);
    QFETCH(QString, text);
    QFETCH(int, count);
    QCOMPARE(m_counter.count(what, text), count);
}

void TestStatsCore::countryFigures()
{
    // The component itself takes null texts.
    QLibrary library(QStringLiteral(SORTEIRA_BIN_DIR "/Brenvik"));
    using Count = int32_t (*)(const char16_t *, const char16_t *);
    // The exported CountOccurences is called directly with the signature assumed here: two UTF-16
    // texts in and a 32-bit count out.
    auto count = reinterpret_cast<Count>(library.resolve("CountOccurences"));
    QVERIFY(count);
    QCOMPARE(count(nullptr, u"Portugal"), 0);
    QCOMPARE(count(u"Portugal", nullptr), 0);

    // The empty row names no country, so its 999 counts nowhere.
    m_f->addWinners({{"Portugal", 100},
                     {"Portugal, Espanha", 200},
                     {"França e França", 300},
                     {"Reino Unido", 50},
                     {"", 999}});
    const WinningCountries::Figures figures = WinningCountries::compute(
        m_f->dm->QryPaisVencedor, m_f->dm->QryAmount, Countries, m_counter);
    // Counts follow the order of Countries: Espanha 1, França 2 from one row naming it twice,
    // Portugal 2 and Reino Unido 1, for a total of 6.
    QCOMPARE(figures.counts, QVector<int>({0, 0, 1, 2, 0, 0, 2, 1, 0}));
    QCOMPARE(figures.total, 6);
    // A row naming a country twice adds its value once.
    const QVector<Money> euros{Money(), Money(), Money::fromEuros(200), Money::fromEuros(300),
                               Money(), Money(), Money::fromEuros(300), Money::fromEuros(50),
                               Money()};
    QCOMPARE(figures.amounts, euros);
    // The total amount sums the per-country amounts, so a row naming two countries counts for
    // each: 200 + 300 + 300 + 50 = 850, not the 650 of the rows.
    QCOMPARE(figures.totalAmount, Money::fromEuros(850));

    // Without a component the names count 0; the amounts stay.
    StringCounter missing(QStringLiteral(SORTEIRA_BIN_DIR "/NoSuchCounter"));
    QVERIFY(!missing.load());
    const WinningCountries::Figures without =
        WinningCountries::compute(m_f->dm->QryPaisVencedor, m_f->dm->QryAmount, Countries, missing);
    QCOMPARE(without.total, 0);
    QCOMPARE(without.totalAmount, Money::fromEuros(850));
}

void TestStatsCore::shares_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("text");
    // These shares round half up, unlike the frequency shares. 1 of 8 is 12.5 and gives 13, 997 of
    // 1000 gives 100, and 0 of 0 gives 0 % without dividing.
    QTest::newRow("a third") << 1 << 3 << "33 %";
    QTest::newRow("two thirds") << 2 << 3 << "67 %";
    QTest::newRow("a half up") << 1 << 8 << "13 %";
    QTest::newRow("two digits only") << 997 << 1000 << "100 %";
    QTest::newRow("all") << 4 << 4 << "100 %";
    QTest::newRow("small") << 1 << 30 << "3 %";
    QTest::newRow("none") << 0 << 6 << "0 %";
    QTest::newRow("no winner at all") << 0 << 0 << "0 %";
}

void TestStatsCore::shares()
{
    QFETCH(int, count);
    QFETCH(int, total);
    QFETCH(QString, text);
    QCOMPARE(WinningCountries::shareText(count, total), text);
}

QTEST_GUILESS_MAIN(TestStatsCore)
#include "tst_statscore.moc"
