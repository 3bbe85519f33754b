#pragma once

#include <QString>

// Writes empty stored data files into `folder` (which must exist):
// eurok.dll and eurob.dll with their tables and no rows, and sets.dll with
// the default settings. Files already there are replaced. Throws FileError.
void WriteNewDataFiles(const QString &folder);

// True when `folder` holds none of the three stored data files.
bool HasNoDataFiles(const QString &folder);
