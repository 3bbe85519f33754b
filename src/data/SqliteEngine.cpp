/*
 * Sets SQLite up for the whole process when it is loaded, and adds to connections opened through
 * Qt's driver the functions and options the statements need: a round() that rounds halves to even,
 * and a cell_counts aggregate that tallies the values of each argument into JSON. Each entry point
 * first takes the raw sqlite3 handle from the Qt connection through sqliteHandle. It returns
 * false, returns null or throws DataError when there is none. ReadTransaction puts a begin and
 * commit around a scope. sqliteLibrary compares the SQLite version that Qt's driver reports with
 * the one linked here, so the program can stop when they differ.
 */
#include "SqliteEngine.h"

#include "BulkArray.h"
#include "ProgramError.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <cfenv>
#include <cmath>
#include <map>
#include <sqlite3.h>
#include <vector>

namespace {

// SQLite's page cache for 4 kB pages in one block, set once before SQLite
// starts: a block of its own may lie on huge pages, where a page of the
// cache taken from the heap costs a page fault the first time. Pages beyond
// these, or of another size, still come from the heap.
const bool PageCacheSet = [] {
    // Without the memory statistics, which take a lock shared by every
    // connection at each allocation.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    constexpr int PageSize = 4096, Pages = 900;
    int header = 0;
    if (sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &header) != SQLITE_OK)
        return false;
    // Each slot holds a page and SQLite's header, rounded up to 8 bytes. If the header were 136
    // bytes, the slot would be (4096 + 136 + 7) / 8 * 8 = 4232 bytes, and the block 4232 × 900
    // bytes.
    const int slot = (PageSize + header + 7) / 8 * 8;
    void *block = bulk::allocate(std::size_t(slot) * Pages); // kept for the process
    return sqlite3_config(SQLITE_CONFIG_PAGECACHE, block, slot, Pages) == SQLITE_OK;
}();

} // namespace

// The rounding is done after scaling. For example, (0.125, 2) gives 12.5, nearbyint gives 12, and
// the result is 0.12.
double roundHalfEven(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    // nearbyint follows the current rounding mode, which is to-nearest-even by default.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(scaled);
    std::fesetround(previous);
    return digits == 0 ? rounded : rounded / scale;
}

// A null value or a null digit count gives null. With one argument the value is rounded to a whole
// number.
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

namespace {

// cell_counts(c1, c2, ...): over the rows of a group, how many cells of each
// argument hold each value. Its result is a JSON array of [argument, value,
// count] triples (argument from 0, value as stored: number or text), by
// argument and then value; null cells are not counted.
struct CellCounts
{
    // Small whole numbers, the usual cells, are counted in place.
    static constexpr int Direct = 64;
    // Counts for values 0 to Direct − 1, indexed by the value itself. Other integers go to the map
    // beside it.
    std::vector<std::vector<qint64>> small;              // [argument][value]
    std::vector<std::map<qint64, qint64>> otherIntegers; // [argument]
    std::vector<std::map<double, qint64>> reals;         // [argument]
    std::vector<std::map<QByteArray, qint64>> texts;     // [argument]
};

void cellCountsStep(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // The aggregate context only holds a pointer to the counts, allocated at the first row. SQLite
    // zeroes that context when it first allocates it, which is why a null pointer means nothing
    // has been counted yet.
    auto **slot = static_cast<CellCounts **>(sqlite3_aggregate_context(ctx, sizeof(CellCounts *)));
    if (!slot) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    if (!*slot) {
        *slot = new CellCounts;
        (*slot)->small.assign(size_t(argc), std::vector<qint64>(CellCounts::Direct, 0));
        (*slot)->otherIntegers.resize(size_t(argc));
        (*slot)->reals.resize(size_t(argc));
        (*slot)->texts.resize(size_t(argc));
    }
    CellCounts &counts = **slot;
    // Every row must pass as many arguments as the first, because the per-argument vectors were
    // sized from it.
    if (size_t(argc) != counts.small.size()) {
        sqlite3_result_error(ctx, "cell_counts: the number of arguments changed", -1);
        return;
    }
    for (int i = 0; i < argc; ++i) {
        sqlite3_value *v = argv[i];
        switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            break;
        case SQLITE_INTEGER: {
            const sqlite3_int64 n = sqlite3_value_int64(v);
            if (n >= 0 && n < CellCounts::Direct)
                ++counts.small[size_t(i)][size_t(n)];
            else
                ++counts.otherIntegers[size_t(i)][n];
            break;
        }
        case SQLITE_FLOAT:
            ++counts.reals[size_t(i)][sqlite3_value_double(v)];
            break;
        // Blobs fall to this case too, and are counted by their bytes, like text.
        default: {
            const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(v));
            ++counts.texts[size_t(i)][QByteArray(text, sqlite3_value_bytes(v))];
            break;
        }
        }
    }
}

