#include "RegisterCheck.h"

#include "Connection.h"
#include "GameRules.h"
#include "MultipleBets.h"
#include "ProgramError.h"
#include "SqlFunctions.h"
#include "TdlgDM1.h"

#include <QCoreApplication>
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
    // The game's numbers and stars fit the bits of one word.
    static_assert(rules::MaxNumber < 64 && rules::MaxStar < 64);
    quint64 seen = 0;
    for (const QVariant &v : positions) {
        if (v.isNull())
            continue;
        qint64 n = 0;
        if (!isWhole(v, &n))
            return false;
        if (n == 0)
            continue;
        if (n < 1 || n > max || max >= 64 || (seen & (quint64(1) << n)))
            return false;
        seen |= quint64(1) << n;
        if (values)
            *values << int(n);
    }
    return true;
}

// A date written YYYY-MM-DD, invalid for any other text.
QDate isoDate(const QString &text)
{
    if (text.size() != 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return QDate();
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (int i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            const QChar c = text.at(i);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return QDate();
            parts[p] = parts[p] * 10 + (c.unicode() - '0');
        }
    return QDate(parts[0], parts[1], parts[2]);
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

// Takes the draws and result rows of as many queries as the caller runs, and
// judges them once all are read.
class DrawJudge
{
public:
    template <class Row> void drawRow(const Row &q)
    {
        const QVariant chave = q.value(8);
        const QString name =
            chave.typeId() == QMetaType::QString && !chave.toString().isEmpty()
                ? chave.toString()
                : QCoreApplication::translate("RegisterCheck", "sem chave (n.º %1)")
                      .arg(q.value(7).toLongLong());
        ++draws[name];
        if (chave.typeId() != QMetaType::QString || !rules::ParseContestKey(chave.toString()))
            keyFault(name);
        const QVariant data = q.value(9);
        const QString text = data.toString();
        const QDate date =
            data.typeId() == QMetaType::QString && text.size() == 10 ? isoDate(text) : QDate();
        if (!date.isValid())
            fault(
                name,
                QCoreApplication::translate("RegisterCheck", "a data \"%1\" não existe").arg(text));
        else if (rules::DayOfWeek(date) != rules::Tuesday &&
                 rules::DayOfWeek(date) != rules::Friday)
            fault(name, QCoreApplication::translate("RegisterCheck",
                                                    "a data %1 não é terça-feira nem sexta-feira")
                            .arg(date.toString(Qt::ISODate)));
        qint64 closed = 0;
        if (!isWhole(q.value(10), &closed) || (closed != 0 && closed != 1)) {
            fault(name, QCoreApplication::translate("RegisterCheck",
                                                    "não se sabe se o concurso está fechado"));
        } else if (closed == 1) {
            QVariantList numbers, stars;
            for (int i = 0; i < 5; ++i)
                numbers << q.value(i);
            for (int i = 5; i < 7; ++i)
                stars << q.value(i);
            QVector<int> n, s;
            if (!distinctInRange(numbers, rules::MaxNumber, &n) || n.size() != 5)
                fault(name, QCoreApplication::translate(
                                "RegisterCheck",
                                "os números sorteados não são cinco números diferentes de 1 a 50"));
            if (!distinctInRange(stars, rules::MaxStar, &s) || s.size() != 2)
                fault(name,
                      QCoreApplication::translate(
                          "RegisterCheck",
                          "as estrelas sorteadas não são duas estrelas diferentes de 1 a 12"));
        }
    }

    // A row of the whole file: consecutive rows of one draw look its key up
    // once.
    template <class Row> void resultRow(const Row &q)
    {
        const QByteArrayView key = q.text(0);
        if (!m_lastKey || key != QByteArrayView(*m_lastKey)) {
            m_lastKey = key.toByteArray();
            m_lastName = QString::fromUtf8(key);
            m_lastKnown = draws.contains(m_lastName);
            if (m_lastKnown && !m_rowsStarted) {
                // Every draw's count exists before the first row: the
                // counts stay where they are while the rows are read.
                for (auto it = draws.cbegin(); it != draws.cend(); ++it)
                    rows.insert(it.key(), 0);
                m_rowsStarted = true;
            }
            m_lastRows = m_lastKnown ? &rows[m_lastName] : nullptr;
        }
        if (m_lastRows)
            judgeRow(m_lastName, ++*m_lastRows, q, 1);
    }

    // A result row of the draw `name` whose value and winner count are the
    // columns `at` and `at` + 1 of `q`.
    template <class Row> void resultOf(const QString &name, const Row &q, int at)
    {
        if (!draws.contains(name))
            return; // result rows of no draw pay nothing
        judgeRow(name, ++rows[name], q, at);
    }

    // Row number `row` of the draw `name`.
    template <class Row> void judgeRow(const QString &name, int row, const Row &q, int at)
    {
        if (!isMoney(q.value(at)))
            fault(name, QCoreApplication::translate(
                            "RegisterCheck",
                            "o valor da linha %1 dos resultados não é uma quantia válida")
                            .arg(row));
        qint64 winners = 0;
        const QVariant count = q.value(at + 1);
        if (!count.isNull() && (!isWhole(count, &winners) || winners < 0))
            fault(name, QCoreApplication::translate(
                            "RegisterCheck",
                            "o número de vencedores da linha %1 dos resultados não é um número "
                            "inteiro positivo")
                            .arg(row));
    }

    DrawFaults finish()
    {
        for (auto it = draws.cbegin(); it != draws.cend(); ++it)
            if (it.value() > 1)
                fault(it.key(), QCoreApplication::translate("RegisterCheck",
                                                            "o concurso está registado %1 vezes")
                                    .arg(it.value()));

        for (auto it = draws.cbegin(); it != draws.cend(); ++it) {
            const int count = rows.value(it.key());
            if (count != 13 * it.value() || count == 0)
                fault(it.key(), QCoreApplication::translate(
                                    "RegisterCheck", "tem %1 linhas de resultados em vez de 13")
                                    .arg(count));
        }
        return faults;
    }

    void keyFault(const QString &name)
    {
        fault(name,
              QCoreApplication::translate("RegisterCheck", "a chave do concurso não é válida"));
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
    std::optional<QByteArray> m_lastKey;
    QString m_lastName;
    bool m_lastKnown = false;
    bool m_rowsStarted = false;
    int *m_lastRows = nullptr;
};

} // namespace

namespace {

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
    // The bytes of a text column, valid until the next step.
    QByteArrayView text(int column) const
    {
        return QByteArrayView(
            reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)),
            sqlite3_column_bytes(m_statement, column));
    }
    qint64 integer(int column) const
    {
        return sqlite3_column_type(m_statement, column) == SQLITE_INTEGER
                   ? sqlite3_column_int64(m_statement, column)
                   : 0;
    }
    QVariant value(int column) const
    {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_INTEGER:
            return qlonglong(sqlite3_column_int64(m_statement, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(m_statement, column);
        case SQLITE_TEXT:
            return QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)),
                sqlite3_column_bytes(m_statement, column));
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                              sqlite3_column_bytes(m_statement, column));
        default:
            return QVariant();
        }
    }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace

