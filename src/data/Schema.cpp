#include "Schema.h"

#include "MultipleBets.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>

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
        // Finds a draw's result rows, and reads them (for its k-th value or
        // for the check of them all) without touching the table.
        QStringLiteral("create index ResultsEuroRows on ResultsEuro"
                       " (Chave, ID, Valor, N_Vencedores_Total)"),
        QStringLiteral("pragma user_version = %1").arg(Version),
    };
}

namespace {

// The bet columns whose cells ApostasContagem counts, in order.
QStringList betColumns()
{
    QStringList columns;
    for (int i = 1; i <= 11; ++i)
        columns << QStringLiteral("AN%1").arg(i);
    for (int i = 1; i <= 12; ++i)
        columns << QStringLiteral("AS%1").arg(i);
    return columns;
}

// How many cells of each bet column hold each value, kept by triggers as bets
// are added, changed and deleted, so that the statistics read a few hundred
// rows instead of every bet. A table added to a file that holds bets gets a
// mark row (Coluna empty) until the stored bets are counted.
QStringList betCountStatements()
{
    const QStringList columns = betColumns();
    QStringList added, removed;
    for (const QString &c : qAsConst(columns)) {
        added << QStringLiteral("insert into ApostasContagem (Coluna, Valor, Vezes)"
                                " select '%1', new.%1, 1 where new.%1 is not null"
                                " on conflict (Coluna, Valor) do update set Vezes = Vezes + 1;")
                     .arg(c);
        removed << QStringLiteral("update ApostasContagem set Vezes = Vezes - 1"
                                  " where Coluna = '%1' and Valor = old.%1;")
                       .arg(c);
    }
    const QString space = QStringLiteral(" ");
    return {
        QStringLiteral("create table ApostasContagem ("
                       " Coluna text not null, Valor integer not null, Vezes integer not null,"
                       " primary key (Coluna, Valor)) without rowid"),
        // A file that already holds bets is marked: its counts are made when
        // first needed (fillBetCounts), behind the wait notice.
        QStringLiteral("insert into ApostasContagem (Coluna, Valor, Vezes)"
                       " select '', 0, 0 where exists (select 1 from ApostasEuro)"),
        QStringLiteral("create trigger ApostasContagemInsert after insert on ApostasEuro begin ") +
            added.join(space) + QStringLiteral(" end"),
        QStringLiteral("create trigger ApostasContagemDelete after delete on ApostasEuro begin ") +
            removed.join(space) + QStringLiteral(" end"),
        QStringLiteral("create trigger ApostasContagemUpdate after update of ") +
            columns.join(QStringLiteral(", ")) + QStringLiteral(" on ApostasEuro begin ") +
            removed.join(space) + space + added.join(space) + QStringLiteral(" end"),
    };
}

} // namespace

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
    statements << betCountStatements();
    statements << QStringLiteral("create table Meses (ID integer primary key, Nome_Mes text)");
    const char *months[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                            "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    for (int m = 0; m < 12; ++m)
        statements << QStringLiteral("insert into Meses (ID, Nome_Mes) values (%1, '%2')")
                          .arg(m + 1)
                          .arg(QString::fromLatin1(months[m]));
    statements << QStringLiteral("pragma user_version = %1").arg(Version);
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
            if (ok) {
                ok = db.commit();
                if (!ok && error)
                    *error = db.lastError().text();
            } else {
                db.rollback();
            }
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!ok)
        QFile::remove(path);
    return ok;
}

