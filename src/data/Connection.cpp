#include "Connection.h"

#include "DatabaseFile.h"
#include "ProgramError.h"

#include "SqliteEngine.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

Connection::Connection(const QString &connectionName) : m_name(connectionName) {}

Connection::~Connection()
{
    close();
}

QSqlQuery Connection::run(const QString &statement, const QVariantList &values) const
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw DataError(query.lastError().text());
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec())
        throw DataError(query.lastError().text());
    return query;
}

QString Connection::existingFileUri(const QString &path)
{
    return databaseFile::existingFileUri(path);
}

static QString describe(const QSqlError &error)
{
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QStringLiteral("unknown database error") : text;
}

bool Connection::open(const QString &path, QString *error, bool readOnly)
{
    close();
    m_path = QFileInfo(path).absoluteFilePath();
    m_readOnly = readOnly;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
        QString uri = existingFileUri(m_path);
        if (readOnly)
            uri.replace(QStringLiteral("mode=rw"), QStringLiteral("mode=ro"));
        db.setDatabaseName(uri);
        QString failure;
        if (!db.open()) {
            failure = describe(db.lastError());
        } else {
            // Reading the schema makes SQLite look at the file, so a file that is
            // not a database fails here instead of at the first statement.
            // Functions are registered before any statement runs: SQLite refuses
            // them while a statement is active.
            QSqlQuery probe(db);
            if (!registerSqlFunctions(db))
                failure = QStringLiteral("the SQL functions could not be registered");
            // A double-quoted name that is no column is an error, never text.
            else if (!disableQuotedStrings(db))
                failure = QStringLiteral("the double-quoted strings could not be turned off");
            else if (!probe.exec(QStringLiteral("select count(*) from sqlite_master")))
                failure = describe(probe.lastError());
            else if (!readOnly && !probe.exec(QStringLiteral("pragma journal_mode=delete")))
                failure = describe(probe.lastError());
            // A long transaction (an import of the whole history) keeps its
            // changed pages in memory until it commits. Written to the file
            // before, they would take the file for this connection alone, and
            // the other connection, which reads the draws file beside it in
            // the same work (the bets connection attaches it), would find it
            // locked.
            else if (!readOnly && !probe.exec(QStringLiteral("pragma cache_spill = false")))
                failure = describe(probe.lastError());
            // SQLite's own small page cache, and pages read with a system call
            // rather than through a memory map: measured on a register of
            // 100 000 draws, a large cache or a mapped file made the first
            // search slower, since every fresh page of memory costs a page
            // fault, and a small cache reuses its pages.
            probe.finish();
        }
        if (failure.isEmpty())
            return true;
        if (error)
            *error = failure;
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    return false;
}

bool Connection::attach(const QString &path, const QString &schemaName, QString *error)
{
    QSqlQuery query(database());
    // The schema name is an identifier of the program, never user input; the
    // file reaches SQLite as a bound parameter.
    query.prepare(QStringLiteral("attach database ? as ") + schemaName);
    query.addBindValue(existingFileUri(path));
    if (query.exec())
        return true;
    if (error)
        *error = describe(query.lastError());
    return false;
}

void Connection::close()
{
    if (!QSqlDatabase::contains(m_name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

bool Connection::isOpen() const
{
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(m_name, false);
}
