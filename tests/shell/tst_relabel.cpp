/*
 * Tests that re-labelling the stored EuroMillions results into another program language rewrites
 * each row's prize, hits and winner texts by their place in the stored label table, and the month
 * names with them. RelabelFixture fills the ResultsEuro table of a ShellFixture's data module with
 * draws of thirteen rows, then reads the rows back in ID order, together with the Meses month
 * names from the bets connection. The tests call relabel::RelabelResults, NeedsRelabel and
 * StoredLanguage on that data module and compare each row, stored type and null included.
 * Languages are numbered 1 to 6 in the label table's column order: Portuguese, English, French,
 * Spanish, German, Italian.
 */
#include "LanguageDispatcher.h"
#include "PrizeTiers.h"
#include "ProgramError.h"
#include "RelabelResults.h"
#include "ShellFixture.h"
#include "StoredLabels.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QTest>
#include <QTranslator>

namespace {

// One stored result row as the files hold it.
struct Row
{
    // Kept as QVariant so that a NULL column, or a column stored with another type, stays
    // distinguishable from a text after a round trip.
    QVariant chave, premios, acertos, vencedor, lang;
    bool operator==(const Row &o) const
    {
        // Compared as stored, type included: a text "2" is not the number 2.
        auto same = [](const QVariant &a, const QVariant &b) {
            // Value equality alone is not enough: the null state and the type id must also match,
            // so a row whose column became NULL or changed storage type counts as altered.
            return a.isNull() == b.isNull() && a.typeId() == b.typeId() && a == b;
        };
        return same(chave, o.chave) && same(premios, o.premios) && same(acertos, o.acertos) &&
               same(vencedor, o.vencedor) && same(lang, o.lang);
    }
};

struct RelabelFixture : ShellFixture
{
    // The same table writes the rows and gives the expected texts, so expectations follow the
    // translation files instead of literals.
    const StoredLabels labels = StoredLabels::fromResources();

    // Registers `draws` draws of thirteen rows each; draw d carries the
    // labels of language(d), and its first-prize row the winner text
    // winners(d) in that language.
    void addDraws(int draws, const std::function<int(int)> &language,
                  const std::function<QVariant(int, int)> &winners = {})
    {
        QSqlDatabase db = dm->ConnectionKeys.database();
        // All inserts run in one transaction and are committed together at the end; a failed
        // QVERIFY2 returns from addDraws before the commit.
        db.transaction();
        QSqlQuery q(db);
        // Valor and N_Vencedores_Total are fixed at 0; the five placeholders are bound in order on
        // each exec.
        q.prepare(
            QStringLiteral("insert into ResultsEuro (Chave, Premios, Acertos, Valor, "
                           "N_Vencedores_Total, Vencedor, Lang) values (?, ?, ?, 0, 0, ?, ?)"));
        for (int d = 0; d < draws; ++d) {
            const int lang = language(d);
            // 104 draws per year: draw 0 is "1/2004", draw 103 is "104/2004", draw 105 is
            // "2/2005".
            const QString key = QStringLiteral("%1/%2").arg(d % 104 + 1).arg(2004 + d / 104);
            for (int k = 1; k <= 13; ++k) {
                q.addBindValue(key);
                // Row k takes the tier label at offset k-1 from FirstTier, so row 1 carries the
                // first prize and row 13 the thirteenth.
                q.addBindValue(labels.text(lang, StoredLabels::FirstTier + k - 1));
                // The tenth row of every draw is not yet assigned.
                q.addBindValue(labels.text(lang, k == 10 ? int(StoredLabels::Unassigned)
                                                         : StoredLabels::FirstHits + k - 1));
                // Only the first row of a draw gets a winner, and only when a winners callback was
                // given; every other row binds a null QVariant.
                q.addBindValue(k == 1 && winners ? winners(d, lang) : QVariant());
                q.addBindValue(lang);
                QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            }
        }
        db.commit();
    }

