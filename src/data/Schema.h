#pragma once

#include "DatabaseFile.h"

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

using databaseFile::hasDatabaseHeader;
using databaseFile::isSoundDatabase;

} // namespace schema
