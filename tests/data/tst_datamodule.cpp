/*
 * Qt Test suite for the TdlgDM1 data module, driven through a DataFixture that holds two database
 * files (bets and draws, named eurob.mdb and eurok.mdb) and a data module opened on them. The
 * helpers append draws, slips and bets through the module's open tables, and the tests then check
 * master-detail filtering, bound-parameter queries, rounding, Money sums and grid formatting.
 * Other tests build files directly with schema::createDatabase or runSql, open a TdlgDM1 on them
 * with callbacks that record reports and backup copies, and inspect the files after the module
 * goes out of scope. Because detail tables follow the current master row, the order of helper
 * calls decides which draw or slip each new row belongs to.
 */
#include "DataFixture.h"
#include "ProgramError.h"
#include "SqliteEngine.h"

#include <QDir>
#include <QFileInfo>

class TestDataModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before and cleanup after every test function, so each test gets its own
    // fixture and data module. A test may therefore close or reset m_f->dm without affecting the
    // tests that follow.
    void init() { m_f = std::make_unique<DataFixture>(); }
    void cleanup() { m_f.reset(); }

    void opensBothConnectionsQuietly();
    void failingConnectionsAreReportedAndCreateNothing();
    void masterDetailAcrossTheTwoFiles();
    void emptyMasterFieldShowsAllRows();
    void qryBetsJoinsTheOtherFileFromAnyDirectory();
    void qryResultsEuroNeedsValorLibras();
    // Each _data function adds the columns and rows that QFETCH reads in the test of the same
    // name, and that test runs once per row.
    void jetBehaviours_data();
    void jetBehaviours();
    void roundHalfEven_data();
    void roundHalfEven();
    void statisticsQueryCountsOneNumber();
    void ledgerQueriesSumExactly();
    void monthsAreFilled();
    void gridModelFormatsMoney();
    void closingLeavesPlainFiles();
    void olderFilesAreUpgradedAfterACopy();
    void currentFileMissingAPieceIsMended_data();
    void currentFileMissingAPieceIsMended();
    void newerFileOpensReadOnly();
    void foreignCodeIsRemovedAfterACopy_data();
    void foreignCodeIsRemovedAfterACopy();
    void unknownDoubleQuotedNameIsAnError();

private:
    void addDraw(const QString &key);
    void addSlip(const QString &name, Money cost);
    void addBet(const QString &name, std::initializer_list<int> numbers);
    // Owns the fixture; tests reach the data module, the two file paths, the temporary directory
    // and the collected messages through it.
    std::unique_ptr<DataFixture> m_f;
};

void TestDataModule::addDraw(const QString &key)
{
    // The slip and results tables follow the current draw row, so a draw appended here becomes the
    // master of every detail row added after it.
    Dataset *d = m_f->dm->TblDrawsEuro;
    d->append();
    d->field(QStringLiteral("Chave")).setString(key);
    d->field(QStringLiteral("Data")).setDate(QDate(2026, 1, 2));
    int position = 0;
    // Positions 0 to 4 hold E1 to E5, so every draw gets 3, 17, 22, 38 and 45. Other tests rely on
    // E1 being 3, on 17 appearing once per draw and on E3 being 22.
    for (int n : {3, 17, 22, 38, 45})
        d->field(position++).setInteger(n);
    d->field(QStringLiteral("ES1")).setInteger(4);
    d->field(QStringLiteral("ES2")).setInteger(11);
    d->field(QStringLiteral("isClosed")).setBoolean(true);
    d->post();
}

void TestDataModule::addSlip(const QString &name, Money cost)
{
    // Chave is not set here; the slip only shows under the draw that is current when it is posted,
    // so add or locate the draw first.
    Dataset *s = m_f->dm->TblBoletinsEuro;
    s->append();
    s->field(QStringLiteral("Nome")).setString(name);
    s->field(QStringLiteral("Multiplas")).setInteger(0);
    s->field(QStringLiteral("Custo")).setMoney(cost);
    s->post();
}

void TestDataModule::addBet(const QString &name, std::initializer_list<int> numbers)
{
    Dataset *a = m_f->dm->TblApostasEuro;
    a->append();
    a->field(QStringLiteral("Nome")).setString(name);
    // AN fields are numbered from 1 in the order the numbers are given, so {3, 17, 22, 2, 5} puts
    // 22 in AN3; Boletim is left to come from the current slip row.
    int i = 1;
    for (int n : numbers)
        a->field(QStringLiteral("AN%1").arg(i++)).setInteger(n);
    a->field(QStringLiteral("AS1")).setInteger(4);
    a->field(QStringLiteral("AS2")).setInteger(5);
    a->post();
}

void TestDataModule::opensBothConnectionsQuietly()
{
    // The fixture collects every report the module makes while opening, so an empty list means
    // both files opened without a complaint.
    QVERIFY(m_f->messages.isEmpty());
    QVERIFY(m_f->dm->ConnectionBets.isOpen());
    QVERIFY(m_f->dm->ConnectionKeys.isOpen());
}