    // Read in ID order, so on a fresh register index i is row i % 13 + 1 of draw i / 13; the tests
    // index rows this way.
    QVector<Row> rows() const
    {
        QVector<Row> out;
        QSqlQuery q = dm->ConnectionKeys.run(QStringLiteral(
            "select Chave, Premios, Acertos, Vencedor, Lang from ResultsEuro order by ID"));
        while (q.next())
            out.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)});
        return out;
    }

    // The months live behind ConnectionBets, not the results connection, so a relabel has to
    // update both.
    QStringList months() const
    {
        QStringList out;
        QSqlQuery q =
            dm->ConnectionBets.run(QStringLiteral("select Nome_Mes from Meses order by ID"));
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

    // Runs a statement for its side effect; the query object is discarded.
    void run(const QString &statement)
    {
        QSqlQuery q = dm->ConnectionKeys.run(statement);
        Q_UNUSED(q);
    }
};

// "Portugal, Espanha" and such: two or three countries, separators kept.
QVariant winnerText(const StoredLabels &labels, int draw, int language)
{
    // Country index wraps with i % 9, so offsets 0 to 8 from FirstCountry are used.
    auto country = [&](int i) { return labels.text(language, StoredLabels::FirstCountry + i % 9); };
    // draw % 4 picks the form; for draw 5 (case 1) the text is country 5, " / ", country 0 (9 %
    // 9), " e ", country 3 (12 % 9).
    switch (draw % 4) {
    case 0:
        return country(draw) + QStringLiteral(", ") + country(draw + 1);
    case 1:
        return country(draw) + QStringLiteral(" / ") + country(draw + 4) + QStringLiteral(" e ") +
               country(draw + 7);
    case 2:
        // A typed null QString, so the column is stored as NULL and the round-trip comparison
        // checks that NULL survives.
        return QVariant(QMetaType::fromType<QString>()); // no winner stored
    default:
        return country(draw);
    }
}

} // namespace

class TestRelabel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Sets the default locale once, before every test slot runs.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal)); }
    void labelTable_data();
    void labelTable();
    void portugueseToEnglish();
    void spanishToItalian();
    void earlierWordings_data();
    void earlierWordings();
    void roundTripThroughEveryLanguage_data();
    void roundTripThroughEveryLanguage();
    void countriesWholeWords_data();
    void countriesWholeWords();
    void mixedRegisterEndsInOneLanguage();
    void failureLeavesEveryRow();
    void firstRowWithoutLanguage();
    void labelsOfTheDrawsWindow();
    void drawsWindowWritesTheStoredWording_data();
    void drawsWindowWritesTheStoredWording();
};

// The stored label table in each language, as each translation file gives it.
void TestRelabel::labelTable_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    // Each entry gives one table position and its text in languages 1 to 6, in that order.
    const struct
    {
        int position;
        const char *texts[6];
    } table[] = {
        {13, {"1. Prémio", "Tier 1", "Rang 1", "1.ª categoría", "1. Rang", "1ª categoria"}},
        {25, {"13. prémio", "Tier 13", "Rang 13", "13.ª categoría", "13. Rang", "13ª categoria"}},
        {26,
         {"Acertos 5 e 2 Estrelas", "Match 5 + 2 Lucky Stars", "5 bons numéros + 2 étoiles",
          "5 Aciertos y 2 Estrellas", "5 Zahlen und 2 Sterne", "5 punti + 2 stelle"}},
        {30,
         {"Acertos 4 e 1 Estrela", "Match 4 + 1 Lucky Star", "4 bons numéros + 1 étoile",
          "4 Aciertos y 1 Estrella", "4 Zahlen und 1 Stern", "4 punti + 1 stella"}},
        {36,
         {"Acertos 1 e 2 Estrelas", "Match 1 + 2 Lucky Stars", "1 bon numéro + 2 étoiles",
          "1 Acierto y 2 Estrellas", "1 Zahl und 2 Sterne", "1 punto + 2 stelle"}},
        {38, {"Acertos 2", "Match 2", "2 bons numéros", "2 Aciertos", "2 Zahlen", "2 punti"}},
        {39,
         {"[não atribuído]", "[unassigned]", "[non attribué]", "[no asignado]",
          "[nicht zugewiesen]", "[non assegnato]"}},
        {42, {"Espanha", "Spain", "Espagne", "España", "Spanien", "Spagna"}},
        {46, {"Portugal", "Portugal", "Portugal", "Portugal", "Portugal", "Portogallo"}},
        {47,
         {"Reino Unido", "United Kingdom", "Royaume-Uni", "Reino Unido", "Vereinigtes Königreich",
          "Regno Unito"}},
        {48, {"Suíça", "Switzerland", "Suisse", "Suiza", "Schweiz", "Svizzera"}},
        {51, {"Jan", "Jan", "Jan", "Ene", "Jan", "Gen"}},
        {53, {"Mar", "Mar", "Mar", "Mar", "Mär", "Mar"}},
        {54, {"Abr", "Apr", "Avr", "Abr", "Apr", "Apr"}},
        {58, {"Ago", "Aug", "Aoû", "Ago", "Aug", "Ago"}},
        {59, {"Set", "Sep", "Sep", "Sept", "Sep", "Set"}},
        {62, {"Dez", "Dec", "Déc", "Dic", "Dez", "Dic"}},
    };
    // Each position becomes six rows named "position in language", e.g. "39 in 4".
    for (const auto &row : table)
        for (int language = 1; language <= 6; ++language)
            QTest::addRow("%d in %d", row.position, language)
                << language << row.position << QString::fromUtf8(row.texts[language - 1]);
}

