#include "RegisterCheck.h"

#include "Connection.h"
#include "GameRules.h"
#include "MultipleBets.h"
#include "PrizeTiers.h"
#include "ProgramError.h"
#include "SqliteEngine.h"
#include "TdlgDM1.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace registerCheck {

namespace {

// The values of a set of positions, when they are distinct whole numbers from
// 1 to `max`; empty positions (NULL or 0) are left out. False otherwise.
bool distinctInRange(const QVariantList &positions, int max, QVector<int> *values)
{
    QSet<qint64> seen;
    for (const QVariant &v : positions) {
        if (v.isNull())
            continue;
        qint64 n = 0;
        if (!isWhole(v, &n))
            return false;
        if (n == 0)
            continue;
        if (n < 1 || n > max || seen.contains(n))
            return false;
        seen.insert(n);
        if (values)
            *values << int(n);
    }
    return true;
}

bool isMoney(const QVariant &value)
{
    qint64 raw = 0;
    return isWhole(value, &raw) && raw >= 0 && raw <= MaxAmountRaw;
}

void addLines(QStringList &lines, const QString &name, const QStringList &reasons)
{
    lines << QStringLiteral("%1: %2").arg(name, reasons.join(QStringLiteral("; ")));
}

} // namespace

bool isWhole(const QVariant &value, qint64 *out)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        break;
    case QMetaType::ULongLong:
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return false;
        break;
    default:
        return false;
    }
    if (value.isNull())
        return false;
    if (out)
        *out = value.toLongLong();
    return true;
}

namespace {

const QString DrawColumns =
    QStringLiteral("select E1, E2, E3, E4, E5, ES1, ES2, ID, Chave, Data, isClosed from DrawsEuro");
const QString ResultColumns =
    QStringLiteral("select Chave, Valor, N_Vencedores_Total from ResultsEuro");
// The value and winner count of each result row of one key, in the order of
// their IDs, from the index that holds them.
const QString KeyResultColumns = QStringLiteral(
    "select Valor, N_Vencedores_Total from ResultsEuro where Chave = ?1 order by ID");

// Takes the draws and result rows of as many queries as the caller runs, and
// judges them once all are read.
class DrawJudge
{
public:
    template <class Row> void drawRow(const Row &q)
    {
        QString name;
        const QStringList reasons = drawFaults(q, &name);
        addDraw(name, reasons);
        if (!hasTwoNumbersTier(q.value(9)))
            withoutTwoNumbers.insert(name);
    }

    // Whether a draw of the stored date `data` paid 2 numbers alone; true
    // for a date that does not read (judged as a fault of its own).
    static bool hasTwoNumbersTier(const QVariant &data)
    {
        const QString text = data.toString();
        const QDate date = data.typeId() == QMetaType::QString && text.size() == 10
                               ? QDate::fromString(text, Qt::ISODate)
                               : QDate();
        return !date.isValid() || rules::HasTwoNumbersTier(date);
    }

    // Result row 13 (2 numbers alone) of a draw before that tier existed,
    // when it holds a value or winners: the fault, or empty.
    static QString twoNumbersFault(int row, bool paid)
    {
        if (row != rules::TierCount || !paid)
            return QString();
        return QCoreApplication::translate(
                   "RegisterCheck",
                   "a linha %1 dos resultados tem valor ou vencedores, e só há prémio para 2 "
                   "números desde %2")
            .arg(row)
            .arg(rules::ElevenStarsFrom.toString(Qt::ISODate));
    }

    // A draw stored under `name` whose own values break the rules for
    // `reasons`.
    void addDraw(const QString &name, const QStringList &reasons)
    {
        ++draws[name];
        for (const QString &reason : reasons)
            fault(name, reason);
    }

