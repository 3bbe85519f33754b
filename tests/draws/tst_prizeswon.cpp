/*
 * Qt tests for the PrizesWon listing and the Premios ledger it books in the bets file, plus the
 * SearchKey lookup over past draws. Before each test a fresh DrawsFixture is built and the prize
 * component is loaded. A test adds draws and slips to the fixture, then calls run() and checks the
 * returned listing. It reads the booked rows back through ledger(). Expected display strings are
 * built with the default Portuguese locale, so they match however Money formats amounts there.
 */
#include "DrawsFixture.h"
#include "KeySearch.h"
#include "PrizeEvaluation.h"
#include "PrizesWon.h"

#include <QTest>

namespace {
// Holds one value per tier, where index k-1 is tier k, so at(12) is tier 13. Worked values: k=1
// gives 100001 cents and k=13 gives 7692+13=7705. The values are distinct, so a total shows which
// tiers were paid.
QVector<Money> tierValues()
{
    QVector<Money> v;
    for (int k = 1; k <= 13; ++k)
        v << Money::fromCents(qint64(100000) / k + k); // distinct, decreasing
    return v;
}
// Drawn key used by most draws; the slip comments count matches as numbers + stars against it.
const QVector<int> Numbers{3, 17, 22, 38, 45};
const QVector<int> Stars{4, 11};
} // namespace

class TestPrizesWon : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Set once for the whole run, because the expected lines compare against Money::toDisplay
    // under a default-constructed QLocale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal)); }
    void init()
    {
        m_f = std::make_unique<DrawsFixture>();
        // Every test needs the component loaded except missingComponentWritesNothing, which uses
        // its own unloaded instance.
        QVERIFY(m_component.load());
    }
    void cleanup() { m_f.reset(); }

    void listsEveryBetAndBooksTheTuesday();
    void recomputingReplacesTheAmount();
    void fridayKeepsTheTuesday();
    void firstOfJanuaryIsWeek53OfTheNewYear();
    void openDrawListsNothing();
    void missingComponentWritesNothing();
    void slipsInNameOrderAndMultipleCodes();
    void changedValueChangesTheTotal();
    void searchFindsPrizesOldestFirst();
    void readOnlyBetsFileListsAndBooksNothing();

private:
    // Returns each Premios row in ID order as week, month, year, Tuesday amount, Friday amount and
    // total. The SQL is set on QryAmount, but the query runs on QryStatisticsBets, which reads the
    // bets file. Both datasets are left closed afterwards.
    QVector<QVariantList> ledger()
    {
        QVector<QVariantList> rows;
        Dataset *q = m_f->dm->QryAmount;
        q->close();
        q->setSql({QStringLiteral("select Semana, Mes, Ano, EuroTerca, EuroSexta, Total from "
                                  "Premios order by ID")});
        q->setFieldDefs({});
        // The ledger lives in the bets file.
        Dataset *b = m_f->dm->QryStatisticsBets;
        b->close();
        b->setSql(q->sql());
        b->open();
        for (int r = 0; r < b->recordCount(); ++r) {
            QVariantList row;
            // The six columns come in the order of the select list above.
            for (int c = 0; c < 6; ++c)
                row << b->rowValue(r, c);
            rows << row;
        }
        b->close();
        return rows;
    }
    // Builds a new PrizesWon on each call, so only what it wrote to the database carries over
    // between runs.
    PrizesWon::Listing run()
    {
        PrizesWon prizes(*m_f->dm, m_component);
        return prizes.ActPrizes(10);
    }

    std::unique_ptr<DrawsFixture> m_f;
    // Shared by all tests in the object and loaded again in each init().
    PrizeComponent m_component{QStringLiteral(SORTEIRA_BIN_DIR "/Tavorin")};
};

