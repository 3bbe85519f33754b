/*
 * Checks PrizeComponent, loaded from a file in the build directory, against a brute-force count of
 * prizes. Each multiple-bet size (numbers, stars) is coded by joining the two counts as decimal
 * digits. For each size and each tier's hit pattern, bruteForce walks every 5-number, 2-star
 * simple bet inside the multiple bet, finds its tier with TierForHits and sums that tier's value.
 * Tier values reach the component as a text list from TierValuesList. initTestCase sets the
 * Portuguese default locale and loads the component before any test runs.
 */
#include "PrizeEvaluation.h"
#include "PrizeTiers.h"

#include <QTest>

// The 39 multiple sizes (numbers, stars) and their codes.
static QVector<QPair<int, int>> multipleSizes()
{
    QVector<QPair<int, int>> sizes;
    // Each row is {numbers, fewest stars, most stars}: 5 numbers take 3..12 stars (10 sizes), 6
    // take 2..12 (11), 7 take 2..9 (8), 8 take 2..5 (4), 9 take 2..4 (3), 10 take 2..3 (2) and 11
    // take only 2 (1), giving 39 sizes.
    const int ranges[][3] = {{5, 3, 12}, {6, 2, 12}, {7, 2, 9}, {8, 2, 5},
                             {9, 2, 4},  {10, 2, 3}, {11, 2, 2}};
    for (const auto &r : ranges)
        for (int s = r[1]; s <= r[2]; ++s)
            sizes << qMakePair(r[0], s);
    return sizes;
}

static int codeOf(int numbers, int stars)
{
    // Joins the decimal digits, so 7 numbers and 3 stars give 73, 10 and 2 give 102, and 5 and 12
    // give 512.
    return QString(QString::number(numbers) + QString::number(stars)).toInt();
}

// Distinct tier values, so that a wrong tier shows in the sum.
static QVector<Money> sampleValues()
{
    QVector<Money> values;
    for (int k = 1; k <= 13; ++k)
        values << Money::fromRaw(qint64(1000003) * (14 - k) * (14 - k) * (14 - k) + k);
    return values;
}

// Every simple bet of the multiple bet, counted one by one.
static qint64 bruteForce(int n, int s, int h, int t, const QVector<Money> &values)
{
    // Bet numbers: indexes < h are drawn numbers; stars likewise.
    qint64 total = 0;
    QVector<int> pick(5);
    std::function<void(int, int, int)> numbers;
    // Sums over every pair a<b of the s bet stars, where star indexes below t are the drawn ones.
    std::function<qint64(int)> stars = [&](int numberHits) {
        qint64 sum = 0;
        for (int a = 0; a < s; ++a)
            for (int b = a + 1; b < s; ++b) {
                const int starHits = (a < t) + (b < t);
                const int tier = rules::TierForHits(numberHits, starHits);
                // A tier of 0 means no prize and adds nothing.
                if (tier)
                    sum += values.at(tier - 1).raw();
            }
        return sum;
    };
    // Picks 5 of the n numbers in increasing index order, counting indexes below h as hits, and
    // adds the star sum for each complete pick; n=6 gives 6 picks.
    numbers = [&](int from, int depth, int hits) {
        if (depth == 5) {
            total += stars(hits);
            return;
        }
        for (int i = from; i < n; ++i)
            numbers(i + 1, depth + 1, hits + (i < h));
    };
    numbers(0, 0, 0);
    return total;
}

class TestPrize : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyCodeAndHitPattern_data();
    void everyCodeAndHitPattern();
    void simpleBetWinsItsTierValue();
    void unknownCodesWinNothing_data();
    void unknownCodesWinNothing();
    void valuesListRoundTrips();
    void evaluateBet();
    void missingComponent();

private:
    // load() in initTestCase must succeed for this path before any prize can be computed.
    PrizeComponent m_component{QStringLiteral(SORTEIRA_BIN_DIR "/Tavorin")};
    // Tier values as text, one entry per tier, filled in initTestCase.
    QByteArrayList m_values;
};

void TestPrize::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    QVERIFY(m_component.load());
    m_values = TierValuesList(sampleValues());
}

void TestPrize::everyCodeAndHitPattern_data()
{
    QTest::addColumn<int>("numbers");
    QTest::addColumn<int>("stars");
    QTest::addColumn<int>("tier");
    for (const auto &size : multipleSizes())
        for (int k = 1; k <= 13; ++k)
            QTest::addRow("code %d tier %d", codeOf(size.first, size.second), k)
                << size.first << size.second << k;
}

