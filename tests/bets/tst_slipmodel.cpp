/*
 * Checks SlipModel without a window. It covers how EvaluateSlip() counts simple slips column by
 * column and the bets, cost and code of each of the 39 multiple sizes. It also covers the limits
 * and guards that refuse a mark with a BetsText, that number lists stay ascending, and that
 * RandomBets draws ascending, distinct sets within range. Each test builds a fresh SlipModel and
 * fills it with setColumn() or toggles.
 */
#include "BetsMessages.h"
#include "RandomBets.h"
#include "SlipModel.h"

#include <QTest>

// `count` consecutive values from `from`: range(10, 4) is 10 to 13, and range(3, 0) is empty.
static QVector<int> range(int from, int count)
{
    QVector<int> v;
    for (int i = 0; i < count; ++i)
        v << from + i;
    return v;
}

class TestSlipModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void simpleSlips_data();
    void simpleSlips();
    void multipleSlips_data();
    void multipleSlips();
    void column1Limits_data();
    void column1Limits();
    void otherColumnsLimitsAndGuards();
    void removingNeverBreaksALimit();
    void listsStayInOrder();
    void randomSets_data();
    void randomSets();
};

// Columns 1 to 5 are read in pairs. Counting stops at the first column that is not a complete 5 +
// 2, and a column 1 that is not 5 + 2 plays nothing (Reset). resetPanel is false only with four
// columns.
void TestSlipModel::simpleSlips_data()
{
    // Column sizes as (numbers, stars) for columns 1 to 5.
    QTest::addColumn<QVector<int>>("sizes");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("bets");
    QTest::addColumn<bool>("resetPanel");
    using V = QVector<int>;
    const int Simple = int(SlipModel::Outcome::Simple), Reset = int(SlipModel::Outcome::Reset);
    QTest::newRow("1 column") << V{5, 2} << Simple << 1 << true;
    QTest::newRow("2 columns") << V{5, 2, 5, 2} << Simple << 2 << true;
    QTest::newRow("3 columns") << V{5, 2, 5, 2, 5, 2} << Simple << 3 << true;
    QTest::newRow("4 columns keep the panel") << V{5, 2, 5, 2, 5, 2, 5, 2} << Simple << 4 << false;
    QTest::newRow("5 columns") << V{5, 2, 5, 2, 5, 2, 5, 2, 5, 2} << Simple << 5 << true;
    QTest::newRow("column 2 with 3 numbers stops the count")
        << V{5, 2, 3, 2} << Simple << 1 << true;
    QTest::newRow("column 2 with 5 numbers and 1 star: nothing")
        << V{5, 2, 5, 1} << Reset << 0 << true;
    QTest::newRow("columns after an empty one are ignored")
        << V{5, 2, 5, 2, 0, 0, 5, 2} << Simple << 2 << true;
    QTest::newRow("4 numbers: not playable") << V{4, 2} << Reset << 0 << true;
    QTest::newRow("1 star: not playable") << V{5, 1} << Reset << 0 << true;
}

void TestSlipModel::simpleSlips()
{
    QFETCH(QVector<int>, sizes);
    QFETCH(int, bets);
    SlipModel slip;
    // Column c gets numbers starting at 1 + 6c, so no two columns share a number; each column's
    // stars start at 1.
    for (int c = 0; c * 2 < sizes.size(); ++c)
        slip.setColumn(c + 1, range(1 + c * 6, sizes.at(c * 2)), range(1, sizes.at(c * 2 + 1)));
    const SlipModel::Evaluation e = slip.EvaluateSlip();
    QTEST(int(e.outcome), "outcome");
    QCOMPARE(e.bets, bets);
    // Each simple bet costs 250 cents, and a simple slip carries code 0.
    QCOMPARE(e.cost, Money::fromCents(250) * bets);
    QCOMPARE(e.code, 0);
    if (e.outcome == SlipModel::Outcome::Simple)
        QTEST(e.resetPanel, "resetPanel");
}

