// Re-labelling the stored results on a language change: 5 000 draws (65 000
// result rows) from Portuguese to English and back, each in one transaction,
// against a baseline of the same rewrite as three SQL statements over a
// table of label pairs.
#include "BenchFigures.h"
#include "RelabelResults.h"
#include "Schema.h"
#include "StoredLabels.h"
#include "TdlgDM1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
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

// The baseline: a table of label pairs and one UPDATE per field, countries
// replaced inside the text by nested replace() calls.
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
        winners = QString("replace(%1, '%2', '%3')")
                      .arg(winners, labels.text(from, p), labels.text(to, p));
    q.exec(QString("update eurok.ResultsEuro set "
                   "Premios = coalesce((select Dst from Pairs where Src = Premios), Premios), "
                   "Acertos = coalesce((select Dst from Pairs where Src = Acertos), Acertos), "
                   "Vencedor = %1, Lang = %2")
               .arg(winners)
               .arg(to));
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
    Samples ours, theirs;
    const int language = 1, next = 2;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        relabel::RelabelResults(dm, pair, next);
        ours.add(t.nsecsElapsed() / 1e6);
        t.restart();
        baseline(dm, pair, next, language);
        theirs.add(t.nsecsElapsed() / 1e6);
        // The baseline puts the labels back: every round rewrites Portuguese.
    }
    printComparison("Re-label 5 000 draws (65 000 rows), one transaction; under 1 000 ms", ours,
                    "three UPDATE statements", theirs, 3.0);
    return ours.median() < 1000 ? 0 : 1;
}
