/*
 * Builds draws and slips through the data module's own datasets, so rows pass through the same
 * append/post path the program uses. The constructor opens the draws, results, slips and bets
 * tables and sorts the results by Chave and then ID, which keeps each draw's rows in the order
 * they were appended. addDraw posts the draw row first and then its thirteen result rows. addSlip
 * posts the slip and then one bet row for each Bet. It depends on DataFixture having already
 * created the files and the module `dm`.
 */
#pragma once

#include "DataFixture.h"
#include "PrizeTiers.h"

// Draws with their thirteen result rows, and slips with their bets.
struct DrawsFixture : DataFixture
{
    DrawsFixture()
    {
        dm->TblDrawsEuro->open();
        dm->TblResultsEuro->open();
        dm->TblBoletinsEuro->open();
        dm->TblApostasEuro->open();
        // Rows are appended for tiers 1 to 13 in turn, so sorting by ID inside a key reads them
        // back in tier order.
        dm->TblResultsEuro->setSort(QStringLiteral("Chave,ID ASC"));
    }

    // A draw; closed when a key is given. Tier k's value is values[k - 1].
    void addDraw(const QString &key, const QDate &date, const QVector<int> &numbers = {},
                 const QVector<int> &stars = {}, const QVector<Money> &values = {})
    {
        Dataset *d = dm->TblDrawsEuro;
        d->append();
        d->field(QStringLiteral("Chave")).setString(key);
        d->field(QStringLiteral("Data")).setDate(date);
        // Numbers go into fields 0 onward by position and stars into fields 5 onward, so five
        // numbers and two stars set fields 0 to 6.
        for (int i = 0; i < numbers.size(); ++i)
            d->field(i).setInteger(numbers.at(i));
        for (int i = 0; i < stars.size(); ++i)
            d->field(5 + i).setInteger(stars.at(i));
        // The closed flag follows the numbers and not the key: a call with only a key and a date
        // leaves the draw open.
        d->field(QStringLiteral("isClosed")).setBoolean(!numbers.isEmpty());
        d->post();
        Dataset *r = dm->TblResultsEuro;
        // These result fields are read-only in the module; they are unlocked only for the appends
        // below and locked again afterwards.
        for (const char *name : {"Chave", "Premios", "Acertos"})
            r->field(QString::fromLatin1(name)).setReadOnly(false);
        for (int k = 1; k <= 13; ++k) {
            r->append();
            r->field(QStringLiteral("Premios")).setString(rules::PrizeLabel(k));
            r->field(QStringLiteral("Acertos")).setString(rules::HitsLabel(k));
            r->field(QStringLiteral("N_Vencedores_Total")).setInteger(0);
            // QVector::value gives a default Money past the end, so with an empty `values` every
            // tier is left at that default.
            r->field(QStringLiteral("Valor")).setMoney(values.value(k - 1));
            r->post();
        }
        for (const char *name : {"Chave", "Premios", "Acertos"})
            r->field(QString::fromLatin1(name)).setReadOnly(true);
    }

    struct Bet
    {
        QVector<int> numbers;
        QVector<int> stars;
    };

    void addSlip(const QString &name, int code, const QList<Bet> &bets)
    {
        Dataset *s = dm->TblBoletinsEuro;
        s->append();
        s->field(QStringLiteral("Nome")).setString(name);
        s->field(QStringLiteral("Multiplas")).setInteger(code);
        // The cost is 2.50 for each bet, so two bets give 5.00.
        s->field(QStringLiteral("Custo")).setMoney(Money::fromCents(250) * bets.size());
        s->post();
        // Bets are named from 1 upward: "Aposta 1", "Aposta 2" and so on.
        int column = 1;
        for (const Bet &bet : bets) {
            Dataset *a = dm->TblApostasEuro;
            a->append();
            a->field(QStringLiteral("Nome")).setString(QStringLiteral("Aposta %1").arg(column++));
            for (int i = 0; i < bet.numbers.size(); ++i)
                a->field(QStringLiteral("AN%1").arg(i + 1)).setInteger(bet.numbers.at(i));
            for (int i = 0; i < bet.stars.size(); ++i)
                a->field(QStringLiteral("AS%1").arg(i + 1)).setInteger(bet.stars.at(i));
            a->post();
        }
    }
};
