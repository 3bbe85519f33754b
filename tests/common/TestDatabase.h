#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

// Runs one statement on a database file through a connection of its own and
// returns the first value of its first row (invalid without a row). `ok`
// tells whether the statement ran.
inline QVariant runSql(const QString &file, const QString &statement, bool *ok = nullptr)
{
    const QString name = QUuid::createUuid().toString();
    QVariant result;
    bool ran = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            ran = q.exec(statement);
            if (ran && q.next())
                result = q.value(0);
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (ok)
        *ok = ran;
    return result;
}
