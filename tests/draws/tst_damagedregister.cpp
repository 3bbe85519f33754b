/*
 * Damages values of the draws and bets files directly by SQL, then checks that registerCheck names
 * the fault. It also checks that PrizesWon marks the damaged draw and pays nothing for it, that
 * nothing is booked for it in Premios, that SearchKey leaves it out, and that the sound draws
 * around it are paid as before. init() builds three closed draws, each with thirteen result values
 * and one slip. Each test then changes rows on the keys or bets file and calls reload() so the
 * datasets read them again. Later tests check that the verdicts DrawVerdicts keeps between
 * searches, or reads ahead, are renewed when the draws file changes. They also cover which stored
 * keys count as repeated and how ISO date text is read.
 */
#include "DrawsFixture.h"
#include "KeySearch.h"
#include "PrizeEvaluation.h"
#include "PrizesWon.h"
#include "ProgramError.h"
#include "RegisterCheck.h"
#include "SlipStorage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <cstdio>

namespace {

// Thirteen prize values, one per result row, all different and falling. k = 1 gives 100000 + 1 =
// 100001 cents, and k = 9 gives 11111 + 9 = 11120 cents, the tier-9 value found at index 8.
QVector<Money> tierValues()
{
    QVector<Money> v;
    for (int k = 1; k <= 13; ++k)
        v << Money::fromCents(qint64(100000) / k + k);
    return v;
}

const QVector<int> Numbers{3, 17, 22, 38, 45};
const QVector<int> Stars{4, 11};

// Three closed draws: Friday 1/2021 (ISO week 53 of the year before),
// Tuesday 2/2021 and Friday 3/2021 (one week row, two day columns). Each
// draw has one slip with one bet of 3 numbers and 1 star (tier 9).
const char *const Keys[] = {"1/2021", "2/2021", "3/2021"};
// Paired with Keys by index. booked() turns each date into the draw's week row and day column.
const QDate Dates[] = {QDate(2021, 1, 1), QDate(2021, 1, 5), QDate(2021, 1, 8)};

// Slip name used by init() and matched in the SQL below, for example 'Boletim 1 (2/2021)'.
QString slipOf(const QString &key)
{
    return QStringLiteral("Boletim 1 (%1)").arg(key);
}

} // namespace

class TestDamagedRegister : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Sets Portuguese (Portugal) as the default locale before any fixture is built, for every test
    // in the class.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal)); }
    void init();
    void cleanup() { m_f.reset(); }

    void soundRegisterHasNoFaults();
    void damagedRowIsNamedAndNeverPaid_data();
    void damagedRowIsNamedAndNeverPaid();
    void damagedCostIsNotSpent();
    void betFaults_data();
    void betFaults();
    void randomDamageIsNeverPaid();
    void laterDamageIsSeenBySearch_data();
    void laterDamageIsSeenBySearch();
    void keptVerdictsAreRenewedWhenTheFileChanges_data();
    void keptVerdictsAreRenewedWhenTheFileChanges();
    void readAheadGivesWayToLaterChanges_data() { keptVerdictsAreRenewedWhenTheFileChanges_data(); }
    void readAheadGivesWayToLaterChanges();
    void readAheadThatFailsIsReadAgain();
    void keysAreRepeatedOnlyByTheSameText_data();
    void keysAreRepeatedOnlyByTheSameText();
    void datesReadAsQDateReadsThem();

private:
    // Runs one statement on the file at `file` and fails the test, printing the statement, when
    // runSql reports failure. Being a helper, a failed check returns only from here, and the
    // caller goes on, already marked failed.
    void exec(const QString &file, const QString &statement)
    {
        bool ok = false;
        runSql(file, statement, &ok);
        QVERIFY2(ok, qPrintable(statement));
    }
    // Refreshes the three datasets so they read rows that SQL changed underneath them before a
    // check runs.
    void reload()
    {
        m_f->dm->TblDrawsEuro->refresh();
        m_f->dm->TblResultsEuro->refresh();
        m_f->dm->TblBoletinsEuro->refresh();
    }
    // Walks the draws in ID order to the row with the given key and calls ActPrizes there, since
    // it works on the current draw. A key that is not found gives a default Listing.
    PrizesWon::Listing prizesOf(const QString &key)
    {
        Dataset *d = m_f->dm->TblDrawsEuro;
        d->setSort(QStringLiteral("ID ASC"));
        for (int row = 0; row < d->recordCount(); ++row) {
            d->moveTo(row);
            if (d->field(QStringLiteral("Chave")).asString() == key)
                return PrizesWon(*m_f->dm, m_component).ActPrizes(10);
        }
        return {};
    }
    // Week, EuroTerca, EuroSexta of every Premios row.
    QStringList searchHits()
    {
        // Contest keys of every draw SearchKey finds for the bet init() made, sorted so lists
        // compare regardless of order.
        QStringList found;
        for (const SearchHit &h : SearchKey(*m_f->dm, rules::DrawKey{{3, 17, 22, 1, 2}, {4, 1}}))
            found << h.contestKey;
        found.sort();
        return found;
    }
    QVector<QVariantList> ledger()
    {
        // Reads the raw stored values through QryStatisticsBets with its SQL replaced, so a day
        // never booked stays a null QVariant. The query is closed before setSql and after the
        // read.
        QVector<QVariantList> rows;
        Dataset *b = m_f->dm->QryStatisticsBets;
        b->close();
        b->setSql({QStringLiteral("select Semana, EuroTerca, EuroSexta from Premios order by ID")});
        b->open();
        for (int r = 0; r < b->recordCount(); ++r)
            rows << QVariantList{b->storedValue(r, 0), b->storedValue(r, 1), b->storedValue(r, 2)};
        b->close();
        return rows;
    }
    // The amount booked for the draw of `date`; no value when none was.
    std::optional<qint64> booked(const QDate &date)
    {
        // Finds the ledger row of the date's week and returns its Tuesday column for a Tuesday,
        // else the other day column. Only the first row of that week is looked at. A null cell, or
        // no row for the week, gives no value. Dates[1] is a Tuesday, so it reads EuroTerca.
        const int week = rules::WeekNumber(date);
        const bool tuesday = rules::DayOfWeek(date) == rules::Tuesday;
        for (const QVariantList &row : ledger()) {
            if (row.at(0).toInt() != week)
                continue;
            const QVariant day = row.at(tuesday ? 1 : 2);
            return day.isNull() ? std::nullopt : std::optional<qint64>(day.toLongLong());
        }
        return std::nullopt;
    }

    std::unique_ptr<DrawsFixture> m_f;
    // The prize component PrizesWon uses, loaded again in init() for every test.
    PrizeComponent m_component{QStringLiteral(SORTEIRA_BIN_DIR "/Tavorin")};
};