void TestRelabel::labelTable()
{
    QFETCH(int, language);
    QFETCH(int, position);
    // Static, so the resources are read once for all data rows.
    static const StoredLabels labels = StoredLabels::fromResources();
    QTEST(labels.text(language, position), "text");
}

void TestRelabel::portugueseToEnglish()
{
    // Three Portuguese draws, 39 rows; ID 1 gets a winner text, and ID 2 a hits text that belongs
    // to no language.
    RelabelFixture f;
    f.addDraws(3, [](int) { return 1; });
    f.run(QStringLiteral("update ResultsEuro set Vencedor = 'Portugal e Espanha' where ID = 1"));
    f.run(QStringLiteral("update ResultsEuro set Acertos = 'Acertos especiais' where ID = 2"));
    // True here because the rows are in Portuguese and the target is English.
    QVERIFY(relabel::NeedsRelabel(*f.dm, 2));
    relabel::RelabelResults(*f.dm, f.labels, 2);

    const QVector<Row> rows = f.rows();
    QCOMPARE(rows.size(), 39);
    QCOMPARE(rows.at(0).premios.toString(), QStringLiteral("Tier 1"));
    QCOMPARE(rows.at(0).acertos.toString(), QStringLiteral("Match 5 + 2 Lucky Stars"));
    // "Portugal" reads the same in both languages, "Espanha" becomes "Spain", and the separator "
    // e " is left as written.
    QCOMPARE(rows.at(0).vencedor.toString(), QStringLiteral("Portugal e Spain"));
    QCOMPARE(rows.at(4).acertos.toString(), QStringLiteral("Match 4 + 1 Lucky Star"));
    // Index 9 is the tenth row, which addDraws writes with the unassigned label.
    QCOMPARE(rows.at(9).acertos.toString(), QStringLiteral("[unassigned]"));
    // A label of no language stays as it is.
    QCOMPARE(rows.at(1).acertos.toString(), QStringLiteral("Acertos especiais"));
    // The unknown hits text does not stop the prize column of the same row from being re-labelled.
    QCOMPARE(rows.at(1).premios.toString(), QStringLiteral("Tier 2"));
    for (const Row &r : rows)
        QCOMPARE(r.lang.toInt(), 2);
    // Index 1 is the second month.
    QCOMPARE(f.months().at(1), QStringLiteral("Feb"));
    QCOMPARE(relabel::StoredLanguage(*f.dm), 2);
    // Once relabelled, the stored language equals the target, so no second pass is asked for.
    QVERIFY(!relabel::NeedsRelabel(*f.dm, 2));
}