void TestPrize::everyCodeAndHitPattern()
{
    QFETCH(int, numbers);
    QFETCH(int, stars);
    QFETCH(int, tier);
    // Tiers() is zero-based, so tier k is at k−1; its numberHits and starHits become the drawn
    // numbers and stars inside the multiple bet.
    const rules::TierInfo &info = rules::Tiers()[tier - 1];
    const qint64 expected =
        bruteForce(numbers, stars, info.numberHits, info.starHits, sampleValues());
    // 39 sizes times 13 tiers gives 507 rows, each compared to the brute-force sum.
    QCOMPARE(m_component.prize(tier, codeOf(numbers, stars), m_values).raw(), expected);
}

void TestPrize::simpleBetWinsItsTierValue()
{
    // Code 0 is a simple bet, so the prize is exactly the tier's own value.
    for (int k = 1; k <= 13; ++k)
        QCOMPARE(m_component.prize(k, 0, m_values), sampleValues().at(k - 1));
    // A 6-number bet with all five drawn and both stars: one 1st prize and
    // five 2nd-tier-by-numbers (4 + 2) prizes.
    QCOMPARE(m_component.prize(1, 62, m_values), sampleValues().at(0) + sampleValues().at(3) * 5);
}

void TestPrize::unknownCodesWinNothing_data()
{
    QTest::addColumn<int>("code");
    // These codes are not among the 39 sizes; negative, single-digit and out-of-table codes must
    // pay nothing for any tier.
    for (int code : {52, 113, 99, 104, 513, -1, 1, 5})
        QTest::addRow("%d", code) << code;
}

void TestPrize::unknownCodesWinNothing()
{
    QFETCH(int, code);
    for (int k = 1; k <= 13; ++k)
        QCOMPARE(m_component.prize(k, code, m_values).raw(), qint64(0));
}

void TestPrize::valuesListRoundTrips()
{
    const QByteArrayList list = TierValuesList(
        {Money::fromRaw(12345000), Money(), Money::fromRaw(1), Money::fromRaw(98765432109)});
    // Only four values are given, yet the list always has one entry per tier.
    QCOMPARE(list.size(), 13);
    QCOMPARE(list.at(0), QByteArray("1234,5"));
    QCOMPARE(list.at(1), QByteArray("0"));
    // Raw 1 writes as 0,0001, the smallest step.
    QCOMPARE(list.at(2), QByteArray("0,0001"));
    QCOMPARE(list.at(12), QByteArray("0")); // rows without values count as 0
    // A large raw value passes through the text list and comes back exact as tier 4's prize.
    QCOMPARE(m_component.prize(4, 0, list), Money::fromRaw(98765432109));
    QCOMPARE(m_component.prize(3, 0, list), Money::fromRaw(1));
}

void TestPrize::evaluateBet()
{
    const rules::DrawKey key{{3, 17, 22, 38, 45}, {4, 11}};
    struct Case
    {
        rules::NumberPositions numbers;
        rules::StarPositions stars;
        int code;
        int tier;
        Money amount;
    };
    // Each case gives a bet with its code, the tier EvaluateBet must report and the amount; the
    // multiple-bet case takes its amount from the component itself.
    const Case cases[] = {
        // One number and one star: no prize.
        {{3, 1, 2, 5, 6}, {4, 1}, 0, 0, Money()},
        // Two numbers, no star: tier 13 with code 0.
        {{3, 17, 1, 2, 5}, {1, 2}, 0, 13, sampleValues().at(12)},
        // 7 numbers and 3 stars holding 3 drawn numbers and 2 stars: tier 6, code 73.
        {{3, 17, 22, 1, 2, 5, 6}, {4, 11, 1}, 73, 6, m_component.prize(6, 73, m_values)},
    };
    for (const Case &c : cases) {
        const Evaluation e = EvaluateBet(key, m_values, c.code, c.numbers, c.stars, m_component);
        QCOMPARE(e.tier, c.tier);
        QCOMPARE(e.amount, c.amount);
    }
    // The code-73 prize for tier 6 is larger than the bare tier-6 value, because other simple bets
    // inside the multiple bet also win.
    QVERIFY(m_component.prize(6, 73, m_values) > sampleValues().at(5));
}

void TestPrize::missingComponent()
{
    // The path does not exist: load fails, isPresent is false, and prize returns an empty Money.
    PrizeComponent absent(QStringLiteral("/nonexistent/Tavorin"));
    QVERIFY(!absent.load());
    QVERIFY(!absent.isPresent());
    QCOMPARE(absent.prize(1, 0, m_values), Money());
}

QTEST_GUILESS_MAIN(TestPrize)
#include "tst_prize.moc"