void appendJsonText(QByteArray &out, const QByteArray &text)
{
    out += '"';
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            out += "\\u00";
            out += "0123456789abcdef"[u >> 4];
            out += "0123456789abcdef"[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

void cellCountsFinal(sqlite3_context *ctx)
{
    // Passing 0 does not allocate. When no row was stepped, slot is null and the result is "[]".
    auto **slot = static_cast<CellCounts **>(sqlite3_aggregate_context(ctx, 0));
    QByteArray out("[");
    if (slot && *slot) {
        const CellCounts &counts = **slot;
        // A comma goes before every triple except the first, since the buffer holds only "[" until
        // then.
        auto triple = [&out](size_t argument, const QByteArray &value, qint64 n) {
            if (out.size() > 1)
                out += ',';
            out += '[' + QByteArray::number(qulonglong(argument)) + ',' + value + ',' +
                   QByteArray::number(n) + ']';
        };
        // Integers come out in numeric order: the map's negatives first, then 0 to 63, then the
        // map's larger values. For rows 3, 3, 'x' of one argument the result is
        // [[0,3,2],[0,"x",1]].
        for (size_t i = 0; i < counts.small.size(); ++i) {
            for (const auto &[value, n] : counts.otherIntegers[i])
                if (value < 0)
                    triple(i, QByteArray::number(value), n);
            for (int value = 0; value < CellCounts::Direct; ++value)
                if (const qint64 n = counts.small[i][size_t(value)])
                    triple(i, QByteArray::number(value), n);
            for (const auto &[value, n] : counts.otherIntegers[i])
                if (value >= 0)
                    triple(i, QByteArray::number(value), n);
            for (const auto &[value, n] : counts.reals[i])
                if (std::isfinite(value))
                    triple(i, QByteArray::number(value, 'g', 17), n);
            for (const auto &[value, n] : counts.texts[i]) {
                QByteArray text;
                appendJsonText(text, value);
                triple(i, text, n);
            }
        }
        // The counts are freed here because SQLite only frees the pointer-sized context, not the
        // object behind it.
        delete *slot;
        *slot = nullptr;
    }
    out += ']';
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because out is destroyed when the function
    // returns.
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

} // namespace

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    if (!db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The driver hands out its sqlite3* wrapped in a QVariant.
    if (!handle.isValid() || !QByteArray(handle.typeName()).startsWith("sqlite3"))
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

bool registerSqlFunctions(const QSqlDatabase &db)
{
    sqlite3 *raw = sqliteHandle(db);
    if (!raw)
        return false;
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    return sqlite3_create_function(raw, "round", 1, flags, nullptr, sqlRound, nullptr, nullptr) ==
               SQLITE_OK &&
           sqlite3_create_function(raw, "round", 2, flags, nullptr, sqlRound, nullptr, nullptr) ==
               SQLITE_OK &&
           sqlite3_create_function(raw, "cell_counts", -1, flags, nullptr, nullptr, cellCountsStep,
                                   cellCountsFinal) == SQLITE_OK;
}

bool disableQuotedStrings(const QSqlDatabase &db)
{
    sqlite3 *raw = sqliteHandle(db);
    if (!raw)
        return false;
    int dml = -1, ddl = -1;
    return sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DML, 0, &dml) == SQLITE_OK &&
           sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DDL, 0, &ddl) == SQLITE_OK && dml == 0 &&
           ddl == 0;
}

ReadTransaction::ReadTransaction(const QSqlDatabase &db) : m_db(sqliteHandle(db))
{
    if (!m_db)
        throw DataError(QStringLiteral("The connection to the database is not open."));
    // A transaction is begun only when none is open. m_open records whether this object began one,
    // so the destructor commits only its own. A failed begin leaves m_open false.
    m_open = sqlite3_get_autocommit(m_db) &&
             sqlite3_exec(m_db, "begin", nullptr, nullptr, nullptr) == SQLITE_OK;
}

ReadTransaction::~ReadTransaction()
{
    if (m_open)
        sqlite3_exec(m_db, "commit", nullptr, nullptr, nullptr);
}

namespace sqliteLibrary {

QString programVersion()
{
    return QString::fromLatin1(sqlite3_libversion());
}

QString driverVersion()
{
    // A unique connection name keeps this probe from replacing or closing any connection already
    // in use.
    const QString name = QUuid::createUuid().toString();
    QString version;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("select sqlite_version()")) && q.next())
                version = q.value(0).toString();
            q.finish();
            db.close();
        }
    }
    // The connection and the query are destroyed when the inner block ends, before the name is
    // removed. This way no object still uses the connection when it is taken away.
    QSqlDatabase::removeDatabase(name);
    return version;
}

QString mismatch(const QString &driver, const QString &program)
{
    // An empty version means the in-memory database could not be opened or queried.
    if (driver.isEmpty())
        return QCoreApplication::translate(
            "SqliteEngine", "O controlador de SQLite do Qt (QSQLITE) não está instalado ou não "
                            "abre bases de dados.\rO programa vai fechar.");
    if (driver == program)
        return QString();
    return QCoreApplication::translate(
               "SqliteEngine",
               "O controlador de SQLite do Qt usa o SQLite %1, mas o programa usa o SQLite %2.\r"
               "Os dois têm de ser a mesma biblioteca: instale o programa com as bibliotecas do "
               "sistema. O programa vai fechar.")
        .arg(driver, program);
}

QString mismatch()
{
    // This compares the version reported by a live connection of Qt's driver with the one linked
    // into the program.
    return mismatch(driverVersion(), programVersion());
}

} // namespace sqliteLibrary
