/*
 * Tests ResultsImport, which turns the operator's results CSV into closed draws, thirteen result
 * rows per draw and prize ledger entries for the player's slips. parse() or parseFile() reads
 * bytes into a Parsed, row by row, with reasons for refused rows. ResultsImport(dm,
 * component).run() then writes that Parsed to the keys and bets databases under a ClosedDraws
 * policy and returns a Summary of what it added, updated, kept, refused or could not book. The
 * helpers derive inputs from the sample: withField edits one field, layout reads older headers,
 * and history generates any number of valid draws. dump() fingerprints every touched column, so
 * cancelled or failing imports can be shown to change nothing.
 */
#include "DrawsFixture.h"
#include "PrizeEvaluation.h"
#include "ProgramError.h"
#include "ResultsImport.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {

// Six real draws of the operator's export: four of May 2026, one of August
// 2022 with a decimal dot and an eight-digit draw number, and 4 February 2020.
QByteArray sample()
{
    QFile f(QStringLiteral(SORTEIRA_SOURCE_DIR "/tests/draws/data/results-sample.csv"));
    // A missing sample aborts the test process rather than failing an assertion with empty input.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing results sample");
    return f.readAll();
}

// A results file in one of the operator's older layouts (tests/draws/data),
// cut from its current export and rewritten: four draws each.
QByteArray layout(const QString &name)
{
    QFile f(QStringLiteral(SORTEIRA_SOURCE_DIR "/tests/draws/data/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing %s", qPrintable(name));
    return f.readAll();
}

// The sample with one field of one line (1 = header) replaced.
QByteArray withField(const QByteArray &content, int line, const QString &column,
                     const QString &value, bool latin1 = false)
{
    // Older layouts are Latin-1 and are decoded and re-encoded as such, so their accented bytes
    // survive the edit. CR LF is folded to LF, so the result always uses LF.
    QString text = latin1 ? QString::fromLatin1(content) : QString::fromUtf8(content);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The column is located by its header name. qFatal stops the run if the header lacks it.
    const int index = lines.at(0).split(QLatin1Char(';')).indexOf(column);
    if (index < 0)
        qFatal("no column %s", qPrintable(column));
    QStringList fields = lines.at(line - 1).split(QLatin1Char(';'));
    fields[index] = value;
    lines[line - 1] = fields.join(QLatin1Char(';'));
    return latin1 ? lines.join(QLatin1Char('\n')).toLatin1()
                  : lines.join(QLatin1Char('\n')).toUtf8();
}

// A results file of the first `count` draws of the game: Fridays from 13
// February 2004, Tuesdays too from 10 May 2011, each with its ordinal in its
// year and made-up numbers, stars, values and winners that the register
// takes. `draws` gets each draw's key and date, oldest first.
QByteArray history(int count, QVector<QPair<QString, QDate>> *draws)
{
    // The header is taken from the sample's first line. trimmed() drops a trailing CR so the last
    // column name matches exactly.
    const QStringList header = QString::fromUtf8(sample())
                                   .section(QLatin1Char('\n'), 0, 0)
                                   .trimmed()
                                   .split(QLatin1Char(';'));
    QByteArray out = header.join(QLatin1Char(';')).toUtf8() + '\n';
    int year = 0, ordinal = 0;
    // The loop stops as soon as count draws are collected. draws->size() also serves as the draw's
    // zero-based index n.
    for (QDate day(2004, 2, 13); draws->size() < count; day = day.addDays(1)) {
        if (day.dayOfWeek() != Qt::Friday &&
            (day.dayOfWeek() != Qt::Tuesday || day < QDate(2011, 5, 10)))
            continue;
        // Ordinals restart each year. The first draw, 13 February 2004, is 1/2004.
        if (day.year() != year) {
            year = day.year();
            ordinal = 0;
        }
        ++ordinal;
        // n is taken before the append, so the first draw has n = 0.
        const int n = draws->size();
        draws->append({QStringLiteral("%1/%2").arg(ordinal).arg(year), day});
        QStringList fields(header.size());
        // Writes into the column the header names, whatever order the header uses.
        auto set = [&](const QString &column, const QString &value) {
            fields[header.indexOf(column)] = value;
        };
        set(QStringLiteral("annee_numero_de_tirage"),
            QStringLiteral("%1%2").arg(year).arg(ordinal, 3, 10, QLatin1Char('0')));
        set(QStringLiteral("date_de_tirage"), day.toString(QStringLiteral("dd/MM/yyyy")));
        // Offsets 0, 11, 22, 33 and 44 stay distinct modulo 50, so the five numbers never repeat.
        // For example, n = 3 gives 22, 33, 44, 5 and 16.
        for (int i = 0; i < 5; ++i)
            set(QStringLiteral("boule_%1").arg(i + 1), QString::number((n * 7 + i * 11) % 50 + 1));
        // Stars of the draw's day; no prize for 2 numbers alone before May 2011.
        const int pool = rules::StarPool(day);
        for (int i = 0; i < 2; ++i)
            set(QStringLiteral("etoile_%1").arg(i + 1), QString::number(n % (pool - 1) + 1 + i));
        for (int k = 1; k <= 13; ++k) {
            // Before the two-numbers tier existed, rank 13 is written as zero winners and zero
            // value, the form the import accepts for those dates.
            if (k == 13 && !rules::HasTwoNumbersTier(day)) {
                set(QStringLiteral("nombre_de_gagnant_au_rang13_Euro_Millions_en_europe"),
                    QStringLiteral("0"));
                set(QStringLiteral("rapport_du_rang13_Euro_Millions"), QStringLiteral("0"));
                continue;
            }
            set(QStringLiteral("nombre_de_gagnant_au_rang%1_Euro_Millions_en_europe").arg(k),
                QString::number(k * 3));
            set(QStringLiteral("rapport_du_rang%1_Euro_Millions").arg(k),
                QStringLiteral("%1,50").arg(1000 - k * 50));
        }
        // Every row ends with a newline, including the last.
        out += fields.join(QLatin1Char(';')).toUtf8() + '\n';
    }
    return out;
}

} // namespace

class TestResultsImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Messages are compared as Portuguese text, so the default locale is fixed once.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal)); }
    void init()
    {
        // A new fixture per test means an empty register and empty ledger.
        m_f = std::make_unique<DrawsFixture>();
        QVERIFY(m_component.load());
    }
    void cleanup() { m_f.reset(); }

    void importsIntoAnEmptyRegister();
    void everyLineEndIsALineEnd_data();
    void everyLineEndIsALineEnd();
    void columnsAreFoundByName();
    void completesOpenAndCorrectsClosedDraws();
    void slipOfADrawTheFileAddsIsBooked();
    void secondImportChangesNothing();
    void badRowsAreListedAndTheRestImported_data();
    void badRowsAreListedAndTheRestImported();
    void clashWithTheRegisterIsRefused();
    void notAResultsFile_data();
    void notAResultsFile();
    void cancelHalfWayChangesNothing();
    void failureChangesNothing();
    void wrongSeparatorChangesNothing();
    void closedDrawsAreKeptUnlessReplaced();
    void drawsAreStoredOldestFirst();
    void onlyRegularFilesOfASaneSize_data();
    void onlyRegularFilesOfASaneSize();
    void wholeHistoryWithSlips_data();
    void refusedRowsLeaveNoDrawUnbooked();
    void wholeHistoryWithSlips();
    void largeRegisterTakesNewDrawsWithSlips();
    void olderLayoutsLandOnTheirTiers_data();
    void olderLayoutsLandOnTheirTiers();
    void rulesOfTheDrawsDay_data();
    void rulesOfTheDrawsDay();
    void amountsWithAnExponent_data();
    void amountsWithAnExponent();
    void closedDrawsWithSlipsSayWhatWon();

private:
    // Single-value queries on the keys database (draws and results) and on the bets database
    // (slips and prizes).
    QVariant keys(const QString &sql) { return DataFixture::scalar(m_f->keys, sql); }
    QVariant bets(const QString &sql) { return DataFixture::scalar(m_f->bets, sql); }
    // Every stored value of both files that an import may touch.
    QString dump()
    {
        // quote() keeps NULL, numbers and text distinct in the string. Ordering by ID makes the
        // row order part of the fingerprint.
        return keys(QStringLiteral(
                        "select group_concat(r, '|') from (select quote(Chave) || quote(Data) || "
                        "quote(E1) || quote(E2) || quote(E3) || quote(E4) || quote(E5) || "
                        "quote(ES1) || quote(ES2) || quote(isClosed) as r from DrawsEuro order "
                        "by ID)"))
                   .toString() +
               keys(QStringLiteral("select group_concat(r, '|') from (select quote(Chave) || "
                                   "quote(Premios) || quote(Acertos) || quote(Valor) || "
                                   "quote(N_Vencedores_Total) || quote(Lang) as r from "
                                   "ResultsEuro order by ID)"))
                   .toString() +
               bets(QStringLiteral("select group_concat(r, '|') from (select quote(Semana) || "
                                   "quote(Mes) || quote(Ano) || quote(EuroTerca) || "
                                   "quote(EuroSexta) || quote(Total) as r from Premios order by "
                                   "ID)"))
                   .toString();
    }
    // Parses and runs in one go. By default, closed draws are kept when the file disagrees.
    ResultsImport::Summary
    import(const QByteArray &content, const ResultsImport::Progress &progress = {},
           ResultsImport::ClosedDraws closed = ResultsImport::ClosedDraws::Keep)
    {
        return ResultsImport(*m_f->dm, m_component)
            .run(ResultsImport::parse(content), progress, closed);
    }
    // A draw's tiers are its result rows in ID order, so tier k is row offset k - 1. The key and
    // the tier are pasted into the query text.
    qint64 value(const QString &key, int tier)
    {
        return keys(QStringLiteral("select Valor from ResultsEuro where Chave = '%1' order by ID "
                                   "limit 1 offset %2")
                        .arg(key)
                        .arg(tier - 1))
            .toLongLong();
    }
    // Same row selection as value(), reading the winner count instead.
    int winners(const QString &key, int tier)
    {
        return keys(QStringLiteral("select N_Vencedores_Total from ResultsEuro where Chave = '%1' "
                                   "order by ID limit 1 offset %2")
                        .arg(key)
                        .arg(tier - 1))
            .toInt();
    }

    std::unique_ptr<DrawsFixture> m_f;
    PrizeComponent m_component{QStringLiteral(SORTEIRA_BIN_DIR "/Tavorin")};
};

void TestResultsImport::everyLineEndIsALineEnd_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("CR alone") << QByteArray("\r");
}

// The sample saved with each kind of line end imports the same six draws.
void TestResultsImport::everyLineEndIsALineEnd()
{
    QFETCH(QByteArray, lineEnd);
    QByteArray content = sample();
    // LF is made the only line end first, so the next replace cannot turn CR LF into CR CR LF.
    content.replace("\r\n", "\n");
    content.replace("\n", lineEnd);
    const ResultsImport::Summary s = import(content);
    QCOMPARE(s.added, 6);
    QVERIFY(s.refused.isEmpty());
    // Thirteen result rows per draw, whatever the line ends.
    QCOMPARE(keys("select count(*) from ResultsEuro").toInt(), 6 * 13);
    QCOMPARE(value("41/2026", 2), Money::fromCents(15797000).raw());
}

void TestResultsImport::importsIntoAnEmptyRegister()
{
    const ResultsImport::Summary s = import(sample());
    QCOMPARE(s.added, 6);
    // An empty register has nothing to update, keep unchanged or clash with.
    QCOMPARE(s.updated + s.unchanged + s.refused.size(), 0);
    QCOMPARE(keys("select count(*) from DrawsEuro").toInt(), 6);
    QCOMPARE(keys("select count(*) from ResultsEuro").toInt(), 6 * 13);
    // Key from year and ordinal, numbers and stars sorted, closed.
    QCOMPARE(keys("select E1||','||E2||','||E3||','||E4||','||E5||'+'||ES1||','||ES2||' '||Data||' "
                  "'||isClosed from DrawsEuro where Chave = '41/2026'")
                 .toString(),
             QStringLiteral("6,22,26,31,37+5,8 2026-05-22 1"));
    QCOMPARE(keys("select Data from DrawsEuro where Chave = '66/2022'").toString(),
             QStringLiteral("2022-08-19"));
    QCOMPARE(keys("select Data from DrawsEuro where Chave = '10/2020'").toString(),
             QStringLiteral("2020-02-04"));
    // Values of all countries; a decimal comma and a decimal dot read alike.
    QCOMPARE(value("41/2026", 2), Money::fromCents(15797000).raw());
    QCOMPARE(winners("41/2026", 2), 5);
    QCOMPARE(value("66/2022", 5), Money::fromCents(9340).raw());
    QCOMPARE(winners("66/2022", 9), 48895);
    QCOMPARE(value("10/2020", 2), Money::fromCents(15559640).raw());
    // The labels a draw registered by hand gets, in the active language.
    QCOMPARE(keys("select Premios||' / '||Acertos||' / '||Lang from ResultsEuro where Chave = "
                  "'41/2026' order by ID limit 1")
                 .toString(),
             rules::PrizeLabel(1) + QStringLiteral(" / ") + rules::HitsLabel(1) +
                 QStringLiteral(" / 1"));
    // The seventh tier's hits label must be the program's own label for tier 7, as a draw typed by
    // hand would get.
    QCOMPARE(keys("select group_concat(Acertos, '|') from (select Acertos from ResultsEuro "
                  "where Chave = '40/2026' order by ID)")
                 .toString()
                 .split(QLatin1Char('|'))
                 .at(6),
             rules::HitsLabel(7));
}