void TestPrizesWon::listsEveryBetAndBooksTheTuesday()
{
    // Tuesday 16 March 2021, week 11.
    m_f->addDraw(QStringLiteral("21/2021"), QDate(2021, 3, 16), Numbers, Stars, tierValues());
    m_f->addSlip(QStringLiteral("Boletim 1 (21/2021)"), 0,
                 {{{3, 17, 1, 2, 5}, {1, 2}},    // 2 + 0: tier 13
                  {{3, 1, 2, 5, 6}, {4, 1}},     // 1 + 1: nothing
                  {{3, 17, 22, 1, 2}, {4, 1}}}); // 3 + 1: tier 9
    const PrizesWon::Listing l = run();
    // Tuesday 16 March 2021 is booked as week 11, month 3, with only EuroTerca filled. Expected
    // total: tier 13 + tier 9 = at(12) + at(8).
    QCOMPARE(l.outcome, PrizesWon::Outcome::Listed);
    const Money expected = tierValues().at(12) + tierValues().at(8);
    QCOMPARE(l.total, expected);
    const QLocale pt;
    QCOMPARE(
        l.lines,
        QStringList({
            "Concurso n. 21/2021",
            "Boletim  -  Aposta  -  Prémio  -  Valor",
            "**********",
            "Boletim 1 (21/2021) - Aposta 1 - 13. prémio - " + tierValues().at(12).toDisplay(pt),
            "Boletim 1 (21/2021) - Aposta 2 - Sem prémio - " + Money().toDisplay(pt),
            "Boletim 1 (21/2021) - Aposta 3 - 9. prémio - " + tierValues().at(8).toDisplay(pt),
            "**********",
            "Total de Prémios ------> " + expected.toDisplay(pt),
        }));
    QCOMPARE(l.betsCaption, QStringLiteral("Apostas do concurso n. 21/2021"));
    const auto rows = ledger();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).mid(0, 3), QVariantList({11, 3, 2021}));
    QCOMPARE(rows.at(0).at(3).toLongLong(), expected.raw());
    // A draw booked on a Tuesday leaves the Friday column null, not zero.
    QVERIFY(rows.at(0).at(4).isNull());
    QCOMPARE(rows.at(0).at(5).toLongLong(), expected.raw());
}

void TestPrizesWon::recomputingReplacesTheAmount()
{
    m_f->addDraw(QStringLiteral("21/2021"), QDate(2021, 3, 16), Numbers, Stars, tierValues());
    m_f->addSlip(QStringLiteral("Boletim 1 (21/2021)"), 0, {{{3, 17, 1, 2, 5}, {1, 2}}});
    // A second run must overwrite the row. Adding to it would double the total to 2 × at(12).
    run();
    run();
    const auto rows = ledger();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).at(5).toLongLong(), tierValues().at(12).raw());
}

void TestPrizesWon::fridayKeepsTheTuesday()
{
    m_f->addDraw(QStringLiteral("21/2021"), QDate(2021, 3, 16), Numbers, Stars, tierValues());
    m_f->addSlip(QStringLiteral("Boletim 1 (21/2021)"), 0, {{{3, 17, 1, 2, 5}, {1, 2}}});
    // Friday 19 March 2021 falls in the same week 11, so the second run updates the same row. That
    // slip matches 3 numbers and 0 stars (3 + 0), which is tier 10, at(9). The Tuesday amount is
    // kept and the total becomes at(12) + at(9).
    run();
    m_f->addDraw(QStringLiteral("22/2021"), QDate(2021, 3, 19), Numbers, Stars, tierValues());
    m_f->addSlip(QStringLiteral("Boletim 1 (22/2021)"), 0, {{{3, 17, 22, 1, 2}, {1, 2}}});
    run();
    const auto rows = ledger();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).at(3).toLongLong(), tierValues().at(12).raw());
    QCOMPARE(rows.at(0).at(4).toLongLong(), tierValues().at(9).raw());
    QCOMPARE(rows.at(0).at(5).toLongLong(), (tierValues().at(12) + tierValues().at(9)).raw());
}