void TestRelabel::spanishToItalian()
{
    RelabelFixture f;
    // One Spanish draw taken straight to Italian, with no pass through Portuguese.
    f.addDraws(1, [](int) { return 4; });
    f.run(QStringLiteral("update ResultsEuro set Vencedor = 'España, Francia' where ID = 1"));
    relabel::RelabelResults(*f.dm, f.labels, 6);
    const QVector<Row> rows = f.rows();
    // All thirteen tiers must match the Italian table entries at their positions.
    for (int k = 0; k < 13; ++k)
        QCOMPARE(rows.at(k).premios.toString(), f.labels.text(6, StoredLabels::FirstTier + k));
    QCOMPARE(rows.at(0).premios.toString(), QStringLiteral("1ª categoria"));
    QCOMPARE(rows.at(0).acertos.toString(), QStringLiteral("5 punti + 2 stelle"));
    // "España" becomes "Spagna" and the ", " separator is kept.
    QCOMPARE(rows.at(0).vencedor.toString(), QStringLiteral("Spagna, Francia"));
    QCOMPARE(f.months().at(0), QStringLiteral("Gen"));
}

// Registers written with the wordings the program stored before its
// present ones are still re-labelled, each label by its position.
void TestRelabel::earlierWordings_data()
{
    // Each row gives the language a draw is written in, an older wording put on its first row, and
    // the three Portuguese texts that wording must become.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("premios");
    QTest::addColumn<QString>("acertos");
    QTest::addColumn<QString>("vencedor");
    QTest::addColumn<QStringList>("portuguese");
    QTest::newRow("English") << 2 << "1. Prize"
                             << "5 Hits and 2 Stars"
                             << "Portugal, Spain"
                             << QStringList{"1. Prémio", "Acertos 5 e 2 Estrelas",
                                            "Portugal, Espanha"};
    QTest::newRow("English, draws window")
        << 2 << "3. prize"
        << "Match 1 and 2 Stars"
        << "Ireland" << QStringList{"3. prémio", "Acertos 1 e 2 Estrelas", "Irlanda"};
    QTest::newRow("French") << 3 << "2. prix"
                            << "5 Boules et 1 Étoile"
                            << "France / Royaume-Uni"
                            << QStringList{"2. prémio", "Acertos 5 e 1 Estrela",
                                           "França / Reino Unido"};
    QTest::newRow("French, unassigned")
        << 3 << "13. prix"
        << "[non affectée]"
        << "Suisse" << QStringList{"13. prémio", "[não atribuído]", "Suíça"};
    QTest::newRow("Spanish") << 4 << "1. Premio"
                             << "4 Aciertos y 2 Estrellas"
                             << "España"
                             << QStringList{"1. Prémio", "Acertos 4 e 2 Estrelas", "Espanha"};
    QTest::newRow("German") << 5 << "10. preis"
                            << "[nicht zugewiesene]"
                            << "Großbritannien, Irland"
                            << QStringList{"10. prémio", "[não atribuído]", "Reino Unido, Irlanda"};
    QTest::newRow("Italian") << 6 << "12. premio"
                             << "1 Risultato e 2 Stelle"
                             << "Portogallo"
                             << QStringList{"12. prémio", "Acertos 1 e 2 Estrelas", "Portugal"};
}

void TestRelabel::earlierWordings()
{
    QFETCH(int, language);
    QFETCH(QString, premios);
    QFETCH(QString, acertos);
    QFETCH(QString, vencedor);
    QFETCH(QStringList, portuguese);
    RelabelFixture f;
    // One draw in the row's language; its first row is then overwritten with the older wording.
    f.addDraws(1, [language](int) { return language; });
    QSqlQuery q(f.dm->ConnectionKeys.database());
    q.prepare(QStringLiteral(
        "update ResultsEuro set Premios = ?, Acertos = ?, Vencedor = ? where ID = 1"));
    q.addBindValue(premios);
    q.addBindValue(acertos);
    q.addBindValue(vencedor);
    QVERIFY(q.exec());
    // Relabelled to Portuguese, where the older texts must land on their positions' present
    // Portuguese wording.
    relabel::RelabelResults(*f.dm, f.labels, 1);
    const Row first = f.rows().at(0);
    QCOMPARE((QStringList{first.premios.toString(), first.acertos.toString(),
                          first.vencedor.toString()}),
             portuguese);
    // Back in the language, the row takes its present wording.
    relabel::RelabelResults(*f.dm, f.labels, language);
    const Row again = f.rows().at(0);
    // The position is found by looking up the Portuguese text, with 1 passed as the language, and
    // is then read back in the original language to get the expected present wording.
    const int tier = f.labels.position(StoredLabels::Kind::Tier, portuguese.at(0), 1);
    const int hits = f.labels.position(StoredLabels::Kind::Hits, portuguese.at(1), 1);
    QCOMPARE(again.premios.toString(), f.labels.text(language, tier));
    // Only prize and hits are checked on the way back; the winner text is not compared here.
    QCOMPARE(again.acertos.toString(), f.labels.text(language, hits));
}