namespace {

struct TableShape
{
    QString create;                           // the create statement
    QStringList rows;                         // statements that fill a new table
    QVector<QPair<QString, QString>> columns; // name, declared type
};

// Indexes an index of the statements has taken the place of.
const char *const RetiredIndexes[] = {"ResultsEuroChave", "ResultsEuroTier"};

QString tableOf(const QString &statement, QString *kind)
{
    static const QRegularExpression table(QStringLiteral("^create table (\\w+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression index(QStringLiteral("^create index \\w+ on (\\w+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression insert(QStringLiteral("^insert into (\\w+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression trigger(
        QStringLiteral("^create trigger (\\w+) .* on (\\w+) begin "),
        QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = trigger.match(statement); m.hasMatch()) {
        *kind = QStringLiteral("trigger");
        return m.captured(1);
    }
    for (const auto &[re, name] :
         {std::pair{&table, "table"}, std::pair{&index, "index"}, std::pair{&insert, "insert"}}) {
        const QRegularExpressionMatch m = re->match(statement);
        if (m.hasMatch()) {
            *kind = QString::fromLatin1(name);
            return m.captured(1);
        }
    }
    kind->clear();
    return QString();
}

// The columns of `table` in the main database, with their declared types.
QVector<QPair<QString, QString>> columnsOf(const QSqlDatabase &db, const QString &table)
{
    QVector<QPair<QString, QString>> columns;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("pragma main.table_info(%1)").arg(table)))
        while (q.next())
            columns << qMakePair(q.value(1).toString(), q.value(2).toString());
    return columns;
}

QStringList namesOf(const QSqlDatabase &db, const QString &type)
{
    QStringList names;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select name from main.sqlite_master where type = ?"));
    q.addBindValue(type);
    if (q.exec())
        while (q.next())
            names << q.value(0).toString();
    return names;
}

int userVersion(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("pragma main.user_version")) && q.next() ? q.value(0).toInt() : 0;
}

// Fills the cost of every slip from its bets: the simple bets of its
// multiple code, or one simple bet per stored column.
QString slipCostFill()
{
    QString multiples;
    for (const auto &size : rules::MultipleSizes())
        multiples += QStringLiteral(" when %1 then %2")
                         .arg(rules::MultipleCode(size.first, size.second))
                         .arg(rules::SimpleBetsIn(size.first, size.second));
    return QStringLiteral("update BoletinsEuro set Custo = %1 * (case Multiplas%2 else (select "
                          "count(*) from ApostasEuro as A where A.Boletim = BoletinsEuro.Nome) "
                          "end)")
        .arg(rules::BetPrice)
        .arg(multiples);
}

// True when every table, index and trigger of `statements` stands in the
// file as they write it (SQLite keeps the text that made each one; case and
// spacing aside), and no retired index is left: the file needs nothing. Any
// other file, one whose tables grew by a column for one, is compared with the
// shape the statements make.
bool writtenAsStatements(const QSqlDatabase &db, const QStringList &statements)
{
    const auto plain = [](const QString &sql) {
        QString text = sql.simplified().toLower();
        if (text.endsWith(QLatin1Char(';')))
            text.chop(1);
        return text;
    };
    QHash<QString, QString> stored; // "type name" -> text
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("select type, name, sql from main.sqlite_master")))
        return false;
    while (q.next())
        stored.insert(q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString().toLower(),
                      plain(q.value(2).toString()));
    for (const char *retired : RetiredIndexes)
        if (stored.contains(QStringLiteral("index ") + QString::fromLatin1(retired).toLower()))
            return false;
    for (const QString &statement : statements) {
        QString kind;
        QString name = tableOf(statement, &kind);
        if (kind == QLatin1String("index"))
            name = statement.section(QLatin1Char(' '), 2, 2);
        else if (kind != QLatin1String("table") && kind != QLatin1String("trigger"))
            continue;
        const auto it = stored.constFind(kind + QLatin1Char(' ') + name.toLower());
        if (it == stored.cend() || *it != plain(statement))
            return false;
    }
    return true;
}

// The text of a statement as SQLite keeps it, case and spacing aside.
QString plainSql(const QString &sql)
{
    QString text = sql.simplified().toLower();
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    return text;
}

// Quotes a name read from a file for a statement: the file chose it.
QString quotedName(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

} // namespace

QVector<SchemaObject> foreignObjects(const QSqlDatabase &db, const QStringList &statements)
{
    QHash<QString, QString> own; // "type name" -> text
    for (const QString &statement : statements) {
        QString kind;
        QString name = tableOf(statement, &kind);
        if (kind == QLatin1String("index"))
            name = statement.section(QLatin1Char(' '), 2, 2);
        else if (kind != QLatin1String("trigger"))
            continue;
        own.insert(kind + QLatin1Char(' ') + name.toLower(), plainSql(statement));
    }
    QVector<SchemaObject> foreign;
    QSqlQuery q(db);
    // Indexes SQLite makes for a table's keys have no text.
    if (!q.exec(QStringLiteral("select type, name, sql from main.sqlite_master where type in "
                               "('trigger', 'view', 'index') and sql is not null order by type, "
                               "name")))
        return foreign;
    while (q.next()) {
        const SchemaObject o{q.value(0).toString(), q.value(1).toString()};
        if (o.type == QLatin1String("index") &&
            std::any_of(std::begin(RetiredIndexes), std::end(RetiredIndexes),
                        [&o](const char *retired) {
                            return o.name.compare(QLatin1String(retired), Qt::CaseInsensitive) == 0;
                        }))
            continue; // dropped by the upgrade
        const auto it = own.constFind(o.type + QLatin1Char(' ') + o.name.toLower());
        if (it == own.cend() || *it != plainSql(q.value(2).toString()))
            foreign << o;
    }
    return foreign;
}

