#include "Wheel.h"
#include "WheelSearch.h"

#include <QTest>

using namespace rules;

Q_DECLARE_METATYPE(rules::Wheel)

class TestWheel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void proof_data();
    void proof();
    void breakingDrawsAreConcrete();
    void shapeErrors_data();
    void shapeErrors();
    void parseGuarantee_data();
    void parseGuarantee();
    void lowerBound_data();
    void lowerBound();
    void bestKnown();
    void conditionChance();
    void searchMeetsItsGuarantee_data();
    void searchMeetsItsGuarantee();
    void searchIsRepeatable();
    void cancelledSearchStops();
};

static Wheel wheel(int poolSize, WheelGuarantee g, QVector<std::array<int, 5>> lines,
                   QVector<int> starPool = {}, WheelGuarantee sg = {},
                   std::array<int, 2> stars = {})
{
    Wheel w;
    for (int n = 1; n <= poolSize; ++n)
        w.numberPool << n;
    w.numbers = g;
    w.starPool = starPool;
    w.stars = sg;
    for (const auto &l : lines)
        w.lines.push_back({l, stars});
    return w;
}

void TestWheel::proof_data()
{
    QTest::addColumn<Wheel>("wheel");
    QTest::addColumn<qint64>("breaking");
    QTest::addColumn<qint64>("inCondition");

    // Six numbers, "2 if 2": each line leaves out one of 4, 5, 6, so every
    // pair sits in a line. Draws with two or more of the six: all draws less
    // those with none or one.
    const qint64 twoOfSix = 2118760 - 1086008 - 6 * 135751;
    QTest::newRow("three lines cover every pair")
        << wheel(6, {2, 2}, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 5, 6}}) << qint64(0)
        << twoOfSix;
    // Without the third line the pair 5 6 is in no line: the draws whose
    // only pool numbers are 5 and 6 break it, C(44, 3) of them (with a third
    // pool number, that number and 5 share the first line).
    QTest::newRow("pair 5 6 missing")
        << wheel(6, {2, 2}, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}}) << qint64(13244) << twoOfSix;
    // A line reaching outside the pool answers the draws with 5, 6 and one
    // of its outside numbers: only those with none of 7-10 break it, C(40, 3).
    QTest::newRow("line outside the pool")
        << wheel(6, {2, 2}, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {5, 7, 8, 9, 10}}) << qint64(9880)
        << twoOfSix;
    QTest::newRow("line with 5 6 outside numbers")
        << wheel(6, {2, 2}, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {5, 6, 7, 8, 9}}) << qint64(0)
        << twoOfSix;
    // Stars 1 2 on every line, star pool 1-4 with "1 if 2": the star pair
    // 3 4 is never answered, in each of the number draws of the condition;
    // the condition holds for 6 of the 66 star pairs.
    QTest::newRow("star pair 3 4 missing")
        << wheel(6, {2, 2}, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 5, 6}}, {1, 2, 3, 4},
                 {1, 2}, {1, 2})
        << twoOfSix << twoOfSix * 6;
    QTest::newRow("stars 1 2 answer every pair of 1-3")
        << wheel(6, {2, 2}, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 5, 6}}, {1, 2, 3}, {1, 2},
                 {1, 2})
        << qint64(0) << twoOfSix * 3;
    // "2 if 2" on stars needs the drawn pair itself: 1 2 answers only 1 2.
    QTest::newRow("stars 2 if 2") << wheel(6, {2, 2},
                                           {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 5, 6}},
                                           {1, 2, 3}, {2, 2}, {1, 2})
                                  << twoOfSix * 2 << twoOfSix * 3;
    // All 5-sets of 7 numbers: "5 if 5" holds; with one left out, the draws
    // holding exactly those five numbers break it: one draw.
    QVector<std::array<int, 5>> fives;
    for (int skipA = 1; skipA <= 7; ++skipA)
        for (int skipB = skipA + 1; skipB <= 7; ++skipB) {
            std::array<int, 5> l{};
            int n = 0;
            for (int x = 1; x <= 7; ++x)
                if (x != skipA && x != skipB)
                    l[size_t(n++)] = x;
            fives.push_back(l);
        }
    QTest::newRow("5 if 5 complete") << wheel(7, {5, 5}, fives) << qint64(0) << qint64(21);
    fives.removeFirst(); // 3 4 5 6 7
    QTest::newRow("5 if 5 one short") << wheel(7, {5, 5}, fives) << qint64(1) << qint64(21);
    // "3 if 4" on 7 numbers with the line 1-5: four pool numbers hold
    // three of the line unless they take both 6 and 7 (C(5,2) = 10 sets,
    // each with one of the 43 outside numbers); five always do.
    QTest::newRow("3 if 4 one line")
        << wheel(7, {3, 4}, {{1, 2, 3, 4, 5}}) << qint64(10 * 43) << qint64(35 * 43 + 21);
}

