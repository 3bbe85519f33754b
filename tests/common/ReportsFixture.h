/*
 * Writes draws, result rows, slips and bets with plain SQL on connections of its own, skipping the
 * data module, so tests can load hundreds of draws quickly. Each add call wraps all of its inserts
 * in one transaction through withDatabase. The static keyOf, valueOf and winnersOf are the same
 * formulas the inserts use, so tests can work out the expected values. Any failed statement stops
 * the run through exec.
 */
#pragma once

#include "DataFixture.h"

#include <QDate>
#include <QSqlError>

// Draws with their thirteen result rows and slips with their bets, written
// straight into the files in one transaction each (fast enough for hundreds
// of draws), with a data module on them.
struct ReportsFixture : DataFixture
{
    // Draw i (0-based): key "i+1/2020", a Tuesday, numbers i%46+1 … +4,
    // stars 1 and 2 + i%10, tier k worth (k * 1000 + i) euros and 0.25, with
    // k - 1 + i winners. The first result row names a winning country.
    static QString keyOf(int i) { return QStringLiteral("%1/2020").arg(i + 1); }
    // Money is stored with four decimal places. For tier 1 of draw 0 this gives (1000 + 0) * 10000
    // + 2500 = 10002500, which is 1000.25. For tier 2 of draw 3 it gives 20032500.
    static qint64 valueOf(int i, int k) { return (qint64(k) * 1000 + i) * 10000 + 2500; }
    // Tier 1 of draw 0 has no winners, and each later tier or draw adds one.
    static qint64 winnersOf(int i, int k) { return k - 1 + i; }

    void addDraws(int count)
    {
        // All the draws and their result rows go into the keys file in a single transaction.
        withDatabase(keys, [count](QSqlQuery &q) {
            for (int i = 0; i < count; ++i) {
                // The statement is prepared again on each pass because the same query object also
                // runs the result inserts below.
                q.prepare(QStringLiteral(
                    "insert into DrawsEuro (E1, E2, E3, E4, E5, ES1, ES2, Chave, Data, isClosed)"
                    " values (?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"));
                // Draw 45 gets 46 to 50, and draw 46 wraps back to 1 to 5.
                for (int n = 0; n < 5; ++n)
                    q.addBindValue(i % 46 + 1 + n);
                q.addBindValue(1);
                // The second star cycles from 2 to 11 while the first is always 1.
                q.addBindValue(2 + i % 10);
                q.addBindValue(keyOf(i));
                // Stored as an ISO date text; 2020-01-07 is a Tuesday, and each later draw falls a
                // week after the one before.
                q.addBindValue(QDate(2020, 1, 7).addDays(7 * i).toString(Qt::ISODate));
                exec(q);
                for (int k = 1; k <= 13; ++k) {
                    q.prepare(QStringLiteral(
                        "insert into ResultsEuro (Chave, Premios, Acertos, Valor,"
                        " N_Vencedores_Total, Vencedor, Lang) values (?, ?, ?, ?, ?, ?, 1)"));
                    q.addBindValue(keyOf(i));
                    q.addBindValue(QStringLiteral("%1.º Prémio").arg(k));
                    q.addBindValue(QStringLiteral("acerto %1").arg(k));
                    q.addBindValue(valueOf(i, k));
                    q.addBindValue(winnersOf(i, k));
                    // Only the first result row names a country; the rest bind a null Vencedor.
                    q.addBindValue(k == 1 ? QVariant(QStringLiteral("Portugal")) : QVariant());
                    exec(q);
                }
            }
        });
    }

    struct Bet
    {
        QString name;
        QVector<int> numbers;
        QVector<int> stars;
    };
    void addSlip(const QString &name, qint64 cost, const QList<Bet> &bets)
    {
        // `this->bets` is the file; the parameter `bets` hides the member of the same name.
        withDatabase(this->bets, [&](QSqlQuery &q) {
            q.prepare(QStringLiteral(
                "insert into BoletinsEuro (Chave, Nome, Multiplas, Custo) values (?, ?, 0, ?)"));
            // Every slip is tied to the key of draw 0, "1/2020".
            q.addBindValue(QStringLiteral("1/2020"));
            q.addBindValue(name);
            q.addBindValue(cost);
            exec(q);
            for (const Bet &bet : bets) {
                // Columns are listed from each bet's own sizes, so a bet with fewer numbers leaves
                // the other columns unset. There is one `?` for each column listed.
                QString columns = QStringLiteral("Boletim, Nome");
                QString marks = QStringLiteral("?, ?");
                for (int i = 0; i < bet.numbers.size(); ++i) {
                    columns += QStringLiteral(", AN%1").arg(i + 1);
                    marks += QStringLiteral(", ?");
                }
                for (int i = 0; i < bet.stars.size(); ++i) {
                    columns += QStringLiteral(", AS%1").arg(i + 1);
                    marks += QStringLiteral(", ?");
                }
                q.prepare(
                    QStringLiteral("insert into ApostasEuro (%1) values (%2)").arg(columns, marks));
                // The bet points to its slip by the slip's name in Boletim.
                q.addBindValue(name);
                q.addBindValue(bet.name);
                for (int n : bet.numbers)
                    q.addBindValue(n);
                for (int s : bet.stars)
                    q.addBindValue(s);
                exec(q);
            }
        });
    }

    static void exec(QSqlQuery &q)
    {
        // qFatal aborts the whole test run, before the transaction is committed.
        if (!q.exec())
            qFatal("fixture statement failed: %s", qPrintable(q.lastError().text()));
    }

    template <class Fill> static void withDatabase(const QString &file, Fill fill)
    {
        // A fresh name each time keeps this connection apart from any other one that is open,
        // including the module's.
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            if (!db.open())
                qFatal("cannot open %s", qPrintable(file));
            db.transaction();
            {
                QSqlQuery q(db);
                fill(q);
            }
            db.commit();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
};
