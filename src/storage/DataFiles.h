#pragma once

#include "ProgramPaths.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The stored data files and their working copies: decrypting them at
// start-up, keeping working copies left by a run that did not end normally,
// and encrypting them back at exit.
class DataFiles
{
public:
    explicit DataFiles(const ProgramPaths &paths) : m_paths(paths) {}

    // Creates the work folder, or takes over the one left by an earlier run,
    // private to the user: the folder 0700, every file in it 0600. Throws
    // FileError.
    void prepareWorkFolder() const;

    enum class SettingsOutcome
    {
        Decrypted,
        Missing, // sets.dll does not exist; no sets.dat was made
        Replaced // sets.dll did not give settings text; sets.dat holds the defaults
    };
    // Decrypts sets.dll into sets.dat; a sets.dat holding settings that an
    // earlier exit could not store is kept instead. Throws FileError.
    SettingsOutcome decryptSettings() const;

    // "eurob.dll" or "eurok.dll" when that stored file is missing (the bets
    // file is named first), else empty.
    QString missingDatabase() const;

    struct DatabaseOutcome
    {
        bool recovered = false; // a working copy of an unfinished run was kept
        QString unreadable;     // stored file that did not decrypt to a database
    };
    // Puts both working copies in place. A working copy already there that is
    // a sound database is kept; otherwise the stored file is decrypted and its
    // copy's pages are checked, unless the settings (sets.dat) keep the
    // digest of these very stored bytes from an earlier copy that passed
    // (SoundFileDigest), which a copy that passes is then given. When a stored
    // file does not give a database, the copies made here are removed and
    // `unreadable` names the file. Throws FileError.
    DatabaseOutcome prepareDatabases() const;

    // A stored file that could not be written, and why.
    struct StoreFailure
    {
        QString storedName; // "sets.dll"
        QString workingPath;
        QString reason;
    };
    // Encrypts sets.dat (when it is a file), eurob.mdb and eurok.mdb back over
    // the stored files, each on its own: a failure with one does not keep the
    // others from being stored. The failed ones keep their previous contents.
    QVector<StoreFailure> encryptBack() const;

    // Stores the two databases as one, from the working copies `bets` and
    // `keys`: both are encrypted beside the stored files first, a mark then
    // says the pair is complete, and only then do both take the stored
    // files' places. A failure before the mark leaves the stored pair as it
    // was; a cut after it is finished by finishInterruptedStore(). Throws
    // FileError.
    void storeDatabases(const QString &bets, const QString &keys) const;

    enum class InterruptedStore
    {
        None,
        Completed, // the pair was complete: it took the stored files' places
        Undone     // the pair was not complete: the stored pair stays as it was
    };
    // At start-up, under the lock, before the stored files are read: finishes
    // or undoes a store of the pair that was cut short, and removes the
    // temporary files of any store cut short. Throws FileError.
    InterruptedStore finishInterruptedStore() const;

    // A folder of its own in the work folder ("@/tool-…", 0700) for a
    // command-line tool's working copies and temporary files. Throws
    // FileError.
    QString makeToolFolder() const;
    // Decrypts both stored databases into `folder` as eurob.mdb and
    // eurok.mdb and checks each copy's pages, as start-up checks a fresh
    // copy: a tool then works only on sound copies. Returns the stored name
    // of one that fails ("eurob.dll"), its copies removed; else empty. Throws
    // FileError.
    QString decryptChecked(const QString &folder) const;
    // Removes what tools left in the work folder (a tool that was killed).
    void removeToolFolders() const;
    // Removes one tool's folder, and the work folder when nothing else is
    // left in it.
    void removeToolFolder(const QString &folder) const;

    // Copies the stored file behind the working copy `working` (eurob.mdb or
    // eurok.mdb) to "eurob.dll.v<version>" beside it, before that file's
    // schema is upgraded; a copy of that name already there is replaced.
    // False with the reason.
    bool keepStoredCopy(const QString &working, int version, QString *error) const;

    // Deletes the work folder and everything in it; a file that cannot be
    // deleted is skipped, and the folder stays when anything is left in it.
    // Working copies named in `keep` (their stored file could not be
    // written) stay, with the folder, for the next start.
    void deleteWorkFolder(const QStringList &keep = {}) const;

    const ProgramPaths &paths() const { return m_paths; }

private:
    ProgramPaths m_paths;
};