void TestWheel::proof()
{
    QFETCH(Wheel, wheel);
    QFETCH(qint64, breaking);
    QFETCH(qint64, inCondition);
    QVERIFY(CheckWheelShape(wheel).isEmpty());
    QVERIFY(CheckWheelLines(wheel).isEmpty());
    const WheelProof proof = ProveWheel(wheel);
    QCOMPARE(proof.breakingDraws, breaking);
    QCOMPARE(proof.drawsInCondition, inCondition);
    QCOMPARE(proof.guaranteed, breaking == 0);
    QCOMPARE(proof.draws, wheel.stars.isSet() ? qint64(2118760) * 66 : qint64(2118760));
    QCOMPARE(proof.examples.isEmpty(), breaking == 0);
}

void TestWheel::breakingDrawsAreConcrete()
{
    // The hole 5 6: the draw 5 6 and three numbers the wheel does not use.
    WheelProof proof = ProveWheel(wheel(6, {2, 2}, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}}));
    QCOMPARE(proof.examples.size(), 1);
    QCOMPARE(proof.examples[0].numbers, (std::array<int, 5>{5, 6, 7, 8, 9}));

    // The star hole: the first number draw of the condition with stars 3 4.
    proof = ProveWheel(wheel(6, {2, 2}, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 5, 6}},
                             {1, 2, 3, 4}, {1, 2}, {1, 2}),
                       3);
    QCOMPARE(proof.examples.size(), 3);
    for (const auto &key : proof.examples)
        QCOMPARE(key.stars, (std::array<int, 2>{3, 4}));
    QCOMPARE(proof.examples[0].numbers, (std::array<int, 5>{1, 2, 7, 8, 9}));

    // Every listed draw really breaks the wheel: no line holds two of it.
    // The holes are the nine pairs of 1-3 with 6-8 (any third pool number
    // shares a line with one of them), one draw listed for each.
    const Wheel w = wheel(8, {2, 2}, {{1, 2, 3, 4, 5}, {4, 5, 6, 7, 8}});
    proof = ProveWheel(w, 50);
    QVERIFY(!proof.guaranteed);
    QCOMPARE(proof.examples.size(), 9);
    for (const auto &key : proof.examples) {
        int inPool = 0;
        for (int n : key.numbers)
            inPool += n <= 8;
        QVERIFY(inPool >= 2);
        for (const auto &line : w.lines) {
            int hits = 0;
            for (int n : key.numbers)
                hits += std::count(line.numbers.begin(), line.numbers.end(), n);
            QVERIFY(hits < 2);
        }
    }
}

void TestWheel::shapeErrors_data()
{
    QTest::addColumn<Wheel>("wheel");
    QTest::addColumn<QString>("error");
    Wheel ok = wheel(10, {3, 3}, {});
    QTest::newRow("good") << ok << QString();
    Wheel w = ok;
    w.numberPool = {1, 2, 3, 4, 5};
    QTest::newRow("five numbers") << w << "entre 6 e 50";
    w = ok;
    w.numberPool[3] = 1;
    QTest::newRow("repeated number") << w << "distintos";
    w = ok;
    w.numberPool[3] = 51;
    QTest::newRow("number 51") << w << "distintos";
    w = ok;
    w.numbers = {4, 3};
    QTest::newRow("4 if 3") << w << "1 ≤ t ≤ p ≤ 5";
    w = ok;
    w.numbers = {3, 6};
    QTest::newRow("3 if 6") << w << "1 ≤ t ≤ p ≤ 5";
    w = ok;
    w.stars = {1, 2};
    QTest::newRow("star guarantee, no stars") << w << "conjunto de estrelas";
    w.starPool = {1};
    QTest::newRow("one star") << w << "entre 2 e 12";
    w.starPool = {1, 13};
    QTest::newRow("star 13") << w << "distintas";
    w.starPool = {1, 2, 3};
    w.stars = {1, 1};
    QTest::newRow("stars 1 if 1") << w << "\"1 se 2\"";
}