    // What the values of one draw row (DrawColumns) break, in the order they
    // are checked; `name` is the name the draw is listed under.
    template <class Row> static QStringList drawFaults(const Row &q, QString *name)
    {
        QStringList faults;
        const auto fault = [&faults](const QString &reason) {
            if (!faults.contains(reason))
                faults << reason;
        };
        const QVariant chave = q.value(8);
        *name = chave.typeId() == QMetaType::QString && !chave.toString().isEmpty()
                    ? chave.toString()
                    : QCoreApplication::translate("RegisterCheck", "sem chave (n.º %1)")
                          .arg(q.value(7).toLongLong());
        if (chave.typeId() != QMetaType::QString || !rules::ParseContestKey(chave.toString()))
            fault(keyFaultText());
        const QVariant data = q.value(9);
        const QString text = data.toString();
        const QDate date = data.typeId() == QMetaType::QString && text.size() == 10
                               ? QDate::fromString(text, Qt::ISODate)
                               : QDate();
        if (!date.isValid())
            fault(
                QCoreApplication::translate("RegisterCheck", "a data \"%1\" não existe").arg(text));
        else if (rules::DayOfWeek(date) != rules::Tuesday &&
                 rules::DayOfWeek(date) != rules::Friday)
            fault(QCoreApplication::translate("RegisterCheck",
                                              "a data %1 não é terça-feira nem sexta-feira")
                      .arg(date.toString(Qt::ISODate)));
        qint64 closed = 0;
        if (!isWhole(q.value(10), &closed) || (closed != 0 && closed != 1)) {
            fault(QCoreApplication::translate("RegisterCheck",
                                              "não se sabe se o concurso está fechado"));
        } else if (closed == 1) {
            QVariantList numbers, stars;
            for (int i = 0; i < 5; ++i)
                numbers << q.value(i);
            for (int i = 5; i < 7; ++i)
                stars << q.value(i);
            QVector<int> n, s;
            if (!distinctInRange(numbers, rules::MaxNumber, &n) || n.size() != 5)
                fault(QCoreApplication::translate(
                    "RegisterCheck",
                    "os números sorteados não são cinco números diferentes de 1 a 50"));
            if (!distinctInRange(stars, rules::MaxStar, &s) || s.size() != 2)
                fault(QCoreApplication::translate(
                    "RegisterCheck",
                    "as estrelas sorteadas não são duas estrelas diferentes de 1 a 12"));
            else if (date.isValid() && std::max(s.at(0), s.at(1)) > rules::StarPool(date))
                fault(QCoreApplication::translate(
                          "RegisterCheck",
                          "a estrela %1 não existia a %2: as estrelas eram então de 1 a %3")
                          .arg(std::max(s.at(0), s.at(1)))
                          .arg(date.toString(Qt::ISODate))
                          .arg(rules::StarPool(date)));
        }
        return faults;
    }

    template <class Row> void resultRow(const Row &q) { resultOf(q.value(0).toString(), q, 1); }

    // A result row of the draw `name` whose value and winner count are the
    // columns `at` and `at` + 1 of `q`.
    template <class Row> void resultOf(const QString &name, const Row &q, int at)
    {
        if (!draws.contains(name))
            return; // result rows of no draw pay nothing
        const int row = ++rows[name];
        const QVariant value = q.value(at), count = q.value(at + 1);
        for (const QString &reason : resultRowFaults(row, value, count))
            fault(name, reason);
        if (withoutTwoNumbers.contains(name)) {
            const QString late =
                twoNumbersFault(row, value.toLongLong() != 0 || count.toLongLong() != 0);
            if (!late.isEmpty())
                fault(name, late);
        }
    }

    // What result row `row` (from 1) of a draw breaks with its stored value
    // and winner count.
    static QStringList resultRowFaults(int row, const QVariant &value, const QVariant &count)
    {
        QStringList faults;
        if (!isMoney(value))
            faults << QCoreApplication::translate(
                          "RegisterCheck",
                          "o valor da linha %1 dos resultados não é uma quantia válida")
                          .arg(row);
        qint64 winners = 0;
        if (!count.isNull() && (!isWhole(count, &winners) || winners < 0))
            faults << QCoreApplication::translate(
                          "RegisterCheck",
                          "o número de vencedores da linha %1 dos resultados não é um número "
                          "inteiro positivo")
                          .arg(row);
        return faults;
    }

    // What a key with `draws` draws and `rows` result rows breaks, once all
    // are read.
    static QStringList countFaults(int draws, int rows)
    {
        QStringList faults;
        if (draws > 1)
            faults << QCoreApplication::translate("RegisterCheck",
                                                  "o concurso está registado %1 vezes")
                          .arg(draws);
        if (rows != 13 * draws || rows == 0)
            faults << QCoreApplication::translate("RegisterCheck",
                                                  "tem %1 linhas de resultados em vez de 13")
                          .arg(rows);
        return faults;
    }

    DrawFaults finish()
    {
        for (auto it = draws.cbegin(); it != draws.cend(); ++it)
            for (const QString &reason : countFaults(it.value(), rows.value(it.key())))
                fault(it.key(), reason);
        return faults;
    }

    void keyFault(const QString &name) { fault(name, keyFaultText()); }
    static QString keyFaultText()
    {
        return QCoreApplication::translate("RegisterCheck", "a chave do concurso não é válida");
    }

private:
    void fault(const QString &draw, const QString &reason)
    {
        QStringList &reasons = faults[draw];
        if (!reasons.contains(reason))
            reasons << reason;
    }

    DrawFaults faults;
    QHash<QString, int> draws;
    QHash<QString, int> rows;
    QSet<QString> withoutTwoNumbers; // draws from before 2 numbers paid
};

} // namespace

DrawFaults CheckDraws(const Connection &keys)
{
    DrawJudge judge;
    QSqlQuery draws = keys.run(DrawColumns);
    while (draws.next())
        judge.drawRow(draws);
    QSqlQuery results = keys.run(ResultColumns + QStringLiteral(" order by Chave, ID"));
    while (results.next())
        judge.resultRow(results);
    return judge.finish();
}

namespace {

// A value as a query of the data layer gives it (integers, reals, texts,
// NULL).
QVariant variantOf(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(value)),
                                 sqlite3_value_bytes(value));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_value_blob(value)),
                          sqlite3_value_bytes(value));
    default:
        return QVariant();
    }
}

