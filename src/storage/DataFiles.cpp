#include "DataFiles.h"

#include "CryptFile.h"
#include "DatabaseFile.h"
#include "PassPhrases.h"
#include "ProgramError.h"
#include "Settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// Sets the mode whatever the umask; symbolic links are left alone.
bool makePrivate(const QString &path, mode_t mode)
{
    struct stat st;
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode) || (st.st_mode & 07777) == mode)
        return true;
    return ::chmod(name.constData(), mode) == 0;
}

} // namespace

void DataFiles::prepareWorkFolder() const
{
    // The working copies are the data in the clear: only the user may enter.
    const QString where = QDir::toNativeSeparators(m_paths.workFolder);
    const QByteArray folder = QFile::encodeName(m_paths.workFolder);
    if (!QDir().mkpath(QFileInfo(m_paths.workFolder).absolutePath()) ||
        (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST))
        throw FileError(QStringLiteral("Unable to create directory \"%1\". %2")
                            .arg(where, QString::fromLocal8Bit(std::strerror(errno))));
    if (!QFileInfo(m_paths.workFolder).isDir())
        throw FileError(
            QStringLiteral("Unable to create directory \"%1\". It is a file.").arg(where));
    if (!makePrivate(m_paths.workFolder, 0700))
        throw FileError(QStringLiteral("Cannot change the rights of \"%1\". %2")
                            .arg(where, QString::fromLocal8Bit(std::strerror(errno))));
    // A folder left by an earlier run may hold copies made with wider rights.
    QDirIterator entries(m_paths.workFolder,
                         QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString entry = entries.next();
        const bool isFolder = entries.fileInfo().isDir() && !entries.fileInfo().isSymLink();
        if (!makePrivate(entry, isFolder ? 0700 : 0600))
            throw FileError(QStringLiteral("Cannot change the rights of \"%1\". %2")
                                .arg(QDir::toNativeSeparators(entry),
                                     QString::fromLocal8Bit(std::strerror(errno))));
    }
}

DataFiles::SettingsOutcome DataFiles::decryptSettings() const
{
    if (!QFileInfo(m_paths.setsDll).isFile())
        return SettingsOutcome::Missing;
    CryptFile(m_paths.setsDll, m_paths.setsDat, SettingsPassPhrase(), false, false);
    QFile plain(m_paths.setsDat);
    if (plain.open(QIODevice::ReadOnly) && IsSettingsText(plain.readAll()))
        return SettingsOutcome::Decrypted;
    plain.close();
    // Garbage is not carried forward: the defaults take its place, and the
    // exit writes them back into sets.dll.
    if (!QFile::remove(m_paths.setsDat))
        throw FileError(QStringLiteral("Cannot replace file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(m_paths.setsDat), plain.errorString()));
    SettingsRecord defaults;
    DefaultSettings(defaults);
    SaveSettings(m_paths.setsDat, defaults);
    return SettingsOutcome::Replaced;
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
