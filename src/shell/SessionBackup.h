#pragma once

#include "DataBackup.h"

#include <QString>

class SettingsTarget;
struct ProgramPaths;

// The backups the main window makes and restores, seen from the running
// program: a backup holds what the stored files would hold if the program
// ended now, and a restore is checked before anything is staged.
namespace sessionBackup {

// The extension restores list backups by.
QString extension();

// `target` with the backup extension, added when missing.
QString withExtension(const QString &target);

// The name a new backup is offered under: sorteira-YYYYMMDD in `folder`.
QString suggestedName(const QString &folder);

// Writes the backup: the working copies of both databases and this
// session's settings, encrypted as at exit, prepared in a private folder of
// the work folder. Throws FileError; `target` is then as it was.
void write(const QString &target, const ProgramPaths &paths, const QString &keysWorkingCopy,
           const QString &betsWorkingCopy, const SettingsTarget &settings);

// Reads and checks `backup` in a private folder of the work folder, which is
// removed afterwards. Throws FileError with the fault in words.
dataBackup::Manifest check(const QString &backup, const ProgramPaths &paths);

// What a restore asks of each database besides opening: it holds no
// trigger, view or index that the program does not make (they are named).
QString ownSchemaOnly(const QString &plain, const QString &storedName);

} // namespace sessionBackup