void TestResultsImport::columnsAreFoundByName()
{
    // The columns reversed, the unneeded ones dropped: the same register.
    const QStringList lines = QString::fromUtf8(sample()).split(QLatin1Char('\n'));
    const QStringList header = lines.at(0).split(QLatin1Char(';'));
    QList<int> keep;
    // The columns the import needs are collected in reverse order through prepend, so the file is
    // both reordered and thinned.
    for (int i = 0; i < header.size(); ++i)
        if (header.at(i).startsWith(QLatin1String("boule_")) ||
            header.at(i).startsWith(QLatin1String("etoile_")) ||
            header.at(i).endsWith(QLatin1String("_en_europe")) ||
            header.at(i).endsWith(QLatin1String("_Euro_Millions")) ||
            header.at(i) == QLatin1String("annee_numero_de_tirage") ||
            header.at(i) == QLatin1String("date_de_tirage"))
            keep.prepend(i);
    QStringList out;
    for (const QString &line : lines) {
        // Skips the empty line after the final newline.
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char(';'));
        QStringList g;
        for (int i : keep)
            g << f.value(i);
        out << g.join(QLatin1Char(';'));
    }
    import(sample());
    // The register left by the plain sample is the reference the reordered file must reproduce
    // exactly.
    const QString expected = dump();
    m_f.reset(); // the connections keep their names
    m_f = std::make_unique<DrawsFixture>();
    // A fresh fixture has just been built, so this import starts from an empty register, like the
    // reference.
    const ResultsImport::Summary s = import(out.join(QLatin1Char('\n')).toUtf8());
    QCOMPARE(s.added, 6);
    QCOMPARE(dump(), expected);
}

void TestResultsImport::completesOpenAndCorrectsClosedDraws()
{
    // 40/2026, Tuesday 19 May, registered by hand and still open, with one
    // slip whose bet hits 3 numbers and 1 star (tier 9, 10,80 euros).
    m_f->addDraw(QStringLiteral("39/2026"), QDate(2026, 5, 15), {3, 10, 38, 41, 44}, {2, 9});
    m_f->addDraw(QStringLiteral("40/2026"), QDate(2026, 5, 19));
    m_f->addSlip(QStringLiteral("Boletim 1 (40/2026)"), 0, {{{2, 12, 20, 1, 3}, {2, 7}}});

    // The closed draw is changed only when the player says so.
    const ResultsImport::Summary s = import(sample(), {}, ResultsImport::ClosedDraws::Replace);
    QCOMPARE(s.added, 4);
    QCOMPARE(s.updated, 2);
    QCOMPARE(keys("select count(*) from DrawsEuro").toInt(), 6);
    QCOMPARE(keys("select count(*) from ResultsEuro").toInt(), 6 * 13);
    // The open draw is closed with the file's key and values.
    QCOMPARE(keys("select isClosed||' '||E1||E2||E3||E4||E5||ES1||ES2 from DrawsEuro where "
                  "Chave = '40/2026'")
                 .toString(),
             QStringLiteral("1 21220384525"));
    QCOMPARE(value("40/2026", 2), Money::fromCents(19544220).raw());
    // The wrong key (44 for 43) and the zero values of 39/2026 are corrected.
    QCOMPARE(keys("select E5 from DrawsEuro where Chave = '39/2026'").toInt(), 43);
    QCOMPARE(winners("39/2026", 2), 1);
    // The slip's prize is in the week's Tuesday column.
    QCOMPARE(bets("select EuroTerca||' '||Total||' '||Semana||'/'||Mes||'/'||Ano from Premios")
                 .toString(),
             QStringLiteral("%1 %1 21/5/2026").arg(Money::fromCents(1080).raw()));
    // One slip with one winning bet gives exactly one ledger row.
    QCOMPARE(bets("select count(*) from Premios").toInt(), 1);
}

void TestResultsImport::secondImportChangesNothing()
{
    m_f->addDraw(QStringLiteral("40/2026"), QDate(2026, 5, 19));
    m_f->addSlip(QStringLiteral("Boletim 1 (40/2026)"), 0, {{{2, 12, 20, 1, 3}, {2, 7}}});
    import(sample());
    const QString before = dump();
    // Importing the same file again must find all six draws equal and leave the slip's prize
    // booked once.
    const ResultsImport::Summary s = import(sample());
    QCOMPARE(s.unchanged, 6);
    QCOMPARE(s.added + s.updated + s.refused.size(), 0);
    QCOMPARE(dump(), before);
}

void TestResultsImport::badRowsAreListedAndTheRestImported_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing star") << 3 << "etoile_2"
                                  << ""
                                  << "falta a estrela 2";
    QTest::newRow("star out of range") << 3 << "etoile_1"
                                       << "13"
                                       << "estrela 1";
    QTest::newRow("repeated number") << 4 << "boule_2"
                                     << "10"
                                     << "números repetidos";
    QTest::newRow("value abc") << 4 << "rapport_du_rang3_Euro_Millions"
                               << "abc"
                               << "valor do 3. prémio (\"abc\")";
    QTest::newRow("winners abc") << 2 << "nombre_de_gagnant_au_rang13_Euro_Millions_en_europe"
                                 << "1,5"
                                 << "vencedores do 13. prémio";
    QTest::newRow("wednesday") << 5 << "date_de_tirage"
                               << "13/05/2026"
                               << "não é terça-feira nem sexta-feira";
    QTest::newRow("no date") << 5 << "date_de_tirage"
                             << "2026"
                             << "a data \"2026\" não se lê";
    // The year in the draw number no longer matches the year of the row's date.
    QTest::newRow("ordinal against date") << 6 << "annee_numero_de_tirage"
                                          << "20222065"
                                          << "não condiz com a data";
    QTest::newRow("short row") << 7 << ""
                               << ""
                               << "a linha tem 10 campos";
    // The extra separator splits one field in two, giving one field more than the header.
    QTest::newRow("long row") << 7 << "rapport_du_rang13_Euro_Millions"
                              << "4;10"
                              << "a linha tem 77 campos e o cabeçalho tem 76";
    QTest::newRow("over a billion") << 2 << "rapport_du_rang1_Euro_Millions"
                                    << "1000000000,01"
                                    << "(\"1000000000,01\") não é uma quantia";
    QTest::newRow("arabic-indic digits") << 3 << "rapport_du_rang4_Euro_Millions"
                                         << QString::fromUtf8("١٨٥٥,٧٠") << "valor do 4. prémio";
    QTest::newRow("full-width digits") << 4 << "nombre_de_gagnant_au_rang2_Euro_Millions_en_europe"
                                       << QString::fromUtf8("３") << "vencedores do 2. prémio";
    // Dates after any draw held so far, or before the first one, are refused as undrawn.
    QTest::newRow("draw of 2099") << 5 << "date_de_tirage"
                                  << "15/05/2099"
                                  << "não é de um concurso já sorteado";
    QTest::newRow("before the first draw") << 5 << "date_de_tirage"
                                           << "06/02/2004"
                                           << "não é de um concurso já sorteado";
}