void TestDataModule::failingConnectionsAreReportedAndCreateNothing()
{
    QTemporaryDir dir;
    QStringList messages;
    const QString bets = dir.filePath(QStringLiteral("eurob.mdb"));
    const QString keys = dir.filePath(QStringLiteral("eurok.mdb"));
    {
        // The report callback gets a caption and a text; joining them lets the comparison below
        // check both parts and their order.
        TdlgDM1 dm(bets, keys, [&](const QString &c, const QString &t) {
            messages << c + QLatin1String(": ") + t;
        });
        QVERIFY(!dm.ConnectionBets.isOpen());
        QVERIFY(!dm.ConnectionKeys.isOpen());
        // The program goes on; the first use of a table meets the engine's error.
        QVERIFY_THROWS_EXCEPTION(DataError, dm.TblDrawsEuro->open());
    }
    // Bets are reported first, then draws, one message each.
    QCOMPARE(messages, QStringList({"Attention: There was an error connecting to your bets.",
                                    "Attention: There was an error connecting to the draws."}));
    // A failed connection must not leave an empty database file behind at either path.
    QVERIFY(!QFileInfo::exists(bets));
    QVERIFY(!QFileInfo::exists(keys));

    // A file that is not a database fails the same way.
    QFile junk(keys);
    // Writing 4096 bytes of one letter gives a file that exists but is not a valid database.
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'j'));
    junk.close();
    messages.clear();
    // The bets path is the fixture's good file; only the draws path points at the junk.
    TdlgDM1 dm(m_f->bets, keys, [&](const QString &, const QString &t) { messages << t; });
    // The bets connection attaches the draws file, so it fails too.
    QCOMPARE(messages.size(), 2);
}

void TestDataModule::masterDetailAcrossTheTwoFiles()
{
    TdlgDM1 &dm = *m_f->dm;
    dm.TblDrawsEuro->open();
    dm.TblResultsEuro->open();
    dm.TblBoletinsEuro->open();
    dm.TblApostasEuro->open();

    addDraw(QStringLiteral("1/2026"));
    // Thirteen result rows, numbered 1 to 13 in N_Vencedores_Total, so their order and count can
    // be checked after the master moves away and back.
    for (int k = 1; k <= 13; ++k) {
        dm.TblResultsEuro->append();
        dm.TblResultsEuro->field(QStringLiteral("N_Vencedores_Total")).setInteger(k);
        dm.TblResultsEuro->post();
    }
    addSlip(QStringLiteral("Boletim 1 (1/2026)"), Money::fromCents(250));
    addBet(QStringLiteral("Aposta 1"), {1, 2, 3, 4, 5});
    addBet(QStringLiteral("Aposta 2"), {6, 7, 8, 9, 10});
    addSlip(QStringLiteral("Boletim 2 (1/2026)"), Money::fromCents(250));
    addBet(QStringLiteral("Aposta 1"), {11, 12, 13, 14, 15});

    addDraw(QStringLiteral("2/2026"));
    // Right after the second draw is appended it is the current master, so all three detail tables
    // show nothing until rows are added under it.
    QCOMPARE(dm.TblResultsEuro->recordCount(), 0);
    QCOMPARE(dm.TblBoletinsEuro->recordCount(), 0);
    QCOMPARE(dm.TblApostasEuro->recordCount(), 0);
    // A slip numbered 1 again, for the other draw: its bets stay apart.
    addSlip(QStringLiteral("Boletim 1 (2/2026)"), Money::fromCents(250));
    addBet(QStringLiteral("Aposta 1"), {20, 21, 22, 23, 24});

    // Moving the master back to the first draw refilters every detail table; the 13 results come
    // back in the order they were posted.
    QVERIFY(dm.TblDrawsEuro->locate(QStringLiteral("Chave"), {QStringLiteral("1/2026")}));
    QCOMPARE(dm.TblResultsEuro->recordCount(), 13);
    dm.TblResultsEuro->first();
    QCOMPARE(dm.TblResultsEuro->field(QStringLiteral("N_Vencedores_Total")).asInteger(), 1);
    dm.TblResultsEuro->last();
    QCOMPARE(dm.TblResultsEuro->field(QStringLiteral("N_Vencedores_Total")).asInteger(), 13);
    QCOMPARE(dm.TblResultsEuro->field(QStringLiteral("Chave")).asString(),
             QStringLiteral("1/2026"));
    QCOMPARE(dm.TblBoletinsEuro->recordCount(), 2);
    // On the first slip the bets table shows its two bets, each carrying the slip's name in
    // Boletim; next() on the slip shows the single bet of the second slip.
    dm.TblBoletinsEuro->first();
    QCOMPARE(dm.TblApostasEuro->recordCount(), 2);
    QCOMPARE(dm.TblApostasEuro->field(QStringLiteral("Boletim")).asString(),
             QStringLiteral("Boletim 1 (1/2026)"));
    dm.TblBoletinsEuro->next();
    QCOMPARE(dm.TblApostasEuro->recordCount(), 1);
    QCOMPARE(dm.TblApostasEuro->field(QStringLiteral("AN1")).asInteger(), 11);

    // The second draw sees only its own slip and bet, although the slip's number is also 1.
    QVERIFY(dm.TblDrawsEuro->locate(QStringLiteral("Chave"), {QStringLiteral("2/2026")}));
    QCOMPARE(dm.TblBoletinsEuro->recordCount(), 1);
    QCOMPARE(dm.TblApostasEuro->recordCount(), 1);
    QCOMPARE(dm.TblApostasEuro->field(QStringLiteral("AN1")).asInteger(), 20);
}