QVector<SchemaObject> foreignObjects(const QString &path, const QStringList &statements)
{
    QVector<SchemaObject> foreign;
    const QString name = QStringLiteral("foreign-") + QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        db.setDatabaseName(databaseFile::existingFileUri(path).replace(QStringLiteral("mode=rw"),
                                                                       QStringLiteral("mode=ro")));
        if (db.open())
            foreign = foreignObjects(db, statements);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return foreign;
}

QString describe(const QVector<SchemaObject> &objects, bool translated)
{
    QStringList names;
    for (const SchemaObject &o : objects) {
        if (!translated) {
            names << o.type + QStringLiteral(" \u00AB") + o.name.left(64) +
                         QStringLiteral("\u00BB");
            continue;
        }
        const char *kind =
            o.type == QLatin1String("trigger") ? QT_TRANSLATE_NOOP("Schema", "gatilho")
            : o.type == QLatin1String("view")  ? QT_TRANSLATE_NOOP("Schema", "vista")
                                               : QT_TRANSLATE_NOOP("Schema", "índice");
        names << QCoreApplication::translate("Schema", kind) + QStringLiteral(" \u00AB") +
                     o.name.left(64) + QStringLiteral("\u00BB");
    }
    return names.join(QStringLiteral(", "));
}

UpgradeOutcome upgradeDatabase(const QSqlDatabase &db, const QStringList &statements,
                               const BackupFunction &backup, QString *error,
                               QVector<SchemaObject> *removed)
{
    if (removed)
        removed->clear();
    const int found = userVersion(db);
    if (found > Version)
        return UpgradeOutcome::Newer;
    // Triggers, views and indexes the program does not make: code that would
    // run with the program's own writes (a trigger that deletes the bets
    // when a prize is booked), or rules that would refuse them. They go in
    // the same transaction as an upgrade, after the same copy.
    const QVector<SchemaObject> foreign = foreignObjects(db, statements);
    if (found == Version && foreign.isEmpty() && writtenAsStatements(db, statements))
        return UpgradeOutcome::Current;

    // The shape the statements give, read from a scratch database in memory.
    QMap<QString, TableShape> shapes;
    QVector<QPair<QString, QString>> indexes;  // index name, statement
    QVector<QPair<QString, QString>> triggers; // trigger name, statement
    const QString scratchName = QStringLiteral("shape-") + QUuid::createUuid().toString();
    {
        QSqlDatabase scratch = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), scratchName);
        scratch.setDatabaseName(QStringLiteral(":memory:"));
        scratch.open();
        QSqlQuery q(scratch);
        for (const QString &statement : statements) {
            QString kind;
            const QString table = tableOf(statement, &kind);
            if (kind == QLatin1String("table"))
                shapes[table].create = statement;
            else if (kind == QLatin1String("insert"))
                shapes[table].rows << statement;
            else if (kind == QLatin1String("index"))
                indexes << qMakePair(statement.section(QLatin1Char(' '), 2, 2), statement);
            else if (kind == QLatin1String("trigger"))
                triggers << qMakePair(table, statement);
            q.exec(statement);
        }
        for (auto it = shapes.begin(); it != shapes.end(); ++it)
            it->columns = columnsOf(scratch, it.key());
        q.finish();
        scratch.close();
    }
    QSqlDatabase::removeDatabase(scratchName);

    // New tables are filled once every table has all its columns, since a
    // fill may read another table.
    QStringList work, fills;
    QStringList present = namesOf(db, QStringLiteral("index"));
    QStringList presentTriggers = namesOf(db, QStringLiteral("trigger"));
    for (const SchemaObject &o : foreign) {
        work << QStringLiteral("drop %1 main.%2").arg(o.type, quotedName(o.name));
        // One of the program's own names with other text is made again.
        present.removeAll(o.name);
        presentTriggers.removeAll(o.name);
    }
    const QStringList tables = namesOf(db, QStringLiteral("table"));
    for (auto it = shapes.cbegin(); it != shapes.cend(); ++it) {
        if (!tables.contains(it.key(), Qt::CaseInsensitive)) {
            work << it->create;
            fills << it->rows;
            continue;
        }
        QStringList have;
        for (const auto &column : columnsOf(db, it.key()))
            have << column.first.toLower();
        for (const auto &column : it->columns) {
            if (have.contains(column.first.toLower()))
                continue;
            work << QStringLiteral("alter table %1 add column %2 %3")
                        .arg(it.key(), column.first, column.second);
            // A slip's cost, which the oldest files did not keep, follows
            // from its bets: otherwise every slip would read as damaged.
            if (it.key().compare(QLatin1String("BoletinsEuro"), Qt::CaseInsensitive) == 0 &&
                column.first.compare(QLatin1String("Custo"), Qt::CaseInsensitive) == 0)
                fills << slipCostFill();
        }
    }
    work << fills;
    for (const auto &index : indexes)
        if (!present.contains(index.first, Qt::CaseInsensitive))
            work << index.second;
    for (const char *retired : RetiredIndexes)
        if (present.contains(QLatin1String(retired), Qt::CaseInsensitive))
            work << QStringLiteral("drop index main.%1").arg(QLatin1String(retired));
    for (const auto &trigger : triggers)
        if (!presentTriggers.contains(trigger.first, Qt::CaseInsensitive))
            work << trigger.second;
    if (work.isEmpty() && found == Version)
        return UpgradeOutcome::Current;

    if (backup && !backup(found, error))
        return UpgradeOutcome::Failed;
    work << QStringLiteral("pragma user_version = %1").arg(Version);
    QSqlDatabase target = db;
    if (!target.transaction()) {
        if (error)
            *error = target.lastError().text();
        return UpgradeOutcome::Failed;
    }
    QSqlQuery q(target);
    for (const QString &statement : qAsConst(work)) {
        if (!q.exec(statement)) {
            if (error)
                *error = q.lastError().text();
            q.finish();
            target.rollback();
            return UpgradeOutcome::Failed;
        }
    }
    q.finish();
    if (!target.commit()) {
        if (error)
            *error = target.lastError().text();
        target.rollback();
        return UpgradeOutcome::Failed;
    }
    if (removed)
        *removed = foreign;
    return UpgradeOutcome::Upgraded;
}

