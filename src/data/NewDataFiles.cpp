/*
 * Builds a fresh set of stored data files for a folder. The two databases and the default settings
 * are first written as plain files in a temporary folder, and each is then encrypted into its
 * stored path.
 */
#include "NewDataFiles.h"

#include "CryptFile.h"
#include "PassPhrases.h"
#include "ProgramError.h"
#include "ProgramPaths.h"
#include "Schema.h"
#include "Settings.h"

#include <QFileInfo>
#include <QTemporaryDir>

void WriteNewDataFiles(const QString &folder)
{
    const ProgramPaths paths = ProgramPaths::forFolder(folder);
    // QTemporaryDir removes the plain files when it goes out of scope, even when a FileError is
    // thrown.
    QTemporaryDir work;
    if (!work.isValid())
        throw FileError(QStringLiteral("Cannot create a temporary folder."));
    QString error;
    const QString plainK = work.filePath(QStringLiteral("eurok.mdb"));
    const QString plainB = work.filePath(QStringLiteral("eurob.mdb"));
    const QString plainS = work.filePath(QStringLiteral("sets.dat"));
    // The bets database is created only if the draws one succeeded, and error holds the message of
    // the one that failed.
    if (!schema::createDatabase(plainK, schema::drawsStatements(), &error) ||
        !schema::createDatabase(plainB, schema::betsStatements(), &error))
        throw FileError(QStringLiteral("Cannot create the databases: %1").arg(error));
    SettingsRecord defaults;
    DefaultSettings(defaults);
    SaveSettings(plainS, defaults);
    // The databases share one pass phrase and the settings file uses another.
    CryptFile(plainK, paths.eurokDll, DatabasePassPhrase(), true);
    CryptFile(plainB, paths.eurobDll, DatabasePassPhrase(), true);
    CryptFile(plainS, paths.setsDll, SettingsPassPhrase(), true);
}

bool HasNoDataFiles(const QString &folder)
{
    const ProgramPaths paths = ProgramPaths::forFolder(folder);
    return !QFileInfo::exists(paths.eurokDll) && !QFileInfo::exists(paths.eurobDll) &&
           !QFileInfo::exists(paths.setsDll);
}