void TestDataModule::emptyMasterFieldShowsAllRows()
{
    TdlgDM1 &dm = *m_f->dm;
    dm.TblDrawsEuro->open();
    dm.TblBoletinsEuro->open();
    addDraw(QStringLiteral("1/2026"));
    addSlip(QStringLiteral("Boletim 1 (1/2026)"), Money());
    addDraw(QStringLiteral("2/2026"));
    addSlip(QStringLiteral("Boletim 1 (2/2026)"), Money());
    // Filtered by the current draw, which is 2/2026, one slip of the two shows.
    QCOMPARE(dm.TblBoletinsEuro->recordCount(), 1);
    // An empty master field drops the filter, so both slips appear; setting Chave again filters by
    // the current draw.
    dm.TblBoletinsEuro->setMasterField(QString());
    QCOMPARE(dm.TblBoletinsEuro->recordCount(), 2);
    dm.TblBoletinsEuro->setMasterField(QStringLiteral("Chave"));
    QCOMPARE(dm.TblBoletinsEuro->recordCount(), 1);
    QCOMPARE(dm.TblBoletinsEuro->field(QStringLiteral("Nome")).asString(),
             QStringLiteral("Boletim 1 (2/2026)"));
}

void TestDataModule::qryBetsJoinsTheOtherFileFromAnyDirectory()
{
    TdlgDM1 &dm = *m_f->dm;
    dm.TblDrawsEuro->open();
    dm.TblBoletinsEuro->open();
    dm.TblApostasEuro->open();
    addDraw(QStringLiteral("7/2026"));
    addSlip(QStringLiteral("Boletim 1 (7/2026)"), Money::fromCents(500));
    // Both bets share 3, 17, 2 and 5; the second has 22 in AN3, which the check after next()
    // reads.
    addBet(QStringLiteral("Aposta 1"), {3, 17, 1, 2, 5});
    addBet(QStringLiteral("Aposta 2"), {3, 17, 22, 2, 5});

    // The draws file is attached by absolute path: the working directory does not matter.
    const QString before = QDir::currentPath();
    QTemporaryDir elsewhere;
    // The working directory is restored straight after open() so that a failing comparison below
    // cannot leave it pointing into a temporary directory that is about to be removed.
    QDir::setCurrent(elsewhere.path());
    dm.QryBets->bindValue(QStringLiteral(":Chave"), QStringLiteral("7/2026"));
    dm.QryBets->open();
    QDir::setCurrent(before);
    QCOMPARE(dm.QryBets->recordCount(), 2);
    // Positions 0 to 6 hold the draw key.
    QCOMPARE(dm.QryBets->field(0).asInteger(), 3);
    QCOMPARE(dm.QryBets->field(6).asInteger(), 11);
    // Columns whose names repeat across the joined tables are reached by their alias prefix, A for
    // bets, B for slips and D for draws.
    QCOMPARE(dm.QryBets->field(QStringLiteral("A.Nome")).asString(), QStringLiteral("Aposta 1"));
    QCOMPARE(dm.QryBets->field(QStringLiteral("B.Nome")).asString(),
             QStringLiteral("Boletim 1 (7/2026)"));
    QCOMPARE(dm.QryBets->field(QStringLiteral("D.Chave")).asString(), QStringLiteral("7/2026"));
    QCOMPARE(dm.QryBets->field(QStringLiteral("Custo")).asMoney(), Money::fromCents(500));
    QCOMPARE(dm.QryBets->field(QStringLiteral("isClosed")).asBoolean(), true);
    dm.QryBets->next();
    QCOMPARE(dm.QryBets->field(QStringLiteral("AN3")).asInteger(), 22);
    // A query is read-only.
    QVERIFY_THROWS_EXCEPTION(DataError, dm.QryBets->edit());

    // The value is a bound parameter: a quote in it changes nothing.
    dm.QryBets->close();
    // The quote is matched as part of the key, and no draw has that key, so no rows come back.
    dm.QryBets->bindValue(QStringLiteral(":Chave"), QStringLiteral("7/2026' or '1'='1"));
    dm.QryBets->open();
    QCOMPARE(dm.QryBets->recordCount(), 0);
}

void TestDataModule::qryResultsEuroNeedsValorLibras()
{
    TdlgDM1 &dm = *m_f->dm;
    dm.QryResultsEuro->open();
    QVERIFY(dm.QryResultsEuro->fieldIndex(QStringLiteral("Valor_Libras")) >= 0);
    dm.QryResultsEuro->close();

    // A draws file with ResultsEuro but no Valor_Libras column, marked with a user_version the
    // program will not upgrade.
    QTemporaryDir dir;
    const QString keys = dir.filePath(QStringLiteral("eurok.mdb"));
    QString error;
    QVERIFY(schema::createDatabase(
        keys,
        {QStringLiteral(
             "create table ResultsEuro (ID integer primary key, Chave text, Premios text,"
             " Acertos text, Valor integer, N_Vencedores_Total integer,"
             " Vencedor text, Lang integer)"),
         // A file the program does not upgrade, so the column stays missing.
         QStringLiteral("pragma user_version = 99")},
        &error));
    TdlgDM1 old(m_f->bets, keys, nullptr);
    // The lambda is called at once, so either open() or the field lookup may throw the DataError
    // the check expects.
    QVERIFY_THROWS_EXCEPTION(DataError, [&] {
        old.QryResultsEuro->open();
        old.QryResultsEuro->field(QStringLiteral("Valor_Libras"));
    }());
}