void TestWheel::shapeErrors()
{
    QFETCH(Wheel, wheel);
    QFETCH(QString, error);
    const QString got = CheckWheelShape(wheel);
    if (error.isEmpty())
        QCOMPARE(got, QString());
    else
        QVERIFY2(got.contains(error), qPrintable(got));
}

void TestWheel::parseGuarantee_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("p");
    QTest::newRow("dash") << "3-if-4" << 3 << 4;
    QTest::newRow("spaces") << " 2 if 2 " << 2 << 2;
    QTest::newRow("slash") << "4/5" << 4 << 5;
    QTest::newRow("t above p") << "4-if-3" << 0 << 0;
    QTest::newRow("six") << "3-if-6" << 0 << 0;
    QTest::newRow("zero") << "0-if-2" << 0 << 0;
    QTest::newRow("words") << "three" << 0 << 0;
}

void TestWheel::parseGuarantee()
{
    QFETCH(QString, text);
    QFETCH(int, t);
    QFETCH(int, p);
    const auto g = ParseWheelGuarantee(text);
    QCOMPARE(g.has_value(), t > 0);
    if (g) {
        QCOMPARE(g->t, t);
        QCOMPARE(g->p, p);
    }
}

void TestWheel::lowerBound_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("stars");
    QTest::addColumn<int>("starT");
    QTest::addColumn<qint64>("bound");
    // ceil(10/5 ceil(9/4 ceil(8/3))) = 14
    QTest::newRow("10 3 if 3") << 10 << 3 << 3 << 0 << 0 << qint64(14);
    QTest::newRow("12 4 if 4") << 12 << 4 << 4 << 0 << 0 << qint64(113);
    QTest::newRow("7 2 if 2") << 7 << 2 << 2 << 0 << 0 << qint64(3);
    // Each triple needs two lines so that their four stars leave at most one
    // out: ceil(10/5 ceil(9/4 ceil(8/3 * 2))) = 28.
    QTest::newRow("10 3 if 3, 4 stars 1 if 2") << 10 << 3 << 3 << 4 << 1 << qint64(28);
    // A line holds 3 of C(5,3) * 11 + C(5,4) = 115 of the 1820 4-sets.
    QTest::newRow("16 3 if 4") << 16 << 3 << 4 << 0 << 0 << qint64(16);
    QTest::newRow("6 stars 2 if 2") << 6 << 1 << 1 << 6 << 2 << qint64(15 * 6 / 5);
}

void TestWheel::lowerBound()
{
    QFETCH(int, v);
    QFETCH(int, t);
    QFETCH(int, p);
    QFETCH(int, stars);
    QFETCH(int, starT);
    QFETCH(qint64, bound);
    QCOMPARE(WheelLowerBound(v, {t, p}, stars, {starT, starT ? 2 : 0}), bound);
}

void TestWheel::bestKnown()
{
    QCOMPARE(BestKnownWheel(12, {4, 4})->lines, 113);
    QVERIFY(BestKnownWheel(12, {4, 4})->confirmed);
    QCOMPARE(BestKnownWheel(15, {2, 2})->lines, 13);
    QVERIFY(!BestKnownWheel(15, {2, 2})->confirmed);
    QCOMPARE(BestKnownWheel(25, {3, 3})->lines, 256);
    QCOMPARE(BestKnownWheel(11, {1, 1})->lines, 3);
    QVERIFY(!BestKnownWheel(24, {3, 3}));
    QVERIFY(!BestKnownWheel(16, {3, 4}));
    // The records never fall below the bound.
    for (int v = 6; v <= 25; ++v)
        for (int t = 2; t <= 4; ++t)
            if (const auto r = BestKnownWheel(v, {t, t}))
                QVERIFY2(r->lines >= WheelLowerBound(v, {t, t}), qPrintable(QString::number(v)));
}

