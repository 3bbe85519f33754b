#pragma once

#include <QSqlDatabase>
#include <QString>

// The one place that speaks to SQLite's own interface, under the Qt SQL
// driver's connections: the engine's set-up, the SQL functions the statements
// rely on, the connection options Qt does not offer, read transactions held
// across many statements, and the check that Qt's driver and the program use
// the same library (a handle of one library must never reach the other).

// Registers on an open SQLite connection the functions whose behaviour the
// statements rely on: round() rounding halves to the even neighbour, and the
// aggregate cell_counts(c1, c2, ...), which counts in one pass over the rows
// how many cells of each argument hold each value and gives them as a JSON
// array of [argument, value, count] triples (argument from 0).
bool registerSqlFunctions(const QSqlDatabase &db);

struct sqlite3;
// The SQLite handle under an open Qt connection, or null.
sqlite3 *sqliteHandle(const QSqlDatabase &db);

// Rounds halves to the even neighbour at `digits` decimals.
double roundHalfEven(double value, int digits);

// Turns off SQLite's reading of an unknown double-quoted name as a string,
// in statements and in schema definitions alike.
bool disableQuotedStrings(const QSqlDatabase &db);

// One read transaction over many statements on `db`, instead of one lock per
// statement; committed when it ends. Inside a transaction already open it
// does nothing. Throws DataError when `db` is not open.
class ReadTransaction
{
public:
    explicit ReadTransaction(const QSqlDatabase &db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

private:
    sqlite3 *m_db;
    bool m_open = false;
};

namespace sqliteLibrary {

// The SQLite version the program is linked with.
QString programVersion();
// The SQLite version Qt's driver runs on; empty when the driver cannot open
// a database.
QString driverVersion();
// Empty when the two are the same; otherwise, in words, why the program
// cannot go on.
QString mismatch(const QString &driver, const QString &program);
QString mismatch();

} // namespace sqliteLibrary