void TestDataModule::jetBehaviours_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QVariant>("expected");
    // Draw 1 has E1 = 3 and the second draw row has E2 = 3, so each sum counts one row and the
    // total is 2.
    QTest::newRow("comparison counted by ABS")
        << "select sum(ABS(E1 = 3)) + sum(ABS(E2 = 3)) from DrawsEuro" << QVariant(2);
    // Ano is stored as an integer, yet like compares its text: '2017' matches one row and '20%'
    // matches both.
    QTest::newRow("like on the text of a number")
        << "select count(*) from Premios where Ano like '2017'" << QVariant(1);
    QTest::newRow("like with a wildcard")
        << "select count(*) from Premios where Ano like '20%'" << QVariant(2);
    // Only 2017 has EuroSexta; Money::fromCents(300) is kept as raw 30000, and the null of 2018
    // adds nothing.
    QTest::newRow("sum ignores nulls") << "select sum(EuroSexta) from Premios" << QVariant(30000);
    // round(2.5) gives 2 and round(3.5) gives 4, making 6.0.
    QTest::newRow("round halves to even") << "select round(2.5) + round(3.5)" << QVariant(6.0);
}

void TestDataModule::jetBehaviours()
{
    QFETCH(QString, statement);
    QFETCH(QVariant, expected);
    TdlgDM1 &dm = *m_f->dm;
    dm.TblDrawsEuro->open();
    addDraw(QStringLiteral("1/2026"));
    // A second draw row with only E2 set, so E1 = 3 and E2 = 3 each hold in exactly one row.
    dm.TblDrawsEuro->append();
    dm.TblDrawsEuro->field(QStringLiteral("E2")).setInteger(3);
    dm.TblDrawsEuro->post();
    dm.TblPremios->open();
    for (int year : {2017, 2018}) {
        dm.TblPremios->append();
        dm.TblPremios->field(QStringLiteral("Ano")).setInteger(year);
        if (year == 2017)
            dm.TblPremios->field(QStringLiteral("EuroSexta")).setMoney(Money::fromCents(300));
        dm.TblPremios->post();
    }
    // Statements naming DrawsEuro run on QryAmount; the Premios statements and the bare round run
    // on QryStatisticsBets.
    const bool onKeys = statement.contains(QLatin1String("DrawsEuro"));
    Dataset *q = onKeys ? dm.QryAmount : dm.QryStatisticsBets;
    q->setSql({statement});
    q->open();
    QCOMPARE(q->field(0).value(), expected);
}

void TestDataModule::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<double>("rounded");
    // Halves go to the even neighbour: 0.5 to 0, 1.5 and 2.5 to 2, -2.5 to -2. Other values round
    // to the nearest, as 2.6 to 3, and 0.125 at two digits keeps the even 2, giving 0.12.
    QTest::newRow("0.5") << 0.5 << 0 << 0.0;
    QTest::newRow("1.5") << 1.5 << 0 << 2.0;
    QTest::newRow("2.5") << 2.5 << 0 << 2.0;
    QTest::newRow("-2.5") << -2.5 << 0 << -2.0;
    QTest::newRow("2.6") << 2.6 << 0 << 3.0;
    QTest::newRow("12.345 at 2") << 0.125 << 2 << 0.12;
    QTest::newRow("33.3333") << 100.0 / 3.0 << 0 << 33.0;
}

void TestDataModule::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(double, rounded);
    // The global ::roundHalfEven is named explicitly because the test slot has the same name; the
    // SQL round with the same bound value and digit count must agree with it.
    QCOMPARE(::roundHalfEven(value, digits), rounded);
    Dataset *q = m_f->dm->QryAmount;
    q->setSql({QStringLiteral("select round(:v, :d)")});
    q->bindValue(QStringLiteral(":v"), value);
    q->bindValue(QStringLiteral(":d"), digits);
    q->open();
    QCOMPARE(q->field(0).asFloat(), rounded);
}

void TestDataModule::statisticsQueryCountsOneNumber()
{
    TdlgDM1 &dm = *m_f->dm;
    dm.TblDrawsEuro->open();
    addDraw(QStringLiteral("1/2026"));
    addDraw(QStringLiteral("2/2026"));
    // Only the key is set on this row, so its numbers stay null and add nothing to the counts.
    dm.TblDrawsEuro->append(); // a draw without its key yet
    dm.TblDrawsEuro->field(QStringLiteral("Chave")).setString(QStringLiteral("3/2026"));
    dm.TblDrawsEuro->post();
    dm.QryStatisticsKeys->bindValue(QStringLiteral(":Numero"), 17);
    dm.QryStatisticsKeys->open();
    // Number 17 appears once in each of the two full draws, giving 2.
    QCOMPARE(dm.QryStatisticsKeys->field(QStringLiteral("Soma")).asInteger(), 2);
    // Ten is five numbers in each of two full draws; the third draw's null numbers are not
    // counted.
    QCOMPARE(dm.QryStatisticsKeys->field(QStringLiteral("KeysNumbersTotal")).asInteger(), 10);
    // 20.0 matches Soma over KeysNumbersTotal times 100, that is 2 / 10 × 100.
    QCOMPARE(dm.QryStatisticsKeys->field(QStringLiteral("Expr1000")).asFloat(), 20.0);
}

