/*
 * Tests DrawStorage on a fixture with two databases, keys (draws and their result rows) and bets
 * (slips, bets and weekly ledgers). The tests cover registering a draw, saving its numbers, the
 * delete question, deleting a draw, and proposing the next draw. Failures are forced with triggers
 * that raise an abort, and the checks confirm what the files and the datasets hold afterwards. A
 * fresh fixture is made before each test function, so triggers and rows never carry over from one
 * test to the next.
 */
#include "DrawStorage.h"
#include "DrawsFixture.h"
#include "Ledger.h"
#include "ProgramError.h"

#include <QTest>

namespace {
// These are the numbers and stars of the closed Tuesday draw that several tests register before
// the draw under test.
const QVector<int> Numbers{3, 17, 22, 38, 45};
const QVector<int> Stars{4, 11};
// Week 11 of 2021: Tuesday 16 and Friday 19 March; Friday 26 March is week 12.
const QDate Tuesday(2021, 3, 16), Friday(2021, 3, 19), NextFriday(2021, 3, 26);
} // namespace

class TestDrawStorage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls init before each test function and cleanup after it, so every test starts from
    // empty databases and no leftover triggers.
    void init() { m_f = std::make_unique<DrawsFixture>(); }
    void cleanup() { m_f.reset(); }

    void registeringWritesTheDrawAndThirteenRows();
    void registeringFailingHalfWayLeavesNothing();
    void storingTheKey();
    void deleteQuestion_data();
    void deleteQuestion();
    void deletingTakesTheSlipsBetsAndLedgerDay();
    void deleteFailing_data();
    void deleteFailing();
    void nextDrawFollowsTheNewestRealDate_data();
    void nextDrawFollowsTheNewestRealDate();
    void noKeyOrDayIsRegisteredTwice();
    void registeringRefusesADateThatIsNoDrawDay();

private:
    QVariant keys(const QString &sql) { return DataFixture::scalar(m_f->keys, sql); }
    QVariant bets(const QString &sql) { return DataFixture::scalar(m_f->bets, sql); }
    // Runs one SQL statement, here a trigger definition, on the given database. If the statement
    // fails, the test fails with that statement's text as the message.
    void failOn(const QString &file, const QString &trigger)
    {
        bool ok = false;
        runSql(file, trigger, &ok);
        QVERIFY2(ok, qPrintable(trigger));
    }
    // Three slips for the Friday draw, one for the Tuesday draw, and both
    // draws' amounts in the two ledgers.
    void weekWithSlips()
    {
        m_f->addDraw("21/2021", Tuesday, Numbers, Stars);
        m_f->addSlip("Boletim 1 (21/2021)", 0, {{{1, 2, 3, 4, 5}, {1, 2}}});
        m_f->addDraw("22/2021", Friday);
        for (int n = 1; n <= 3; ++n)
            m_f->addSlip(QStringLiteral("Boletim %1 (22/2021)").arg(n), 0,
                         {{{1, 2, 3, 4, 5}, {1, 2}}, {{6, 7, 8, 9, 10}, {3, 4}}});
        for (Dataset *ledger : {m_f->dm->TblGastos, m_f->dm->TblPremios}) {
            WriteWeeklyLedger(ledger, Tuesday, Money::fromCents(250));
            WriteWeeklyLedger(ledger, Friday, Money::fromCents(1500));
        }
    }
    int resultRows(const QString &key)
    {
        return keys(QStringLiteral("select count(*) from ResultsEuro where Chave = '%1'").arg(key))
            .toInt();
    }

    std::unique_ptr<DrawsFixture> m_f;
};

