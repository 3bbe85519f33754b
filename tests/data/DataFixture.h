/*
 * Creates fresh draws and bets files in a temporary folder and opens a data module on them.
 * Whatever the module reports goes into `messages` as "caption: text". scalar reads a single value
 * through a separate connection, so tests can check what was actually stored.
 */
#pragma once

#include "Schema.h"
#include "TdlgDM1.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

// Two fresh database files in a temporary folder and a data module on them.
struct DataFixture
{
    QTemporaryDir dir;
    // Both paths are built from `dir`, which must be declared before them.
    QString keys = dir.filePath(QStringLiteral("eurok.mdb"));
    QString bets = dir.filePath(QStringLiteral("eurob.mdb"));
    QStringList messages;
    std::unique_ptr<TdlgDM1> dm;

    DataFixture()
    {
        QString error;
        // If either file cannot be created, qFatal stops the run before the module is opened.
        if (!schema::createDatabase(keys, schema::drawsStatements(), &error) ||
            !schema::createDatabase(bets, schema::betsStatements(), &error))
            qFatal("cannot create the test databases: %s", qPrintable(error));
        dm = std::make_unique<TdlgDM1>(bets, keys, [this](const QString &c, const QString &t) {
            messages << c + QLatin1String(": ") + t;
        });
    }

    // Runs one statement on its own connection and returns the first value.
    static QVariant scalar(const QString &file, const QString &statement)
    {
        // A unique name keeps this connection apart from the module's connections to the same
        // file.
        const QString name = QUuid::createUuid().toString();
        QVariant result;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            if (db.open()) {
                QSqlQuery q(db);
                // The result stays an invalid QVariant when the statement fails or returns no row.
                if (q.exec(statement) && q.next())
                    result = q.value(0);
                q.finish();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
        return result;
    }
};