void TestWheel::conditionChance()
{
    // 4 or more of the 5 drawn among 12: (C(12,4) * 38 + C(12,5)) / C(50,5).
    QCOMPARE(WheelConditionChance(12, {4, 4}), 19602.0 / 2118760.0);
    QCOMPARE(WheelConditionChance(50, {5, 5}), 1.0);
    QCOMPARE(WheelConditionChance(12, {4, 4}, 4, {1, 2}), 19602.0 / 2118760.0 * 6.0 / 66.0);
}

void TestWheel::searchMeetsItsGuarantee_data()
{
    QTest::addColumn<Wheel>("shape");
    QTest::addColumn<int>("atMost");
    QTest::newRow("6 2 if 2") << wheel(6, {2, 2}, {}) << 3;
    QTest::newRow("9 3 if 3") << wheel(9, {3, 3}, {}) << 12;
    QTest::newRow("9 3 if 4") << wheel(9, {3, 4}, {}) << 12;
    QTest::newRow("8 2 if 2, 4 stars 1 if 2") << wheel(8, {2, 2}, {}, {1, 2, 3, 4}, {1, 2}) << 8;
    QTest::newRow("7 2 if 2, 3 stars 2 if 2") << wheel(7, {2, 2}, {}, {2, 5, 9}, {2, 2}) << 9;
    Wheel scattered = wheel(6, {3, 3}, {});
    scattered.numberPool = {3, 17, 22, 41, 45, 50};
    QTest::newRow("scattered pool") << scattered << 4;
}

void TestWheel::searchMeetsItsGuarantee()
{
    QFETCH(Wheel, shape);
    QFETCH(int, atMost);
    WheelSearchOptions options;
    options.seconds = 60;
    options.target = atMost;
    const Wheel found = SearchWheel(shape, options);
    QVERIFY(!found.lines.isEmpty());
    QVERIFY(found.lines.size() <= atMost);
    QVERIFY(CheckWheelLines(found).isEmpty());
    for (const auto &line : found.lines) {
        for (int n : line.numbers)
            QVERIFY(shape.numberPool.contains(n));
        if (shape.stars.isSet())
            for (int s : line.stars)
                QVERIFY(shape.starPool.contains(s));
    }
    QVERIFY(ProveWheel(found).guaranteed);
}

void TestWheel::searchIsRepeatable()
{
    WheelSearchOptions options;
    options.seconds = 60;
    options.target = 17;
    options.seed = 42;
    int reports = 0;
    options.progress = [&](const WheelSearchProgress &p) {
        QVERIFY(p.bestLines >= 17);
        ++reports;
    };
    const Wheel shape = wheel(10, {3, 3}, {});
    const Wheel a = SearchWheel(shape, options);
    const Wheel b = SearchWheel(shape, options);
    QCOMPARE(a.lines.size(), 17);
    QVERIFY(reports > 0);
    for (int i = 0; i < a.lines.size(); ++i)
        QCOMPARE(a.lines[i].numbers, b.lines[i].numbers);
}

void TestWheel::cancelledSearchStops()
{
    std::atomic<bool> cancel{true};
    WheelSearchOptions options;
    options.cancel = &cancel;
    // Cancelled before the first wheel is complete: nothing to keep.
    QVERIFY(SearchWheel(wheel(25, {4, 4}, {}), options).lines.isEmpty());
    // Far too many lines to search: nothing, at once.
    QVERIFY(SearchWheel(wheel(50, {4, 4}, {}), {}).lines.isEmpty());
    // A zero budget still gives the greedy wheel, which holds.
    options.seconds = 0;
    options.cancel = nullptr;
    const Wheel w = SearchWheel(wheel(12, {3, 3}, {}), options);
    QVERIFY(!w.lines.isEmpty());
    QVERIFY(ProveWheel(w).guaranteed);
}

QTEST_GUILESS_MAIN(TestWheel)
#include "tst_wheel.moc"