// One statement of the engine's own interface, prepared once and run again for
// each key, whose row reads as the same values a query of the data layer
// gives (integers, reals, texts, NULL).
class KeyStatement
{
public:
    KeyStatement(sqlite3 *db, const QString &statement) : m_db(db)
    {
        const QByteArray text = statement.toUtf8();
        if (!db || sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_statement,
                                      nullptr) != SQLITE_OK)
            throw DataError(QString::fromUtf8(db ? sqlite3_errmsg(db)
                                                 : "The connection to the draws is not open."));
    }
    ~KeyStatement() { sqlite3_finalize(m_statement); }
    KeyStatement(const KeyStatement &) = delete;
    KeyStatement &operator=(const KeyStatement &) = delete;

    void bind(const QString &key)
    {
        sqlite3_reset(m_statement);
        const QByteArray text = key.toUtf8();
        sqlite3_bind_text(m_statement, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    bool next()
    {
        const int step = sqlite3_step(m_statement);
        if (step == SQLITE_ROW)
            return true;
        if (step != SQLITE_DONE)
            throw DataError(QString::fromUtf8(sqlite3_errmsg(m_db)));
        return false;
    }
    int type(int column) const { return sqlite3_column_type(m_statement, column); }
    // The column's value as it stands in the row, valid until the next step.
    sqlite3_value *cell(int column) const { return sqlite3_column_value(m_statement, column); }
    QString text(int column) const
    {
        return QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)),
            sqlite3_column_bytes(m_statement, column));
    }
    qint64 integer(int column) const
    {
        return sqlite3_column_type(m_statement, column) == SQLITE_INTEGER
                   ? sqlite3_column_int64(m_statement, column)
                   : 0;
    }
    QVariant value(int column) const { return variantOf(cell(column)); }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace

DrawFaults CheckDraws(const Connection &keys, const QStringList &only, ResultValues *values)
{
    DrawJudge judge;
    if (only.isEmpty())
        return judge.finish();
    // Two statements prepared once; each key is a few indexed reads.
    sqlite3 *db = sqliteHandle(keys.database());
    KeyStatement draws(db, DrawColumns + QStringLiteral(" where Chave = ?1"));
    // The key is known: its rows are read without it.
    KeyStatement results(db, KeyResultColumns);
    for (const QString &key : only) {
        if (key.isEmpty()) {
            // A draw stored without a key (or with an empty one) is found by
            // no key and owns no result rows.
            judge.keyFault(key);
            continue;
        }
        draws.bind(key);
        while (draws.next())
            judge.drawRow(draws);
        results.bind(key);
        QVector<qint64> *row = values ? &(*values)[key] : nullptr;
        while (results.next()) {
            judge.resultOf(key, results, 0);
            if (row)
                *row << results.integer(0);
        }
    }
    return judge.finish();
}

namespace {

// A draw row of the statement as the values a query of the data layer gives.
struct StatementRow
{
    const KeyStatement &statement;
    QVariant value(int column) const { return statement.value(column); }
};

// The text of a value, as its bytes.
QByteArrayView text(sqlite3_value *value)
{
    const char *bytes = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return QByteArrayView(bytes, sqlite3_value_bytes(value));
}

// "N/YYYY" in digits alone, which rules::ParseContestKey reads, as one
// number that tells its text apart from every other such text: the year, the
// number, and how many digits each is written with. 0 for any other key.
// Codes sort by year, then number, as the draws of a register come.
quint64 digitsKeyCode(QByteArrayView key)
{
    const qsizetype slash = key.indexOf('/');
    const qsizetype yearDigits = key.size() - slash - 1;
    if (slash < 1 || slash > 4 || yearDigits < 1 || yearDigits > 5)
        return 0;
    quint64 number = 0, year = 0;
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (i == slash)
            continue;
        const char c = key.at(i);
        if (c < '0' || c > '9')
            return 0;
        quint64 &part = i < slash ? number : year;
        part = part * 10 + quint64(c - '0');
    }
    // year < 10^5 (17 bits), number < 10^4 (14 bits), digit counts 1 to 5.
    return year << 20 | number << 6 | quint64(slash) << 3 | quint64(yearDigits);
}

// The key text of a code of digitsKeyCode.
QString digitsKeyText(quint64 code)
{
    const int yearDigits = int(code & 7), numberDigits = int(code >> 3 & 7);
    return QStringLiteral("%1/%2")
        .arg(qulonglong(code >> 6 & 0x3fff), numberDigits, 10, QLatin1Char('0'))
        .arg(qulonglong(code >> 20), yearDigits, 10, QLatin1Char('0'));
}

} // namespace

