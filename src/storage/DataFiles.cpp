/*
 * Handles the encrypted stored files and their decrypted working copies with POSIX calls:
 * decrypting at start, encrypting back at exit, keeping versioned copies, and holding the work
 * folder to owner-only rights. The two databases are replaced as a pair through ".new" files and a
 * mark file. finishInterruptedStore, run at the next start, completes or discards a pair cut short
 * between renames. Tool folders are unique temporary folders inside the work folder, and
 * removeToolFolder deletes the work folder once nothing else is in it.
 */
#include "DataFiles.h"

#include "CryptFile.h"
#include "DatabaseFile.h"
#include "PassPhrases.h"
#include "ProgramError.h"
#include "ScopeGuard.h"
#include "Settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets the mode whatever the umask; symbolic links are left alone.
bool makePrivate(const QString &path, mode_t mode)
{
    // lstat examines a symbolic link itself and does not follow it. Only the permission bits 07777
    // are compared, and chmod runs only when they differ.
    struct stat st;
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode) || (st.st_mode & 07777) == mode)
        return true;
    // On failure errno is left set by lstat or chmod, and the callers format it with strerror.
    return ::chmod(name.constData(), mode) == 0;
}

// Makes renames and removals in `folder` durable.
void syncFolder(const QString &folder)
{
    // An fsync on the folder makes its entries durable. A folder that cannot be opened is silently
    // skipped.
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The stored pair being written, and the mark that says it is complete.
QString pendingName(const QString &stored)
{
    // For example, eurob.dll becomes eurob.dll.new.
    return stored + QStringLiteral(".new");
}
QString pairMark(const ProgramPaths &paths)
{
    return QDir(paths.programFolder).filePath(QStringLiteral("store-pair.mark"));
}

// POSIX rename replaces an existing target in one step, unlike QFile::rename.
void renameOrThrow(const QString &from, const QString &to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw FileError(QStringLiteral("Cannot replace file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(to), systemError()));
}

} // namespace

// First both ".new" files are encrypted and flushed, then the mark is written and fsynced and the
// folder synced. Only then are the stored files renamed. Without the mark, the next start deletes
// the ".new" files; with it, the next start finishes the renames.
void DataFiles::storeDatabases(const QString &bets, const QString &keys) const
{
    const QString betsNew = pendingName(m_paths.eurobDll);
    const QString keysNew = pendingName(m_paths.eurokDll);
    const QString mark = pairMark(m_paths);
    {
        // The guard covers only the preparation. Once the block ends, a failed rename leaves the
        // mark and the ".new" files for finishInterruptedStore.
        const UndoOnFailure removing([&] {
            QFile::remove(mark);
            QFile::remove(betsNew);
            QFile::remove(keysNew);
        });
        CryptFile(bets, betsNew, DatabasePassPhrase(), true);
        CryptFile(keys, keysNew, DatabasePassPhrase(), true);
        QFile markFile(mark);
        // The mark's content is never read back; only its existence counts.
        if (!markFile.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            markFile.write("eurob.dll eurok.dll\n") < 0 || !markFile.flush() ||
            ::fsync(markFile.handle()) != 0)
            throw FileError(QStringLiteral("Cannot write file \"%1\". %2")
                                .arg(QDir::toNativeSeparators(mark), markFile.errorString()));
        markFile.close();
        // The folder is synced before any rename so the mark's entry is on disk before the pair
        // starts to replace the stored files.
        syncFolder(m_paths.programFolder);
    }
    // From here on the pair is complete on disk: a cut is finished at the
    // next start.
    renameOrThrow(betsNew, m_paths.eurobDll);
    renameOrThrow(keysNew, m_paths.eurokDll);
    // The renames are made durable before the mark goes, so the mark never vanishes from disk
    // ahead of them.
    syncFolder(m_paths.programFolder);
    QFile::remove(mark);
    syncFolder(m_paths.programFolder);
}

DataFiles::InterruptedStore DataFiles::finishInterruptedStore() const
{
    InterruptedStore outcome = InterruptedStore::None;
    const QString mark = pairMark(m_paths);
    const QString pending[] = {pendingName(m_paths.eurobDll), pendingName(m_paths.eurokDll)};
    const QString stored[] = {m_paths.eurobDll, m_paths.eurokDll};
    // A ".new" file that is missing was already renamed before the cut. If a rename or the removal
    // throws, the mark stays and the next start tries again.
    if (QFileInfo::exists(mark)) {
        for (int i = 0; i < 2; ++i)
            if (QFileInfo(pending[i]).isFile())
                renameOrThrow(pending[i], stored[i]);
        syncFolder(m_paths.programFolder);
        if (!QFile::remove(mark))
            throw FileError(
                QStringLiteral("Cannot delete file \"%1\".").arg(QDir::toNativeSeparators(mark)));
        outcome = InterruptedStore::Completed;
    } else {
        // Without the mark, any ".new" file may be incomplete or unpaired. It is deleted and the
        // old stored pair stands; Undone is reported only if something was deleted.
        for (const QString &p : pending) {
            if (!QFileInfo::exists(p))
                continue;
            if (!QFile::remove(p))
                throw FileError(
                    QStringLiteral("Cannot delete file \"%1\".").arg(QDir::toNativeSeparators(p)));
            outcome = InterruptedStore::Undone;
        }
    }
    // Temporary files of a store cut short (".eurob.dll.tmp-…").
    const QDir folder(m_paths.programFolder);
    // Leftover temporary files of encryptions into the stored names are removed whatever the
    // outcome.
    for (const QString &name :
         folder.entryList({QStringLiteral(".eurob.dll*.tmp-*"), QStringLiteral(".eurok.dll*.tmp-*"),
                           QStringLiteral(".sets.dll*.tmp-*")},
                          QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(folder.filePath(name));
    syncFolder(m_paths.programFolder);
    return outcome;
}

// mkdtemp replaces XXXXXX with a unique suffix and creates the folder readable only by the user.
// The returned path is that of the new folder.
QString DataFiles::makeToolFolder() const
{
    prepareWorkFolder();
    QByteArray name =
        QFile::encodeName(QDir(m_paths.workFolder).filePath(QStringLiteral("tool-XXXXXX")));
    if (!::mkdtemp(name.data()))
        throw FileError(QStringLiteral("Unable to create directory \"%1\". %2")
                            .arg(QDir::toNativeSeparators(m_paths.workFolder), systemError()));
    return QFile::decodeName(name);
}

// Every "tool-*" folder goes, including those left by earlier runs.
void DataFiles::removeToolFolders() const
{
    const QDir work(m_paths.workFolder);
    if (!work.exists())
        return;
    for (const QString &name : work.entryList({QStringLiteral("tool-*")},
                                              QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        QDir(work.filePath(name)).removeRecursively();
}

void DataFiles::removeToolFolder(const QString &folder) const
{
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
    // rmdir fails on a folder that is not empty, so the work folder stays while anything else is
    // in it.
    QDir().rmdir(m_paths.workFolder); // only when nothing else is in it
}

void DataFiles::prepareWorkFolder() const
{
    // The working copies are the data in the clear: only the user may enter.
    const QString where = QDir::toNativeSeparators(m_paths.workFolder);
    const QByteArray folder = QFile::encodeName(m_paths.workFolder);
    // The parent is made with mkpath's usual rights. The folder itself is made with mkdir 0700, so
    // it never exists with wider rights. EEXIST is accepted here and the checks below handle it.
    if (!QDir().mkpath(QFileInfo(m_paths.workFolder).absolutePath()) ||
        (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST))
        throw FileError(QStringLiteral("Unable to create directory \"%1\". %2")
                            .arg(where, QString::fromLocal8Bit(std::strerror(errno))));
    // A file standing where the folder should be passes mkdir's EEXIST test and is caught here.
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
    // The walk recurses. Real folders get 0700 and everything else 0600; symbolic links are left
    // as they are.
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
    // Only a sound sets.dat is kept in preference. A damaged one is overwritten by the decryption
    // below.
    if (!QFileInfo(m_paths.setsDll).isFile())
        return SettingsOutcome::Missing;
    // Settings an earlier exit could not store are newer than sets.dll.
    {
        QFile left(m_paths.setsDat);
        if (left.open(QIODevice::ReadOnly) && IsSettingsText(left.readAll()))
            return SettingsOutcome::Decrypted;
    }
    // No flush: a working copy can be made again.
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

// eurob.dll is checked first, and only the first missing name is returned.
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
        // A sound working copy left by an exit that did not finish is kept as it is, since it may
        // hold work not yet stored. It also sets `recovered`.
        if (QFileInfo(p.working).isFile() && databaseFile::isSoundDatabase(p.working)) {
            outcome.recovered = true;
            continue;
        }
        // The journal is removed so that a journal left from an earlier copy does not sit beside
        // the fresh one.
        QFile::remove(p.working + QStringLiteral("-journal"));
        // A working copy can always be made again: no need to force it to disk.
        QByteArray digest;
        CryptFile(p.stored, p.working, DatabasePassPhrase(), false, false, &digest);
        made << p.working;
        // The same stored bytes always decrypt to the same copy: a stored file
        // whose bytes are those of one found sound before needs no second
        // check. The digest is of the very bytes just decrypted.
        const QString read = QString::fromLatin1(digest.toHex());
        // The digest of a file found sound before is kept in sets.dat, so without sets.dat every
        // start checks fully.
        const bool settings = QFileInfo(m_paths.setsDat).isFile();
        if (settings && SoundFileDigest(m_paths.setsDat, p.name) == read)
            continue;
        // On failure, only the copies this call made are removed; recovered copies stay, and the
        // name goes into `unreadable`.
        if (!databaseFile::isSoundDatabase(p.working, false)) {
            outcome.unreadable = p.name;
            for (const QString &copy : made)
                QFile::remove(copy);
            return outcome;
        }
        if (settings) {
            try {
                // The digest is remembered only after a full check passed.
                KeepSoundFileDigest(m_paths.setsDat, p.name, read);
            } catch (const FileError &) {
                // Not remembered: the file is checked again at the next start.
            }
        }
    }
    return outcome;
}

// Each copy goes into `folder` with ".dll" changed to ".mdb", for example eurob.mdb. The first
// unsound one stops the loop, removes the copies made so far and returns its name. An empty result
// means both are sound and the copies stay for the caller.
QString DataFiles::decryptChecked(const QString &folder) const
{
    const QPair<QString, QString> pairs[] = {{m_paths.eurobDll, QStringLiteral("eurob.dll")},
                                             {m_paths.eurokDll, QStringLiteral("eurok.dll")}};
    QStringList made;
    for (const auto &p : pairs) {
        const QString working =
            QDir(folder).filePath(p.second.left(p.second.size() - 3) + QStringLiteral("mdb"));
        CryptFile(p.first, working, DatabasePassPhrase(), false, false);
        made << working;
        if (!databaseFile::isSoundDatabase(working, false)) {
            for (const QString &copy : qAsConst(made))
                QFile::remove(copy);
            return p.second;
        }
    }
    return QString();
}

QVector<DataFiles::StoreFailure> DataFiles::encryptBack() const
{
    struct Step
    {
        QString working, stored, passPhrase;
    };
    QVector<Step> steps;
    // Settings are stored only when sets.dat exists. The databases are always tried, and a missing
    // working copy ends up as a recorded failure.
    if (QFileInfo(m_paths.setsDat).isFile())
        steps.append({m_paths.setsDat, m_paths.setsDll, SettingsPassPhrase()});
    steps.append({m_paths.eurobMdb, m_paths.eurobDll, DatabasePassPhrase()});
    steps.append({m_paths.eurokMdb, m_paths.eurokDll, DatabasePassPhrase()});
    QVector<StoreFailure> failures;
    // Each step is independent: a failure is recorded with the stored file's name, the working
    // copy and the message, and the loop goes on.
    for (const Step &step : steps) {
        try {
            CryptFile(step.working, step.stored, step.passPhrase, true);
        } catch (const FileError &e) {
            failures.append({QFileInfo(step.stored).fileName(), step.working, e.message()});
        }
    }
    return failures;
}

void DataFiles::deleteWorkFolder(const QStringList &keep) const
{
    QDir folder(m_paths.workFolder);
    if (!folder.exists())
        return;
    bool everything = true;
    QDirIterator files(m_paths.workFolder, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // `keep` is compared with the iterator's full paths, so it must hold paths in that same
        // form.
        if (keep.contains(file)) {
            everything = false;
            continue;
        }
        // Owner read-write rights are set before removal.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        if (!QFile::remove(file))
            everything = false;
    }
    // A kept or unremovable file stops all folder removal, so kept files stay where they were.
    if (!everything)
        return;
    // Remove the (now empty) subfolders, deepest first, then the folder itself.
    QStringList folders;
    QDirIterator dirs(m_paths.workFolder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDirIterator::Subdirectories);
    while (dirs.hasNext())
        folders << dirs.next();
    // A child path is always longer than its parent, so sorting by length, longest first, removes,
    // say, work/a/b before work/a.
    std::sort(folders.begin(), folders.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &d : folders)
        QDir().rmdir(d);
    QDir().rmdir(m_paths.workFolder);
}

bool DataFiles::keepStoredCopy(const QString &working, int version, QString *error) const
{
    // QFileInfo equality compares the resolved paths. A working copy that is neither database
    // gives an empty `stored`.
    const QString stored = QFileInfo(working) == QFileInfo(m_paths.eurobMdb)   ? m_paths.eurobDll
                           : QFileInfo(working) == QFileInfo(m_paths.eurokMdb) ? m_paths.eurokDll
                                                                               : QString();
    if (stored.isEmpty() || !QFileInfo(stored).isFile())
        return true; // nothing stored yet: nothing to keep
    // For version 3, eurob.dll is copied to eurob.dll.v3.tmp, which is then renamed to
    // eurob.dll.v3.
    const QString copy = stored + QStringLiteral(".v%1").arg(version);
    const QString temporary = copy + QStringLiteral(".tmp");
    // QFile::copy does not overwrite, so a stale temporary file is removed first.
    QFile::remove(temporary);
    QFile source(stored);
    // The temporary copy gets 0600 whatever the umask.
    if (!source.copy(temporary) || !makePrivate(temporary, 0600)) {
        if (error)
            *error = QStringLiteral("the copy %1 could not be made: %2")
                         .arg(QDir::toNativeSeparators(copy), source.errorString());
        QFile::remove(temporary);
        return false;
    }
    // QFile::rename does not overwrite either. The old copy of this version goes only once a
    // complete new one is ready.
    QFile::remove(copy);
    if (!QFile::rename(temporary, copy)) {
        if (error)
            *error =
                QStringLiteral("the copy %1 could not be made").arg(QDir::toNativeSeparators(copy));
        QFile::remove(temporary);
        return false;
    }
    return true;
}