void TestDataModule::ledgerQueriesSumExactly()
{
    TdlgDM1 &dm = *m_f->dm;
    dm.TblGastos->open();
    for (int week = 1; week <= 3; ++week) {
        dm.TblGastos->append();
        dm.TblGastos->field(QStringLiteral("Semana")).setInteger(week);
        dm.TblGastos->field(QStringLiteral("Mes")).setInteger(1);
        dm.TblGastos->field(QStringLiteral("Ano")).setInteger(2026);
        // The C locale makes '.' the decimal point; the value is dereferenced, so the text must
        // parse.
        dm.TblGastos->field(QStringLiteral("EuroTerca"))
            .setMoney(*Money::fromText(QStringLiteral("0.1"), QLocale::c()));
        dm.TblGastos->field(QStringLiteral("EuroSexta"))
            .setMoney(*Money::fromText(QStringLiteral("0.2"), QLocale::c()));
        dm.TblGastos->field(QStringLiteral("Total"))
            .setMoney(*Money::fromText(QStringLiteral("0.3"), QLocale::c()));
        dm.TblGastos->post();
    }
    dm.QryGastosMensal->bindValue(QStringLiteral(":Mes"), 1);
    dm.QryGastosMensal->bindValue(QStringLiteral(":Ano"), 2026);
    dm.QryGastosMensal->open();
    // Three weeks of 0.3 must come to exactly 0.9, and three of 0.1 in EuroTerca to 0.3; Money
    // keeps whole raw units, so no binary fraction creeps into the sum.
    QCOMPARE(dm.QryGastosMensal->field(QStringLiteral("cTotal")).asMoney(),
             *Money::fromText(QStringLiteral("0.9"), QLocale::c()));
    QCOMPARE(dm.QryGastosMensal->field(QStringLiteral("Euro_Terca")).asMoney(),
             *Money::fromText(QStringLiteral("0.3"), QLocale::c()));
    dm.QryGastosAnual->bindValue(QStringLiteral(":Ano"), 2026);
    dm.QryGastosAnual->open();
    QCOMPARE(dm.QryGastosAnual->field(QStringLiteral("cTotal")).asMoney(),
             *Money::fromText(QStringLiteral("0.9"), QLocale::c()));
}

void TestDataModule::monthsAreFilled()
{
    Dataset *months = m_f->dm->TblMeses;
    months->open();
    // The months table arrives already filled, in the order of the twelve names compared below.
    QCOMPARE(months->recordCount(), 12);
    QStringList names;
    for (months->first(); !months->eof(); months->next())
        names << months->field(QStringLiteral("Nome_Mes")).asString();
    QCOMPARE(names, QStringList({"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set",
                                 "Out", "Nov", "Dez"}));
}

void TestDataModule::gridModelFormatsMoney()
{
    // The slip cost below is parsed and shown with the default locale, so Portuguese makes ',' the
    // decimal separator.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    TdlgDM1 &dm = *m_f->dm;
    dm.TblDrawsEuro->open();
    dm.TblBoletinsEuro->open();
    addDraw(QStringLiteral("1/2026"));
    addSlip(QStringLiteral("Boletim 1 (1/2026)"), *Money::fromText(QStringLiteral("1234,5")));
    DatasetModel *model = dm.dsTblBoletinsEuro;
    QCOMPARE(model->rowCount(), 1);
    const int custo = dm.TblBoletinsEuro->fieldIndex(QStringLiteral("Custo"));
    QString shown = model->data(model->index(0, custo)).toString();
    // Group separators are removed before matching, so "1234,50" is found whichever character the
    // locale uses to group digits.
    shown.remove(QLocale().groupSeparator());
    QVERIFY2(shown.contains(QStringLiteral("1234,50")) && shown.contains(QStringLiteral("€")),
             qPrintable(shown));
    // The edit role gives the plain number without currency or padding, as a user would type it.
    QCOMPARE(model->data(model->index(0, custo), Qt::EditRole).toString(),
             QStringLiteral("1234,5"));
    // Typing into the grid edits the row; the window posts it.
    QVERIFY(model->setData(model->index(0, custo), QStringLiteral("2,5")));
    QCOMPARE(dm.TblBoletinsEuro->state(), Dataset::State::Edit);
    dm.TblBoletinsEuro->post();
    // The value is read straight from the file: 2,5 euros is stored as raw 25000.
    QCOMPARE(DataFixture::scalar(m_f->bets, QStringLiteral("select Custo from BoletinsEuro")),
             QVariant(qlonglong(25000)));
    // Text that is not a number is refused and setData returns false.
    QVERIFY(!model->setData(model->index(0, custo), QStringLiteral("abc")));
    // The C locale is restored as the default for the tests that follow.
    QLocale::setDefault(QLocale::c());
}

void TestDataModule::closingLeavesPlainFiles()
{
    TdlgDM1 &dm = *m_f->dm;
    dm.TblDrawsEuro->open();
    addDraw(QStringLiteral("1/2026"));
    // The edit to E1 is left pending, not posted, when the connections close.
    dm.TblDrawsEuro->edit();
    dm.TblDrawsEuro->field(QStringLiteral("E1")).setInteger(1);
    dm.closeConnections();
    QVERIFY(!dm.ConnectionBets.isOpen());
    QVERIFY(!dm.ConnectionKeys.isOpen());
    QVERIFY(!dm.TblDrawsEuro->isActive());
    const QStringList left = QDir(m_f->dir.path()).entryList(QDir::Files);
    // After closing, only the two database files remain in the directory, with no side files left
    // next to them.
    QCOMPARE(left, QStringList({"eurob.mdb", "eurok.mdb"}));
    QVERIFY(schema::isSoundDatabase(m_f->keys));
    // The pending edit was not written.
    QCOMPARE(DataFixture::scalar(m_f->keys, QStringLiteral("select E1 from DrawsEuro")).toInt(), 3);
}