bool isoJulianDay(QByteArrayView text, qint64 *julianDay)
{
    if (text.size() != 10 || text.at(4) != '-' || text.at(7) != '-')
        return false;
    int parts[3] = {};
    const int from[3] = {0, 5, 8}, to[3] = {4, 7, 10};
    for (int p = 0; p < 3; ++p)
        for (int i = from[p]; i < to[p]; ++i) {
            if (text.at(i) < '0' || text.at(i) > '9')
                return false;
            parts[p] = parts[p] * 10 + (text.at(i) - '0');
        }
    const int y = parts[0], m = parts[1], d = parts[2];
    // The proleptic Gregorian calendar, as QDate counts it; there is no year 0.
    static constexpr int Days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > Days[m] + (m == 2 && leap))
        return false;
    const int a = (14 - m) / 12;
    const qint64 years = y + 4800 - a, months = m + 12 * a - 3;
    *julianDay =
        d + (153 * months + 2) / 5 + 365 * years + years / 4 - years / 100 + years / 400 - 32045;
    return true;
}

QDate isoDate(QByteArrayView text)
{
    qint64 day = 0;
    return isoJulianDay(text, &day) ? QDate::fromJulianDay(day) : QDate();
}

namespace {

// Inside a write transaction of this connection a verdict may rest on rows a
// rollback takes back without a trace in the counters: what is read then
// serves that call only.
bool writing(const Connection &keys)
{
    return sqlite3_txn_state(sqliteHandle(keys.database()), nullptr) == SQLITE_TXN_WRITE;
}

} // namespace

std::shared_ptr<const RegisterDraws> DrawVerdicts::draws(const Connection &keys)
{
    if (stale(keys) || writing(keys))
        clearKept();
    if (!m_register)
        readDraws(keys);
    std::shared_ptr<const RegisterDraws> draws = m_register;
    if (writing(keys))
        m_connection = nullptr; // the next call reads again
    return draws;
}

DrawVerdicts::RegisterRead DrawVerdicts::readRegister(sqlite3 *db)
{
    RegisterRead out;
    auto read = std::make_shared<RegisterDraws>();
    BulkArray<RegisterDraw> &draws = read->draws;
    BulkArray<char> &keyText = read->keys;
    {
        // Room for them all at once (memory reserved, not yet touched).
        KeyStatement last(db, QStringLiteral("select max(ID) from DrawsEuro"));
        if (last.next() && last.type(0) == SQLITE_INTEGER) {
            const qint64 room = qBound(qint64(0), last.integer(0), qint64(4000000));
            draws.reserve(room);
            keyText.reserve(room * 8);
        }
    }
    // The keys of digits by their codes, in the order read; any other key
    // counted by its bytes.
    BulkArray<quint64> codes;
    codes.reserve(draws.capacity());
    QHash<QByteArray, int> otherKeys;
    // The table in its own order, sorted below: read in order of date, every
    // row would be a seek of its own.
    KeyStatement q(db, DrawColumns);
    while (q.next()) {
        RegisterDraw draw;
        sqlite3_value *cell[11];
        int type[11];
        qint64 whole[11] = {};
        for (int i = 0; i < 11; ++i) {
            cell[i] = q.cell(i);
            type[i] = sqlite3_value_type(cell[i]);
            if (type[i] == SQLITE_INTEGER)
                whole[i] = sqlite3_value_int64(cell[i]);
        }
        draw.id = whole[7];
        // Columns 0 to 4 hold the numbers, 5 and 6 the stars.
        quint64 inRange = 0; // whole numbers in range, stars shifted past the numbers
        for (int i = 0; i < 7; ++i) {
            const int max = i < 5 ? rules::MaxNumber : rules::MaxStar;
            const int n = type[i] == SQLITE_INTEGER ? int(whole[i])
                          : type[i] == SQLITE_NULL  ? 0
                                                    : q.value(i).toInt();
            if (type[i] == SQLITE_INTEGER && whole[i] >= 1 && whole[i] <= max)
                inRange |= quint64(1) << ((i < 5 ? 0 : rules::MaxNumber) + whole[i]);
            if (n < 1 || n > max)
                continue;
            if (i < 5)
                draw.numbers |= quint64(1) << n;
            else
                draw.stars |= quint32(1) << n;
        }
        QByteArrayView key;
        quint64 code = 0;
        if (type[8] == SQLITE_TEXT) {
            key = text(cell[8]);
            draw.keyAt = quint32(keyText.size());
            draw.keyLength = quint32(key.size());
            keyText.append(key.data(), key.size());
            code = digitsKeyCode(key);
            if (code)
                codes.append(code);
            else if (!key.isEmpty())
                ++otherKeys[key.toByteArray()];
        }
        // The usual draw, checked here without the general conversions: a
        // key of digits that reads, a Tuesday or a Friday, open, or closed
        // with five distinct numbers and two distinct stars in range. Any
        // other is judged as CheckDraws judges it.
        bool usual = code != 0 && type[9] == SQLITE_TEXT;
        QDate date;
        if (usual) {
            qint64 julianDay = 0;
            if (isoJulianDay(text(cell[9]), &julianDay))
                date = QDate::fromJulianDay(julianDay);
            const int day = date.isValid() ? rules::DayOfWeek(date) : 0;
            const qint64 closed = type[10] == SQLITE_INTEGER ? whole[10] : -1;
            const quint64 numbers = inRange & ((quint64(1) << (rules::MaxNumber + 1)) - 1);
            const int stars = qPopulationCount(inRange >> (rules::MaxNumber + 1));
            // No star above the pool of the draw's day.
            const bool inPool =
                date.isValid() && (inRange >> (rules::MaxNumber + 1 + rules::StarPool(date))) == 0;
            usual = (day == rules::Tuesday || day == rules::Friday) &&
                    (closed == 0 ||
                     (closed == 1 && qPopulationCount(numbers) == 5 && stars == 2 && inPool));
        }
        if (!usual) {
            if (type[9] == SQLITE_TEXT) {
                const QString text = q.text(9);
                date = text.size() == 10 ? QDate::fromString(text, Qt::ISODate) : QDate();
            }
            QString name;
            const QStringList faults = DrawJudge::drawFaults(StatementRow{q}, &name);
            if (draw.keyLength > 0 && !faults.isEmpty())
                out.drawFaults[QString::fromUtf8(key)].append({draw.id, faults});
            else if (draw.keyLength == 0)
                out.unnamed.append({name, faults});
        }
        if (date.isValid()) {
            draw.day = qint32(date.toJulianDay());
            if (!rules::HasTwoNumbersTier(date) && draw.keyLength > 0)
                out.withoutTwoNumbers.insert(QString::fromUtf8(key));
        }
        draws.append(draw);
    }
    // Oldest first, which the table's own order mostly is already. A draw
    // without a valid date breaks the rules and is never listed; those come
    // first.
    const auto older = [](const RegisterDraw &a, const RegisterDraw &b) {
        return a.day != b.day ? a.day < b.day : a.id < b.id;
    };
    if (!std::is_sorted(draws.cbegin(), draws.cend(), older))
        std::sort(draws.begin(), draws.end(), older);
    // As a read by key finds them: each draw's faults in the order of the IDs.
    for (auto &faults : out.drawFaults)
        std::sort(faults.begin(), faults.end(),
                  [](const auto &a, const auto &b) { return a.first < b.first; });
    // Keys stored more than once: equal codes side by side once sorted,
    // which the codes of a register's draws in the table's order already are.
    if (!std::is_sorted(codes.cbegin(), codes.cend()))
        std::sort(codes.begin(), codes.end());
    for (qsizetype at = 0; at < codes.size();) {
        qsizetype end = at + 1;
        while (end < codes.size() && codes.at(end) == codes.at(at))
            ++end;
        if (end - at > 1)
            out.repeated.insert(digitsKeyText(codes.at(at)), int(end - at));
        at = end;
    }
    for (auto it = otherKeys.cbegin(); it != otherKeys.cend(); ++it)
        if (it.value() > 1)
            out.repeated.insert(QString::fromUtf8(it.key()), it.value());
    out.draws = std::move(read);
    return out;
}