void TestDamagedRegister::init()
{
    // Each slip is added right after its draw, while that draw is current. betFaults locates
    // 2/2021 before addSlip for the same reason.
    m_f = std::make_unique<DrawsFixture>();
    QVERIFY(m_component.load());
    for (int i = 0; i < 3; ++i) {
        const QString key = QString::fromLatin1(Keys[i]);
        m_f->addDraw(key, Dates[i], Numbers, Stars, tierValues());
        m_f->addSlip(slipOf(key), 0, {{{3, 17, 22, 1, 2}, {4, 1}}});
    }
}

void TestDamagedRegister::soundRegisterHasNoFaults()
{
    // Star 11 on the first Tuesday; stars to 9 and nothing for 2 numbers
    // alone on the Friday before.
    exec(m_f->keys,
         QStringLiteral("update DrawsEuro set Data = '2011-05-10' where Chave = '2/2021'"));
    exec(m_f->keys, QStringLiteral("update DrawsEuro set Data = '2011-05-06', ES2 = 9 where Chave "
                                   "= '1/2021'"));
    exec(m_f->keys, QStringLiteral("update ResultsEuro set Valor = 0, N_Vencedores_Total = null "
                                   "where ID = (select max(ID) from ResultsEuro where Chave = "
                                   "'1/2021')"));
    reload();
    // Once the dates are moved, the check finds nothing. Every draw still pays tier 9 (index 8),
    // since the bet uses neither star 11 nor row 13.
    const registerCheck::Report report = registerCheck::CheckRegister(*m_f->dm);
    QVERIFY2(report.isEmpty(), qPrintable(report.details()));
    registerCheck::DrawVerdicts verdicts;
    // A DrawVerdicts of its own, separate from the fixture's, judges the file through
    // ConnectionKeys.
    QVERIFY(verdicts.allFaults(m_f->dm->ConnectionKeys).isEmpty());
    for (const char *key : Keys)
        QCOMPARE(prizesOf(QString::fromLatin1(key)).total, tierValues().at(8));
}

