#pragma once

#include <QString>
#include <QStringList>

// The tables of the two databases. Column order follows the field lists of the
// table components, since some code reads fields by position.
namespace schema {

QStringList drawsStatements(); // DrawsEuro, ResultsEuro
QStringList betsStatements();  // BoletinsEuro, ApostasEuro, Premios, Gastos, Meses

// Creates a new database file at `path` (which must not exist) with the
// statements, in one transaction. Returns false with the reason.
bool createDatabase(const QString &path, const QStringList &statements, QString *error);

// True when the file is an SQLite database that passes the integrity check
// (or, when not `thorough`, the quicker check of its pages).
bool isSoundDatabase(const QString &path, bool thorough = true);
// True when the file starts with the SQLite header.
bool hasDatabaseHeader(const QString &path);

} // namespace schema
