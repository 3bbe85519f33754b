#pragma once

#include "ProgramPaths.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// A backup of the program's data: one file holding the three stored data
// files as they are (encrypted), after a small manifest that names the
// program version, the time it was made, and each file's size and SHA-256.
//
// Layout: the line "SORTEIRA-BACKUP 1", the manifest as one line of JSON,
// then the files' bytes one after the other, in the manifest's order.
namespace dataBackup {

struct Entry
{
    QString name;   // "eurok.dll", "eurob.dll" or "sets.dll"
    QString source; // the file whose bytes go in (written) or came out (read)
    qint64 size = 0;
    QByteArray sha256; // hex
};

struct Manifest
{
    QString programVersion;
    QDateTime created; // UTC
    QVector<Entry> entries;
};

// The stored names a backup holds, in order.
QStringList storedNames();

// The largest stored file a backup may hold. A register of a century of
// draws and a lifetime of slips takes a few tens of megabytes; a manifest
// that claims more is refused before anything of the file is read.
constexpr qint64 MaxStoredFileSize = qint64(1) << 30;

// Writes the backup file `target` from the three files `sources` (stored
// file name -> path of the encrypted bytes), complete or not at all.
// Throws FileError.
Manifest write(const QString &target, const QVector<Entry> &sources);

// Reads and checks a backup: its layout, the manifest, the size and SHA-256
// of each file. On success the files are written into `folder` under their
// stored names and the manifest is returned; otherwise FileError says why
// in the user's words and nothing is left in `folder`.
// `check`, when given, judges each database further once it opens: the plain
// file and its stored name in, the fault in words out (empty when sound).
using DatabaseCheck = std::function<QString(const QString &plain, const QString &storedName)>;
Manifest readAndCheck(const QString &backup, const QString &folder,
                      const DatabaseCheck &check = {});

// A restore waits in the folder "restore" of the program folder until the
// next start puts it in place.
QString stagingFolder(const ProgramPaths &paths);

// Puts a checked backup (see readAndCheck) in the staging folder, replacing
// one staged before. Throws FileError; nothing is staged then.
void stage(const ProgramPaths &paths, const QString &backup, const DatabaseCheck &check = {});

// At start-up, before the data files are opened: when a restore is staged,
// the current stored files and any working copies move aside into the
// folder "before-restore-<time>" of the program folder, and the staged files
// take their place; the restored settings keep this machine's [Update]
// section, whatever the backup's said. Returns the folder the old files went to, empty when
// nothing was staged. Throws FileError; the files that had moved go back.
QString applyStaged(const ProgramPaths &paths);

} // namespace dataBackup