void DrawVerdicts::readDraws(const Connection &keys)
{
    m_register.reset();
    std::optional<RegisterRead> read;
    if (m_ahead.valid())
        read = m_ahead.get(); // empty when it failed: read again here, with its error
    if (!read)
        read = readRegister(sqliteHandle(keys.database()));
    m_register = std::move(read->draws);
    m_repeated = std::move(read->repeated);
    m_drawFaults = std::move(read->drawFaults);
    m_unnamed = std::move(read->unnamed);
    m_withoutTwoNumbers = std::move(read->withoutTwoNumbers);
}

void DrawVerdicts::readAhead(const Connection &keys, const QString &path)
{
    if (stale(keys) || writing(keys))
        clearKept();
    if (m_register || m_ahead.valid() || writing(keys))
        return;
    // The state of the file now stands for what the read finds: a change
    // after this moment makes the next call find the kept draws stale, and
    // what was read ahead is dropped with them.
    const QByteArray file = QFile::encodeName(path);
    m_ahead = std::async(std::launch::async, [file]() -> std::optional<RegisterRead> {
        sqlite3 *db = nullptr;
        std::optional<RegisterRead> read;
        // Each page is read once: a few pages of cache are enough, and fresh
        // memory for more would cost a page fault each.
        if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                            nullptr) == SQLITE_OK &&
            sqlite3_exec(db, "pragma cache_size=16; begin", nullptr, nullptr, nullptr) ==
                SQLITE_OK) {
            try {
                read = readRegister(db);
            } catch (...) {
                // Read again when needed, where the error is reported.
            }
        }
        sqlite3_close(db); // ends the read transaction too
        return read;
    });
}

namespace {

// The result rows of one key after another, as CheckDraws reads them: from
// the index that holds each row's value and winner count in the order of
// their IDs, without a read of the table.
class ResultRows
{
public:
    explicit ResultRows(sqlite3 *db) : m_rows(db, KeyResultColumns) {}