void TestResultsImport::badRowsAreListedAndTheRestImported()
{
    QFETCH(int, line);
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QString, reason);
    QByteArray content = sample();
    if (column.isEmpty()) {
        QList<QByteArray> lines = content.split('\n');
        // Keeps only the first ten fields of the row, so it is shorter than the header.
        lines[line - 1] = lines.at(line - 1).split(';').mid(0, 10).join(';');
        content = lines.join('\n');
    } else {
        content = withField(content, line, column, value);
    }
    const ResultsImport::Summary s = import(content);
    // Exactly one row is refused, with the right line and reason, and the other five are still
    // imported.
    QCOMPARE(s.added, 5);
    QCOMPARE(s.refused.size(), 1);
    QCOMPARE(s.refused.at(0).line, line);
    QVERIFY2(s.refused.at(0).reason.contains(reason), qPrintable(s.refused.at(0).reason));
    // The user's summary names the refused row by its line.
    QVERIFY(s.text().contains(QStringLiteral("Linha %1: ").arg(line)));
    QCOMPARE(keys("select count(*) from DrawsEuro").toInt(), 5);
    QCOMPARE(keys("select count(*) from ResultsEuro").toInt(), 5 * 13);
}

void TestResultsImport::clashWithTheRegisterIsRefused()
{
    // 41/2026 registered for another day; 19 May 2026 under another key.
    m_f->addDraw(QStringLiteral("41/2026"), QDate(2026, 5, 26));
    m_f->addDraw(QStringLiteral("7/2026"), QDate(2026, 5, 19));
    const ResultsImport::Summary s = import(sample());
    QCOMPARE(s.added, 4);
    QCOMPARE(s.refused.size(), 2);
    QCOMPARE(s.refused.at(0).line, 2);
    QCOMPARE(s.refused.at(1).line, 3);
    // The two draws already present plus the four added.
    QCOMPARE(keys("select count(*) from DrawsEuro").toInt(), 6);
}

void TestResultsImport::notAResultsFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("other csv") << QByteArray("Nome;Idade\nAna;30\n");
    // Bytes that are not valid UTF-8 in the header must not be accepted as a results header.
    QTest::newRow("header neither UTF-8 nor Latin-1")
        << QByteArray("annee_numero_de_tirage\x85;date_de_tirage\x9a\n");
    // Renaming one rank's value column is enough to make the file not a results file.
    QTest::newRow("no values") << QString::fromUtf8(sample())
                                      .replace(QStringLiteral("rapport_du_rang7_"),
                                               QStringLiteral("rapport_rang7_"))
                                      .toUtf8();
}

void TestResultsImport::notAResultsFile()
{
    QFETCH(QByteArray, content);
    // Only parse() runs, so no database is involved. The refusal must come with a reason and no
    // draws.
    const ResultsImport::Parsed p = ResultsImport::parse(content);
    QVERIFY(!p.isResultsFile);
    QVERIFY(!p.notResultsReason.isEmpty());
    QVERIFY(p.draws.isEmpty());
}

void TestResultsImport::cancelHalfWayChangesNothing()
{
    // 2 000 draws from 3 January 2012 on, with the first sample row's values.
    QStringList lines = QString::fromUtf8(sample()).split(QLatin1Char('\n'));
    // Every generated row copies the first data row, then rewrites the key in field 0 and the date
    // in field 2, the sample's column order.
    const QStringList model = lines.at(1).split(QLatin1Char(';'));
    QStringList out{lines.at(0)};
    QDate d(2012, 1, 3);
    for (int i = 0; i < 2000; ++i) {
        QStringList f = model;
        int ordinal = 0;
        // The ordinal counts the Tuesdays and Fridays from 1 January up to the day. For 3 January
        // 2012, a Tuesday, that is 1, so the key is "20120001".
        for (QDate x(d.year(), 1, 1); x <= d; x = x.addDays(1))
            ordinal += (x.dayOfWeek() == 2 || x.dayOfWeek() == 5) ? 1 : 0;
        f[0] = QStringLiteral("%1%2").arg(d.year()).arg(ordinal, 4, 10, QLatin1Char('0'));
        f[2] = d.toString(QStringLiteral("dd/MM/yyyy"));
        out << f.join(QLatin1Char(';'));
        // Tuesday to Friday is three days, and Friday to Tuesday four.
        d = d.addDays(d.dayOfWeek() == 2 ? 3 : 4);
    }
    m_f->addDraw(QStringLiteral("40/2026"), QDate(2026, 5, 19));
    const QString before = dump();
    int calls = 0;
    const ResultsImport::Summary s =
        import(out.join(QLatin1Char('\n')).toUtf8(), [&](int done, int total) {
            ++calls;
            // Returning false once half the rows are done cancels the import.
            return done < total / 2;
        });
    QVERIFY(s.cancelled);
    // Several progress calls before the cancel show that the progress is reported throughout, not
    // only at the end.
    QVERIFY(calls > 2);
    QCOMPARE(dump(), before);
    // The table model must still hold only the draw added before the import.
    QVERIFY(m_f->dm->TblDrawsEuro->recordCount() == 1);
}

