/*
 * Sets up a program folder in a temporary directory, laid out as ProgramPaths expects. It creates
 * empty draws and bets files, writes the settings file, and then opens a data module on the two
 * files. The order matters because the module is created last, after its files exist. The
 * destructor sets translations back to 1 so one test's language does not carry into the next. The
 * helpers read back what was stored, through connections of their own.
 */
#pragma once

#include "MessageBoxAnswer.h"
#include "ProgramPaths.h"
#include "Schema.h"
#include "TdlgDM1.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

// A program folder with plain working copies, its settings and a data module.
struct ShellFixture
{
    QTemporaryDir dir;
    // This depends on `dir` being declared above it, so the folder exists when the paths are
    // worked out.
    ProgramPaths paths = ProgramPaths::forFolder(dir.path());
    std::unique_ptr<TdlgDM1> dm;

    explicit ShellFixture(const QByteArray &settings = "[General]\nTipDay=0\n")
    {
        QDir().mkpath(paths.workFolder);
        QString error;
        // Errors from creating the files are collected but not checked here.
        schema::createDatabase(paths.eurokMdb, schema::drawsStatements(), &error);
        schema::createDatabase(paths.eurobMdb, schema::betsStatements(), &error);
        // A default-constructed QByteArray skips writing, so no settings file is made; the default
        // text sets TipDay=0.
        if (!settings.isNull()) {
            QFile f(paths.setsDat);
            f.open(QIODevice::WriteOnly);
            f.write(settings);
        }
        dm = std::make_unique<TdlgDM1>(paths.eurobMdb, paths.eurokMdb, nullptr);
    }
    ~ShellFixture() { Translations::apply(1); }

    // Rows of a table as stored in the bets file, read on a connection of its own.
    int storedSlips() const
    {
        // The same connection name is used on every call, and it is removed before returning, so
        // repeated calls do not clash.
        const QString name = QStringLiteral("count-slips");
        // Stays at -1 when the file does not open or the count fails.
        int n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(paths.eurobMdb);
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("select count(*) from BoletinsEuro")) && q.next())
                    n = q.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(name);
        return n;
    }

    QByteArray settingsFile() const
    {
        QFile f(paths.setsDat);
        // Empty when the settings file is missing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