    // Calls row(n, value, count) for the rows of `key` in the order of their
    // IDs, n from 1, with the stored value and winner count.
    template <class Row> void read(const QString &key, const Row &row)
    {
        m_rows.bind(key);
        int n = 0;
        while (m_rows.next())
            row(++n, m_rows.cell(0), m_rows.cell(1));
    }

private:
    KeyStatement m_rows;
};

// The faults of the draws listed under `key`, from what was read of the draws
// (`repeated`, `drawFaults`) and their result rows; gives their values.
QStringList judgeListed(ResultRows &results, const QString &key,
                        const QHash<QString, int> &repeated,
                        const QHash<QString, QVector<QPair<qint64, QStringList>>> &drawFaults,
                        const QSet<QString> &withoutTwoNumbers, QVector<qint64> *values)
{
    if (key.isEmpty())
        return {DrawJudge::keyFaultText()};
    QStringList reasons;
    const auto add = [&reasons](const QStringList &more) {
        for (const QString &reason : more)
            if (!reasons.contains(reason))
                reasons << reason;
    };
    // The draws under the key, in the order of their IDs, then its result
    // rows, as CheckDraws judges them.
    for (const auto &draw : drawFaults.value(key))
        add(draw.second);
    int rows = 0;
    results.read(key, [&](int row, sqlite3_value *value, sqlite3_value *count) {
        rows = row;
        const int valueType = sqlite3_value_type(value), countType = sqlite3_value_type(count);
        const qint64 raw = valueType == SQLITE_INTEGER ? sqlite3_value_int64(value) : 0;
        *values << raw;
        const bool usual = valueType == SQLITE_INTEGER && raw >= 0 && raw <= MaxAmountRaw &&
                           (countType == SQLITE_NULL ||
                            (countType == SQLITE_INTEGER && sqlite3_value_int64(count) >= 0));
        if (!usual)
            add(DrawJudge::resultRowFaults(row, variantOf(value), variantOf(count)));
        if (row == rules::TierCount && withoutTwoNumbers.contains(key)) {
            const QString late =
                DrawJudge::twoNumbersFault(row, raw != 0 || variantOf(count).toLongLong() != 0);
            if (!late.isEmpty())
                add({late});
        }
    });
    add(DrawJudge::countFaults(repeated.value(key, 1), rows));
    return reasons;
}

} // namespace

DrawFaults DrawVerdicts::faults(const Connection &keys, const QStringList &only)
{
    return verdicts(keys, only, false);
}

DrawFaults DrawVerdicts::faultsOfListed(const Connection &keys, const QStringList &listed)
{
    return verdicts(keys, listed, true);
}

DrawFaults DrawVerdicts::verdicts(const Connection &keys, const QStringList &only, bool listed)
{
    if (stale(keys) || writing(keys))
        clearKept();
    QStringList unknown;
    for (const QString &key : only)
        if (!m_verdicts.contains(key))
            unknown << key;
    unknown.removeDuplicates();
    if (!unknown.isEmpty() && listed && m_register) {
        ResultRows results(sqliteHandle(keys.database()));
        m_verdicts.reserve(m_verdicts.size() + unknown.size());
        for (const QString &key : qAsConst(unknown)) {
            Verdict &verdict = m_verdicts[key];
            verdict.values.reserve(rules::TierCount);
            verdict.faults = judgeListed(results, key, m_repeated, m_drawFaults,
                                         m_withoutTwoNumbers, &verdict.values);
        }
    } else if (!unknown.isEmpty()) {
        ResultValues values;
        const DrawFaults found = CheckDraws(keys, unknown, &values);
        for (const QString &key : qAsConst(unknown))
            m_verdicts.insert(key, {found.value(key), values.value(key)});
    }
    if (writing(keys))
        m_connection = nullptr; // the next call reads again
    DrawFaults faults;
    for (const QString &key : only)
        if (const auto it = m_verdicts.constFind(key);
            it != m_verdicts.cend() && !it->faults.isEmpty())
            faults.insert(key, it->faults);
    return faults;
}

Money DrawVerdicts::value(const QString &key, int tier) const
{
    const auto it = m_verdicts.constFind(key);
    if (it == m_verdicts.cend() || tier < 1 || tier > it->values.size())
        return Money();
    return Money::fromRaw(it->values.at(tier - 1));
}

const DrawFaults &DrawVerdicts::allFaults(const Connection &keys)
{
    if (stale(keys) || writing(keys))
        clearKept();
    if (!m_all) {
        if (!m_register)
            readDraws(keys);
        m_all = judgeAll(keys);
    }
    // What was read inside a write transaction serves this call only.
    if (writing(keys))
        m_connection = nullptr;
    return *m_all;
}