// Files written before the ledgers, the slip cost and the winner text
// existed: the missing tables, columns and indexes are added in one go,
// after the copy, and what was stored is kept.
void TestDataModule::olderFilesAreUpgradedAfterACopy()
{
    QTemporaryDir dir;
    const QString keys = dir.filePath(QStringLiteral("eurok.mdb"));
    const QString bets = dir.filePath(QStringLiteral("eurob.mdb"));
    QString error;
    // The draws file of the older layout, holding one result whose raw Valor of 12345 must survive
    // the upgrade.
    QVERIFY2(schema::createDatabase(
                 keys,
                 {"create table DrawsEuro (E1 integer, E2 integer, E3 integer, E4 integer, "
                  "E5 integer, ES1 integer, ES2 integer, ID integer primary key autoincrement, "
                  "Chave text, Data text, isClosed integer not null default 0)",
                  "create table ResultsEuro (ID integer primary key autoincrement, Chave text, "
                  "Premios text, Acertos text, Valor integer, N_Vencedores_Total integer, "
                  "Lang integer, Valor_Libras text)",
                  "create index ResultsEuroChave on ResultsEuro (Chave)",
                  "create index ResultsEuroTier on ResultsEuro (Chave, ID, Valor)",
                  "insert into ResultsEuro (Chave, Valor) values ('1/2026', 12345)"},
                 &error),
             qPrintable(error));
    // Neither file sets user_version, so both start at version 0; the second slip has Multiplas
    // 74.
    QVERIFY2(schema::createDatabase(
                 bets,
                 {"create table BoletinsEuro (ID integer primary key autoincrement, Chave text, "
                  "Nome text, Multiplas integer)",
                  "create table ApostasEuro (ID integer primary key autoincrement, Boletim text, "
                  "Nome text)",
                  "create table Meses (ID integer primary key, Nome_Mes text)",
                  "insert into BoletinsEuro (Chave, Nome, Multiplas) values ('1/2026', "
                  "'Boletim 1 (1/2026)', 0)",
                  "insert into BoletinsEuro (Chave, Nome, Multiplas) values ('1/2026', "
                  "'Boletim 2 (1/2026)', 74)",
                  "insert into ApostasEuro (Boletim, Nome) values ('Boletim 1 (1/2026)', "
                  "'Aposta 1')",
                  "insert into ApostasEuro (Boletim, Nome) values ('Boletim 1 (1/2026)', "
                  "'Aposta 2')",
                  "insert into ApostasEuro (Boletim, Nome) values ('Boletim 2 (1/2026)', "
                  "'Aposta 1')"},
                 &error),
             qPrintable(error));
    QStringList copies;
    QStringList messages;
    {
        TdlgDM1 dm(
            bets, keys, [&](const QString &, const QString &t) { messages << t; }, nullptr,
            [&](const QString &path, int from, QString *) {
                // The copy comes before any change to the file.
                copies << QFileInfo(path).fileName() + QStringLiteral(" v%1").arg(from);
                // The copy callback gets the path and the version being upgraded from. It returns
                // true only if the file still reports that version, which shows the copy is made
                // before any change.
                return runSql(path, "pragma user_version").toInt() == from;
            });
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QVERIFY(dm.ConnectionBets.isOpen() && !dm.ConnectionBets.isReadOnly());
        dm.QryResultsEuro->open();
        // The stored raw Valor is kept, and the added Vencedor column is null for the old row.
        QCOMPARE(dm.QryResultsEuro->field(QStringLiteral("Valor")).asMoney().raw(), 12345);
        QVERIFY(dm.QryResultsEuro->field(QStringLiteral("Vencedor")).isNull());
        dm.QryBoletinsEuro->bindValue(QStringLiteral(":Chave"), QStringLiteral("1/2026"));
        dm.QryBoletinsEuro->open();
        // The cost a file of that version did not keep is worked out from
        // the bets: two simple bets, and a multiple of 7 numbers and 4 stars.
        QCOMPARE(dm.QryBoletinsEuro->recordCount(), 2);
        QCOMPARE(dm.QryBoletinsEuro->field(QStringLiteral("Custo")).asMoney(),
                 Money::fromCents(500));
        dm.QryBoletinsEuro->next();
        QCOMPARE(dm.QryBoletinsEuro->field(QStringLiteral("Custo")).asMoney(),
                 Money::fromCents(31500));
        dm.TblPremios->open();
        dm.TblGastos->open();
        dm.TblApostasEuro->open();
        // Opening the tables confirms that the added tables and bet columns, up to AS12, are
        // present.
        QVERIFY(dm.TblApostasEuro->fieldIndex(QStringLiteral("AS12")) >= 0);
    }
    // Bets are copied before draws, each once, from version 0.
    QCOMPARE(copies, QStringList({"eurob.mdb v0", "eurok.mdb v0"}));
    for (const QString &file : {bets, keys})
        QCOMPARE(runSql(file, "pragma user_version").toInt(), schema::Version);
    QCOMPARE(
        runSql(keys, "select count(*) from sqlite_master where name = 'ResultsEuroRows'").toInt(),
        1);
    // The indexes it takes the place of are gone.
    QCOMPARE(runSql(keys, "select count(*) from sqlite_master where name in "
                          "('ResultsEuroTier', 'ResultsEuroChave')")
                 .toInt(),
             0);
    QCOMPARE(
        runSql(bets, "select count(*) from sqlite_master where name = 'PremiosSemana'").toInt(), 1);
    // An up-to-date file is left alone, without a copy.
    copies.clear();
    {
        // Both files are now current, so the backup callback must never be called.
        TdlgDM1 again(bets, keys, nullptr, nullptr, [&](const QString &path, int, QString *) {
            copies << path;
            return true;
        });
    }
    QVERIFY(copies.isEmpty());
}