void TestDrawStorage::registeringWritesTheDrawAndThirteenRows()
{
    m_f->addDraw("21/2021", Tuesday, Numbers, Stars);
    // The new draw must become the dataset's current record at position 0, ahead of 21/2021, open,
    // with its thirteen result rows.
    DrawStorage(*m_f->dm).ActNewKey("22/2021", Friday);
    Dataset *draws = m_f->dm->TblDrawsEuro;
    QCOMPARE(draws->recNo(), 0);
    QCOMPARE(draws->field("Chave").asString(), QStringLiteral("22/2021"));
    QCOMPARE(keys("select isClosed from DrawsEuro where Chave = '22/2021'").toInt(), 0);
    QCOMPARE(resultRows("22/2021"), 13);
    // The last row by ID is tier 13: label "13. prémio", "Acertos 2", with a value and winner
    // count of zero.
    QCOMPARE(keys("select Premios || '|' || Acertos || '|' || Valor || '|' || N_Vencedores_Total "
                  "from ResultsEuro where Chave = '22/2021' order by ID desc limit 1")
                 .toString(),
             QStringLiteral("13. prémio|Acertos 2|0|0"));
    QCOMPARE(m_f->dm->TblResultsEuro->recordCount(), 13);
    // The label fields are read-only again for the grid.
    QVERIFY(
        m_f->dm->TblResultsEuro->fieldDef(m_f->dm->TblResultsEuro->fieldIndex("Premios")).readOnly);
}

void TestDrawStorage::registeringFailingHalfWayLeavesNothing()
{
    m_f->addDraw("21/2021", Tuesday, Numbers, Stars);
    // The trigger lets six result rows in and aborts the seventh, so registering stops partway
    // through.
    failOn(m_f->keys, "create trigger full before insert on ResultsEuro "
                      "when (select count(*) from ResultsEuro where Chave = new.Chave) >= 6 "
                      "begin select raise(abort, 'disk full'); end");
    DrawStorage storage(*m_f->dm);
    QVERIFY_THROWS_EXCEPTION(DataError, storage.ActNewKey("22/2021", Friday));
    // After the abort nothing of 22/2021 remains in the file, and both datasets are back in Browse
    // mode without the new draw.
    QCOMPARE(keys("select count(*) from DrawsEuro").toInt(), 1);
    QCOMPARE(resultRows("22/2021"), 0);
    Dataset *draws = m_f->dm->TblDrawsEuro;
    QCOMPARE(draws->state(), Dataset::State::Browse);
    QCOMPARE(m_f->dm->TblResultsEuro->state(), Dataset::State::Browse);
    QCOMPARE(draws->recordCount(), 1);
    QVERIFY(!draws->locate("Chave", {"22/2021"}));
    // Once the fault is gone the same draw registers whole.
    failOn(m_f->keys, "drop trigger full");
    storage.ActNewKey("22/2021", Friday);
    QCOMPARE(resultRows("22/2021"), 13);
    QCOMPARE(keys("select count(*) from DrawsEuro").toInt(), 2);
}

void TestDrawStorage::storingTheKey()
{
    m_f->addDraw("22/2021", Friday);
    DrawStorage storage(*m_f->dm);
    // With only four numbers, ActSaveKey returns false and writes nothing, so E1 stays NULL.
    QStringList numbers{"40", "7", "23", "11"}, stars{"9", "3"};
    QVERIFY(!storage.ActSaveKey(numbers, stars));
    QVERIFY(keys("select E1 from DrawsEuro").isNull());

    numbers << "2";
    // Once a fifth number is added, the update itself is made to abort. This shows that a failed
    // save throws and leaves the draw open, with E1 still NULL.
    failOn(m_f->keys, "create trigger locked before update on DrawsEuro "
                      "begin select raise(abort, 'locked'); end");
    QVERIFY_THROWS_EXCEPTION(DataError, storage.ActSaveKey(numbers, stars));
    QCOMPARE(keys("select ifnull(E1, 0) || ',' || isClosed from DrawsEuro").toString(),
             QStringLiteral("0,0"));
    // The marks are still pending, so nothing the player picked is lost.
    QVERIFY(m_f->dm->TblDrawsEuro->isEditing());
    failOn(m_f->keys, "drop trigger locked");
    // After the trigger is dropped the save succeeds. The numbers are stored in ascending order
    // (2, 7, 11, 23, 40), as are the stars (3, 9), and the draw is closed.
    QVERIFY(storage.ActSaveKey(numbers, stars));
    QCOMPARE(keys("select E1 || ',' || E2 || ',' || E3 || ',' || E4 || ',' || E5 || ',' || ES1 || "
                  "',' || ES2 || ',' || isClosed from DrawsEuro")
                 .toString(),
             QStringLiteral("2,7,11,23,40,3,9,1"));
}