void TestSlipModel::multipleSlips_data()
{
    QTest::addColumn<int>("numbers");
    QTest::addColumn<int>("stars");
    QTest::addColumn<int>("bets");
    QTest::addColumn<qint64>("cost");
    QTest::addColumn<int>("code");
    // The 39 combinations in choice order.
    const int table[][5] = {
        {5, 3, 3, 75000, 53},       {5, 4, 6, 150000, 54},       {5, 5, 10, 250000, 55},
        {5, 6, 15, 375000, 56},     {5, 7, 21, 525000, 57},      {5, 8, 28, 700000, 58},
        {5, 9, 36, 900000, 59},     {5, 10, 45, 1125000, 510},   {5, 11, 55, 1375000, 511},
        {5, 12, 66, 1650000, 512},  {6, 2, 6, 150000, 62},       {6, 3, 18, 450000, 63},
        {6, 4, 36, 900000, 64},     {6, 5, 60, 1500000, 65},     {6, 6, 90, 2250000, 66},
        {6, 7, 126, 3150000, 67},   {6, 8, 168, 4200000, 68},    {6, 9, 216, 5400000, 69},
        {6, 10, 270, 6750000, 610}, {6, 11, 330, 8250000, 611},  {6, 12, 396, 9900000, 612},
        {7, 2, 21, 525000, 72},     {7, 3, 63, 1575000, 73},     {7, 4, 126, 3150000, 74},
        {7, 5, 210, 5250000, 75},   {7, 6, 315, 7875000, 76},    {7, 7, 441, 11025000, 77},
        {7, 8, 588, 14700000, 78},  {7, 9, 756, 18900000, 79},   {8, 2, 56, 1400000, 82},
        {8, 3, 168, 4200000, 83},   {8, 4, 336, 8400000, 84},    {8, 5, 560, 14000000, 85},
        {9, 2, 126, 3150000, 92},   {9, 3, 378, 9450000, 93},    {9, 4, 756, 18900000, 94},
        {10, 2, 252, 6300000, 102}, {10, 3, 756, 18900000, 103}, {11, 2, 462, 11550000, 112},
    };
    // Each row is numbers, stars, bets, raw cost and code. Bets are C(numbers, 5) × C(stars, 2): 6
    // N + 3 E gives 6 × 3 = 18, and 11 N + 2 E gives 462. The raw cost is 25000 per bet, and the
    // code writes the two counts side by side (53, 510, 612).
    for (const auto &r : table)
        QTest::addRow("%d N + %d E", r[0], r[1]) << r[0] << r[1] << r[2] << qint64(r[3]) << r[4];
}

void TestSlipModel::multipleSlips()
{
    QFETCH(int, numbers);
    QFETCH(int, stars);
    QFETCH(int, bets);
    QFETCH(qint64, cost);
    QFETCH(int, code);
    SlipModel slip;
    slip.setColumn(1, range(1, numbers), range(1, stars));
    QVERIFY(slip.isMultiple());
    const SlipModel::Evaluation e = slip.EvaluateSlip();
    QCOMPARE(e.outcome, SlipModel::Outcome::Multiple);
    QCOMPARE(e.bets, bets);
    QCOMPARE(e.cost.raw(), cost);
    QCOMPARE(e.code, code);
    QCOMPARE(e.numberCount, numbers);
    QCOMPARE(e.starCount, stars);
    // Every size tested is one of multipleSizes(), which has 39 entries.
    QCOMPARE(SlipModel::multipleSizes().indexOf(qMakePair(numbers, stars)) >= 0, true);
    QCOMPARE(SlipModel::multipleSizes().size(), 39);
}

void TestSlipModel::column1Limits_data()
{
    QTest::addColumn<int>("numbers");
    QTest::addColumn<int>("stars");
    QTest::addColumn<bool>("addNumber");
    QTest::addColumn<BetsText>("message");
    // Column 1 starts with `numbers` and `stars`, then number 50 or star 12 is added. Both lie
    // outside the filled ranges, so the toggle always adds a mark. The expected message names the
    // limit broken, or None when the result is still a listed size (6 + 12, 7 + 4).
    QTest::newRow("12th number") << 11 << 2 << true << BetsText::AtMostElevenNumbers;
    QTest::newRow("11 numbers, 3rd star") << 11 << 2 << false << BetsText::ElevenNumbersTwoStars;
    QTest::newRow("10 numbers, 4th star") << 10 << 3 << false << BetsText::TenNumbersThreeStars;
    QTest::newRow("9 numbers, 5th star") << 9 << 4 << false << BetsText::NineNumbersFourStars;
    QTest::newRow("8th number with 9 stars") << 7 << 9 << true << BetsText::EightNumbersFiveStars;
    QTest::newRow("7 numbers, 10th star") << 7 << 9 << false << BetsText::SevenNumbersNineStars;
    QTest::newRow("6 numbers, 12th star is fine") << 6 << 11 << false << BetsText::None;
    QTest::newRow("7th number with 4 stars is fine") << 6 << 4 << true << BetsText::None;
}

void TestSlipModel::column1Limits()
{
    QFETCH(int, numbers);
    QFETCH(int, stars);
    QFETCH(bool, addNumber);
    QFETCH(BetsText, message);
    SlipModel slip;
    slip.setColumn(1, range(1, numbers), range(1, stars));
    const BetsText result = addNumber ? slip.toggleNumber(1, 50) : slip.toggleStar(1, 12);
    QCOMPARE(result, message);
    // A refused mark is taken back; an accepted one stays.
    QCOMPARE(addNumber ? slip.hasNumber(1, 50) : slip.hasStar(1, 12), message == BetsText::None);
    // BetsMessage gives empty text exactly for None.
    QCOMPARE(BetsMessage(message).isEmpty(), message == BetsText::None);
}