void TestDamagedRegister::damagedRowIsNamedAndNeverPaid_data()
{
    QTest::addColumn<bool>("inDraws"); // the statements run on the draws file, else the bets file
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("named");  // the draw or slip the message names
    QTest::addColumn<QString>("reason"); // a piece of the rule it breaks

    // The templates change only the middle draw. lastRow picks its highest result ID under the
    // key, the 13th row.
    const QString draw = QStringLiteral("update DrawsEuro set %1 where Chave = '2/2021'");
    const QString lastRow =
        QStringLiteral("(select max(ID) from ResultsEuro where Chave = '2/2021')");
    const QString value = QStringLiteral("update ResultsEuro set %1 where ID = ") + lastRow;
    const QString d = QStringLiteral("Concurso 2/2021");
    // Every row but the last expects the message to name the draw as 'Concurso 2/2021'.
    QTest::newRow("number twice") << true << QStringList{draw.arg("E1 = 6, E2 = 6")} << d
                                  << "cinco números diferentes";
    QTest::newRow("star twice") << true << QStringList{draw.arg("ES1 = 5, ES2 = 5")} << d
                                << "duas estrelas diferentes";
    QTest::newRow("number 99") << true << QStringList{draw.arg("E5 = 99")} << d << "de 1 a 50";
    QTest::newRow("star 13") << true << QStringList{draw.arg("ES2 = 13")} << d << "de 1 a 12";
    // The rules of the draw's day: stars 1 to 9 until 9 May 2011, 1 to 11
    // until 26 September 2016, and no prize for 2 numbers alone (result row
    // 13) before 10 May 2011.
    QTest::newRow("star 11 before May 2011")
        << true << QStringList{draw.arg("Data = '2011-05-06'")} << d << "eram então de 1 a 9";
    QTest::newRow("star 12 before September 2016")
        << true << QStringList{draw.arg("Data = '2016-09-23', ES2 = 12")} << d
        << "eram então de 1 a 11";
    // With ES2 = 9 the stars fit the old range, so the paid row 13 is the only fault left.
    QTest::newRow("2 numbers paid before May 2011")
        << true << QStringList{draw.arg("Data = '2011-05-06', ES2 = 9")} << d
        << "linha 13 dos resultados tem valor ou vencedores";
    // The value is zeroed but winners are set, so the fault is now the winners wording.
    QTest::newRow("2 numbers with winners before May 2011")
        << true
        << QStringList{draw.arg("Data = '2011-05-06', ES2 = 9"),
                       value.arg("Valor = 0, N_Vencedores_Total = 2")}
        << d << "só há prémio para 2 números desde";
    QTest::newRow("NULL number in a closed draw")
        << true << QStringList{draw.arg("E3 = null")} << d << "cinco números";
    QTest::newRow("number as text")
        << true << QStringList{draw.arg("E3 = 'x'")} << d << "cinco números";
    // Deleting the last row leaves 12 results. The insert below makes 14.
    QTest::newRow("12 result rows")
        << true << QStringList{QStringLiteral("delete from ResultsEuro where ID = ") + lastRow} << d
        << "12 linhas";
    QTest::newRow("14 result rows")
        << true
        << QStringList{"insert into ResultsEuro (Chave, Valor, N_Vencedores_Total) "
                       "values ('2/2021', 0, 0)"}
        << d << "14 linhas";
    QTest::newRow("value NULL") << true << QStringList{value.arg("Valor = null")} << d
                                << "linha 13 dos resultados não é uma quantia";
    QTest::newRow("value text") << true << QStringList{value.arg("Valor = 'muito'")} << d
                                << "quantia";
    QTest::newRow("value negative")
        << true << QStringList{value.arg("Valor = -1")} << d << "quantia";
    // The largest 64-bit value must be refused as an amount, like the negative and real values
    // around it.
    QTest::newRow("value 2^63-1") << true << QStringList{value.arg("Valor = 9223372036854775807")}
                                  << d << "quantia";
    QTest::newRow("value real") << true << QStringList{value.arg("Valor = 12.5")} << d << "quantia";
    QTest::newRow("winners negative")
        << true << QStringList{value.arg("N_Vencedores_Total = -3")} << d << "vencedores";
    // 30 February is stored text that is no calendar date.
    QTest::newRow("date that does not exist")
        << true << QStringList{draw.arg("Data = '2021-02-30'")} << d << "não existe";
    QTest::newRow("date on a Wednesday")
        << true << QStringList{draw.arg("Data = '2021-01-06'")} << d << "terça-feira";
    QTest::newRow("no date") << true << QStringList{draw.arg("Data = null")} << d << "não existe";
    // Copies the draw and all its results under the same key, so the key appears twice in both
    // tables.
    QTest::newRow("two draws with one contest key")
        << true
        << QStringList{"insert into DrawsEuro (E1, E2, E3, E4, E5, ES1, ES2, Chave, Data, "
                       "isClosed) select E1, E2, E3, E4, E5, ES1, ES2, Chave, Data, isClosed "
                       "from DrawsEuro where Chave = '2/2021'",
                       "insert into ResultsEuro (Chave, Premios, Acertos, Valor, "
                       "N_Vencedores_Total, Lang) select Chave, Premios, Acertos, Valor, "
                       "N_Vencedores_Total, Lang from ResultsEuro where Chave = '2/2021'"}
        << d << "2 vezes";
    // Renaming in both tables keeps the results with the draw, so the key's format is the only
    // fault. The message names the draw by its raw key.
    QTest::newRow("contest key that does not parse")
        << true
        << QStringList{draw.arg("Chave = 'dois'"),
                       "update ResultsEuro set Chave = 'dois' where Chave = '2/2021'"}
        << "Concurso dois"
        << "chave do concurso";
}