void TestDrawStorage::deleteQuestion_data()
{
    QTest::addColumn<int>("slips");
    QTest::addColumn<QString>("question");
    // The question changes with the slip count: no clause for 0, "o seu boletim" for 1, and the
    // count with "os seus … boletins" for more than one.
    QTest::newRow("none") << 0 << "Quer eliminar 24/2021 ?";
    QTest::newRow("one") << 1 << "Quer eliminar 24/2021 e o seu boletim ?";
    QTest::newRow("three") << 3 << "Quer eliminar 24/2021 e os seus 3 boletins ?";
}

void TestDrawStorage::deleteQuestion()
{
    QFETCH(int, slips);
    QTEST(DrawStorage::deleteQuestion("24/2021", slips), "question");
}

void TestDrawStorage::deletingTakesTheSlipsBetsAndLedgerDay()
{
    weekWithSlips();
    // 23/2021 is alone in week 12, with one slip and an expense of 250 cents. It is deleted second
    // to show that a week row is removed when its last draw goes.
    m_f->addDraw("23/2021", NextFriday);
    m_f->addSlip("Boletim 1 (23/2021)", 0, {{{1, 2, 3, 4, 5}, {1, 2}}});
    WriteWeeklyLedger(m_f->dm->TblGastos, NextFriday, Money::fromCents(250));
    DrawStorage storage(*m_f->dm);
    QCOMPARE(storage.slipCount("22/2021"), 3);

    QVERIFY(m_f->dm->TblDrawsEuro->locate("Chave", {"22/2021"}));
    storage.ActDeleteKey();
    QCOMPARE(keys("select count(*) from DrawsEuro where Chave = '22/2021'").toInt(), 0);
    QCOMPARE(resultRows("22/2021"), 0);
    QCOMPARE(resultRows("21/2021"), 13);
    QCOMPARE(bets("select count(*) from BoletinsEuro where Chave = '22/2021'").toInt(), 0);
    QCOMPARE(bets("select count(*) from ApostasEuro where Boletim like '%(22/2021)'").toInt(), 0);
    // The two bets left are the single bets of the 21/2021 slip and the 23/2021 slip.
    QCOMPARE(bets("select count(*) from ApostasEuro").toInt(), 2); // the other draws' bets
    // The Friday amounts go; the Tuesday draw's stay and make the total.
    for (const char *ledger : {"Gastos", "Premios"})
        QCOMPARE(bets(QStringLiteral("select EuroTerca || ',' || ifnull(EuroSexta, '-') || ',' || "
                                     "Total from %1 where Semana = 11")
                          .arg(ledger))
                     .toString(),
                 QStringLiteral("25000,-,25000"));
    // The components follow the files, so the ledger's next write finds the row as it is.
    Dataset *gastos = m_f->dm->TblGastos;
    QVERIFY(gastos->locate("Semana;Mes;Ano", {11, 3, 2021}));
    QVERIFY(gastos->field("EuroSexta").isNull());
    // After the delete, the current draw record is 23/2021, so the next ActDeleteKey removes that
    // draw.
    QCOMPARE(m_f->dm->TblDrawsEuro->field("Chave").asString(), QStringLiteral("23/2021"));

    // A draw alone in its week takes the week's row with it.
    storage.ActDeleteKey();
    // Week 12 had no other draw, so its Gastos row is gone. Only the 21/2021 slip remains.
    QCOMPARE(bets("select count(*) from Gastos where Semana = 12").toInt(), 0);
    QCOMPARE(bets("select count(*) from BoletinsEuro").toInt(), 1);
}