// Portuguese to another language (or to every other language in turn) and
// back: every stored text returns to its bytes, winner texts and their
// separators included.
void TestRelabel::roundTripThroughEveryLanguage_data()
{
    // A path is the list of target languages relabelled in turn; every path ends at Portuguese.
    QTest::addColumn<QVector<int>>("path");
    QTest::newRow("every language in turn") << QVector<int>{2, 3, 4, 5, 6, 1};
    // One more path per other language: there and straight back, e.g. {3, 1} for French.
    for (int language = 2; language <= 6; ++language)
        QTest::addRow("%s and back", qPrintable(LanguageDispatcher::languageName(language)))
            << QVector<int>{language, 1};
}

void TestRelabel::roundTripThroughEveryLanguage()
{
    QFETCH(QVector<int>, path);
    RelabelFixture f;
    // 24 Portuguese draws, 312 rows; draws with draw % 4 == 2 carry no winner.
    f.addDraws(
        24, [](int) { return 1; }, [&f](int d, int lang) { return winnerText(f.labels, d, lang); });
    // Rows and months before any relabel, compared in full after the last step.
    const QVector<Row> before = f.rows();
    const QStringList monthsBefore = f.months();
    for (int language : qAsConst(path)) {
        relabel::RelabelResults(*f.dm, f.labels, language);
        const QVector<Row> now = f.rows();
        // Each language on the way has its own labels in every row.
        for (int i = 0; i < now.size(); ++i) {
            QCOMPARE(now.at(i).lang.toInt(), language);
            // i % 13 is the row within its draw, so its prize label is the tier at that offset.
            QCOMPARE(now.at(i).premios.toString(),
                     f.labels.text(language, StoredLabels::FirstTier + i % 13));
        }
        // Index 11 is the twelfth month, checked against the LastMonth entry of the current
        // language.
        QCOMPARE(f.months().at(11), f.labels.text(language, StoredLabels::LastMonth));
    }
    const QVector<Row> after = f.rows();
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QVERIFY2(after.at(i) == before.at(i), qPrintable(QString::number(i)));
    QCOMPARE(f.months(), monthsBefore);
}

void TestRelabel::countriesWholeWords_data()
{
    // A winner text, the language it is in, the target language and the text expected back.
    QTest::addColumn<QString>("winners");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two countries, separator kept")
        << "Portugal, Espanha" << 1 << 2 << "Portugal, Spain";
    QTest::newRow("three, mixed separators")
        << "Reino Unido / Irlanda e França" << 1 << 3 << "Royaume-Uni / Irlande e France";
    // Only whole names are replaced: names inside a longer word stay as written.
    QTest::newRow("inside a longer word untouched")
        << "Portugalete, Espanhas, Irlanda" << 1 << 6 << "Portugalete, Espanhas, Irlanda";
    // Matching is case-sensitive, so names in another letter case are left.
    QTest::newRow("other letter case untouched") << "FRANÇA, frança" << 1 << 2 << "FRANÇA, frança";
    // Italian to Spanish: "Portogallo" becomes "Portugal", and the "Portugal" already there is
    // also left as "Portugal"; a replaced name is not replaced a second time.
    QTest::newRow("a name becomes one that is also a name")
        << "Portogallo, Portugal" << 6 << 4 << "Portugal, Portugal";
    // English to Italian: each "Portugal" becomes "Portogallo" once, with the space between kept.
    QTest::newRow("each occurrence once")
        << "Portugal Portugal" << 2 << 6 << "Portogallo Portogallo";
    QTest::newRow("two-word names")
        << "Royaume-Uni e Suisse" << 3 << 5 << "Vereinigtes Königreich e Schweiz";
    // "Spain" is English inside a Portuguese text, yet it still becomes the Spanish name.
    QTest::newRow("a name of another language is still known")
        << "Portugal, Spain" << 1 << 4 << "Portugal, España";
    QTest::newRow("text without countries") << "ninguém (2)" << 1 << 2 << "ninguém (2)";
}