void TestResultsImport::failureChangesNothing()
{
    // The engine refuses the results of the fourth draw written.
    m_f->addDraw(QStringLiteral("40/2026"), QDate(2026, 5, 19));
    const QString before = dump();
    bool ok = false;
    // The trigger makes the engine abort the insert of one draw's results partway through the
    // import. ok reports whether the trigger was created.
    runSql(m_f->keys,
           QStringLiteral("create trigger fail before insert on ResultsEuro when "
                          "new.Chave = '38/2026' begin select raise(abort, 'disk full'); end"),
           &ok);
    QVERIFY(ok);
    // An engine failure surfaces as a ProgramError, and the register must be left exactly as
    // before.
    QVERIFY_THROWS_EXCEPTION(ProgramError, import(sample()));
    QCOMPARE(dump(), before);
}

void TestResultsImport::wrongSeparatorChangesNothing()
{
    // The official file saved again with "," between fields and its decimal
    // commas left unquoted: every value line has more fields than the header.
    import(sample());
    const QString before = dump();
    QByteArray commas = sample();
    commas.replace(';', ',');
    const ResultsImport::Summary s = import(commas);
    // No row can be read, so nothing is added, updated or kept.
    QCOMPARE(s.added + s.updated + s.kept, 0);
    QCOMPARE(s.refused.size(), 6);
    // The reason names the field count, which is how a wrong separator shows itself.
    QVERIFY2(s.refused.at(0).reason.contains(QStringLiteral("campos")),
             qPrintable(s.refused.at(0).reason));
    QCOMPARE(dump(), before);
}

void TestResultsImport::closedDrawsAreKeptUnlessReplaced()
{
    import(sample());
    // The file changes tier 3 of 41/2026 and the key of 40/2026.
    QByteArray changed = withField(sample(), 2, "rapport_du_rang3_Euro_Millions", "5,00");
    changed = withField(changed, 3, "boule_1", "13");
    const QString before = dump();
    // This local object hides the member helper import() for the rest of the function, so the
    // later calls use this object.
    ResultsImport import(*m_f->dm, m_component);
    const ResultsImport::Parsed parsed = ResultsImport::parse(changed);
    // differences() compares a Parsed file with closed draws already in the register, without
    // writing anything.
    const QVector<ResultsImport::Difference> differences = import.differences(parsed);
    QCOMPARE(differences.size(), 2);
    QCOMPARE(differences.at(0).key, QStringLiteral("41/2026"));
    // A value change is shown as label, old amount, an arrow and the new amount.
    QCOMPARE(differences.at(0).changes,
             QStringList{rules::PrizeLabel(3) + QStringLiteral(": ") +
                         Money::fromCents(3692010).toDisplay() + QStringLiteral(" → ") +
                         Money::fromCents(500).toDisplay()});
    QCOMPARE(differences.at(1).key, QStringLiteral("40/2026"));
    // A number change shows the draw's whole key before and after.
    QVERIFY2(differences.at(1).changes.join(';').contains(
                 QStringLiteral("2 12 20 38 45 + 2 5 → 2 13 20 38 45 + 2 5")),
             qPrintable(differences.at(1).changes.join(';')));
    QVERIFY(ResultsImport::differencesText(differences).contains(QStringLiteral("41/2026: ")));

    // Kept: nothing changes, and the summary says so.
    ResultsImport::Summary kept = import.run(parsed);
    QCOMPARE(kept.kept, 2);
    QCOMPARE(kept.unchanged, 4);
    QCOMPARE(kept.updated, 0);
    QVERIFY(kept.text().contains(QStringLiteral("com valores diferentes no ficheiro: 2")));
    QCOMPARE(dump(), before);

    // Replaced on request.
    const ResultsImport::Summary replaced =
        import.run(parsed, {}, ResultsImport::ClosedDraws::Replace);
    QCOMPARE(replaced.updated, 2);
    QCOMPARE(value("41/2026", 3), Money::fromCents(500).raw());
    // After the replacement the register matches the file, so no differences remain.
    QVERIFY(import.differences(parsed).isEmpty());
}

void TestResultsImport::drawsAreStoredOldestFirst()
{
    // The file lists the newest draw first; the register numbers them by date.
    import(sample());
    // IDs follow the draw dates, whatever the file's row order.
    QCOMPARE(keys("select group_concat(Chave, ' ') from (select Chave from DrawsEuro order by "
                  "ID)")
                 .toString(),
             QStringLiteral("10/2020 66/2022 38/2026 39/2026 40/2026 41/2026"));
}

void TestResultsImport::onlyRegularFilesOfASaneSize_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("device") << "device";
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("too large") << "large";
    QTest::newRow("missing") << "missing";
}

void TestResultsImport::onlyRegularFilesOfASaneSize()
{
    QFETCH(QString, kind);
    QString path = m_f->dir.filePath(QStringLiteral("results.csv"));
    // /dev/zero is a character device, endless if read.
    if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("fifo")) {
        // A named pipe would block a reader with no writer.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("large")) {
        // A sample followed by holes: large, yet nothing is written to disk.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(sample());
        // Enlarging the file past MaxFileSize leaves a hole after the sample, so only its size is
        // large.
        QVERIFY(f.resize(ResultsImport::MaxFileSize + 1));
    }
    qint64 calls = 0;
    // The progress callback counts calls. Every kind here must be refused before any reading is
    // reported.
    const ResultsImport::Parsed p = ResultsImport::parseFile(path, [&](qint64, qint64) {
        ++calls;
        return true;
    });
    QVERIFY(!p.isResultsFile);
    // The reason must name the path, in either native or Qt form.
    QVERIFY2(p.notResultsReason.contains(QDir::toNativeSeparators(path)) ||
                 p.notResultsReason.contains(path),
             qPrintable(p.notResultsReason));
    QCOMPARE(calls, 0);
}

// The whole history of the game brought into a register whose newest draws
// are open and have slips: every draw is registered, and every draw with a
// slip is booked in the prizes ledger in the same run.
void TestResultsImport::wholeHistoryWithSlips_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("open");
    // 1948 draws of generated history, with one or forty open draws that have slips.
    QTest::newRow("1948 draws, one slip") << 1948 << 1;
    QTest::newRow("1948 draws, slips on 40 open draws") << 1948 << 40;
}