void TestDrawStorage::deleteFailing_data()
{
    QTest::addColumn<bool>("betsSideFails");
    QTest::addColumn<int>("slipsLeft");
    QTest::addColumn<QString>("fridayExpense");
    // When the bets side fails, every slip, bet and ledger amount is restored. When the draws side
    // fails, the slips and the Friday amount are gone, but the draw and its thirteen result rows
    // stay.
    QTest::newRow("bets side: nothing changes") << true << 3 << "150000";
    QTest::newRow("draws side: the draw stays whole, without slips") << false << 0 << "-";
}

void TestDrawStorage::deleteFailing()
{
    QFETCH(bool, betsSideFails);
    weekWithSlips();
    if (betsSideFails)
        failOn(m_f->bets, "create trigger kept before delete on BoletinsEuro "
                          "when (select count(*) from BoletinsEuro where Chave = old.Chave) = 2 "
                          "begin select raise(abort, 'kept'); end");
    else
        failOn(m_f->keys, "create trigger kept before delete on DrawsEuro "
                          "begin select raise(abort, 'kept'); end");
    QVERIFY(m_f->dm->TblDrawsEuro->locate("Chave", {"22/2021"}));
    QVERIFY_THROWS_EXCEPTION(DataError, DrawStorage(*m_f->dm).ActDeleteKey());
    QCOMPARE(keys("select count(*) from DrawsEuro where Chave = '22/2021'").toInt(), 1);
    QCOMPARE(resultRows("22/2021"), 13);
    QTEST(bets("select count(*) from BoletinsEuro where Chave = '22/2021'").toInt(), "slipsLeft");
    QTEST(bets("select count(*) from ApostasEuro where Boletim like '%(22/2021)'").toInt() / 2,
          "slipsLeft");
    // Gastos has one row here, week 11, so the scalar reads its Friday amount: 150000 for the 1500
    // cents written, or "-" once it has been removed.
    QTEST(bets("select ifnull(EuroSexta, '-') from Gastos").toString(), "fridayExpense");
    QCOMPARE(bets("select count(*) from BoletinsEuro where Chave = '21/2021'").toInt(), 1);
    // The components show what the files hold.
    QCOMPARE(m_f->dm->TblDrawsEuro->recordCount(), 2);
    QCOMPARE(m_f->dm->TblDrawsEuro->state(), Dataset::State::Browse);
}

void TestDrawStorage::nextDrawFollowsTheNewestRealDate_data()
{
    QTest::addColumn<QString>("damage"); // applied to the newest draw, 3/2021
    QTest::newRow("date that does not exist") << "Data = '2021-02-30'";
    QTest::newRow("no date") << "Data = null";
    QTest::newRow("text") << "Data = 'amanhã'";
    QTest::newRow("key that does not read") << "Chave = 'x/2021'";
}

