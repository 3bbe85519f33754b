#include "DataFiles.h"

#include "CryptFile.h"
#include "ProgramError.h"
#include "PassPhrases.h"
#include "DatabaseFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

void DataFiles::prepareWorkFolder() const
{
    if (!QDir().mkpath(m_paths.workFolder))
        throw FileError(QStringLiteral("Unable to create directory \"%1\".")
                            .arg(QDir::toNativeSeparators(m_paths.workFolder)));
}

bool DataFiles::decryptSettings() const
{
    if (!QFileInfo(m_paths.setsDll).isFile())
        return false;
    CryptFile(m_paths.setsDll, m_paths.setsDat, SettingsPassPhrase(), false, false);
    return true;
}

QString DataFiles::missingDatabase() const
{
    if (!QFileInfo(m_paths.eurobDll).isFile())
        return QStringLiteral("eurob.dll");
    if (!QFileInfo(m_paths.eurokDll).isFile())
        return QStringLiteral("eurok.dll");
    return QString();
}

DataFiles::DatabaseOutcome DataFiles::prepareDatabases() const
{
    struct Pair
    {
        QString stored, working, name;
    };
    const Pair pairs[] = {{m_paths.eurobDll, m_paths.eurobMdb, QStringLiteral("eurob.dll")},
                          {m_paths.eurokDll, m_paths.eurokMdb, QStringLiteral("eurok.dll")}};
    DatabaseOutcome outcome;
    QStringList made;
    for (const Pair &p : pairs) {
        if (QFileInfo(p.working).isFile() && databaseFile::isSoundDatabase(p.working)) {
            outcome.recovered = true;
            continue;
        }
        QFile::remove(p.working + QStringLiteral("-journal"));
        // A working copy can always be made again: no need to force it to disk.
        CryptFile(p.stored, p.working, DatabasePassPhrase(), false, false);
        made << p.working;
        if (!databaseFile::isSoundDatabase(p.working, false)) {
            outcome.unreadable = p.name;
            for (const QString &copy : made)
                QFile::remove(copy);
            return outcome;
        }
    }
    return outcome;
}

void DataFiles::encryptBack() const
{
    if (QFileInfo(m_paths.setsDat).isFile())
        CryptFile(m_paths.setsDat, m_paths.setsDll, SettingsPassPhrase(), true);
    CryptFile(m_paths.eurobMdb, m_paths.eurobDll, DatabasePassPhrase(), true);
    CryptFile(m_paths.eurokMdb, m_paths.eurokDll, DatabasePassPhrase(), true);
}

void DataFiles::deleteWorkFolder() const
{
    QDir folder(m_paths.workFolder);
    if (!folder.exists())
        return;
    bool everything = true;
    QDirIterator files(m_paths.workFolder, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        if (!QFile::remove(file))
            everything = false;
    }
    if (!everything)
        return;
    // Remove the (now empty) subfolders, deepest first, then the folder itself.
    QStringList folders;
    QDirIterator dirs(m_paths.workFolder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDirIterator::Subdirectories);
    while (dirs.hasNext())
        folders << dirs.next();
    std::sort(folders.begin(), folders.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &d : folders)
        QDir().rmdir(d);
    QDir().rmdir(m_paths.workFolder);
}