void TestDataModule::currentFileMissingAPieceIsMended_data()
{
    QTest::addColumn<bool>("inDraws");
    QTest::addColumn<QString>("change"); // made to a file of this version
    QTest::addColumn<QString>("count");  // of sqlite_master after opening
    QTest::addColumn<int>("expected");
    const QString named = QStringLiteral("select count(*) from sqlite_master where name = '%1'");
    // Each row gives the file to change, the change, a count query on sqlite_master and the count
    // expected after opening. A dropped index, trigger or table comes back as 1; a retired index
    // made again is removed, so it counts 0.
    QTest::newRow("nothing changed") << true << QString() << named.arg("DrawsEuroData") << 1;
    QTest::newRow("an index dropped")
        << true << "drop index DrawsEuroData" << named.arg("DrawsEuroData") << 1;
    QTest::newRow("a retired index made again")
        << true << "create index ResultsEuroChave on ResultsEuro (Chave)"
        << named.arg("ResultsEuroChave") << 0;
    QTest::newRow("a trigger dropped")
        << false << "drop trigger ApostasContagemInsert" << named.arg("ApostasContagemInsert") << 1;
    QTest::newRow("a table dropped") << false << "drop table Meses" << named.arg("Meses") << 1;
}

// A file already of this version is opened without a copy when it stands as
// this program makes it; one that lacks a piece, or holds a retired one, is
// still mended (after a copy).
void TestDataModule::currentFileMissingAPieceIsMended()
{
    QFETCH(bool, inDraws);
    QFETCH(QString, change);
    QFETCH(QString, count);
    QFETCH(int, expected);
    QTemporaryDir dir;
    const QString keys = dir.filePath(QStringLiteral("eurok.mdb"));
    const QString bets = dir.filePath(QStringLiteral("eurob.mdb"));
    QString error;
    // Both files start exactly as the program's own statements make them.
    QVERIFY2(schema::createDatabase(keys, schema::drawsStatements(), &error), qPrintable(error));
    QVERIFY2(schema::createDatabase(bets, schema::betsStatements(), &error), qPrintable(error));
    const QString changed = inDraws ? keys : bets;
    if (!change.isEmpty()) {
        bool ok = false;
        runSql(changed, change, &ok);
        QVERIFY(ok);
    }
    QStringList copies, messages;
    {
        TdlgDM1 dm(
            bets, keys, [&](const QString &, const QString &t) { messages << t; }, nullptr,
            [&](const QString &path, int, QString *) {
                copies << QFileInfo(path).fileName();
                return true;
            });
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        // A mended file stays writable; neither connection falls back to read-only.
        QVERIFY(!dm.ConnectionKeys.isReadOnly() && !dm.ConnectionBets.isReadOnly());
    }
    QCOMPARE(runSql(changed, count).toInt(), expected);
    // Only the changed file is copied, and an untouched pair is opened without any copy.
    QCOMPARE(copies, change.isEmpty() ? QStringList() : QStringList{QFileInfo(changed).fileName()});
}

void TestDataModule::newerFileOpensReadOnly()
{
    // The fixture's module is closed and destroyed first, so that runSql below works on files no
    // module holds open.
    m_f->dm->closeConnections();
    m_f->dm.reset();
    QVERIFY(runSql(m_f->keys, "pragma user_version = 7", nullptr).isNull());
    QCOMPARE(runSql(m_f->keys, "pragma user_version").toInt(), 7);
    QStringList messages;
    TdlgDM1 dm(m_f->bets, m_f->keys, [&](const QString &, const QString &t) { messages << t; });
    // The single report names eurok.mdb and says it is a newer version; the bets file opens
    // normally.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.at(0).contains("eurok.mdb") && messages.at(0).contains("newer version"),
             qPrintable(messages.at(0)));
    QVERIFY(dm.ConnectionKeys.isReadOnly());
    QVERIFY(!dm.ConnectionBets.isReadOnly());
    dm.TblDrawsEuro->open();
    dm.TblDrawsEuro->append();
    dm.TblDrawsEuro->field(QStringLiteral("Chave")).setString(QStringLiteral("1/2026"));
    // Posting into the read-only draws file throws; cancel() then drops the pending row so closing
    // writes nothing.
    QVERIFY_THROWS_EXCEPTION(DataError, dm.TblDrawsEuro->post());
    dm.TblDrawsEuro->cancel();
    dm.closeConnections();
    // The newer file keeps its version and gains no rows.
    QCOMPARE(runSql(m_f->keys, "pragma user_version").toInt(), 7);
    QCOMPARE(runSql(m_f->keys, "select count(*) from DrawsEuro").toInt(), 0);
}