// A damaged newest draw never leads: the proposal follows the newest draw
// whose date and key are real.
void TestDrawStorage::nextDrawFollowsTheNewestRealDate()
{
    QFETCH(QString, damage);
    // The draws are Friday 1 January, Tuesday 5 January and Friday 8 January. The expected
    // proposal is 4/2021 on the following Tuesday, 12 January.
    m_f->addDraw(QStringLiteral("1/2021"), QDate(2021, 1, 1));
    m_f->addDraw(QStringLiteral("2/2021"), QDate(2021, 1, 5));
    m_f->addDraw(QStringLiteral("3/2021"), QDate(2021, 1, 8));
    {
        DrawStorage storage(*m_f->dm);
        const auto next = storage.nextDraw();
        QVERIFY(next);
        QCOMPARE(next->key, QStringLiteral("4/2021"));
        QCOMPARE(next->date, QDate(2021, 1, 12));
    }
    // Each row damages the date or the key of 3/2021 in the file directly. The dataset is then
    // refreshed so DrawStorage reads the damaged row.
    keys("update DrawsEuro set " + damage + " where Chave = '3/2021'");
    m_f->dm->TblDrawsEuro->refresh();
    // The draw after 2/2021 would be 3/2021 of 8 January, whose key or day
    // the damaged draw holds: nothing is offered, and the player is told.
    QString why;
    const auto next = DrawStorage(*m_f->dm).nextDraw(&why);
    QVERIFY(!next);
    // The explanation must name the draw that blocks the proposal, under either its old key or its
    // damaged key.
    QVERIFY2(why.contains(QStringLiteral("3/2021")) || why.contains(QStringLiteral("x/2021")),
             qPrintable(why));
}

// A draw day that is no Tuesday or Friday never leads, and a key or a day
// registered already is never registered twice.
void TestDrawStorage::noKeyOrDayIsRegisteredTwice()
{
    m_f->addDraw(QStringLiteral("1/2021"), QDate(2021, 1, 1));
    m_f->addDraw(QStringLiteral("2/2021"), QDate(2021, 1, 5));
    // With 2/2021 moved to Wednesday 6 January, the newest draw no longer falls on a draw day. No
    // proposal is made, and the explanation names 2/2021.
    keys("update DrawsEuro set Data = '2021-01-06' where Chave = '2/2021'"); // a Wednesday
    m_f->dm->TblDrawsEuro->refresh();
    QString why;
    QVERIFY(!DrawStorage(*m_f->dm).nextDraw(&why));
    QVERIFY2(why.contains(QStringLiteral("2/2021")), qPrintable(why));

    DrawStorage storage(*m_f->dm);
    // One attempt reuses the key 2/2021 on another date, and the other reuses 1 January under a
    // new key. Both are refused, and the counts show two draws with 13 result rows each.
    QVERIFY_THROWS_EXCEPTION(ProgramError,
                             storage.ActNewKey(QStringLiteral("2/2021"), QDate(2021, 1, 8)));
    QVERIFY_THROWS_EXCEPTION(ProgramError,
                             storage.ActNewKey(QStringLiteral("3/2021"), QDate(2021, 1, 1)));
    QCOMPARE(keys("select count(*) from DrawsEuro").toInt(), 2);
    QCOMPARE(keys("select count(*) from ResultsEuro").toInt(), 26);
}

void TestDrawStorage::registeringRefusesADateThatIsNoDrawDay()
{
    m_f->addDraw(QStringLiteral("1/2021"), QDate(2021, 1, 1));
    DrawStorage storage(*m_f->dm);
    // A Wednesday and an invalid QDate are both refused. So is the key "dois", whose form differs
    // from the number/year keys used elsewhere, even on a valid Tuesday.
    for (const QDate &date : {QDate(2021, 1, 6), QDate()})
        QVERIFY_THROWS_EXCEPTION(ProgramError, storage.ActNewKey(QStringLiteral("2/2021"), date));
    QVERIFY_THROWS_EXCEPTION(ProgramError,
                             storage.ActNewKey(QStringLiteral("dois"), QDate(2021, 1, 5)));
    QCOMPARE(keys("select count(*) from DrawsEuro").toInt(), 1);
    QCOMPARE(keys("select count(*) from ResultsEuro").toInt(), 13);
    // After the refusals, the dataset still holds the one draw and is not left editing.
    QCOMPARE(m_f->dm->TblDrawsEuro->recordCount(), 1);
    QVERIFY(!m_f->dm->TblDrawsEuro->isEditing());
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, which is enough because no test here needs
// widgets.
QTEST_GUILESS_MAIN(TestDrawStorage)
#include "tst_drawstorage.moc"