DrawFaults DrawVerdicts::judgeAll(const Connection &keys) const
{
    // The reasons of each draw in the order CheckDraws gives them: its draws'
    // own faults (by ID), its result rows' (by ID), then their numbers.
    DrawFaults faults;
    const auto add = [&faults](const QString &name, const QStringList &reasons) {
        if (reasons.isEmpty())
            return;
        QStringList &kept = faults[name];
        for (const QString &reason : reasons)
            if (!kept.contains(reason))
                kept << reason;
    };
    for (auto it = m_drawFaults.cbegin(); it != m_drawFaults.cend(); ++it)
        for (const auto &draw : it.value())
            add(it.key(), draw.second);
    for (const auto &draw : m_unnamed)
        add(draw.first, draw.second);

    // Result rows counted by the stored bytes of each draw's key; those of a
    // draw without one by its name.
    const RegisterDraws &stored = *m_register;
    QHash<QByteArrayView, int> rows;
    rows.reserve(stored.draws.size());
    for (const RegisterDraw &draw : stored.draws)
        if (draw.keyLength > 0)
            rows.insert(QByteArrayView(stored.keys.constData() + draw.keyAt, draw.keyLength), 0);
    QHash<QString, int> unnamedRows;
    for (const auto &draw : m_unnamed)
        unnamedRows.insert(draw.first, 0);

    // By key, then ID, as the index of the result rows holds them: each key's
    // rows come together, and its count is looked up once for each run.
    KeyStatement q(sqliteHandle(keys.database()),
                   QStringLiteral("select Chave, Valor, N_Vencedores_Total from ResultsEuro"
                                  " order by Chave, ID"));
    QByteArray runKey;
    int *runRows = nullptr;
    bool inRun = false;
    while (q.next()) {
        sqlite3_value *chave = q.cell(0);
        int *count = nullptr;
        QString name;
        if (sqlite3_value_type(chave) == SQLITE_TEXT) {
            const QByteArrayView key = text(chave);
            if (!inRun || key != runKey) {
                const auto it = rows.find(key);
                runRows = it == rows.end() ? nullptr : &it.value();
                runKey = key.toByteArray();
                inRun = true;
                if (!runRows && !unnamedRows.isEmpty()) {
                    const auto named = unnamedRows.find(QString::fromUtf8(key));
                    runRows = named == unnamedRows.end() ? nullptr : &named.value();
                }
            }
            count = runRows;
        } else {
            // A key stored as another type reads as its text.
            inRun = false;
            name = variantOf(chave).toString();
            const QByteArray bytes = name.toUtf8();
            const auto it = rows.find(QByteArrayView(bytes));
            if (it != rows.end())
                count = &it.value();
            else if (const auto named = unnamedRows.find(name); named != unnamedRows.end())
                count = &named.value();
        }
        if (!count)
            continue; // result rows of no draw pay nothing
        const int row = ++*count;
        sqlite3_value *value = q.cell(1), *winners = q.cell(2);
        const int valueType = sqlite3_value_type(value), winnersType = sqlite3_value_type(winners);
        const qint64 raw = valueType == SQLITE_INTEGER ? sqlite3_value_int64(value) : -1;
        const bool usual = raw >= 0 && raw <= MaxAmountRaw &&
                           (winnersType == SQLITE_NULL ||
                            (winnersType == SQLITE_INTEGER && sqlite3_value_int64(winners) >= 0));
        const bool late = row == rules::TierCount && !m_withoutTwoNumbers.isEmpty();
        if (usual && !late)
            continue;
        if (name.isNull())
            name = QString::fromUtf8(text(chave));
        if (!usual)
            add(name, DrawJudge::resultRowFaults(row, variantOf(value), variantOf(winners)));
        if (late && m_withoutTwoNumbers.contains(name)) {
            const QString fault =
                DrawJudge::twoNumbersFault(row, raw != 0 || variantOf(winners).toLongLong() != 0);
            if (!fault.isEmpty())
                add(name, {fault});
        }
    }
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        if (it.value() == rules::TierCount && m_repeated.isEmpty())
            continue;
        const QString key = QString::fromUtf8(it.key());
        add(key, DrawJudge::countFaults(m_repeated.value(key, 1), it.value()));
    }
    for (auto it = unnamedRows.cbegin(); it != unnamedRows.cend(); ++it)
        add(it.key(), DrawJudge::countFaults(1, it.value()));
    return faults;
}

void DrawVerdicts::clear()
{
    clearKept();
    m_connection = nullptr;
}

void DrawVerdicts::clearKept()
{
    if (m_ahead.valid())
        m_ahead.wait();
    m_ahead = {};
    m_verdicts.clear();
    m_all.reset();
    m_register.reset();
    m_repeated.clear();
    m_drawFaults.clear();
    m_unnamed.clear();
    m_withoutTwoNumbers.clear();
}

bool DrawVerdicts::stale(const Connection &keys)
{
    sqlite3 *db = sqliteHandle(keys.database());
    if (!db)
        throw DataError(QStringLiteral("The connection to the draws is not open."));
    const qint64 changes = sqlite3_total_changes64(db);
    qint64 version = -1;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, "pragma data_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    const bool same =
        m_connection == db && changes == m_changes && version == m_version && version != -1;
    m_connection = db;
    m_changes = changes;
    m_version = version;
    return !same;
}