void TestPrizesWon::firstOfJanuaryIsWeek53OfTheNewYear()
{
    // 1 January 2021 is a Friday and is booked as week 53 of month 1, year 2021, not of 2020.
    m_f->addDraw(QStringLiteral("1/2021"), QDate(2021, 1, 1), Numbers, Stars, tierValues());
    run();
    const auto rows = ledger();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).mid(0, 3), QVariantList({53, 1, 2021}));
    // Unlike the null Tuesday column, the Friday column gets 0 when the draw has no bets.
    QCOMPARE(rows.at(0).at(4).toLongLong(), 0); // a draw without bets books 0
}

void TestPrizesWon::openDrawListsNothing()
{
    // A draw added without numbers, stars or tier values counts as open. It gives an explanatory
    // line instead of bets, and nothing is booked.
    m_f->addDraw(QStringLiteral("5/2026"), QDate(2026, 1, 16));
    const PrizesWon::Listing l = run();
    QCOMPARE(l.outcome, PrizesWon::Outcome::OpenDraw);
    QCOMPARE(l.lines, QStringList({"Concurso n. 5/2026", "O sorteio ainda não foi registado."}));
    QVERIFY(ledger().isEmpty());
}

void TestPrizesWon::missingComponentWritesNothing()
{
    m_f->addDraw(QStringLiteral("21/2021"), QDate(2021, 3, 16), Numbers, Stars, tierValues());
    // This instance is never loaded and its path does not exist, so ActPrizes returns an empty
    // listing before it books anything.
    PrizeComponent absent(QStringLiteral("/nonexistent/Tavorin"));
    PrizesWon prizes(*m_f->dm, absent);
    const PrizesWon::Listing l = prizes.ActPrizes(10);
    QCOMPARE(l.outcome, PrizesWon::Outcome::ComponentMissing);
    QVERIFY(l.lines.isEmpty());
    QVERIFY(ledger().isEmpty());
}

void TestPrizesWon::slipsInNameOrderAndMultipleCodes()
{
    m_f->addDraw(QStringLiteral("21/2021"), QDate(2021, 3, 19), Numbers, Stars, tierValues());
    // Added first but listed second: slips are listed by name, not by insertion order. This slip
    // matches 0 + 0 against the drawn key, so it wins no prize.
    m_f->addSlip(QStringLiteral("Boletim 2 (21/2021)"), 0, {{{1, 2, 5, 6, 7}, {1, 2}}});
    // 7 numbers and 3 stars holding 3 numbers and 2 stars: tier 6, code 73.
    m_f->addSlip(QStringLiteral("Boletim 1 (21/2021)"), 73,
                 {{{3, 17, 22, 1, 2, 5, 6}, {4, 11, 1}}});
    const PrizesWon::Listing l = run();
    // Index 3 is the first bet line, after the contest line, the header and the asterisk rule.
    QVERIFY(l.lines.at(3).startsWith(QStringLiteral("Boletim 1 (21/2021) - Aposta 1 - 6. prémio")));
    QVERIFY(
        l.lines.at(4).startsWith(QStringLiteral("Boletim 2 (21/2021) - Aposta 1 - Sem prémio")));
    // A multiple bet pays through the component with its code, which gives more than the single
    // tier-6 value.
    const Money multiple = m_component.prize(6, 73, TierValuesList(tierValues()));
    QCOMPARE(l.total, multiple);
    QVERIFY(multiple > tierValues().at(5));
}

void TestPrizesWon::changedValueChangesTheTotal()
{
    m_f->addDraw(QStringLiteral("21/2021"), QDate(2021, 3, 16), Numbers, Stars, tierValues());
    m_f->addSlip(QStringLiteral("Boletim 1 (21/2021)"), 0, {{{3, 17, 1, 2, 5}, {1, 2}}});
    run();
    Dataset *r = m_f->dm->TblResultsEuro;
    // last() picks the tier-13 row, which holds the only prize this slip wins.
    r->last(); // tier 13
    r->edit();
    r->field(QStringLiteral("Valor")).setMoney(Money::fromCents(470));
    r->post();
    // The new value reaches both the listing and the ledger, so values are read from the table on
    // every run.
    QCOMPARE(run().total, Money::fromCents(470));
    QCOMPARE(ledger().at(0).at(3).toLongLong(), Money::fromCents(470).raw());
}