void TestDataModule::foreignCodeIsRemovedAfterACopy_data()
{
    QTest::addColumn<bool>("inDraws");
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("name");
    // The trigger fires on an insert into Premios and empties ApostasEuro and BoletinsEuro.
    const QString wipe = QStringLiteral("create trigger Limpa after insert on Premios begin delete "
                                        "from ApostasEuro; delete from BoletinsEuro; end");
    QTest::newRow("a trigger that deletes every bet")
        << false << schema::Version << QStringList{wipe} << "Limpa";
    QTest::newRow("the same in a file of an older version")
        << false << 1 << QStringList{wipe} << "Limpa";
    // A trigger that reuses the name of one the program makes, but with a different body, still
    // counts as foreign.
    QTest::newRow("a trigger under the program's name")
        << false << schema::Version
        << QStringList{"drop trigger ApostasContagemInsert",
                       "create trigger ApostasContagemInsert after insert on ApostasEuro begin "
                       "delete from BoletinsEuro; end"}
        << "ApostasContagemInsert";
    QTest::newRow("a view") << true << schema::Version
                            << QStringList{"create view Todos as select * from DrawsEuro"}
                            << "Todos";
    // The unique index counts as foreign even though it only sits on ResultsEuro.
    QTest::newRow("an index that refuses a second draw of a day")
        << true << schema::Version << QStringList{"create unique index Um on ResultsEuro (Premios)"}
        << "Um";
}

// Triggers, views and indexes the program does not make are dropped when the
// file opens, after the copy an upgrade makes, and named to the player; the
// program's own are made again as it writes them. The bets then survive a
// booking.
void TestDataModule::foreignCodeIsRemovedAfterACopy()
{
    QFETCH(bool, inDraws);
    QFETCH(int, version);
    QFETCH(QStringList, statements);
    QFETCH(QString, name);
    m_f->dm->closeConnections();
    m_f->dm.reset();
    const QString changed = inDraws ? m_f->keys : m_f->bets;
    statements << QStringLiteral("pragma user_version = %1").arg(version);
    for (const QString &statement : qAsConst(statements)) {
        bool ok = false;
        runSql(changed, statement, &ok);
        QVERIFY2(ok, qPrintable(statement));
    }
    const QStringList own = inDraws ? schema::drawsStatements() : schema::betsStatements();
    // Before opening, exactly one object in the changed file differs from the program's own
    // statements.
    QCOMPARE(schema::foreignObjects(changed, own).size(), 1);
    QStringList copies, messages;
    {
        TdlgDM1 dm(
            m_f->bets, m_f->keys, [&](const QString &, const QString &t) { messages << t; },
            nullptr,
            [&](const QString &path, int, QString *) {
                copies << QFileInfo(path).fileName();
                return true;
            });
        QVERIFY(!dm.ConnectionKeys.isReadOnly() && !dm.ConnectionBets.isReadOnly());
        // Only the changed file is copied, even when it is already at the current version.
        QCOMPARE(copies, QStringList{QFileInfo(changed).fileName()});
        QCOMPARE(messages.size(), 1);
        // The one report names the object between « and » and names the file it was in.
        QVERIFY2(messages.at(0).contains(QStringLiteral("«%1»").arg(name)) &&
                     messages.at(0).contains(QFileInfo(changed).fileName()),
                 qPrintable(messages.at(0)));
        dm.ConnectionBets.run(QStringLiteral("insert into BoletinsEuro (Chave, Nome) values "
                                             "('1/2026', 'Boletim 1 (1/2026)')"));
        dm.ConnectionBets.run(QStringLiteral("insert into ApostasEuro (Boletim, Nome, AN1) "
                                             "values ('Boletim 1 (1/2026)', 'Aposta 1', 7)"));
        // Inserting into Premios would fire the wiping trigger if it had survived; one slip and
        // one bet left afterwards show that it did not.
        dm.ConnectionBets.run(
            QStringLiteral("insert into Premios (Semana, Mes, Ano) values (2, 1, 2026)"));
    }
    // After the module closes, the file holds only the program's own objects and carries the
    // current version.
    QVERIFY(schema::foreignObjects(changed, own).isEmpty());
    QCOMPARE(runSql(changed, "pragma user_version").toInt(), schema::Version);
    QCOMPARE(runSql(m_f->bets, "select count(*) from BoletinsEuro").toInt(), 1);
    QCOMPARE(runSql(m_f->bets, "select count(*) from ApostasEuro").toInt(), 1);
    // A second opening finds nothing to say.
    messages.clear();
    copies.clear();
    {
        TdlgDM1 dm(
            m_f->bets, m_f->keys, [&](const QString &, const QString &t) { messages << t; },
            nullptr,
            [&](const QString &path, int, QString *) {
                copies << QFileInfo(path).fileName();
                return true;
            });
    }
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QVERIFY(copies.isEmpty());
}

void TestDataModule::unknownDoubleQuotedNameIsAnError()
{
    // SQLite can accept a double-quoted name that matches no column as a string literal; both
    // connections must refuse it while single-quoted text still works.
    for (const Connection *c : {&m_f->dm->ConnectionKeys, &m_f->dm->ConnectionBets}) {
        QSqlQuery q(c->database());
        QVERIFY(!q.exec(QStringLiteral("select \"Vencedor2\" from sqlite_master")));
        QVERIFY(q.exec(QStringLiteral("select 'Vencedor2'")));
    }
}

// Generates a main that runs the suite under a QCoreApplication, with no GUI; the .moc include is
// needed because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestDataModule)
#include "tst_datamodule.moc"
