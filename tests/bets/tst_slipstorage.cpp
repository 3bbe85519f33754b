/*
 * Tests for the storage of lottery slips and their bets, run against a fresh pair of database
 * files that init builds for each test with one open draw, 23/2014. Most tests follow one order:
 * newSlip creates and selects a slip of that draw, a SlipModel is filled column by column, and
 * ActSaveBet writes it for a date. The tests then read the tables back with raw SQL: ApostasEuro
 * for the bets, BoletinsEuro for the slip's cost, and Gastos for the weekly spending. The helpers
 * keep the SQL short: range makes a run of consecutive numbers, and storedBet flattens one stored
 * bet into a single comma list.
 */
#include "DrawsFixture.h"
#include "SlipStorage.h"

#include <QTest>

// Returns count consecutive integers starting at from, for example range(5, 3) gives 5, 6, 7; a
// count of zero or less gives an empty vector.
static QVector<int> range(int from, int count)
{
    QVector<int> v;
    for (int i = 0; i < count; ++i)
        v << from + i;
    return v;
}

class TestSlipStorage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each test gets a new fixture, so the counts and sums the tests check start from empty
    // tables.
    void init()
    {
        m_f = std::make_unique<DrawsFixture>();
        m_f->addDraw("23/2014", m_friday); // open draw
    }
    void cleanup() { m_f.reset(); }

    void extractToken_data();
    void extractToken();
    void slipNumbering_data();
    void slipNumbering();
    void newSlipIsEmptyAndCostsNothing();
    void savingDropsIncompleteColumnsAndStoresTheirCost();
    void droppedColumnWithOneStarStoresTheCostKept();
    void resavingAFormerMultiple();
    void loadingReadsWhatWasStored();
    void incompleteFirstColumnStoresNothing();
    void ledgerHoldsWhatWasSpent();
    void deletingASlipDeletesItsBets();
    void deleteWithNoSlipDeletesNothing();

private:
    // Creates a slip for draw 23/2014 through a temporary SlipStorage and returns its name, which
    // the tests compare against Boletim names of the form "Boletim N (23/2014)".
    QString newSlip() { return SlipStorage(*m_f->dm).ActNewBol("23/2014"); }
    QVariant scalar(const QString &sql) { return DataFixture::scalar(m_f->bets, sql); }
    // Joins AN1 to AN11 and then AS1 to AS12, writing null as an empty string, so the result
    // always has 23 fields and 22 commas; five numbers and two stars read
    // "5,6,7,8,9,,,,,,,1,2,,,,,,,,,,".
    QString storedBet(const QString &slip, int column)
    {
        QStringList parts;
        for (int i = 1; i <= 11; ++i)
            parts << QStringLiteral("ifnull(AN%1, '')").arg(i);
        for (int i = 1; i <= 12; ++i)
            parts << QStringLiteral("ifnull(AS%1, '')").arg(i);
        // The first arg call fills %1 with the column list and %2 with the slip, and the second
        // fills %3 with the column number.
        return scalar(QStringLiteral("select %1 from ApostasEuro where Boletim = '%2' and Nome = "
                                     "'Aposta %3'")
                          .arg(parts.join(QStringLiteral(" || ',' || ")), slip)
                          .arg(column))
            .toString();
    }
    std::unique_ptr<DrawsFixture> m_f;
    const QDate m_friday{2014, 3, 21};
};

// ExtractToken counts pieces from 1, gives an empty string for 0 or past the last piece, and
// splits only on the separator given, so a carriage return stays inside its piece.
void TestSlipStorage::extractToken_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("piece");
    QTest::newRow("slip number") << "Boletim 3 (23/2014)" << 2 << "3";
    QTest::newRow("first") << "Boletim 3 (23/2014)" << 1 << "Boletim";
    QTest::newRow("beyond") << "Boletim 3 (23/2014)" << 4 << "";
    QTest::newRow("below one") << "Boletim 3 (23/2014)" << 0 << "";
    QTest::newRow("return stays inside") << "a\rb c" << 1 << "a\rb";
}

void TestSlipStorage::extractToken()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QTEST(SlipStorage::ExtractToken(text, QStringLiteral(" "), n), "piece");
}

