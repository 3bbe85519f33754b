/*
 * Tests dataExport::exportData by filling the files through DrawsFixture and ledger writes,
 * exporting them, and reading every CSV back with a small parser. That parser splits fields on ';'
 * and rows on '\n', and undoes quoting, where a doubled quote stands for one quote. A second test
 * checks that a folder that cannot be written raises ProgramError.
 */
#include "DataExport.h"
#include "DrawsFixture.h"
#include "Ledger.h"
#include "ProgramError.h"

#include <QFile>
#include <QTest>

namespace {

// A CSV file read back: rows of fields, quotes undone.
QVector<QStringList> readCsv(const QString &path)
{
    QFile f(path);
    // A missing file reads back as no rows, so the size checks below fail instead of crashing.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(f.readAll());
    QVector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes, "" stands for one quote, so `"b;""c"""` reads back as `b;"c"`.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                field += c, ++i;
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                field += c;
        } else if (c == QLatin1Char('"')) {
            // The quote itself is dropped; until it closes, ';' and '\n' count as text.
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            // A row is kept only when its newline is read, so a last line without one is dropped.
            rows << (row << field);
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    return rows;
}

} // namespace

class TestDataExport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The expected figures below use '.' decimals, even though the default locale is Portuguese.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal)); }
    void exportReadBack();
    void unwritableFolderFails();
};

void TestDataExport::exportReadBack()
{
    DrawsFixture f;
    QVector<Money> values;
    for (int k = 1; k <= 13; ++k)
        values << Money::fromRaw(k == 1 ? 12345 : 1000000 * k); // 1.2345 rounds to 1.23
    f.addDraw(QStringLiteral("22/2021"), QDate(2021, 3, 19), {3, 17, 22, 38, 45}, {4, 11}, values);
    // Two bets at 2.50 each give the slip a cost of 5.00.
    f.addSlip(QStringLiteral("Boletim 1 (22/2021)"), 0,
              {{{1, 2, 3, 4, 5}, {1, 2}}, {{6, 7, 8, 9, 10}, {3, 4}}});
    // This draw is open and dated before 22/2021, so it sorts first in the export.
    f.addDraw(QStringLiteral("21/2021"), QDate(2021, 3, 16));
    // A country text with the separator and a quote.
    Dataset *r = f.dm->TblResultsEuro;
    // Once the draw is located, first() lands on the tier 1 result row of 22/2021, which row 14
    // below reads back.
    f.dm->TblDrawsEuro->locate(QStringLiteral("Chave"), {QStringLiteral("22/2021")});
    r->first();
    r->edit();
    r->field(QStringLiteral("Vencedor")).setString(QStringLiteral("Portugal; \"Espanha\""));
    r->post();
    // Both ledger dates fall in the week that the ledger rows number 11.
    WriteWeeklyLedger(f.dm->TblPremios, QDate(2021, 3, 19), Money::fromCents(-1005));
    WriteWeeklyLedger(f.dm->TblGastos, QDate(2021, 3, 16), Money::fromCents(500));

    QTemporaryDir out;
    dataExport::exportData(f.dm->ConnectionKeys, f.dm->ConnectionBets, out.path());

    const auto draws = readCsv(out.filePath(QStringLiteral("draws.csv")));
    // One header row plus the two draws.
    QCOMPARE(draws.size(), 3);
    QCOMPARE(draws.at(0).join(QLatin1Char(',')),
             QStringLiteral("Chave,Data,E1,E2,E3,E4,E5,ES1,ES2,isClosed"));
    // Oldest first; an open draw has an empty key.
    QCOMPARE(draws.at(1).join(QLatin1Char(',')), QStringLiteral("21/2021,2021-03-16,,,,,,,,0"));
    QCOMPARE(draws.at(2).join(QLatin1Char(',')),
             QStringLiteral("22/2021,2021-03-19,3,17,22,38,45,4,11,1"));

    const auto results = readCsv(out.filePath(QStringLiteral("results.csv")));
    // Thirteen rows per draw after the header, so rows 1 to 13 belong to 21/2021 and rows 14 to 26
    // to 22/2021.
    QCOMPARE(results.size(), 1 + 2 * 13);
    QCOMPARE(results.at(0).join(QLatin1Char(',')),
             QStringLiteral("Chave,Escalao,Premios,Acertos,Valor,N_Vencedores_Total,Vencedor"));
    // 22/2021's rows follow those of the older draw, in tier order.
    QCOMPARE(results.at(14).mid(0, 3),
             (QStringList{QStringLiteral("22/2021"), QStringLiteral("1"), rules::PrizeLabel(1)}));
    QCOMPARE(results.at(14).at(4), QStringLiteral("1.23"));
    QCOMPARE(results.at(14).at(6), QStringLiteral("Portugal; \"Espanha\""));
    QCOMPARE(results.at(26).at(1), QStringLiteral("13"));
    QCOMPARE(results.at(26).at(4), QStringLiteral("1300.00"));

    const auto slips = readCsv(out.filePath(QStringLiteral("slips.csv")));
    QCOMPARE(slips.size(), 2);
    QCOMPARE(slips.at(1).join(QLatin1Char(',')),
             QStringLiteral("22/2021,Boletim 1 (22/2021),0,5.00"));
    const auto bets = readCsv(out.filePath(QStringLiteral("bets.csv")));
    QCOMPARE(bets.size(), 3);
    QCOMPARE(bets.at(0).size(), 2 + 11 + 12);
    // The name, the bet name and five numbers, then an empty sixth number column.
    QCOMPARE(bets.at(2).mid(0, 8).join(QLatin1Char(',')),
             QStringLiteral("Boletim 1 (22/2021),Aposta 2,6,7,8,9,10,"));
    // Field 2 + 11 = 13 holds the first star of the second bet.
    QCOMPARE(bets.at(2).at(13), QStringLiteral("3"));

    const auto prizes = readCsv(out.filePath(QStringLiteral("prizes-ledger.csv")));
    QCOMPARE(prizes.size(), 2);
    // A negative amount shows in the fifth field and in the total, and the fourth field is empty.
    QCOMPARE(prizes.at(1).join(QLatin1Char(',')), QStringLiteral("2021,3,11,,-10.05,-10.05"));
    const auto expenses = readCsv(out.filePath(QStringLiteral("expenses-ledger.csv")));
    QCOMPARE(expenses.at(1).join(QLatin1Char(',')), QStringLiteral("2021,3,11,5.00,,5.00"));
}

void TestDataExport::unwritableFolderFails()
{
    DrawsFixture f;
    // The folder does not exist, so the export has to fail with ProgramError instead of writing
    // anything.
    QVERIFY_THROWS_EXCEPTION(ProgramError,
                             dataExport::exportData(f.dm->ConnectionKeys, f.dm->ConnectionBets,
                                                    QStringLiteral("/nonexistent/folder")));
}

QTEST_GUILESS_MAIN(TestDataExport)
#include "tst_dataexport.moc"
