#pragma once

#include <QSqlDatabase>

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
