#pragma once

#include <QString>
#include <QStringList>

// Checks on a database file as a file: what the work folder needs to know
// before the data module opens it.
namespace databaseFile {

// The SQLite URI that opens an existing file for reading and writing and
// never creates one.
QString existingFileUri(const QString &path);

// True when the file is an SQLite database that passes the integrity check
// (or, when not `thorough`, the quicker check of its pages).
bool isSoundDatabase(const QString &path, bool thorough = true);
// True when the database file holds every one of `tables`.
bool hasTables(const QString &path, const QStringList &tables);
// True when the file starts with the SQLite header.
bool hasDatabaseHeader(const QString &path);

} // namespace databaseFile
