// Re-labelling the stored results on a language change: 5 000 draws (65 000
// result rows) from Portuguese to English and back, each in one transaction,
// against a baseline of the same rewrite as three SQL statements over a
// table of label pairs, run in turns in both directions; the rows both sides
// leave are compared, and the benchmark fails when they differ.
#include "BenchFigures.h"
#include "RelabelResults.h"
#include "Schema.h"
#include "StoredLabels.h"
#include "TdlgDM1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

static void fill(const QString &keys, const QString &bets, const StoredLabels &labels, int draws)
{
    QString error;
    schema::createDatabase(keys, schema::drawsStatements(), &error);
    schema::createDatabase(bets, schema::betsStatements(), &error);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        db.setDatabaseName(keys);
        db.open();
        db.transaction();
        QSqlQuery r(db);
        r.prepare("insert into ResultsEuro (Chave,Premios,Acertos,Valor,N_Vencedores_Total,"
                  "Vencedor,Lang) values (?,?,?,0,0,?,1)");
        for (int n = 0; n < draws; ++n) {
            const QString key = QString("%1/%2").arg(n % 104 + 1).arg(1000 + n / 104);
            for (int k = 1; k <= 13; ++k) {
                r.addBindValue(key);
                r.addBindValue(labels.text(1, StoredLabels::FirstTier + k - 1));
                r.addBindValue(labels.text(1, StoredLabels::FirstHits + k - 1));
                r.addBindValue(k == 1 ? labels.text(1, StoredLabels::FirstCountry + n % 9) + ", " +
                                            labels.text(1, StoredLabels::FirstCountry + n % 7)
                                      : QString());
                r.exec();
            }
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase("fill");
}

// The rows both sides compare: every stored result and month, as stored.
static QStringList snapshot(TdlgDM1 &dm)
{
    QStringList rows;
    QSqlQuery q(dm.ConnectionBets.database());
    q.exec("select Chave, Premios, Acertos, Vencedor, Lang, typeof(Vencedor) from "
           "eurok.ResultsEuro order by ID");
    while (q.next())
        rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            q.value(3).toString(), q.value(4).toString(), q.value(5).toString()}
                    .join('|');
    q.exec("select Nome_Mes from Meses order by ID");
    while (q.next())
        rows << q.value(0).toString();
    return rows;
}

// The baseline: a table of label pairs and three UPDATE statements, one per
// stored table and field kind: the labels through the pairs, the countries
// replaced inside the winner text by nested replace() calls, the months.
// Every text is bound.
static void baseline(TdlgDM1 &dm, const StoredLabels &labels, int from, int to)
{
    QSqlDatabase db = dm.ConnectionBets.database();
    QSqlQuery q(db);
    q.exec("create temp table if not exists Pairs (Src text primary key, Dst text)");
    db.transaction();
    q.exec("delete from Pairs");
    QSqlQuery add(db);
    add.prepare("insert or replace into Pairs values (?, ?)");
    for (int p = StoredLabels::FirstTier; p <= StoredLabels::Unassigned; ++p) {
        add.addBindValue(labels.text(from, p));
        add.addBindValue(labels.text(to, p));
        add.exec();
    }
    QString winners = "Vencedor";
    for (int p = StoredLabels::FirstCountry; p <= StoredLabels::LastCountry; ++p)
        winners = QString("replace(%1, ?, ?)").arg(winners);
    QSqlQuery results(db);
    results.prepare(QString("update eurok.ResultsEuro set "
                            "Premios = coalesce((select Dst from Pairs where Src = Premios), "
                            "Premios), "
                            "Acertos = coalesce((select Dst from Pairs where Src = Acertos), "
                            "Acertos), "
                            "Vencedor = %1, Lang = ?")
                        .arg(winners));
    // The innermost replace() is the first country's.
    for (int p = StoredLabels::FirstCountry; p <= StoredLabels::LastCountry; ++p) {
        results.addBindValue(labels.text(from, p));
        results.addBindValue(labels.text(to, p));
    }
    results.addBindValue(to);
    if (!results.exec())
        std::fprintf(stderr, "baseline: %s\n", qPrintable(results.lastError().text()));
    QString months = "update Meses set Nome_Mes = case ID";
    for (int m = 1; m <= 12; ++m)
        months += QString(" when %1 then ?").arg(m);
    QSqlQuery month(db);
    month.prepare(months + " end");
    for (int m = 1; m <= 12; ++m)
        month.addBindValue(labels.text(to, StoredLabels::FirstMonth + m - 1));
    month.exec();
    db.commit();
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString keys = dir.filePath("eurok.mdb"), bets = dir.filePath("eurob.mdb");
    const StoredLabels pair = StoredLabels::fromResources();
    fill(keys, bets, pair, 5000);
    TdlgDM1 dm(bets, keys, nullptr);
    const int rounds = roundsFromEnvironment(6);
    Samples oursForward, theirsForward, oursBack, theirsBack;
    const int portuguese = 1, english = 2;
    bool same = true;
    auto check = [&same](const QStringList &a, const QStringList &b, const char *what) {
        if (a != b) {
            same = false;
            for (int i = 0; i < qMin(a.size(), b.size()); ++i)
                if (a.at(i) != b.at(i)) {
                    std::fprintf(stderr, "%s: row %d differs: %s / %s\n", what, i,
                                 qPrintable(a.at(i)), qPrintable(b.at(i)));
                    break;
                }
        }
    };
    const QStringList portugueseRows = snapshot(dm);
    for (int i = 0; i < rounds; ++i) {
        // A B B A: each side runs Portuguese to English and English to
        // Portuguese once; each direction's rows are compared with the other
        // side's, and the way back with the rows at the start.
        QElapsedTimer t;
        t.start();
        relabel::RelabelResults(dm, pair, english);
        oursForward.add(t.nsecsElapsed() / 1e6);
        const QStringList oursEnglish = snapshot(dm);
        t.restart();
        baseline(dm, pair, english, portuguese);
        theirsBack.add(t.nsecsElapsed() / 1e6);
        check(snapshot(dm), portugueseRows, "English to Portuguese");
        t.restart();
        baseline(dm, pair, portuguese, english);
        theirsForward.add(t.nsecsElapsed() / 1e6);
        check(snapshot(dm), oursEnglish, "Portuguese to English");
        t.restart();
        relabel::RelabelResults(dm, pair, portuguese);
        oursBack.add(t.nsecsElapsed() / 1e6);
        check(snapshot(dm), portugueseRows, "English to Portuguese");
    }
    if (!same) {
        std::fprintf(stderr, "bench_relabel: the rows of both sides DIFFER\n");
        return 1;
    }
    printComparison("Re-label 5 000 draws (65 000 rows) Portuguese to English, one transaction, "
                    "rows compared",
                    oursForward,
                    "UPDATE statements over a table of label pairs (results, then months), same "
                    "transaction and direction",
                    theirsForward, 1.3);
    printComparison("The same, English to Portuguese", oursBack,
                    "the same statements, English to Portuguese", theirsBack, 1.3);
    return 0;
}