void TestResultsImport::wholeHistoryWithSlips()
{
    QFETCH(int, count);
    QFETCH(int, open);
    QVector<QPair<QString, QDate>> draws;
    const QByteArray file = history(count, &draws);
    // The last `open` draws of the history are registered open, each with a slip, before the
    // import.
    for (int i = count - open; i < count; ++i) {
        m_f->addDraw(draws.at(i).first, draws.at(i).second);
        m_f->addSlip(QStringLiteral("Boletim 1 (%1)").arg(draws.at(i).first), 0,
                     {{{1, 12, 23, 34, 45}, {1, 2}}});
    }
    ResultsImport::Summary s;
    // A ProgramError becomes a test failure that shows its message, instead of an uncaught
    // exception.
    try {
        s = import(file);
    } catch (const ProgramError &e) {
        QFAIL(qPrintable(e.message()));
    }
    QVERIFY2(s.refused.isEmpty(), qPrintable(s.text(3)));
    // The open draws are closed as updates, and all the others are added.
    QCOMPARE(s.added, count - open);
    QCOMPARE(s.updated, open);
    QCOMPARE(s.unbooked, 0);
    QCOMPARE(keys("select count(*) from DrawsEuro where isClosed = 1").toInt(), count);
    QCOMPARE(keys("select count(*) from ResultsEuro").toInt(), count * 13);
    // Each formerly open draw has exactly one ledger row for its ISO week, month and year.
    for (int i = count - open; i < count; ++i) {
        const QDate day = draws.at(i).second;
        QVERIFY2(bets(QStringLiteral("select count(*) from Premios where Semana = %1 and Mes = %2 "
                                     "and Ano = %3")
                          .arg(day.weekNumber())
                          .arg(day.month())
                          .arg(day.year()))
                         .toInt() == 1,
                 qPrintable(draws.at(i).first));
    }
}

// A register of 30 000 draws (made up, in later centuries) takes 500 real
// draws, the last of them open with a slip: it is closed and booked in the
// same run, however large the register's indexes.
void TestResultsImport::largeRegisterTakesNewDrawsWithSlips()
{
    const int count = 500;
    Connection &k = m_f->dm->ConnectionKeys;
    // One transaction around both bulk inserts keeps 30 000 draws and 390 000 result rows fast.
    k.run(QStringLiteral("begin"));
    // Generates i from 0 to 29999. Keys are (i % 100 + 1)/(2500 + i / 100), such as "1/2500" for i
    // = 0 and "51/2501" for i = 150, with dates three days apart from 2500-01-01. All of these are
    // unique and later than any real draw.
    k.run(QStringLiteral(
        "insert into DrawsEuro (E1, E2, E3, E4, E5, ES1, ES2, Chave, Data, isClosed)"
        " with recursive n(i) as (select 0 union all select i + 1 from n where i < 29999)"
        " select i % 46 + 1, i % 46 + 2, i % 46 + 3, i % 46 + 4, i % 46 + 5, 1, 2,"
        " (i % 100 + 1) || '/' || (2500 + i / 100), date('2500-01-01', '+' || (i * 3) || ' days'),"
        " 1 from n"));
    // Thirteen result rows per generated draw, with values falling by tier and tier 13 smallest.
    k.run(QStringLiteral(
        "insert into ResultsEuro (Chave, Premios, Acertos, Valor, N_Vencedores_Total, Lang)"
        " with recursive t(k) as (select 1 union all select k + 1 from t where k < 13)"
        " select d.Chave, k || '. prémio', 'acerto ' || k, 100000 * (14 - k), k, 1"
        " from DrawsEuro d, t order by d.ID, k"));
    k.run(QStringLiteral("commit"));
    // The inserts bypass the table objects, so they are refreshed to see the new rows.
    m_f->dm->TblDrawsEuro->refresh();
    m_f->dm->TblResultsEuro->refresh();
    QVector<QPair<QString, QDate>> draws;
    const QByteArray file = history(count, &draws);
    const QPair<QString, QDate> last = draws.last();
    // Only the last generated draw exists open with a slip. The other 499 must be added.
    m_f->addDraw(last.first, last.second);
    m_f->addSlip(QStringLiteral("Boletim 1 (%1)").arg(last.first), 0,
                 {{{1, 12, 23, 34, 45}, {1, 2}}});
    ResultsImport::Summary s;
    try {
        s = import(file);
    } catch (const ProgramError &e) {
        QFAIL(qPrintable(e.message()));
    }
    QVERIFY2(s.refused.isEmpty(), qPrintable(s.text(3)));
    QCOMPARE(s.added, count - 1);
    QCOMPARE(s.updated, 1);
    QCOMPARE(s.unbooked, 0);
    // Every generated draw, plus all 500 from the file, is closed.
    QCOMPARE(keys("select count(*) from DrawsEuro where isClosed = 1").toInt(), 30000 + count);
    QCOMPARE(bets("select count(*) from Premios").toInt(), 1);
}

