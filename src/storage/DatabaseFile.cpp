#include "DatabaseFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

namespace databaseFile {

QString existingFileUri(const QString &path)
{
    // QUrl::fromLocalFile needs an absolute path to make a file URI. With QSQLITE_OPEN_URI,
    // "mode=rw" makes SQLite refuse a missing file instead of creating an empty database.
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    url.setQuery(QStringLiteral("mode=rw"));
    return url.toString(QUrl::FullyEncoded);
}

bool hasDatabaseHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A file shorter than 16 bytes reads fewer bytes and compares unequal, so an empty file is not
    // a database.
    return file.read(16) == QByteArray("SQLite format 3\0", 16);
}

bool isSoundDatabase(const QString &path, bool thorough)
{
    if (!hasDatabaseHeader(path))
        return false;
    const QString name = QStringLiteral("check-") + QUuid::createUuid().toString();
    bool sound = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        db.setDatabaseName(existingFileUri(path));
        if (db.open()) {
            QSqlQuery query(db);
            // The check reads every page once: through a memory map it is
            // spared a system call and a copy for each. Opening rolls back a
            // transaction left unfinished by a killed run.
            query.exec(QStringLiteral("pragma mmap_size=1073741824"));
            sound = query.exec(thorough ? QStringLiteral("pragma integrity_check")
                                        : QStringLiteral("pragma quick_check")) &&
                    query.next() && query.value(0).toString() == QLatin1String("ok");
            // The inner block ends the QSqlDatabase copy's life before removeDatabase, which Qt
            // expects; a copy still alive would keep the connection in use.
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return sound;
}

bool hasTables(const QString &path, const QStringList &tables)
{
    if (!hasDatabaseHeader(path))
        return false;
    const QString name = QStringLiteral("tables-") + QUuid::createUuid().toString();
    QStringList found;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
        url.setQuery(QStringLiteral("mode=ro"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("select name from sqlite_master where type = 'table'")))
                while (query.next())
                    found << query.value(0).toString().toLower();
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    // Names are compared lowercased. If the file could not be opened, `found` is empty, so any
    // requested table makes this false. An empty `tables` list gives true for any file with the
    // header.
    for (const QString &t : tables)
        if (!found.contains(t.toLower()))
            return false;
    return true;
}

} // namespace databaseFile