DrawFaults CheckDraws(const Connection &keys, const QString &key)
{
    if (!key.isNull())
        return CheckDraws(keys, QStringList{key});
    DrawJudge judge;
    sqlite3 *db = sqliteHandle(keys.database());
    KeyStatement draws(db, DrawColumns);
    while (draws.next())
        judge.drawRow(draws);
    // In stored order, which needs no sort: each draw's rows come in the
    // order they were stored, whatever lies between them.
    KeyStatement results(db, ResultColumns + QStringLiteral(" order by ID"));
    while (results.next())
        judge.resultRow(results);
    return judge.finish();
}

DrawFaults CheckDraws(const Connection &keys, const QStringList &only, ResultValues *values)
{
    DrawJudge judge;
    if (only.isEmpty())
        return judge.finish();
    // Two statements prepared once; each key is a few indexed reads.
    sqlite3 *db = sqliteHandle(keys.database());
    KeyStatement draws(db, DrawColumns + QStringLiteral(" where Chave = ?1"));
    // The key is known: its rows are read without it.
    KeyStatement results(db, QStringLiteral("select Valor, N_Vencedores_Total from ResultsEuro"
                                            " where Chave = ?1 order by ID"));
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

DrawFaults DrawVerdicts::faults(const Connection &keys, const QStringList &only)
{
    if (stale(keys)) {
        m_verdicts.clear();
        m_all.reset();
    }
    // Inside a write transaction of this connection a verdict may rest on rows
    // a rollback takes back without a trace in the counters: what is read now
    // serves this call only.
    const bool writing =
        sqlite3_txn_state(sqliteHandle(keys.database()), nullptr) == SQLITE_TXN_WRITE;
    if (writing) {
        m_verdicts.clear();
        m_all.reset();
    }
    QStringList unknown;
    for (const QString &key : only)
        if (!m_verdicts.contains(key))
            unknown << key;
    unknown.removeDuplicates();
    if (!unknown.isEmpty()) {
        ResultValues values;
        const DrawFaults found = CheckDraws(keys, unknown, &values);
        for (const QString &key : qAsConst(unknown))
            m_verdicts.insert(key, {found.value(key), values.value(key)});
    }
    if (writing)
        m_connection = nullptr; // the next call reads again
    DrawFaults faults;
    for (const QString &key : only) {
        const QStringList reasons = m_verdicts.value(key).faults;
        if (!reasons.isEmpty())
            faults.insert(key, reasons);
    }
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
    if (stale(keys)) {
        m_verdicts.clear();
        m_all.reset();
    }
    const bool writing =
        sqlite3_txn_state(sqliteHandle(keys.database()), nullptr) == SQLITE_TXN_WRITE;
    if (writing || !m_all)
        m_all = CheckDraws(keys);
    // What was read inside a write transaction serves this call only.
    if (writing)
        m_connection = nullptr;
    return *m_all;
}

void DrawVerdicts::clear()
{
    m_verdicts.clear();
    m_all.reset();
    m_connection = nullptr;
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
    // Kept by the data module until the draws file changes: the statistics
    // start from this verdict.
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