void TestRelabel::countriesWholeWords()
{
    QFETCH(QString, winners);
    QFETCH(int, from);
    QFETCH(int, to);
    static const StoredLabels labels = StoredLabels::fromResources();
    // Calls the country replacement directly, with no database involved.
    QTEST(labels.replaceCountries(winners, from, to), "expected");
}

// A register written in all six languages, by draws and within a draw, ends
// with every label in the new one.
void TestRelabel::mixedRegisterEndsInOneLanguage()
{
    RelabelFixture f;
    // 2000 draws cycling through languages 1 to 6 (draw d in language d % 6 + 1), 26000 rows,
    // winners written in each draw's language.
    f.addDraws(
        2000, [](int d) { return d % 6 + 1; },
        [&f](int d, int lang) { return winnerText(f.labels, d, lang); });
    // One draw whose rows disagree among themselves.
    f.run(QStringLiteral("update ResultsEuro set Lang = 2, Premios = '3. prize', "
                         "Acertos = '5 Hits' where ID = 3"));
    relabel::RelabelResults(*f.dm, f.labels, 3);
    const QVector<Row> rows = f.rows();
    // Every row of every draw must end in French, the mismatched row included.
    QCOMPARE(rows.size(), 26000);
    // The French names of every country position, from FirstCountry to LastCountry.
    QSet<QString> countries;
    for (int p = StoredLabels::FirstCountry; p <= StoredLabels::LastCountry; ++p)
        countries << f.labels.text(3, p);
    for (int i = 0; i < rows.size(); ++i) {
        const Row &r = rows.at(i);
        const int k = i % 13;
        QCOMPARE(r.lang.toInt(), 3);
        QCOMPARE(r.premios.toString(), f.labels.text(3, StoredLabels::FirstTier + k));
        QCOMPARE(r.acertos.toString(), f.labels.text(3, k == 9 ? int(StoredLabels::Unassigned)
                                                               : StoredLabels::FirstHits + k));
        // Rows without a winner, such as draws with draw % 4 == 2, are skipped.
        if (!r.vencedor.isNull()) {
            const QStringList names =
                r.vencedor.toString().split(QRegularExpression(QStringLiteral(", | / | e ")));
            for (const QString &name : names)
                QVERIFY2(countries.contains(name), qPrintable(r.vencedor.toString()));
        }
    }
}

// A write that fails half-way leaves every row and month as it was.
void TestRelabel::failureLeavesEveryRow()
{
    RelabelFixture f;
    // 100 draws, 1300 rows: draws 0 to 49 in Portuguese, 50 to 99 in English.
    f.addDraws(
        100, [](int d) { return d < 50 ? 1 : 2; },
        [&f](int d, int lang) { return winnerText(f.labels, d, lang); });
    // The trigger aborts the update of ID 900, row 3 of draw 69, with the message "disk full",
    // after many earlier rows have been updated.
    f.run(QStringLiteral("create trigger Fail before update on ResultsEuro when old.ID = 900 "
                         "begin select raise(abort, 'disk full'); end"));
    const QVector<Row> before = f.rows();
    const QStringList monthsBefore = f.months();
    // The relabel runs with TblResultsEuro open.
    f.dm->TblResultsEuro->open();
    bool thrown = false;
    try {
        relabel::RelabelResults(*f.dm, f.labels, 4);
    } catch (const DataError &e) {
        thrown = true;
        QVERIFY(QString::fromLocal8Bit(e.what()).contains(QStringLiteral("disk full")));
    }
    QVERIFY(thrown);
    const QVector<Row> after = f.rows();
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QVERIFY2(after.at(i) == before.at(i), qPrintable(QString::number(i)));
    // The months, written through the other connection, are also back to their earlier names.
    QCOMPARE(f.months(), monthsBefore);
    // The files take writes again: nothing is left half-done.
    f.run(QStringLiteral("drop trigger Fail"));
    // Without the trigger a second run succeeds; index 899 is ID 900, the row that failed before.
    relabel::RelabelResults(*f.dm, f.labels, 4);
    QCOMPARE(f.rows().at(899).lang.toInt(), 4);
}

