#pragma once

#include "ProgramPaths.h"

#include <QString>

class QSaveFile;

// Files the program writes for the user (reports, exports, backups): never
// over the program's own data, always private to the user, and complete or
// not written at all.
namespace outputFile {

// Adds the data and work folders of `paths` to those no output may go into
// (the program's own folder from the environment is always one).
void protect(const ProgramPaths &paths);

// Why `path` may not be written, in the user's words, or empty when it may.
// The path is judged where it leads, through links to it and to its
// folders: into a protected folder (a stored data file, a working copy, the
// lock or anything else there), onto something that is not a regular file,
// or into a folder that does not exist.
QString refusal(const QString &path);
// The same for a folder an export writes its files into.
QString folderRefusal(const QString &folder);

// Opens `file` for writing after the checks above: its bytes go to a
// temporary file beside the target, readable and writable by the user alone
// (0600, whatever the umask), that commit() renames into place. False, with
// the reason in `error`, when the target is refused or cannot be written.
bool open(QSaveFile &file, QString *error);

// Creates `folder` (and the missing folders above it) readable by the user
// alone (0700). False, with the reason in `error`, when it is refused or
// cannot be made.
bool makeFolder(const QString &folder, QString *error);

} // namespace outputFile