QString BetFault(int column, const QVariantList &numbers, const QVariantList &stars,
                 const QVariant &code)
{
    QVector<int> n, s;
    if (!distinctInRange(numbers, rules::MaxNumber, &n))
        return QCoreApplication::translate("RegisterCheck",
                                           "os números não são números diferentes de 1 a 50");
    if (!distinctInRange(stars, rules::MaxStar, &s))
        return QCoreApplication::translate("RegisterCheck",
                                           "as estrelas não são estrelas diferentes de 1 a 12");
    if (column < 1 || column > rules::SlipColumns)
        return QCoreApplication::translate("RegisterCheck", "o nome da aposta não é válido");
    qint64 stored = 0;
    if (!isWhole(code, &stored))
        return QCoreApplication::translate("RegisterCheck",
                                           "o código de aposta múltipla não é um número");
    const bool simple = n.size() == rules::BetNumbers && s.size() == rules::BetStars;
    if (!simple && (column != 1 || !rules::IsMultipleSize(int(n.size()), int(s.size()))))
        return QCoreApplication::translate("RegisterCheck",
                                           "%1 números e %2 estrelas não formam uma aposta")
            .arg(n.size())
            .arg(s.size());
    const qint64 expected = simple ? 0 : rules::MultipleCode(int(n.size()), int(s.size()));
    if (stored != expected)
        return QCoreApplication::translate(
                   "RegisterCheck",
                   "o código de aposta múltipla %1 não corresponde a %2 números e %3 estrelas")
            .arg(stored)
            .arg(n.size())
            .arg(s.size());
    return QString();
}

QString CostFault(const QVariant &cost)
{
    return isMoney(cost)
               ? QString()
               : QCoreApplication::translate("RegisterCheck", "o custo não é uma quantia válida");
}

QString Report::details() const
{
    QStringList lines;
    for (auto it = draws.cbegin(); it != draws.cend(); ++it)
        addLines(lines, QCoreApplication::translate("RegisterCheck", "Concurso %1").arg(it.key()),
                 it.value());
    for (auto it = slips.cbegin(); it != slips.cend(); ++it)
        addLines(lines, it.key(), it.value());
    return lines.join(QLatin1Char('\n'));
}

QString Report::text() const
{
    // A long list is cut; the details hold all of it.
    constexpr int Shown = 12;
    QStringList lines = details().split(QLatin1Char('\n'));
    const int more = int(lines.size()) - Shown;
    if (more > 0) {
        lines = lines.mid(0, Shown);
        lines << QCoreApplication::translate("RegisterCheck", "… e mais %1.").arg(more);
    }
    return QCoreApplication::translate(
               "RegisterCheck",
               "Alguns dados guardados não cumprem as regras do jogo. Estes concursos e boletins "
               "são mostrados, mas não são avaliados nem contam nos prémios e gastos até serem "
               "corrigidos:") +
           QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
}

Report CheckRegister(TdlgDM1 &dm)
{
    Report report;
    if (dm.ConnectionKeys.isOpen())
        report.draws = dm.DrawVerdicts.allFaults(dm.ConnectionKeys);
    if (!dm.ConnectionBets.isOpen())
        return report;
    QStringList columns = {QStringLiteral("A.Nome"), QStringLiteral("B.Nome"),
                           QStringLiteral("B.Multiplas")};
    for (int i = 1; i <= rules::MaxBetNumbers; ++i)
        columns << QStringLiteral("A.AN%1").arg(i);
    for (int i = 1; i <= rules::MaxBetStars; ++i)
        columns << QStringLiteral("A.AS%1").arg(i);
    QSqlQuery bets =
        dm.ConnectionBets.run(QStringLiteral("select ") + columns.join(QStringLiteral(", ")) +
                                  QStringLiteral(" from ApostasEuro as A join BoletinsEuro as B"
                                                 " on A.Boletim = B.Nome order by B.ID, A.Nome"),
                              {});
    while (bets.next()) {
        QVariantList numbers, stars;
        for (int i = 0; i < rules::MaxBetNumbers; ++i)
            numbers << bets.value(3 + i);
        for (int i = 0; i < rules::MaxBetStars; ++i)
            stars << bets.value(3 + rules::MaxBetNumbers + i);
        const QString betName = bets.value(0).toString();
        const QString reason = BetFault(BetColumn(betName), numbers, stars, bets.value(2));
        if (!reason.isEmpty())
            report.slips[bets.value(1).toString() + QStringLiteral(" - ") + betName] << reason;
    }
    QSqlQuery slips = dm.ConnectionBets.run(
        QStringLiteral("select Nome, Custo from BoletinsEuro order by ID"), {});
    while (slips.next()) {
        const QString reason = CostFault(slips.value(1));
        if (!reason.isEmpty())
            report.slips[slips.value(0).toString()] << reason;
    }
    return report;
}

int BetColumn(const QString &betName)
{
    static const QString prefix = QStringLiteral("Aposta ");
    if (!betName.startsWith(prefix))
        return 0;
    bool ok = false;
    const int column = betName.mid(prefix.size()).toInt(&ok);
    return ok ? column : 0;
}

} // namespace registerCheck
