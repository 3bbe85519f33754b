#include "Schema.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "Connection.h"

namespace schema {

QStringList drawsStatements()
{
    return {
        QStringLiteral("create table DrawsEuro ("
                       " E1 integer, E2 integer, E3 integer, E4 integer, E5 integer,"
                       " ES1 integer, ES2 integer,"
                       " ID integer primary key autoincrement,"
                       " Chave text, Data text, isClosed integer not null default 0)"),
        QStringLiteral("create index DrawsEuroChave on DrawsEuro (Chave)"),
        QStringLiteral("create index DrawsEuroData on DrawsEuro (Data)"),
        QStringLiteral("create table ResultsEuro ("
                       " ID integer primary key autoincrement,"
                       " Chave text, Premios text, Acertos text, Valor integer,"
                       " N_Vencedores_Total integer, Vencedor text, Lang integer,"
                       " Valor_Libras text)"),
        QStringLiteral("create index ResultsEuroChave on ResultsEuro (Chave)"),
        // Reads a draw's k-th result value without touching the table.
        QStringLiteral("create index ResultsEuroTier on ResultsEuro (Chave, ID, Valor)"),
    };
}

QStringList betsStatements()
{
    QString numbers, stars;
    for (int i = 1; i <= 11; ++i)
        numbers += QStringLiteral(", AN%1 integer").arg(i);
    for (int i = 1; i <= 12; ++i)
        stars += QStringLiteral(", AS%1 integer").arg(i);
    QStringList statements = {
        QStringLiteral("create table BoletinsEuro ("
                       " ID integer primary key autoincrement,"
                       " Chave text, Nome text, Multiplas integer, Custo integer)"),
        QStringLiteral("create index BoletinsEuroChave on BoletinsEuro (Chave)"),
        QStringLiteral("create index BoletinsEuroNome on BoletinsEuro (Nome)"),
        QStringLiteral("create table ApostasEuro ("
                       " ID integer primary key autoincrement,"
                       " Boletim text, Nome text") +
            numbers + stars + QLatin1Char(')'),
        QStringLiteral("create index ApostasEuroBoletim on ApostasEuro (Boletim)"),
    };
    for (const char *ledger : {"Premios", "Gastos"}) {
        const QString name = QString::fromLatin1(ledger);
        statements << QStringLiteral("create table %1 ("
                                     " ID integer primary key autoincrement,"
                                     " Semana integer, Mes integer, Ano integer,"
                                     " EuroTerca integer, EuroSexta integer, Total integer)")
                          .arg(name)
                   << QStringLiteral("create index %1Semana on %1 (Ano, Semana)").arg(name);
    }
    statements << QStringLiteral("create table Meses (ID integer primary key, Nome_Mes text)");
    const char *months[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                            "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    for (int m = 0; m < 12; ++m)
        statements << QStringLiteral("insert into Meses (ID, Nome_Mes) values (%1, '%2')")
                          .arg(m + 1)
                          .arg(QString::fromLatin1(months[m]));
    return statements;
}

bool createDatabase(const QString &path, const QStringList &statements, QString *error)
{
    if (QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("%1 already exists").arg(path);
        return false;
    }
    const QString name = QStringLiteral("create-") + QUuid::createUuid().toString();
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            ok = false;
            if (error)
                *error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            db.transaction();
            for (const QString &statement : statements) {
                if (!query.exec(statement)) {
                    ok = false;
                    if (error)
                        *error = query.lastError().text();
                    break;
                }
            }
            if (ok)
                ok = db.commit();
            else
                db.rollback();
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!ok)
        QFile::remove(path);
    return ok;
}

} // namespace schema
