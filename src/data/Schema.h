#pragma once

#include "DatabaseFile.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The tables of the two databases. Column order follows the field lists of the
// table components, since some code reads fields by position.
namespace schema {

QStringList drawsStatements(); // DrawsEuro, ResultsEuro
QStringList betsStatements();  // BoletinsEuro, ApostasEuro, ApostasContagem, Premios, Gastos, Meses

// Creates a new database file at `path` (which must not exist) with the
// statements, in one transaction. Returns false with the reason.
bool createDatabase(const QString &path, const QStringList &statements, QString *error);

// The schema version this program writes (`PRAGMA user_version`). Files
// made before versions existed read 0.
constexpr int Version = 2;

// An object of a database's schema: its type ("trigger", "view", "index") and
// name.
struct SchemaObject
{
    QString type;
    QString name;
};

enum class UpgradeOutcome
{
    Current,  // nothing was missing
    Upgraded, // the missing tables, columns and indexes were added
    Newer,    // written by a newer program: left as it is
    Failed    // the copy or the upgrade failed; the file is as it was
};

// Keeps a copy of the stored file before an upgrade; false with the reason.
using BackupFunction = std::function<bool(int fromVersion, QString *error)>;

// Brings the main database of `db` to the current schema: the tables,
// columns, indexes and triggers of `statements` that it lacks are added, in one
// transaction, after `backup` (when given) has kept a copy. Added columns
// go after the existing ones.
// Triggers, views and indexes that `statements` do not make are dropped in
// that transaction, and told in `removed`; so is one with a name of the
// program's and other text, which is then made again.
UpgradeOutcome upgradeDatabase(const QSqlDatabase &db, const QStringList &statements,
                               const BackupFunction &backup, QString *error,
                               QVector<SchemaObject> *removed = nullptr);

// The triggers, views and indexes of the main database of `db` (or of the
// file at `path`, opened for reading only) that `statements` do not make as
// they stand (their text compared, case and spacing aside). A file brought
// from elsewhere holds only the program's own code.
QVector<SchemaObject> foreignObjects(const QSqlDatabase &db, const QStringList &statements);
QVector<SchemaObject> foreignObjects(const QString &path, const QStringList &statements);
// The objects in words: "gatilho «Apaga», vista «V»"; untranslated, in
// SQLite's words ("trigger «Apaga»"), for the English start-up messages.
QString describe(const QVector<SchemaObject> &objects, bool translated = true);

// A bets file written before ApostasContagem gets the table and its triggers
// when opened, and, when it holds bets, a mark that they are still to be
// counted: true while that mark is there.
bool betCountsPending(const QSqlDatabase &db);
// Counts every stored bet into ApostasContagem, replacing what it holds (and
// the mark), in one read of ApostasEuro and one transaction. False with the
// reason; the table is then as it was.
bool fillBetCounts(const QSqlDatabase &db, QString *error);

using databaseFile::hasDatabaseHeader;
using databaseFile::isSoundDatabase;

} // namespace schema