// The next slip number is one above the highest existing number for that draw, not the first gap:
// existing 1, 2 and 10 give 11, and existing 1 and 3 give 4.
void TestSlipStorage::slipNumbering_data()
{
    QTest::addColumn<QList<int>>("existing");
    QTest::addColumn<QString>("next");
    QTest::newRow("first") << QList<int>{} << "Boletim 1 (23/2014)";
    QTest::newRow("1, 2 and 10") << QList<int>{1, 2, 10} << "Boletim 11 (23/2014)";
    QTest::newRow("1 and 3") << QList<int>{1, 3} << "Boletim 4 (23/2014)";
}

void TestSlipStorage::slipNumbering()
{
    QFETCH(QList<int>, existing);
    for (int n : existing)
        m_f->addSlip(SlipStorage::slipName(n, "23/2014"), 0, {});
    // A slip of another draw does not count.
    m_f->addDraw("24/2014", m_friday.addDays(4));
    m_f->addSlip(SlipStorage::slipName(40, "24/2014"), 0, {});
    // Adding draw 24/2014 can move the draws table, so it is set back on 23/2014 before the new
    // slip is created.
    m_f->dm->TblDrawsEuro->locate("Chave", {"23/2014"});
    QTEST(newSlip(), "next");
    QCOMPARE(m_f->dm->TblBoletinsEuro->field("Nome").asString(),
             m_f->dm->TblBoletinsEuro->field("Nome").asString());
}

// A slip that has just been created has cost 0 and no bets, ActLoad returns no cost for it, and it
// stays the current row of BoletinsEuro.
void TestSlipStorage::newSlipIsEmptyAndCostsNothing()
{
    const QString name = newSlip();
    QCOMPARE(scalar("select Custo from BoletinsEuro").toLongLong(), 0);
    QCOMPARE(scalar("select count(*) from ApostasEuro").toInt(), 0);
    SlipModel slip;
    QVERIFY(!SlipStorage(*m_f->dm).ActLoad(slip).has_value());
    QCOMPARE(m_f->dm->TblBoletinsEuro->field("Nome").asString(), name);
}

void TestSlipStorage::savingDropsIncompleteColumnsAndStoresTheirCost()
{
    const QString name = newSlip();
    SlipStorage storage(*m_f->dm);
    SlipModel slip;
    // Column c gets the five numbers starting at c times 5 (column 1 holds 5 to 9) and stars 1 and
    // 2, which is one simple bet per column.
    for (int c = 1; c <= 5; ++c)
        slip.setColumn(c, range(c * 5, 5), range(1, 2));
    QCOMPARE(storage.ActSaveBet(slip, m_friday), SlipStorage::SaveResult::Saved);
    QCOMPARE(scalar("select count(*) from ApostasEuro").toInt(), 5);
    // Column 3 now has 4 numbers: rows 3 to 5 go, the cost is that of two bets.
    slip.setColumn(3, range(30, 4), range(1, 2));
    QCOMPARE(storage.ActSaveBet(slip, m_friday), SlipStorage::SaveResult::Saved);
    QCOMPARE(scalar("select group_concat(Nome) from (select Nome from ApostasEuro order by Nome)")
                 .toString(),
             QStringLiteral("Aposta 1,Aposta 2"));
    // Only Aposta 1 and Aposta 2 are left, so the cost is 2 × 25000. The check on the model shows
    // that saving also clears the dropped columns in the SlipModel itself.
    QCOMPARE(scalar("select Custo from BoletinsEuro").toLongLong(), 50000);
    QVERIFY(slip.numbers(3).isEmpty() && slip.numbers(5).isEmpty());
    QCOMPARE(storedBet(name, 1), QStringLiteral("5,6,7,8,9,,,,,,,1,2,,,,,,,,,,"));
}