// Eleven draws of the operator's export, 17 April to 22 May 2026, two of
// them refused. The open draws of week 18, Tuesday 28 April and Friday 1 May
// (two months, two ledger rows), are closed by the rest and each booked.
void TestResultsImport::refusedRowsLeaveNoDrawUnbooked()
{
    QFile f(QStringLiteral(SORTEIRA_SOURCE_DIR "/tests/draws/data/results-april-may-2026.csv"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray file = withField(f.readAll(), 5, "etoile_1", "13"); // 38/2026
    file = withField(file, 11, "etoile_2", "");                    // 32/2026
    // 33/2026 is closed already, while 34/2026 and 35/2026 are open with slips.
    m_f->addDraw(QStringLiteral("33/2026"), QDate(2026, 4, 24), {1, 2, 3, 4, 5}, {1, 2});
    m_f->addDraw(QStringLiteral("34/2026"), QDate(2026, 4, 28));
    // 26 29 41 46 47 + 8 9 drawn: 2 numbers and 1 star, tier 12.
    m_f->addSlip(QStringLiteral("Boletim 1 (34/2026)"), 0, {{{26, 29, 1, 2, 4}, {8, 1}}});
    m_f->addDraw(QStringLiteral("35/2026"), QDate(2026, 5, 1));
    // 3 9 42 46 47 + 1 11 drawn: 3 numbers and 1 star, tier 9.
    m_f->addSlip(QStringLiteral("Boletim 1 (35/2026)"), 0, {{{3, 9, 42, 1, 2}, {1, 2}}});
    const ResultsImport::Summary s = import(file);
    // Two rows are refused, and the two open draws are updated.
    QCOMPARE(s.refused.size(), 2);
    QCOMPARE(s.updated, 2);
    QCOMPARE(s.unbooked, 0);
    QCOMPARE(s.added, 6);
    // Nine closed draws in all: the six added plus the three closed by this or an earlier step.
    QCOMPARE(keys("select count(*) from DrawsEuro where isClosed = 1").toInt(), 9);
    // Both draws fall in week 18 but in different months, so they take two ledger rows: one with a
    // Tuesday amount, the other with a Friday amount.
    QCOMPARE(bets("select group_concat(r, '|') from (select Semana||'/'||Mes||'/'||Ano||' '||"
                  "ifnull(EuroTerca, 0)||' '||ifnull(EuroSexta, 0)||' '||Total as r from Premios "
                  "order by Ano, Mes, Semana)")
                 .toString(),
             QStringLiteral("18/4/2026 %1 0 %1|18/5/2026 0 %2 %2")
                 .arg(value("34/2026", 12))
                 .arg(value("35/2026", 9)));
}

void TestResultsImport::olderLayoutsLandOnTheirTiers_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("date");
    // Amounts in cents for tiers 1 to 13 in the program's order, with 0 where no value is
    // expected.
    QTest::addColumn<QList<qint64>>("cents"); // tiers 1 to 13, the program's order
    // Winners of tiers 6, 7 and 13. An empty list skips the check.
    QTest::addColumn<QList<int>>("winners");  // of tiers 6, 7 and 13; empty: not checked
    // Latin-1, CR LF, twelve ranks under the older names, dates yyyymmdd, the
    // second rank written with an exponent, a column more.
    QTest::newRow("2004-2011") << "results-2004-layout.csv"
                               << "1/2004"
                               << "2004-02-13"
                               << QList<qint64>{0,    15797000, 3692010, 117340, 12730, 4750, 4730,
                                                1090, 1150,     990,     500,    540,   0}
                               << QList<int>{2357, 1663, 0};
    // Latin-1, thirteen ranks under the older names, dates dd/mm/yy, star 11.
    QTest::newRow("2011-2016") << "results-2011-layout.csv"
                               << "19/2011"
                               << "2011-05-10"
                               << QList<qint64>{0,    23354900, 1259630, 204010, 11980, 6670, 3630,
                                                1630, 1160,     890,     790,    570,   380}
                               << QList<int>{};
    // Today's names, the header without the separator every row ends with.
    QTest::newRow("2016-2019") << "results-2016-layout.csv"
                               << "78/2016"
                               << "2016-09-27"
                               << QList<qint64>{0,    15797000, 3692010, 117340, 12730, 4750, 4730,
                                                1090, 1150,     990,     500,    540,   410}
                               << QList<int>{2357, 1663, 1214421};
}

// Each layout of the operator's archives is read by its header: all four
// draws registered, each rank's values and winners on the tier of its hit
// pattern (4 numbers alone ranked before 3 numbers and 2 stars until
// September 2016; no 2 numbers alone before May 2011).
void TestResultsImport::olderLayoutsLandOnTheirTiers()
{
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(QString, date);
    QFETCH(QList<qint64>, cents);
    QFETCH(QList<int>, winners);
    const QByteArray content = layout(file);
    if (file == QLatin1String("results-2016-layout.csv")) {
        // In this layout each row ends with a separator the header lacks. The header's count plus
        // two equals the row's count plus one.
        const QList<QByteArray> lines = content.split('\n');
        QCOMPARE(lines.at(0).count(';') + 2, lines.at(1).count(';') + 1);
        QVERIFY(lines.at(1).endsWith(';'));
    }
    const ResultsImport::Summary s = import(content);
    QVERIFY2(s.refused.isEmpty(), qPrintable(s.text()));
    QCOMPARE(s.added, 4);
    QCOMPARE(keys("select count(*) from ResultsEuro").toInt(), 4 * 13);
    QCOMPARE(
        keys(QStringLiteral("select Data from DrawsEuro where Chave = '%1'").arg(key)).toString(),
        date);
    // Every tier is compared, so a rank placed on the wrong tier fails on its amount.
    for (int tier = 1; tier <= 13; ++tier)
        QCOMPARE(value(key, tier), Money::fromCents(cents.at(tier - 1)).raw());
    if (!winners.isEmpty()) {
        QCOMPARE(this->winners(key, 6), winners.at(0));
        QCOMPARE(this->winners(key, 7), winners.at(1));
        QCOMPARE(this->winners(key, 13), winners.at(2));
    }
}

void TestResultsImport::rulesOfTheDrawsDay_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("values");
    // An empty reason means the edited row must be accepted.
    QTest::addColumn<QString>("reason"); // empty: the row is read
    QTest::newRow("star 10 in 2004") << "results-2004-layout.csv" << 2 << QStringList{"etoile_1"}
                                     << QStringList{"10"} << "as estrelas eram então de 1 a 9";
    QTest::newRow("star 9 in 2004")
        << "results-2004-layout.csv" << 2 << QStringList{"etoile_1"} << QStringList{"9"} << "";
    QTest::newRow("star 12 in 2016 before the change")
        << "results-2011-layout.csv" << 5 << QStringList{"etoile_2"} << QStringList{"12"}
        << "as estrelas eram então de 1 a 11";
    QTest::newRow("star 12 from 27 September 2016")
        << "results-2016-layout.csv" << 2 << QStringList{"etoile_2"} << QStringList{"12"} << "";
    // The first draw of the thirteen-rank file moved to the last Friday
    // before them, its rank 13 still paid.
    QTest::newRow("2 numbers paid before May 2011")
        << "results-2011-layout.csv" << 2
        << QStringList{"annee_numero_de_tirage", "date_de_tirage", "etoile_1"}
        << QStringList{"2011018", "06/05/11", "1"} << "só há prémio para 2 números desde";
    QTest::newRow("2 numbers with winners before May 2011")
        << "results-2011-layout.csv" << 2
        << QStringList{"annee_numero_de_tirage", "date_de_tirage", "etoile_1", "rapport_du_rang13"}
        << QStringList{"2011018", "06/05/11", "1", "0"} << "só há prémio para 2 números desde";
    QTest::newRow("2 numbers empty before May 2011")
        << "results-2011-layout.csv" << 2
        << QStringList{"annee_numero_de_tirage", "date_de_tirage", "etoile_1", "rapport_du_rang13",
                       "nombre_de_gagnant_au_rang13_en_europe"}
        << QStringList{"2011018", "06/05/11", "1", "0", "0"} << "";
    QTest::newRow("twelve ranks after May 2011")
        << "results-2004-layout.csv" << 5 << QStringList{"annee_numero_de_tirage", "date_de_tirage"}
        << QStringList{"2011019", "20110510"} << "não tem as colunas do 13.º prémio";
}