// One fault per row in the middle draw: the check names it, its prizes are
// not listed nor booked, it is no search hit, and the draws around it are
// paid as before.
void TestDamagedRegister::damagedRowIsNamedAndNeverPaid()
{
    QFETCH(bool, inDraws);
    QFETCH(QStringList, statements);
    QFETCH(QString, named);
    QFETCH(QString, reason);
    for (const QString &s : statements)
        exec(inDraws ? m_f->keys : m_f->bets, s);
    reload();

    const registerCheck::Report report = registerCheck::CheckRegister(*m_f->dm);
    // The whole file judged in one read gives what the general check gives.
    QCOMPARE(report.draws, registerCheck::CheckDraws(m_f->dm->ConnectionKeys));
    const QStringList lines = report.details().split(QLatin1Char('\n'));
    // Exactly one fault line, since each data row breaks one rule.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).startsWith(named + QLatin1Char(':')), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).contains(reason), qPrintable(lines.at(0)));
    QVERIFY(report.text().contains(lines.at(0)));

    // The key is what follows "Concurso " in the named text, for example 'dois'.
    const QString damagedKey = named.mid(QStringLiteral("Concurso ").size());
    const PrizesWon::Listing damaged = prizesOf(damagedKey);
    QCOMPARE(damaged.outcome, PrizesWon::Outcome::Damaged);
    // A damaged draw lists two lines, and the second gives the reason.
    QCOMPARE(damaged.lines.size(), 2);
    QVERIFY(damaged.lines.at(1).startsWith(
        QStringLiteral("Os dados deste concurso estão danificados: ")));
    QVERIFY(damaged.lines.at(1).contains(reason));
    QCOMPARE(damaged.total, Money());
    QCOMPARE(damaged.betsCaption, "Apostas do concurso n. " + damagedKey);

    for (const char *key : {"1/2021", "3/2021"}) {
        const PrizesWon::Listing sound = prizesOf(QString::fromLatin1(key));
        QCOMPARE(sound.outcome, PrizesWon::Outcome::Listed);
        QCOMPARE(sound.total, tierValues().at(8));
    }
    // The prizesOf calls above booked these amounts. The middle draw's Tuesday cell, in the week
    // row it shares with 3/2021, stays null.
    QCOMPARE(booked(Dates[0]), std::optional<qint64>(tierValues().at(8).raw()));
    QCOMPARE(booked(Dates[2]), std::optional<qint64>(tierValues().at(8).raw()));
    QCOMPARE(booked(Dates[1]), std::nullopt);

    // Only the two sound draws are search hits.
    const QVector<SearchHit> hits = SearchKey(*m_f->dm, rules::DrawKey{{3, 17, 22, 1, 2}, {4, 1}});
    QStringList found;
    for (const SearchHit &h : hits)
        found << h.contestKey;
    found.sort();
    QCOMPARE(found, QStringList({"1/2021", "3/2021"}));
}

void TestDamagedRegister::damagedCostIsNotSpent()
{
    // Slip 1's cost becomes text, and a second slip with a valid cost of 50000 joins the same
    // draw.
    exec(m_f->bets, "update BoletinsEuro set Custo = 'caro' where Nome = 'Boletim 1 (2/2021)'");
    exec(m_f->bets, "insert into BoletinsEuro (Chave, Nome, Multiplas, Custo) "
                    "values ('2/2021', 'Boletim 2 (2/2021)', 0, 50000)");
    reload();
    const registerCheck::Report report = registerCheck::CheckRegister(*m_f->dm);
    QCOMPARE(report.details(),
             QStringLiteral("Boletim 1 (2/2021): o custo não é uma quantia válida"));
    // The bets of the slip are still paid; its cost is not spent.
    QCOMPARE(prizesOf(QStringLiteral("2/2021")).total, tierValues().at(8));
    // The expense for 2/2021 leaves out the invalid cost, so Gastos holds only slip 2's 50000 in
    // the Tuesday column.
    SlipStorage(*m_f->dm).RecordSlipExpense(QStringLiteral("2/2021"), Dates[1]);
    QCOMPARE(runSql(m_f->bets, "select EuroTerca from Gastos").toLongLong(), 50000);
}

void TestDamagedRegister::betFaults_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("reason");
    // bet edits the only bet of slip 1 in the middle draw, and slip edits that slip's multiple
    // code.
    const QString bet =
        QStringLiteral("update ApostasEuro set %1 where Boletim = 'Boletim 1 (2/2021)'");
    const QString slip =
        QStringLiteral("update BoletinsEuro set %1 where Nome = 'Boletim 1 (2/2021)'");
    QTest::newRow("number twice") << QStringList{bet.arg("AN2 = 3")} << "números diferentes";
    QTest::newRow("star out of range") << QStringList{bet.arg("AS2 = 13")} << "estrelas";
    QTest::newRow("number as text") << QStringList{bet.arg("AN4 = 'um'")} << "números";
    QTest::newRow("unknown multiple code")
        << QStringList{slip.arg("Multiplas = 99")} << "código de aposta múltipla 99";
    // Two more numbers make a 7-number bet while the slip's code stays 0.
    QTest::newRow("code 0 on a 7-number bet")
        << QStringList{bet.arg("AN6 = 40, AN7 = 41")} << "código de aposta múltipla 0";
    QTest::newRow("multiple code on a simple bet")
        << QStringList{slip.arg("Multiplas = 73")} << "código de aposta múltipla 73";
    QTest::newRow("multiple size out of the table")
        << QStringList{bet.arg("AN6 = 40, AN7 = 41, AS3 = 5, AS4 = 6, AS5 = 7, AS6 = 8, AS7 = 9, "
                               "AS8 = 10, AS9 = 12, AN8 = 42, AN9 = 43, AN10 = 44, AN11 = 46"),
                       slip.arg("Multiplas = 119")}
        << "não formam uma aposta";
    // Renamed to 'Aposta 2' with a sixth number, under a multiple code.
    QTest::newRow("multiple bet in column 2")
        << QStringList{bet.arg("Nome = 'Aposta 2', AN6 = 40"), slip.arg("Multiplas = 62")}
        << "não formam uma aposta";
}