// A first row without a language keeps its texts and records the new
// language; rows that know their language are still brought to it.
void TestRelabel::firstRowWithoutLanguage()
{
    RelabelFixture f;
    f.addDraws(2, [](int) { return 1; });
    // ID 1 loses its language and ID 2 gets 9, which is no language; ID 3 onward stay Portuguese.
    f.run(QStringLiteral("update ResultsEuro set Lang = null where ID = 1"));
    f.run(QStringLiteral("update ResultsEuro set Lang = 9 where ID = 2"));
    // With no language on the first row the stored language reads as 0.
    QCOMPARE(relabel::StoredLanguage(*f.dm), 0);
    relabel::RelabelResults(*f.dm, f.labels, 2);
    const QVector<Row> rows = f.rows();
    // The first row keeps its Portuguese text but takes the target language.
    QCOMPARE(rows.at(0).premios.toString(), QStringLiteral("1. Prémio"));
    QCOMPARE(rows.at(0).lang.toInt(), 2);
    // A row with a number that is no language is left alone.
    QCOMPARE(rows.at(1).premios.toString(), QStringLiteral("2. prémio"));
    QCOMPARE(rows.at(1).lang.toInt(), 9);
    // Index 2 (ID 3) still knows its language and is relabelled as usual.
    QCOMPARE(rows.at(2).premios.toString(), QStringLiteral("Tier 3"));
    // After the run the first row carries 2, so the stored language reads as 2.
    QCOMPARE(relabel::StoredLanguage(*f.dm), 2);
}

// Rows the draws window registered in English before it wrote the stored
// wording ("Match 4 and 1 Star") are re-labelled like the main window's.
void TestRelabel::labelsOfTheDrawsWindow()
{
    RelabelFixture f;
    // One English draw; ID 5 then gets the draws window's older English wording, and ID 13 "Match
    // 2".
    f.addDraws(1, [](int) { return 2; });
    f.run(QStringLiteral("update ResultsEuro set Acertos = 'Match 4 and 1 Star' where ID = 5"));
    f.run(QStringLiteral("update ResultsEuro set Acertos = 'Match 2' where ID = 13"));
    // Relabelled to Portuguese, like the main window's rows.
    relabel::RelabelResults(*f.dm, f.labels, 1);
    const QVector<Row> rows = f.rows();
    QCOMPARE(rows.at(4).acertos.toString(), QStringLiteral("Acertos 4 e 1 Estrela"));
    QCOMPARE(rows.at(12).acertos.toString(), QStringLiteral("Acertos 2"));
}

void TestRelabel::drawsWindowWritesTheStoredWording_data()
{
    QTest::addColumn<int>("language");
    // One data row per language, named by its language name.
    for (int language = 1; language <= 6; ++language)
        QTest::addRow("%s", qPrintable(LanguageDispatcher::languageName(language))) << language;
}

// The rows the draws window registers carry, in every language, the very
// texts of the stored label table, so a register holds one wording.
void TestRelabel::drawsWindowWritesTheStoredWording()
{
    QFETCH(int, language);
    static const StoredLabels labels = StoredLabels::fromResources();
    // Non-Portuguese languages load their translation from the resource ":/i18n/sorteira_" plus
    // the language code; for Portuguese the translator stays empty.
    QTranslator translator;
    if (language != 1)
        QVERIFY(translator.load(QStringLiteral(":/i18n/sorteira_") +
                                LanguageDispatcher::languageCode(language)));
    // An empty translation means none exists, so the UTF-8 source text is shown, as the empty
    // translator does for Portuguese.
    auto shown = [&translator](const char *source) {
        const QString t = translator.translate(rules::TierLabelContext, source);
        return t.isEmpty() ? QString::fromUtf8(source) : t;
    };
    // Each tier's prize and hits labels, as shown, must equal the stored table entries at offset
    // tier - 1 from FirstTier and FirstHits.
    for (const rules::TierInfo &t : rules::Tiers()) {
        QCOMPARE(shown(t.prizeLabel), labels.text(language, StoredLabels::FirstTier + t.tier - 1));
        QCOMPARE(shown(t.hitsLabel), labels.text(language, StoredLabels::FirstHits + t.tier - 1));
    }
}

// The generated main runs every private slot in order; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestRelabel)
#include "tst_relabel.moc"