void TestPrizesWon::searchFindsPrizesOldestFirst()
{
    m_f->addDraw(QStringLiteral("2/2021"), QDate(2021, 1, 5), {3, 17, 22, 4, 5}, {1, 2},
                 tierValues());
    m_f->addDraw(QStringLiteral("1/2021"), QDate(2021, 1, 1), Numbers, Stars, tierValues());
    m_f->addDraw(QStringLiteral("3/2021"), QDate(2021, 1, 8)); // open: never listed
    m_f->addDraw(QStringLiteral("4/2021"), QDate(2021, 1, 12), {3, 6, 7, 8, 9}, {4, 11},
                 tierValues());
    m_f->addDraw(QStringLiteral("5/2021"), QDate(2021, 1, 15), {3, 6, 7, 8, 9}, {4, 12},
                 tierValues());
    // The draws were inserted out of date order. The sort makes the hits come out oldest first.
    m_f->dm->TblDrawsEuro->setSort(QStringLiteral("Data ASC"));
    const QVector<SearchHit> hits =
        SearchKey(*m_f->dm, rules::DrawKey{{3, 17, 22, 38, 45}, {4, 11}});
    // Draw 1/2021 is a full match (tier 1), 2/2021 is 3 + 0, and 4/2021 is 1 + 2. Draw 3/2021 is
    // open, and 5/2021 matches only 1 + 1, which pays nothing.
    QCOMPARE(hits.size(), 3);
    QCOMPARE(hits.at(0).contestKey, QStringLiteral("1/2021"));
    QCOMPARE(hits.at(0).tier, 1);
    QCOMPARE(hits.at(0).value, tierValues().at(0));
    QCOMPARE(hits.at(1).contestKey, QStringLiteral("2/2021")); // 3 + 0: tier 10
    QCOMPARE(hits.at(1).tier, 10);
    QCOMPARE(hits.at(1).value, tierValues().at(9));
    QCOMPARE(hits.at(2).contestKey, QStringLiteral("4/2021")); // 1 + 2: tier 11
    QCOMPARE(hits.at(2).tier, 11);
    QCOMPARE(hits.at(2).date, QDate(2021, 1, 12));
    QVERIFY(hits.at(2).drawId > 0);
}

void TestPrizesWon::readOnlyBetsFileListsAndBooksNothing()
{
    // A bets file of a newer version is opened for reading only: its draw's
    // prizes are listed, and nothing is written (or attempted) to it.
    m_f->addDraw(QStringLiteral("21/2021"), QDate(2021, 3, 16), Numbers, Stars, tierValues());
    m_f->addSlip(QStringLiteral("Boletim 1 (21/2021)"), 0, {{{3, 17, 1, 2, 5}, {1, 2}}});
    m_f->dm.reset();
    runSql(m_f->bets, QStringLiteral("pragma user_version = 99"), nullptr);
    m_f->dm =
        std::make_unique<TdlgDM1>(m_f->bets, m_f->keys, [](const QString &, const QString &) {});
    QVERIFY(m_f->dm->ConnectionBets.isReadOnly());
    // The rebuilt module's four tables are opened here before run() reads them.
    for (Dataset *d : {m_f->dm->TblDrawsEuro, m_f->dm->TblResultsEuro, m_f->dm->TblBoletinsEuro,
                       m_f->dm->TblApostasEuro})
        d->open();
    const PrizesWon::Listing l = run();
    QCOMPARE(l.outcome, PrizesWon::Outcome::Listed);
    QCOMPARE(l.total, tierValues().at(12));
    // The prize is still listed, but the Premios table in the file stays empty.
    QCOMPARE(DataFixture::scalar(m_f->bets, QStringLiteral("select count(*) from Premios")).toInt(),
             0);
}

// Runs without a GUI. The moc include is needed because the Q_OBJECT class is declared in this
// .cpp file.
QTEST_GUILESS_MAIN(TestPrizesWon)
#include "tst_prizeswon.moc"