// A damaged bet is listed with its reason and skipped; the draw's other bets
// are paid and booked.
void TestDamagedRegister::betFaults()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, reason);
    // A second, sound slip in the damaged bet's draw: 5 + 2, tier 1.
    m_f->dm->TblDrawsEuro->locate(QStringLiteral("Chave"), {QStringLiteral("2/2021")});
    m_f->addSlip(QStringLiteral("Boletim 2 (2/2021)"), 0, {{Numbers, Stars}});
    for (const QString &s : statements)
        exec(m_f->bets, s);
    reload();

    const registerCheck::Report report = registerCheck::CheckRegister(*m_f->dm);
    // Bet damage leaves the draws sound. The single slip fault is keyed by slip and bet name.
    QVERIFY(report.draws.isEmpty());
    QCOMPARE(report.slips.size(), 1);
    QVERIFY2(report.slips.firstKey().startsWith(QStringLiteral("Boletim 1 (2/2021) - Aposta ")),
             qPrintable(report.slips.firstKey()));
    QVERIFY2(report.slips.first().join(' ').contains(reason), qPrintable(report.details()));

    const PrizesWon::Listing l = prizesOf(QStringLiteral("2/2021"));
    QCOMPARE(l.outcome, PrizesWon::Outcome::Listed);
    // The total is tier 1 alone (index 0), from slip 2. The damaged bet of slip 1 adds nothing.
    QCOMPARE(l.total, tierValues().at(0));
    // The entry at index 3 is the damaged bet, listed with its reason.
    QVERIFY(l.lines.at(3).startsWith(QStringLiteral("Boletim 1 (2/2021) - Aposta ")));
    QVERIFY2(l.lines.at(3).contains(QStringLiteral(" - Aposta danificada: ")) &&
                 l.lines.at(3).contains(reason),
             qPrintable(l.lines.at(3)));
    QCOMPARE(booked(Dates[1]), std::optional<qint64>(tierValues().at(0).raw()));
}

