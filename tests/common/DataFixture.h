#pragma once

#include "Schema.h"
#include "TdlgDM1.h"
#include "TestDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

// Two fresh database files in a temporary folder and a data module on them.
struct DataFixture
{
    QTemporaryDir dir;
    QString keys = dir.filePath(QStringLiteral("eurok.mdb"));
    QString bets = dir.filePath(QStringLiteral("eurob.mdb"));
    QStringList messages;
    std::unique_ptr<TdlgDM1> dm;

    DataFixture()
    {
        QString error;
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
        return runSql(file, statement);
    }
};