void TestSlipModel::otherColumnsLimitsAndGuards()
{
    SlipModel slip;
    // Column 2 needs column 1 complete.
    QCOMPARE(slip.guard(2), BetsText::FirstBetIncomplete);
    QCOMPARE(BetsMessage(slip.guard(2)), QStringLiteral("A 1ª aposta não está completa."));
    slip.setColumn(1, range(1, 5), range(1, 2));
    QCOMPARE(slip.guard(2), BetsText::None);
    // Four numbers leave column 2 incomplete, so the guard of column 3 names the 2nd bet.
    slip.setColumn(2, range(10, 4), range(1, 2));
    QCOMPARE(slip.guard(3), BetsText::SecondBetIncomplete);
    QCOMPARE(BetsMessage(slip.guard(3)), QStringLiteral("A 2ª aposta não está completa."));
    slip.setColumn(2, range(10, 5), range(1, 2));
    QCOMPARE(slip.guard(4), BetsText::ThirdBetIncomplete);
    QCOMPARE(BetsMessage(slip.guard(4)), QStringLiteral("A 3ª aposta não está completa."));
    // A 6th number or a 3rd star in column 2.
    QCOMPARE(slip.toggleNumber(2, 40), BetsText::MultipleOnlyInFirstColumn);
    QVERIFY(!slip.hasNumber(2, 40));
    QCOMPARE(slip.toggleStar(2, 9), BetsText::MultipleOnlyInFirstColumn);
    // Column 1 multiple: other columns refuse clicks.
    QCOMPARE(slip.toggleNumber(1, 30), BetsText::None);
    QVERIFY(slip.isMultiple());
    QCOMPARE(slip.guard(3), BetsText::MultipleOnlyInFirstColumn);
}

void TestSlipModel::removingNeverBreaksALimit()
{
    SlipModel slip;
    slip.setColumn(1, range(1, 9), range(1, 4));
    SlipModel::Evaluation e = slip.EvaluateSlip();
    // 9 numbers + 4 stars give C(9,5) = 126 × C(4,2) = 6 = 756 bets, code 94. Taking number 9 off
    // leaves 8 + 4, so 56 × 6 = 336 bets, code 84, and the removal is not refused.
    QCOMPARE(e.bets, 756);
    QCOMPARE(e.code, 94);
    QCOMPARE(slip.toggleNumber(1, 9), BetsText::None);
    e = slip.EvaluateSlip();
    QCOMPARE(e.bets, 336);
    QCOMPARE(e.code, 84);
}

void TestSlipModel::listsStayInOrder()
{
    SlipModel slip;
    // Added out of order, the numbers read back ascending; removing 11 keeps the rest in order.
    for (int v : {40, 7, 23, 11, 2})
        slip.toggleNumber(1, v);
    QCOMPARE(slip.numbers(1), QVector<int>({2, 7, 11, 23, 40}));
    slip.toggleNumber(1, 11);
    QCOMPARE(slip.numbers(1), QVector<int>({2, 7, 23, 40}));
}

void TestSlipModel::randomSets_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("m");
    // Sets of up to 11 from 50 numbers and of 2 or 9 from 12 stars, each checked over 200 rounds.
    for (int q : {1, 2, 5, 11})
        QTest::addRow("%d of 50", q) << q << 50;
    QTest::newRow("2 of 12") << 2 << 12;
    QTest::newRow("9 of 12") << 9 << 12;
}

void TestSlipModel::randomSets()
{
    QFETCH(int, q);
    QFETCH(int, m);
    for (int round = 0; round < 200; ++round) {
        const QVector<int> set = RandomBets::GenerateColumnSet(q, m);
        QCOMPARE(set.size(), q);
        for (int i = 0; i < set.size(); ++i) {
            QVERIFY(set.at(i) >= 1 && set.at(i) <= m);
            if (i > 0)
                QVERIFY(set.at(i) > set.at(i - 1)); // ascending, so distinct
        }
    }
    // Twelve stars are taken whole; columns of a simple slip are drawn apart.
    SlipModel slip;
    // Index 9 of the multiple sizes is 5 + 12, code 512. generateSimple(slip, 3) on the same model
    // then gives exactly 3 bets and leaves column 4 empty.
    RandomBets::generateMultiple(slip, 9); // 5 N + 12 E
    QCOMPARE(slip.stars(1), range(1, 12));
    QCOMPARE(slip.EvaluateSlip().code, 512);
    RandomBets::generateSimple(slip, 3);
    QCOMPARE(slip.EvaluateSlip().bets, 3);
    QVERIFY(slip.numbers(4).isEmpty());
}

QTEST_GUILESS_MAIN(TestSlipModel)
#include "tst_slipmodel.moc"