// Values of a small register changed at random, a few at a time: never a
// crash, and never an amount booked for a draw the check finds damaged.
void TestDamagedRegister::randomDamageIsNeverPaid()
{
    // A fixed seed, so every run makes the same changes in the same order.
    QRandomGenerator random(20260214);
    const QStringList drawColumns = {"E1",  "E2",  "E3",   "E4",       "E5",
                                     "ES1", "ES2", "Data", "isClosed", "Chave"};
    const QStringList resultColumns = {"Valor", "N_Vencedores_Total", "Chave"};
    const QStringList betColumns = {"AN1", "AN3", "AN5", "AN6", "AS1", "AS2", "AS3", "Nome"};
    // Nulls, text, out-of-range numbers, the largest 64-bit value and an impossible date, written
    // to columns whatever their type.
    const QStringList values = {"null",
                                "0",
                                "1",
                                "12",
                                "13",
                                "50",
                                "51",
                                "-1",
                                "'x'",
                                "''",
                                "2.5",
                                "9223372036854775807",
                                "'2021-01-05'",
                                "'2021-02-30'",
                                "'2/2021'",
                                "'Aposta 2'",
                                "73",
                                "999999999999"};
    QElapsedTimer clock;
    clock.start();
    int rounds = 0;
    // Runs for at most 3 seconds or 150 rounds, whichever ends first. Each round starts from a new
    // fixture.
    while (clock.elapsed() < 3000 && rounds < 150) {
        ++rounds;
        cleanup();
        init();
        // 1 + bounded(3) is drawn again each time the condition is tested, so a round makes one to
        // three changes.
        for (int change = 0; change < 1 + int(random.bounded(3)); ++change) {
            const QString v = values.at(int(random.bounded(values.size())));
            // Draws, bets and slips are picked by ID 1 to 3. Result rows take 1 to 39, the three
            // draws' 13 rows each.
            const int id = 1 + int(random.bounded(3));
            switch (random.bounded(4)) {
            case 0:
                // A change the file's constraints refuse is simply not made.
                runSql(m_f->keys,
                       QStringLiteral("update DrawsEuro set %1 = %2 where ID = %3")
                           .arg(drawColumns.at(int(random.bounded(drawColumns.size()))), v)
                           .arg(id));
                break;
            case 1:
                runSql(m_f->keys,
                       QStringLiteral("update ResultsEuro set %1 = %2 where ID = %3")
                           .arg(resultColumns.at(int(random.bounded(resultColumns.size()))), v)
                           .arg(1 + random.bounded(39)));
                break;
            case 2:
                runSql(m_f->bets, QStringLiteral("update ApostasEuro set %1 = %2 where ID = %3")
                                      .arg(betColumns.at(int(random.bounded(betColumns.size()))), v)
                                      .arg(id));
                break;
            default:
                runSql(m_f->bets,
                       QStringLiteral("update BoletinsEuro set Multiplas = %1 where ID = %2")
                           .arg(v)
                           .arg(id));
                break;
            }
        }
        reload();
        const registerCheck::Report report = registerCheck::CheckRegister(*m_f->dm);
        // Whatever the damage, the whole-file check and the plain draws check must agree.
        QCOMPARE(report.draws, registerCheck::CheckDraws(m_f->dm->ConnectionKeys));
        Dataset *d = m_f->dm->TblDrawsEuro;
        for (int row = 0; row < d->recordCount(); ++row) {
            d->moveTo(row);
            const QString key = d->field(QStringLiteral("Chave")).asString();
            // Premios is emptied and its dataset closed before each draw, so ledger() shows only
            // what this ActPrizes booked.
            exec(m_f->bets, "delete from Premios");
            m_f->dm->TblPremios->close();
            PrizesWon::Listing l;
            try {
                l = PrizesWon(*m_f->dm, m_component).ActPrizes(10);
            } catch (const ProgramError &) {
                continue; // a value the components cannot read is refused in words
            }
            // A draw the check finds damaged must list as Damaged and book nothing. A listed one
            // must pay between zero and three times the largest amount the check allows.
            if (report.draws.contains(key)) {
                QCOMPARE(l.outcome, PrizesWon::Outcome::Damaged);
                QVERIFY2(ledger().isEmpty(), qPrintable(key));
            } else if (l.outcome == PrizesWon::Outcome::Listed) {
                QVERIFY(l.total >= Money());
                QVERIFY(l.total <= Money::fromRaw(registerCheck::MaxAmountRaw) * 3);
            }
        }
        // After a failure the remaining rounds are skipped, so the fault is reported once.
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(rounds > 0);
}

// The search keeps what the check found on the draws it read; damage written
// after that, by any route into the draws file, is seen by the next search,
// and so is its repair.
void TestDamagedRegister::laterDamageIsSeenBySearch_data()
{
    // Routes: exec on the keys file, ConnectionKeys, ConnectionBets through the attached
    // eurok.ResultsEuro, a write rolled back on ConnectionKeys, or clearing the draw's key.
    QTest::addColumn<QString>("route");
    QTest::newRow("another connection") << "other";
    QTest::newRow("the program's draws connection") << "keys";
    QTest::newRow("the bets connection, through the attached draws") << "bets";
    QTest::newRow("a write rolled back on the draws connection") << "rollback";
    QTest::newRow("a draw that loses its key") << "key";
}

void TestDamagedRegister::laterDamageIsSeenBySearch()
{
    QFETCH(QString, route);
    const QStringList all{"1/2021", "2/2021", "3/2021"};
    // Searched twice, so the second result comes from the kept verdicts before any damage.
    QCOMPARE(searchHits(), all);
    QCOMPARE(searchHits(), all);

    const QString table =
        route == "bets" ? QStringLiteral("eurok.ResultsEuro") : QStringLiteral("ResultsEuro");
    auto write = [&](const QString &value) {
        QString statement =
            QStringLiteral("update %1 set Valor = %2 where ID = (select max(ID) from %1 "
                           "where Chave = '2/2021')")
                .arg(table, value);
        // On the key route, 'muito' clears 2/2021's key and 100 gives it back to the row without
        // one. The refresh lets the draws table see the change.
        if (route == "key")
            statement = value == "100" ? QStringLiteral("update DrawsEuro set Chave = '2/2021' "
                                                        "where Chave is null")
                                       : QStringLiteral("update DrawsEuro set Chave = null "
                                                        "where Chave = '2/2021'");
        if (route == "other") {
            exec(m_f->keys, statement);
        } else if (route == "bets") {
            m_f->dm->ConnectionBets.run(statement);
        } else {
            m_f->dm->ConnectionKeys.run(statement);
        }
        if (route == "key")
            m_f->dm->TblDrawsEuro->refresh();
    };
    if (route == "rollback") {
        // A damage that is undone again: the search still finds the draw.
        QVERIFY(m_f->dm->ConnectionKeys.database().transaction());
        write(QStringLiteral("'muito'"));
        QCOMPARE(searchHits(), QStringList({"1/2021", "3/2021"}));
        QVERIFY(m_f->dm->ConnectionKeys.database().rollback());
        QCOMPARE(searchHits(), all);
        return;
    }
    write(QStringLiteral("'muito'"));
    QCOMPARE(searchHits(), QStringList({"1/2021", "3/2021"}));
    // Repairing with a valid amount brings the draw back.
    write(QStringLiteral("100"));
    QCOMPARE(searchHits(), all);
}

void TestDamagedRegister::keptVerdictsAreRenewedWhenTheFileChanges_data()
{
    QTest::addColumn<QStringList>("statements"); // run by another connection
    QTest::addColumn<QStringList>("found");      // key=value of each draw found
    const QString hit = QStringLiteral("%1=%2");
    // Each expected hit is key=raw value. Sound draws all win tier 9.
    const QString tier9 = QString::number(tierValues().at(8).raw());
    const QStringList all{hit.arg("1/2021", tier9), hit.arg("2/2021", tier9),
                          hit.arg("3/2021", tier9)};
    QTest::newRow("a draw's numbers change")
        << QStringList{"update DrawsEuro set E1 = 40, E2 = 41, E3 = 42, E4 = 43, E5 = 44, "
                       "ES1 = 9, ES2 = 10 where Chave = '2/2021'"}
        << QStringList{all.at(0), all.at(2)};
    // Offset 8 is the 9th result row of 1/2021, the tier the bet wins, so the new value shows in
    // its hit.
    QTest::newRow("a prize value changes")
        << QStringList{"update ResultsEuro set Valor = 12340000 where ID = (select ID from "
                       "ResultsEuro where Chave = '1/2021' order by ID limit 1 offset 8)"}
        << QStringList{hit.arg("1/2021", "12340000"), all.at(1), all.at(2)};
    // Deleting row 13 of 3/2021 leaves 12 rows, so that draw is damaged and drops out.
    QTest::newRow("a result row is deleted")
        << QStringList{"delete from ResultsEuro where ID = (select max(ID) from ResultsEuro "
                       "where Chave = '3/2021')"}
        << QStringList{all.at(0), all.at(1)};
    // A second draw under 1/2021 repeats the key, and the key drops out.
    QTest::newRow("a second draw under a key")
        << QStringList{"insert into DrawsEuro (E1, E2, E3, E4, E5, ES1, ES2, Chave, Data, "
                       "isClosed) values (5, 6, 7, 8, 9, 10, 12, '1/2021', '2021-01-12', 1)"}
        << QStringList{all.at(1), all.at(2)};
    // 4/2021 has exactly the bet's numbers and stars, so it wins tier 1. Result row k = 1 is worth
    // 1 × 10000, hence 4/2021=10000.
    QTest::newRow("a new draw")
        << QStringList{"insert into DrawsEuro (E1, E2, E3, E4, E5, ES1, ES2, Chave, Data, "
                       "isClosed) values (3, 17, 22, 1, 2, 4, 1, '4/2021', '2021-01-12', 1)",
                       "insert into ResultsEuro (Chave, Valor, N_Vencedores_Total) "
                       "with recursive n(k) as (select 1 union all select k + 1 from n "
                       "where k < 13) select '4/2021', k * 10000, 0 from n"}
        << (QStringList(all) << hit.arg("4/2021", "10000"));
}

// What a search reads is kept (the draws, the verdicts on the draws it
// found, their values) until the draws file changes: any change, by another
// program too, is seen by the next search, of the same combination or not.
void TestDamagedRegister::keptVerdictsAreRenewedWhenTheFileChanges()
{
    QFETCH(QStringList, statements);
    QFETCH(QStringList, found);
    const auto search = [this](const rules::DrawKey &combination) {
        QStringList hits;
        for (const SearchHit &h : SearchKey(*m_f->dm, combination))
            hits << QStringLiteral("%1=%2").arg(h.contestKey).arg(h.value.raw());
        hits.sort();
        return hits;
    };
    const rules::DrawKey searched{{3, 17, 22, 1, 2}, {4, 1}};
    const rules::DrawKey another{{38, 45, 30, 31, 32}, {11, 12}};
    // Both searches fill the kept state before the change. The other combination also finds 3
    // draws.
    QCOMPARE(search(searched).size(), 3);
    QCOMPARE(search(another).size(), 3);
    // The changes go through exec on the file, outside the program's connections.
    for (const QString &statement : statements)
        exec(m_f->keys, statement);
    QCOMPARE(search(searched), found);
}

// The draws read ahead in the background (as the search window opens) stand
// only for the file as it was then: a change made after that, before the
// search, is seen by it.
void TestDamagedRegister::readAheadGivesWayToLaterChanges()
{
    QFETCH(QStringList, statements);
    QFETCH(QStringList, found);
    registerCheck::DrawVerdicts &verdicts = m_f->dm->DrawVerdicts;
    // Starts the background read of the keys file at its path.
    verdicts.readAhead(m_f->dm->ConnectionKeys, m_f->keys);
    QTest::qWait(100); // the read done, as when the player takes a while
    for (const QString &statement : statements)
        exec(m_f->keys, statement);
    QStringList hits;
    for (const SearchHit &h : SearchKey(*m_f->dm, rules::DrawKey{{3, 17, 22, 1, 2}, {4, 1}}))
        hits << QStringLiteral("%1=%2").arg(h.contestKey).arg(h.value.raw());
    hits.sort();
    QCOMPARE(hits, found);
    // The verdicts kept after the search equal a fresh check of the file.
    QCOMPARE(verdicts.allFaults(m_f->dm->ConnectionKeys),
             registerCheck::CheckDraws(m_f->dm->ConnectionKeys));
}

// A read ahead that cannot be made leaves the reading to the search itself.
void TestDamagedRegister::readAheadThatFailsIsReadAgain()
{
    // 2/2021 is damaged before the read ahead starts.
    exec(m_f->keys, QStringLiteral("update DrawsEuro set E1 = 6, E2 = 6 where Chave = '2/2021'"));
    registerCheck::DrawVerdicts &verdicts = m_f->dm->DrawVerdicts;
    // A path that does not exist makes the read ahead fail. The check at the end shows it created
    // no file there.
    verdicts.readAhead(m_f->dm->ConnectionKeys, m_f->keys + QStringLiteral(".missing"));
    QCOMPARE(searchHits(), QStringList({"1/2021", "3/2021"}));
    // The search read the draws itself and kept 2/2021 as the only faulty key.
    QCOMPARE(verdicts.allFaults(m_f->dm->ConnectionKeys).keys(), QStringList{"2/2021"});
    QVERIFY(!QFile::exists(m_f->keys + QStringLiteral(".missing")));
}

void TestDamagedRegister::keysAreRepeatedOnlyByTheSameText_data()
{
    QTest::addColumn<QString>("first");  // the key of the first draw
    QTest::addColumn<QString>("second"); // the key of the second draw
    // Leading zeros or an extra digit make different texts, which must not count as one key. Only
    // equal texts repeat.
    QTest::newRow("one key twice") << "2/2021"
                                   << "2/2021";
    QTest::newRow("a zero before the number") << "2/2021"
                                              << "02/2021";
    QTest::newRow("a zero before the year") << "2/2021"
                                            << "2/02021";
    QTest::newRow("zeros before both, twice") << "0002/02021"
                                              << "0002/02021";
    QTest::newRow("the largest digits, twice") << "9999/99999"
                                               << "9999/99999";
    QTest::newRow("the largest digits, and one digit more") << "9999/99999"
                                                            << "9999/999990";
    QTest::newRow("a number too long to read, twice") << "12345/2021"
                                                      << "12345/2021";
    QTest::newRow("a number too long to read, and a zero before it") << "12345/2021"
                                                                     << "012345/2021";
    // Equal texts with a trailing space still count as a repeat.
    QTest::newRow("other texts, twice") << "2/2021 "
                                        << "2/2021 ";
}

// Two draws share a key only when their stored keys are the same text: the
// check of the whole file, the plain check and the search agree.
void TestDamagedRegister::keysAreRepeatedOnlyByTheSameText()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const QString rename = QStringLiteral("update %1 set Chave = '%2' where Chave = '%3'");
    // Both tables are renamed, so each draw keeps its results.
    for (const QString &table : {QStringLiteral("DrawsEuro"), QStringLiteral("ResultsEuro")}) {
        // The second first: the first may take the second's old key.
        exec(m_f->keys, rename.arg(table, second, QStringLiteral("2/2021")));
        exec(m_f->keys, rename.arg(table, first, QStringLiteral("1/2021")));
    }
    reload();
    const registerCheck::Report report = registerCheck::CheckRegister(*m_f->dm);
    QCOMPARE(report.draws, registerCheck::CheckDraws(m_f->dm->ConnectionKeys));
    const bool repeated = first == second;
    // The repeat message appears under the first key exactly when the two texts are equal.
    QCOMPARE(report.draws.value(first).join(' ').contains(QStringLiteral("2 vezes")), repeated);
    QVERIFY(!report.draws.value(second).join(' ').contains(QStringLiteral("2 vezes")) || repeated);
    const QStringList hits = searchHits();
    // Each key is a hit exactly when the check found no fault under it. 3/2021 is never touched,
    // so it is always a hit.
    for (const QString &key : {first, second})
        QCOMPARE(hits.contains(key), !report.draws.contains(key));
    QVERIFY(hits.contains(QStringLiteral("3/2021")));
}

