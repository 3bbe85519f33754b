/*
 * Gives SQLite connections opened through Qt a round() that rounds halves to the even neighbour,
 * and turns off reading unknown double-quoted names as strings. Both go through sqliteHandle,
 * which takes the raw sqlite3 handle from the Qt driver, and they return false when there is no
 * handle.
 */
#include "SqlFunctions.h"

#include <QByteArray>
#include <QSqlDriver>
#include <QVariant>

#include <cfenv>
#include <cmath>
#include <sqlite3.h>

// The fraction is rounded after scaling. For example, (0.125, 2) scales to 12.5, nearbyint gives
// 12, and the result is 0.12. With (2.5, 0) the result is 2.
double roundHalfEven(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    // nearbyint follows the current rounding mode, which is to-nearest-even by default.
    const int previous = std::fegetround();
    // The mode is forced to nearest-even, then restored, so a caller's own rounding mode neither
    // changes the result nor is lost.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(scaled);
    std::fesetround(previous);
    return digits == 0 ? rounded : rounded / scale;
}

// A null value or a null digit count gives null. The one-argument form rounds to a whole number.
static void sqlRound(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    int digits = 0;
    if (argc > 1) {
        if (sqlite3_value_type(argv[1]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
        digits = sqlite3_value_int(argv[1]);
    }
    sqlite3_result_double(ctx, roundHalfEven(sqlite3_value_double(argv[0]), digits));
}

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    if (!db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The driver hands out its sqlite3* wrapped in a QVariant.
    if (!handle.isValid() || !QByteArray(handle.typeName()).startsWith("sqlite3"))
        return nullptr;
    // constData points at the stored pointer, not at the connection, so it is read through once
    // more.
    return *static_cast<sqlite3 *const *>(handle.constData());
}

bool registerSqlFunctions(const QSqlDatabase &db)
{
    sqlite3 *raw = sqliteHandle(db);
    if (!raw)
        return false;
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // Both arities are registered under the SQL name round, so round(x) and round(x, n) run this
    // function on this connection.
    return sqlite3_create_function(raw, "round", 1, flags, nullptr, sqlRound, nullptr, nullptr) ==
               SQLITE_OK &&
           sqlite3_create_function(raw, "round", 2, flags, nullptr, sqlRound, nullptr, nullptr) ==
               SQLITE_OK;
}

bool disableQuotedStrings(const QSqlDatabase &db)
{
    sqlite3 *raw = sqliteHandle(db);
    if (!raw)
        return false;
    int dml = -1, ddl = -1;
    // Each call writes back the setting now in force, so true needs both calls to succeed and both
    // settings to read 0.
    return sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DML, 0, &dml) == SQLITE_OK &&
           sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DDL, 0, &ddl) == SQLITE_OK && dml == 0 &&
           ddl == 0;
}