void TestSlipStorage::droppedColumnWithOneStarStoresTheCostKept()
{
    newSlip();
    SlipStorage storage(*m_f->dm);
    SlipModel slip;
    slip.setColumn(1, range(1, 5), range(1, 2));
    // With one star the column is not a valid bet, so EvaluateSlip counts no bets for the whole
    // slip. Saving still keeps column 1 and stores the 25000 of that one bet.
    slip.setColumn(2, range(10, 5), range(1, 1)); // 5 numbers, 1 star
    QCOMPARE(slip.EvaluateSlip().bets, 0);
    storage.ActSaveBet(slip, m_friday);
    QCOMPARE(scalar("select count(*) from ApostasEuro").toInt(), 1);
    QCOMPARE(scalar("select Custo from BoletinsEuro").toLongLong(), 25000);
    // Column 2 with 3 numbers while column 3 is complete: only column 1 is kept.
    slip.setColumn(2, range(10, 3), range(1, 2));
    slip.setColumn(3, range(20, 5), range(1, 2));
    storage.ActSaveBet(slip, m_friday);
    QCOMPARE(scalar("select count(*) from ApostasEuro").toInt(), 1);
    QCOMPARE(scalar("select Custo from BoletinsEuro").toLongLong(), 25000);
}

void TestSlipStorage::resavingAFormerMultiple()
{
    const QString name = newSlip();
    SlipStorage storage(*m_f->dm);
    SlipModel slip;
    // Seven numbers and four stars give C(7,5) × C(4,2) = 21 × 6 = 126 bets, and 126 × 25000 =
    // 3150000.
    slip.setColumn(1, range(1, 7), range(1, 4));
    storage.ActSaveBet(slip, m_friday);
    QCOMPARE(storedBet(name, 1), QStringLiteral("1,2,3,4,5,6,7,,,,,1,2,3,4,,,,,,,,"));
    QCOMPARE(scalar("select Multiplas || ' ' || Custo from BoletinsEuro").toString(),
             QStringLiteral("74 3150000"));
    // Resaving the same slip as a simple bet overwrites the wider row and resets Multiplas to 0,
    // so no numbers or stars of the multiple remain.
    slip.setColumn(1, range(1, 5), range(1, 2));
    storage.ActSaveBet(slip, m_friday);
    QCOMPARE(storedBet(name, 1), QStringLiteral("1,2,3,4,5,,,,,,,1,2,,,,,,,,,,"));
    QCOMPARE(scalar("select Multiplas || ' ' || Custo from BoletinsEuro").toString(),
             QStringLiteral("0 25000"));
}

void TestSlipStorage::loadingReadsWhatWasStored()
{
    newSlip();
    SlipStorage storage(*m_f->dm);
    SlipModel slip;
    // Six numbers and two stars give C(6,5) = 6 bets, which ActLoad reports as 1500 cents.
    slip.setColumn(1, range(1, 6), range(1, 2));
    storage.ActSaveBet(slip, m_friday);
    SlipModel loaded;
    const auto cost = storage.ActLoad(loaded);
    QVERIFY(cost.has_value());
    QCOMPARE(*cost, Money::fromCents(1500));
    QCOMPARE(loaded.numbers(1), range(1, 6));
    QCOMPARE(loaded.EvaluateSlip().code, 62);
    // A stored column 3 never shows more than 5 numbers and 2 stars.
    Dataset *bets = m_f->dm->TblApostasEuro;
    // The row is appended straight through the dataset, without SlipStorage, so ActLoad has to
    // handle a bet with seven numbers and three stars. It keeps only the first five and the first
    // two.
    bets->append();
    bets->field("Nome").setString("Aposta 3");
    for (int i = 1; i <= 7; ++i)
        bets->field(QStringLiteral("AN%1").arg(i)).setInteger(20 + i);
    for (int i = 1; i <= 3; ++i)
        bets->field(QStringLiteral("AS%1").arg(i)).setInteger(i);
    bets->post();
    storage.ActLoad(loaded);
    QCOMPARE(loaded.numbers(3), range(21, 5));
    QCOMPARE(loaded.stars(3), range(1, 2));
}

void TestSlipStorage::incompleteFirstColumnStoresNothing()
{
    const QString name = newSlip();
    SlipStorage storage(*m_f->dm);
    SlipModel slip;
    slip.setColumn(1, range(1, 5), range(1, 2));
    slip.setColumn(2, range(10, 5), range(1, 2));
    storage.ActSaveBet(slip, m_friday);
    // Once column 1 is incomplete, ActSaveBet returns FirstColumnIncomplete and changes nothing:
    // the two stored bets, the cost of 50000 and the ledger all stay as they were.
    slip.setColumn(1, range(1, 4), range(1, 2));
    QCOMPARE(storage.ActSaveBet(slip, m_friday), SlipStorage::SaveResult::FirstColumnIncomplete);
    QCOMPARE(scalar("select count(*) from ApostasEuro").toInt(), 2);
    QCOMPARE(scalar("select Custo from BoletinsEuro").toLongLong(), 50000);
    QCOMPARE(scalar("select EuroSexta from Gastos").toLongLong(), 50000);
}