// A value the rules of the draw's day did not allow is refused with its row
// named; the rest of the file is read.
void TestResultsImport::rulesOfTheDrawsDay()
{
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, values);
    QFETCH(QString, reason);
    QByteArray content = layout(file);
    // The two older layouts are Latin-1, so withField must decode and encode them that way. The
    // 2016 layout is edited as UTF-8.
    const bool latin1 = file != QLatin1String("results-2016-layout.csv");
    // All listed fields are edited on the same line, one after another.
    for (int i = 0; i < columns.size(); ++i)
        content = withField(content, line, columns.at(i), values.at(i), latin1);
    const ResultsImport::Summary s = import(content);
    // An accepted edit leaves all four draws to be added.
    if (reason.isEmpty()) {
        QVERIFY2(s.refused.isEmpty(), qPrintable(s.text()));
        QCOMPARE(s.added, 4);
        return;
    }
    // A refused edit costs exactly its own row, and the other three are read.
    QCOMPARE(s.added, 3);
    QCOMPARE(s.refused.size(), 1);
    QCOMPARE(s.refused.at(0).line, line);
    QVERIFY2(s.refused.at(0).reason.contains(reason), qPrintable(s.refused.at(0).reason));
}

void TestResultsImport::amountsWithAnExponent_data()
{
    QTest::addColumn<QString>("text");
    // A value of -1 means the row must be refused as not an amount.
    QTest::addColumn<qint64>("cents"); // -1: refused
    QTest::newRow("1,5E+07") << "1,5E+07" << qint64(1500000000);
    QTest::newRow("1.5e7") << "1.5e7" << qint64(1500000000);
    QTest::newRow("2E+06") << "2E+06" << qint64(200000000);
    // 1,2345E+02 is 123,45, that is 12345 cents. 5E-01 is 0,50, that is 50 cents.
    QTest::newRow("1,2345E+02") << "1,2345E+02" << qint64(12345);
    QTest::newRow("5E-01") << "5E-01" << qint64(50);
    // 123,45678 has more than two decimals and cannot be a whole number of cents.
    QTest::newRow("five decimals") << "1,2345678E+02" << qint64(-1);
    QTest::newRow("over a billion") << "1,5E+09" << qint64(-1);
    QTest::newRow("exponent of three digits") << "1E+100" << qint64(-1);
    QTest::newRow("no exponent digits") << "1,5E+" << qint64(-1);
    QTest::newRow("two exponents") << "1E+2E+2" << qint64(-1);
}

void TestResultsImport::amountsWithAnExponent()
{
    QFETCH(QString, text);
    QFETCH(qint64, cents);
    const ResultsImport::Summary s =
        import(withField(sample(), 2, QStringLiteral("rapport_du_rang2_Euro_Millions"), text));
    if (cents < 0) {
        QCOMPARE(s.refused.size(), 1);
        QVERIFY2(s.refused.at(0).reason.contains(QStringLiteral("não é uma quantia")),
                 qPrintable(s.refused.at(0).reason));
        return;
    }
    QVERIFY2(s.refused.isEmpty(), qPrintable(s.text()));
    QCOMPARE(value(QStringLiteral("41/2026"), 2), Money::fromCents(cents).raw());
}

// Each draw the import closes with the player's slips is listed, oldest
// first, with what they won, or that they won nothing.
void TestResultsImport::closedDrawsWithSlipsSayWhatWon()
{
    // A slip goes with the draw added last: 3 numbers and 1 star of 40/2026
    // (10,80 euros); nothing of 41/2026; no slip for 39/2026.
    m_f->addDraw(QStringLiteral("40/2026"), QDate(2026, 5, 19));
    m_f->addSlip(QStringLiteral("Boletim 1 (40/2026)"), 0, {{{2, 12, 20, 1, 3}, {2, 7}}});
    m_f->addDraw(QStringLiteral("41/2026"), QDate(2026, 5, 22));
    m_f->addSlip(QStringLiteral("Boletim 1 (41/2026)"), 0, {{{1, 2, 3, 4, 5}, {11, 12}}});
    m_f->addDraw(QStringLiteral("39/2026"), QDate(2026, 5, 15));
    const ResultsImport::Summary s = import(sample());
    // Only draws that had slips and were closed by this import are listed, so 39/2026, without a
    // slip, is absent.
    QCOMPARE(s.won.size(), 2);
    // Listed oldest first: 19 May comes before 22 May, although 41/2026 was added to the register
    // before... no, 40/2026 was added first; the order follows the draw dates.
    QCOMPARE(s.won.at(0).key, QStringLiteral("40/2026"));
    QCOMPARE(s.won.at(0).date, QDate(2026, 5, 19));
    QCOMPARE(s.won.at(0).total, Money::fromCents(1080));
    // A slip that won nothing still gets an entry, with a zero total.
    QCOMPARE(s.won.at(1).total, Money());
    // Lines are separated by CR. The text has a heading plus one line per listed draw.
    const QStringList lines = s.wonText().split(QLatin1Char('\r'));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("Prémios das suas apostas:"));
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("Concurso 40/2026 (19/05/2026): 10,80")),
             qPrintable(lines.at(1)));
    QCOMPARE(lines.at(2), QStringLiteral("Concurso 41/2026 (22/05/2026): nada ganho"));
    // A second import closes nothing: nothing to tell.
    QVERIFY(import(sample()).wonText().isEmpty());
}

// A slip whose draw is not in the register (a draw removed by hand, a bets
// file from another copy) is booked when the file adds that draw: the slips
// are read while the new draw is not yet committed.
void TestResultsImport::slipOfADrawTheFileAddsIsBooked()
{
    m_f->addDraw(QStringLiteral("30/2026"), QDate(2026, 4, 14));
    // The slip is filed under 30/2026, then rekeyed to 40/2026 in the bets database, and 30/2026
    // is deleted from the keys database. That leaves a slip whose draw is missing from the
    // register.
    m_f->addSlip(QStringLiteral("Boletim 1 (40/2026)"), 0, {{{2, 12, 20, 1, 3}, {2, 7}}});
    m_f->dm->ConnectionBets.run(
        QStringLiteral("update BoletinsEuro set Chave = '40/2026' where Chave = '30/2026'"));
    m_f->dm->ConnectionKeys.run(QStringLiteral("delete from DrawsEuro where Chave = '30/2026'"));
    const ResultsImport::Summary s = import(sample());
    // The draw the file adds picks up the orphaned slip, so nothing is left unbooked.
    QCOMPARE(s.unbooked, 0);
    // The prize lands in the Tuesday column of week 21 of May 2026, the week of 19 May.
    QCOMPARE(bets("select EuroTerca||' '||Total||' '||Semana||'/'||Mes||'/'||Ano from Premios")
                 .toString(),
             QStringLiteral("%1 %1 21/5/2026").arg(Money::fromCents(1080).raw()));
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(TestResultsImport)
#include "tst_resultsimport.moc"