// Stored dates in "YYYY-MM-DD" are read as QDate reads those numbers, on
// every year, at the ends of every month.
void TestDamagedRegister::datesReadAsQDateReadsThem()
{
    // Years 0 to 9999, months 0 to 13 and days at and past the month ends, so valid and invalid
    // dates are both compared.
    char text[16];
    for (int year = 0; year <= 9999; ++year)
        for (int month = 0; month <= 13; ++month)
            for (int day : {0, 1, 28, 29, 30, 31, 32}) {
                // Four-digit years give exactly 10 characters, for example 0000-00-00, and only
                // those 10 are passed.
                std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
                const QDate read = registerCheck::isoDate(QByteArrayView(text, 10));
                // QDate has no year 0 and rejects months or days out of range, so those texts must
                // read as invalid too.
                const QDate expected(year, month, day);
                if (read != expected || read.isValid() != expected.isValid())
                    QFAIL(text);
            }
    // Unpadded parts, other separators, surrounding spaces, a sign, a non-digit, the empty text
    // and full-width digits must all read as invalid.
    for (const char *other : {"2021-1-05", "2021/01/05", " 2021-01-05", "+021-01-05", "2021-01-0x",
                              "2021-01-05 ", "", "２０２１-01-05"})
        QVERIFY2(!registerCheck::isoDate(QByteArrayView(other)).isValid(), other);
}

QTEST_GUILESS_MAIN(TestDamagedRegister)
#include "tst_damagedregister.moc"
