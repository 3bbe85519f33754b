#include "BulkArray.h"

#include <QTest>

#include <algorithm>
#include <numeric>

// The arrays the register is read into: small ones live on the heap, large
// ones in blocks of their own; growing past that line, moving and
// sorting keep every value.
class TestBulkArray : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void valuesSurviveGrowth_data();
    void valuesSurviveGrowth();
};

void TestBulkArray::valuesSurviveGrowth_data()
{
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<qsizetype>("reserved");
    QTest::newRow("none") << qsizetype(0) << qsizetype(0);
    QTest::newRow("one") << qsizetype(1) << qsizetype(0);
    // 8-byte values: 65 536 of them fill 512 kB, where blocks of their own
    // begin; 262 144 fill 2 MB, a huge page.
    QTest::newRow("from the heap into a block of its own") << qsizetype(65536) << qsizetype(0);
    QTest::newRow("up to a huge page") << qsizetype(262144) << qsizetype(0);
    QTest::newRow("one past a huge page") << qsizetype(262145) << qsizetype(0);
    QTest::newRow("several huge pages") << qsizetype(1000000) << qsizetype(0);
    QTest::newRow("reserved, then more") << qsizetype(700000) << qsizetype(300000);
    QTest::newRow("reserved far ahead") << qsizetype(5000) << qsizetype(4000000);
}

void TestBulkArray::valuesSurviveGrowth()
{
    QFETCH(qsizetype, count);
    QFETCH(qsizetype, reserved);
    BulkArray<quint64> values;
    values.reserve(reserved);
    // Descending, so sorting has work to do.
    for (qsizetype i = 0; i < count; ++i)
        values.append(quint64(count - i) * 2654435761u);
    const quint64 run[] = {7, 8, 9};
    values.append(run, 3);
    QCOMPARE(values.size(), count + 3);
    QVERIFY(values.capacity() >= qMax(reserved, count + 3));
    for (qsizetype i = 0; i < count; ++i)
        if (values.at(i) != quint64(count - i) * 2654435761u)
            QFAIL(qPrintable(QStringLiteral("value %1 lost").arg(i)));
    QCOMPARE(values.at(count + 2), quint64(9));

    BulkArray<quint64> moved(std::move(values));
    QCOMPARE(values.size(), qsizetype(0));
    QCOMPARE(moved.size(), count + 3);
    std::sort(moved.begin(), moved.end());
    QVERIFY(std::is_sorted(moved.cbegin(), moved.cend()));
    QCOMPARE(std::accumulate(moved.cbegin(), moved.cend(), quint64(0)), [count] {
        quint64 sum = 24;
        for (qsizetype i = 0; i < count; ++i)
            sum += quint64(count - i) * 2654435761u;
        return sum;
    }());
    values = std::move(moved);
    QCOMPARE(values.size(), count + 3);
}

QTEST_GUILESS_MAIN(TestBulkArray)
#include "tst_bulkarray.moc"