bool betCountsPending(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("select 1 from main.ApostasContagem where Coluna = '' limit 1")) &&
           q.next();
}

bool fillBetCounts(const QSqlDatabase &db, QString *error)
{
    const QStringList columns = betColumns();
    // One read of every bet: cell_counts gives [column, value, count]
    // triples, the column by its place among the arguments, which become the
    // rows of the table.
    QString names;
    for (int i = 0; i < columns.size(); ++i)
        names += QStringLiteral(" when %1 then '%2'").arg(i).arg(columns.at(i));
    const QString fill =
        QStringLiteral("insert into main.ApostasContagem (Coluna, Valor, Vezes)"
                       " select case Col%1 end, Val, N from ("
                       "select json_extract(value, '$[0]') as Col,"
                       " json_extract(value, '$[1]') as Val, json_extract(value, '$[2]') as N"
                       " from json_each((select cell_counts(%2) from main.ApostasEuro)))")
            .arg(names, columns.join(QStringLiteral(", ")));
    QSqlDatabase target = db;
    if (!target.transaction()) {
        if (error)
            *error = target.lastError().text();
        return false;
    }
    QSqlQuery q(target);
    for (const QString &statement : {QStringLiteral("delete from main.ApostasContagem"), fill}) {
        if (!q.exec(statement)) {
            if (error)
                *error = q.lastError().text();
            q.finish();
            target.rollback();
            return false;
        }
    }
    q.finish();
    if (!target.commit()) {
        if (error)
            *error = target.lastError().text();
        target.rollback();
        return false;
    }
    return true;
}

} // namespace schema
