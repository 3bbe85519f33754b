/*
 * Writes and checks the program's backup files. write saves this session's settings to a plain
 * file in a temporary folder under the work folder. It then encrypts that file and the two
 * database working copies next to it under their stored names, and hands the three to
 * dataBackup::write. The folder and its files are removed when write returns or throws. check
 * reads a backup in a similar temporary folder and passes ownSchemaOnly as the test for each
 * database.
 */
#include "SessionBackup.h"

#include "CryptFile.h"
#include "PassPhrases.h"
#include "ProgramError.h"
#include "ProgramPaths.h"
#include "Schema.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>

namespace sessionBackup {

QString extension()
{
    return QStringLiteral(".sorteira-backup");
}

QString withExtension(const QString &target)
{
    // Case is ignored: "a.SORTEIRA-BACKUP" is kept as it is, and "a" becomes "a.sorteira-backup".
    return target.endsWith(extension(), Qt::CaseInsensitive) ? target : target + extension();
}

QString suggestedName(const QString &folder)
{
    // The name carries the current local date.
    return QDir(folder).filePath(
        QStringLiteral("sorteira-%1")
            .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))) +
        extension());
}

void write(const QString &target, const ProgramPaths &paths, const QString &keysWorkingCopy,
           const QString &betsWorkingCopy, const SettingsTarget &settings)
{
    QTemporaryDir work(QDir(paths.workFolder).filePath(QStringLiteral("backup-XXXXXX")));
    if (!work.isValid())
        throw FileError(work.errorString());
    const QString settingsFile = work.filePath(QStringLiteral("sets.dat"));
    SaveSettings(settingsFile, settings);
    QVector<dataBackup::Entry> sources;
    const QPair<QString, QString> files[] = {{QStringLiteral("eurok.dll"), keysWorkingCopy},
                                             {QStringLiteral("eurob.dll"), betsWorkingCopy},
                                             {QStringLiteral("sets.dll"), settingsFile}};
    for (const auto &f : files) {
        dataBackup::Entry e;
        e.name = f.first;
        e.source = work.filePath(f.first);
        CryptFile(f.second, e.source,
                  f.first == QLatin1String("sets.dll") ? SettingsPassPhrase()
                                                       : DatabasePassPhrase(),
                  true, false);
        sources << e;
    }
    // All three entries point into the temporary folder, which still exists at this point.
    dataBackup::write(target, sources);
}

dataBackup::Manifest check(const QString &backup, const ProgramPaths &paths)
{
    // The files are opened to check them: in the private work folder.
    QTemporaryDir folder(QDir(paths.workFolder).filePath(QStringLiteral("restore-XXXXXX")));
    if (!folder.isValid())
        throw FileError(folder.errorString());
    // ownSchemaOnly is passed as the test that readAndCheck applies to each database it opens.
    return dataBackup::readAndCheck(backup, folder.path(), ownSchemaOnly);
}

QString ownSchemaOnly(const QString &plain, const QString &storedName)
{
    // eurok.dll is compared with the draws statements, and any other name with the bets
    // statements.
    const QVector<schema::SchemaObject> foreign = schema::foreignObjects(
        plain, storedName == QLatin1String("eurok.dll") ? schema::drawsStatements()
                                                        : schema::betsStatements());
    // An empty result means the database holds nothing foreign.
    if (foreign.isEmpty())
        return QString();
    return QCoreApplication::translate("DataBackup",
                                       "%1 tem código que este programa não escreve (%2)")
        .arg(storedName, schema::describe(foreign));
}

} // namespace sessionBackup
