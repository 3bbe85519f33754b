/*
 * Runs one draw from a results file through drawMerge against a register that holds the closed
 * draw 40/2026 and the open draw 41/2026. Each data row changes the key, date, first number or
 * tier 13 value of that closed draw, and picks Keep or Replace for closed draws. The test then
 * checks the Merged outcome, whether a clash text was set, and what the database holds afterwards.
 * The register is read once before the merge, and the merge runs inside a transaction on the keys
 * connection.
 */
#include "DrawMerge.h"
#include "DrawsFixture.h"
#include "Transaction.h"

#include <QTest>

// One draw of a results file against a register holding a closed draw and an
// open one: what the merge does, and what it writes.
class TestDrawMerge : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The default locale is set once, before any row runs, so text and number formatting in the
    // merge does not depend on the machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal)); }
    void mergeOneDraw_data();
    void mergeOneDraw();
};

namespace {

// The closed draw as the file states it: 19/05/2026, 40/2026.
ResultsImport::Draw closedDraw()
{
    // The fields are built so the fixture can register exactly this draw, and the "as registered"
    // row then finds nothing to change.
    ResultsImport::Draw d;
    d.line = 2;
    d.key = QStringLiteral("40/2026");
    d.date = QDate(2026, 5, 19);
    d.numbers = {3, 11, 24, 38, 49};
    d.stars = {2, 9};
    // Tier k holds 1000 × (13 − k) cents, so tier 1 is 13000 cents and tier 13 is 1000 cents, the
    // value the rows compare against.
    for (int k = 0; k < 13; ++k)
        d.values[size_t(k)] = Money::fromCents(1000 * (13 - k));
    return d;
}

} // namespace

void TestDrawMerge::mergeOneDraw_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("firstNumber");
    QTest::addColumn<qint64>("tier13Cents");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<int>("merged");
    QTest::addColumn<QString>(
        "stored"); // E1 and tier 13's raw value (1/10 000 €) afterwards, "-" when absent
    // 1000 cents in tier 13 reads back as 100000 ten-thousandths of a euro, and 999 cents as
    // 99900.
    const QDate may19(2026, 5, 19), may22(2026, 5, 22), may26(2026, 5, 26);
    QTest::newRow("as registered") << "40/2026" << may19 << 3 << 1000LL << false
                                   << int(drawMerge::Merged::Unchanged) << "3|100000";
    QTest::newRow("closed, other value, kept")
        << "40/2026" << may19 << 3 << 999LL << false << int(drawMerge::Merged::Kept) << "3|100000";
    QTest::newRow("closed, other value, replaced")
        << "40/2026" << may19 << 3 << 999LL << true << int(drawMerge::Merged::Updated) << "3|99900";
    // A first number of 4 instead of 3 changes the drawn numbers, so E1 reads 4 afterwards.
    QTest::newRow("closed, other key, replaced") << "40/2026" << may19 << 4 << 1000LL << true
                                                 << int(drawMerge::Merged::Updated) << "4|100000";
    QTest::newRow("open draw completed") << "41/2026" << may22 << 3 << 1000LL << false
                                         << int(drawMerge::Merged::Updated) << "3|100000";
    QTest::newRow("new draw") << "42/2026" << may26 << 3 << 1000LL << false
                              << int(drawMerge::Merged::Added) << "3|100000";
    // Key 40/2026 already belongs to 19 May, so the same key on 26 May clashes and the registered
    // draw stays as it was. In the next row, 19 May already belongs to 40/2026, so 39/2026 is
    // never written and reads "-" even with Replace.
    QTest::newRow("key on another date") << "40/2026" << may26 << 3 << 1000LL << true
                                         << int(drawMerge::Merged::Clashed) << "3|100000";
    QTest::newRow("date under another key")
        << "39/2026" << may19 << 3 << 1000LL << true << int(drawMerge::Merged::Clashed) << "-";
}

void TestDrawMerge::mergeOneDraw()
{
    QFETCH(QString, key);
    QFETCH(QDate, date);
    QFETCH(int, firstNumber);
    QFETCH(qint64, tier13Cents);
    QFETCH(bool, replace);
    QFETCH(int, merged);
    QFETCH(QString, stored);
    DrawsFixture f;
    // The closed draw is registered with the same numbers, stars and thirteen values that
    // closedDraw produces. The values are copied from the fixed array into a QVector for addDraw.
    ResultsImport::Draw registered = closedDraw();
    QVector<Money> values;
    for (const Money &m : registered.values)
        values << m;
    f.addDraw(registered.key, registered.date, {3, 11, 24, 38, 49}, {2, 9}, values);
    // No numbers are given for 41/2026, which leaves it open; the "open draw completed" row fills
    // it in.
    f.addDraw(QStringLiteral("41/2026"), QDate(2026, 5, 22)); // open

    // The incoming draw starts from the registered one, and only the fields this row varies are
    // overwritten.
    ResultsImport::Draw d = closedDraw();
    d.key = key;
    d.date = date;
    d.numbers[0] = firstNumber;
    d.values[12] = Money::fromCents(tier13Cents);
    // The register is read before the transaction and passed to the merger, so the merger decides
    // from that snapshot.
    const drawMerge::Register reg = drawMerge::readRegister(*f.dm);
    QString clash;
    drawMerge::Merged result = drawMerge::Merged::Unchanged;
    RunInTransaction(
        f.dm->ConnectionKeys,
        [&] {
            drawMerge::DrawMerger merger(*f.dm, reg,
                                         replace ? ResultsImport::ClosedDraws::Replace
                                                 : ResultsImport::ClosedDraws::Keep);
            result = merger.merge(d, &clash);
        },
        [] {});
    QCOMPARE(int(result), merged);
    // The clash text must be filled when the result is Clashed and left empty for every other
    // result.
    QCOMPARE(clash.isEmpty(), result != drawMerge::Merged::Clashed);

    const QVariant e1 = DataFixture::scalar(
        f.keys, QStringLiteral("select E1 from DrawsEuro where Chave = '%1'").arg(key));
    // OFFSET 12 over rows ordered by ID picks the thirteenth row written for the key, which is
    // tier 13.
    const QVariant tier13 = DataFixture::scalar(
        f.keys, QStringLiteral("select Valor from ResultsEuro where Chave = '%1' order by ID "
                               "limit 1 offset 12")
                    .arg(key));
    // When no draw row exists for the key, or E1 is NULL, the result is "-" and tier 13 is not
    // shown.
    const QString got = e1.isValid() && !e1.isNull()
                            ? e1.toString() + QLatin1Char('|') + tier13.toString()
                            : QStringLiteral("-");
    QCOMPARE(got, stored);
    // Whatever it did, a merged draw is closed and has its thirteen rows.
    if (result == drawMerge::Merged::Added || result == drawMerge::Merged::Updated) {
        QCOMPARE(DataFixture::scalar(
                     f.keys,
                     QStringLiteral("select isClosed from DrawsEuro where Chave = '%1'").arg(key))
                     .toInt(),
                 1);
        QCOMPARE(DataFixture::scalar(
                     f.keys,
                     QStringLiteral("select count(*) from ResultsEuro where Chave = '%1'").arg(key))
                     .toInt(),
                 13);
    }
}

QTEST_MAIN(TestDrawMerge)
#include "tst_drawmerge.moc"