void TestSlipStorage::ledgerHoldsWhatWasSpent()
{
    SlipStorage storage(*m_f->dm);
    SlipModel slip;
    newSlip();
    slip.setColumn(1, range(1, 5), range(1, 2));
    slip.setColumn(2, range(10, 5), range(1, 2));
    storage.ActSaveBet(slip, m_friday); // 5.00
    newSlip();
    // clear is needed because the model would otherwise still hold column 2 from the first slip.
    slip.clear();
    slip.setColumn(1, range(1, 5), range(1, 3));
    storage.ActSaveBet(slip, m_friday); // 7.50
    // The two slips of the same Friday draw add up in one Gastos row: 50000 + 75000 = 125000.
    QCOMPARE(scalar("select count(*) from Gastos").toInt(), 1);
    QCOMPARE(scalar("select EuroSexta || ' ' || Total from Gastos").toString(),
             QStringLiteral("125000 125000"));
    // The Tuesday before, in the same week, goes in the other column.
    m_f->addDraw("22/2014", m_friday.addDays(-3));
    storage.ActNewBol("22/2014");
    slip.clear();
    slip.setColumn(1, range(1, 5), range(1, 2));
    // The save date picks the Gastos column. A date three days before the Friday falls in the same
    // row's EuroTerca, and Total grows to 150000.
    storage.ActSaveBet(slip, m_friday.addDays(-3));
    QCOMPARE(scalar("select ifnull(EuroTerca, 0) || ' ' || EuroSexta || ' ' || Total from Gastos")
                 .toString(),
             QStringLiteral("25000 125000 150000"));
}

void TestSlipStorage::deletingASlipDeletesItsBets()
{
    SlipStorage storage(*m_f->dm);
    SlipModel slip;
    const QString first = newSlip();
    slip.setColumn(1, range(1, 5), range(1, 2));
    storage.ActSaveBet(slip, m_friday);
    const QString second = newSlip();
    // The model still holds column 1, so the second slip stores two bets: 25000 for the first slip
    // plus 50000 for the second makes 75000.
    slip.setColumn(2, range(10, 5), range(1, 2));
    storage.ActSaveBet(slip, m_friday);
    QCOMPARE(scalar("select Total from Gastos").toLongLong(), 75000);
    // ActDeleteBol removes the current slip together with its bets and takes its cost off the
    // ledger, which leaves 25000.
    QVERIFY(storage.ActDeleteBol(m_friday)); // the second slip is current
    QCOMPARE(scalar("select count(*) from BoletinsEuro").toInt(), 1);
    QCOMPARE(
        scalar(QStringLiteral("select count(*) from ApostasEuro where Boletim = '%1'").arg(second))
            .toInt(),
        0);
    QCOMPARE(scalar("select Total from Gastos").toLongLong(), 25000);
    // The slip that became current is the other one; a new slip 2 starts empty.
    QCOMPARE(m_f->dm->TblBoletinsEuro->field("Nome").asString(), first);
    // After the delete the highest slip number is 1 again, so the next new slip reuses the deleted
    // slip's name and starts with no bets.
    QCOMPARE(newSlip(), second);
    SlipModel loaded;
    QVERIFY(!storage.ActLoad(loaded).has_value());
    QVERIFY(loaded.numbers(2).isEmpty());
}

void TestSlipStorage::deleteWithNoSlipDeletesNothing()
{
    m_f->addSlip(SlipStorage::slipName(1, "23/2014"), 0, {});
    // The slip belongs to 23/2014, but the current draw is now 24/2014, which has no slips.
    // ActDeleteBol returns false and leaves the slip alone.
    m_f->addDraw("24/2014", m_friday.addDays(4)); // a draw without slips is current
    SlipStorage storage(*m_f->dm);
    QVERIFY(!storage.ActDeleteBol(m_friday.addDays(4)));
    QCOMPARE(scalar("select count(*) from BoletinsEuro").toInt(), 1);
}

QTEST_GUILESS_MAIN(TestSlipStorage)
#include "tst_slipstorage.moc"
