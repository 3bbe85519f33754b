/*
 * Compares the draws of an imported results file with a snapshot of the draws register and writes
 * the differences. readRegister reads every draw and its result rows once. For each draw, clashOf
 * refuses one whose key or date belongs elsewhere, and changeOf works out which rows differ and
 * words the changes. DrawMerger runs these per draw with statements prepared once on the draws
 * connection; it holds the snapshot by reference, so the snapshot must outlive it.
 */
#include "DrawMerge.h"

#include "Money.h"
#include "PrizeTiers.h"
#include "ProgramError.h"
#include "TdlgDM1.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSqlError>

namespace drawMerge {

namespace {

// Numbers {3,14,22,35,48} and stars {2,9} give "3 14 22 35 48 + 2 9".
QString keyText(const std::array<int, 5> &numbers, const std::array<int, 2> &stars)
{
    QStringList n, s;
    for (int x : numbers)
        n << QString::number(x);
    for (int x : stars)
        s << QString::number(x);
    return n.join(QLatin1Char(' ')) + QStringLiteral(" + ") + s.join(QLatin1Char(' '));
}

// The order, five numbers then two stars, matches the E1 to ES2 placeholders of both draw
// statements; the caller appends the key and, on insert, the date.
QVariantList keyValues(const ResultsImport::Draw &d)
{
    QVariantList v;
    for (int n : d.numbers)
        v << n;
    for (int s : d.stars)
        v << s;
    return v;
}

} // namespace

Register readRegister(TdlgDM1 &dm)
{
    Register reg;
    QSqlQuery q = dm.ConnectionKeys.run(
        QStringLiteral("select Chave, Data, E1, E2, E3, E4, E5, ES1, ES2, isClosed "
                       "from DrawsEuro"));
    while (q.next()) {
        Stored s;
        const QString key = q.value(0).toString();
        s.date = QDate::fromString(q.value(1).toString(), Qt::ISODate);
        for (int i = 0; i < 7; ++i) {
            const QVariant v = q.value(2 + i);
            bool ok = true;
            // A null cell reads as 0 and keeps the row sound; only a non-numeric value clears
            // sound.
            const int n = v.isNull() ? 0 : v.toInt(&ok);
            s.sound = s.sound && ok;
            if (i < 5)
                s.numbers[size_t(i)] = n;
            else
                s.stars[size_t(i - 5)] = n;
        }
        s.closed = q.value(9).toInt() != 0;
        reg.draws.insert(key, s);
        // Draws with an unreadable date are not indexed by date; two draws on one date leave the
        // one read last.
        if (s.date.isValid())
            reg.keyOfDate.insert(s.date, key);
    }
    QSqlQuery r = dm.ConnectionKeys.run(
        QStringLiteral("select Chave, ID, Valor, N_Vencedores_Total from ResultsEuro "
                       "order by Chave, ID"));
    // Rows come ordered by Chave then ID, so a draw's vector index is the tier position that
    // changeOf and writeResult use.
    while (r.next())
        reg.results[r.value(0).toString()].append(
            {r.value(1).toLongLong(), r.value(2), r.value(3)});
    return reg;
}

QString clashOf(const ResultsImport::Draw &d, const Register &reg)
{
    const auto found = reg.draws.constFind(d.key);
    // A stored draw with an invalid date always differs from the file's date and so clashes.
    if (found != reg.draws.constEnd() && found->date != d.date)
        return QCoreApplication::translate("ResultsImport",
                                           "o concurso %1 está registado com a data %2")
            .arg(d.key, QLocale().toString(found->date, QLocale::ShortFormat));
    const QString dateOwner = reg.keyOfDate.value(d.date);
    if (!dateOwner.isEmpty() && dateOwner != d.key)
        return QCoreApplication::translate("ResultsImport",
                                           "o dia %1 está registado como concurso %2")
            .arg(QLocale().toString(d.date, QLocale::ShortFormat), dateOwner);
    return QString();
}

Change changeOf(const ResultsImport::Draw &d, const Stored &s, const QVector<StoredResult> &rows)
{
    Change c;
    // An open draw changes silently; only a closed draw's new key is worded. An open draw with the
    // same key still has its row written, which sets isClosed to 1.
    if (!s.sound || s.numbers != d.numbers || s.stars != d.stars) {
        c.drawRow = true;
        if (s.closed)
            c.words << QCoreApplication::translate("ResultsImport", "chave %1 → %2")
                           .arg(s.sound ? keyText(s.numbers, s.stars)
                                        : QCoreApplication::translate("ResultsImport", "ilegível"),
                                keyText(d.numbers, d.stars));
    } else if (!s.closed) {
        c.drawRow = true;
    }
    for (int k = 0; k < rules::TierCount; ++k) {
        const qint64 value = d.values[size_t(k)].raw();
        const int winners = d.winners[size_t(k)];
        const QString label = rules::PrizeLabel(k + 1);
        // A missing tier row is always written, as an insert.
        if (k >= rows.size()) {
            c.resultRows << k;
            c.words
                << QCoreApplication::translate("ResultsImport", "%1: falta no registo").arg(label);
            continue;
        }
        const StoredResult &r = rows.at(k);
        bool okValue = false, okWinners = false;
        // A null stored value leaves its ok flag false, so it never counts as equal and is shown
        // as "ilegível".
        const qint64 storedValue = r.value.isNull() ? 0 : r.value.toLongLong(&okValue);
        const qint64 storedWinners = r.winners.isNull() ? 0 : r.winners.toLongLong(&okWinners);
        const bool sameValue = okValue && storedValue == value;
        const bool sameWinners = okWinners && storedWinners == winners;
        if (sameValue && sameWinners)
            continue;
        c.resultRows << k;
        if (!sameValue)
            c.words << QCoreApplication::translate("ResultsImport", "%1: %2 → %3")
                           .arg(label,
                                okValue ? Money::fromRaw(storedValue).toDisplay()
                                        : QCoreApplication::translate("ResultsImport", "ilegível"),
                                Money::fromRaw(value).toDisplay());
        if (!sameWinners)
            c.words << QCoreApplication::translate("ResultsImport", "%1, vencedores: %2 → %3")
                           .arg(label,
                                okWinners
                                    ? QString::number(storedWinners)
                                    : QCoreApplication::translate("ResultsImport", "ilegível"),
                                QString::number(winners));
    }
    // Rows beyond the tier count are only mentioned, and only when something else changed; they
    // are never written or removed.
    if (rows.size() > rules::TierCount && !c.isEmpty())
        c.words << QCoreApplication::translate("ResultsImport", "%1 linhas de resultados a mais")
                       .arg(rows.size() - rules::TierCount);
    return c;
}

Statement::Statement(const QSqlDatabase &db, const QString &text) : m_query(db)
{
    if (!m_query.prepare(text))
        throw DataError(m_query.lastError().text());
}

// Binds by position and returns the shared query, whose results last until the next run; a failed
// exec throws DataError.
QSqlQuery &Statement::run(const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        m_query.bindValue(i, values.at(i));
    if (!m_query.exec())
        throw DataError(m_query.lastError().text());
    return m_query;
}

// All four statements are prepared here on the draws connection, so a prepare failure throws from
// the constructor. The labels are stored so tier k (1-based) sits at index k - 1.
DrawMerger::DrawMerger(TdlgDM1 &dm, const Register &reg, ResultsImport::ClosedDraws closed)
    : m_reg(reg), m_closed(closed), m_language(dm.siLangDispatcher->activeLanguage()),
      m_insertDraw(dm.ConnectionKeys.database(),
                   QStringLiteral("insert into DrawsEuro (E1, E2, E3, E4, E5, ES1, ES2, "
                                  "Chave, Data, isClosed) values (?, ?, ?, ?, ?, ?, ?, ?, "
                                  "?, 1)")),
      m_updateDraw(dm.ConnectionKeys.database(),
                   QStringLiteral("update DrawsEuro set E1 = ?, E2 = ?, E3 = ?, E4 = ?, "
                                  "E5 = ?, ES1 = ?, ES2 = ?, isClosed = 1 where Chave = ?")),
      m_insertResult(dm.ConnectionKeys.database(),
                     QStringLiteral("insert into ResultsEuro (Chave, Premios, Acertos, Valor, "
                                    "N_Vencedores_Total, Lang) values (?, ?, ?, ?, ?, ?)")),
      m_updateResult(dm.ConnectionKeys.database(),
                     QStringLiteral("update ResultsEuro set Valor = ?, N_Vencedores_Total = ? "
                                    "where ID = ?"))
{
    for (int k = 1; k <= rules::TierCount; ++k) {
        m_prizeLabels << rules::PrizeLabel(k);
        m_hitsLabels << rules::HitsLabel(k);
    }
}

Merged DrawMerger::merge(const ResultsImport::Draw &d, QString *clash)
{
    *clash = clashOf(d, m_reg);
    if (!clash->isEmpty())
        return Merged::Clashed;
    const auto found = m_reg.draws.constFind(d.key);
    // A new key inserts the draw already closed, plus one result row for every tier.
    if (found == m_reg.draws.constEnd()) {
        m_insertDraw.run(keyValues(d) << d.key << d.date.toString(Qt::ISODate));
        for (int k = 0; k < rules::TierCount; ++k)
            writeResult(d, k, {});
        return Merged::Added;
    }
    const QVector<StoredResult> rows = m_reg.results.value(d.key);
    const Change change = changeOf(d, *found, rows);
    if (change.isEmpty())
        return Merged::Unchanged;
    // Kept is checked after the comparison, so a closed draw with nothing to change still returns
    // Unchanged.
    if (found->closed && m_closed == ResultsImport::ClosedDraws::Keep)
        return Merged::Kept;
    if (change.drawRow)
        m_updateDraw.run(keyValues(d) << d.key);
    for (int k : change.resultRows)
        writeResult(d, k, rows);
    return Merged::Updated;
}

void DrawMerger::writeResult(const ResultsImport::Draw &d, int k, const QVector<StoredResult> &rows)
{
    const qint64 value = d.values[size_t(k)].raw();
    const int winners = d.winners[size_t(k)];
    // A tier with a stored row is updated through its ID; otherwise a row is inserted with the
    // labels and the active language.
    if (k >= rows.size())
        m_insertResult.run(
            {d.key, m_prizeLabels.at(k), m_hitsLabels.at(k), value, winners, m_language});
    else
        m_updateResult.run({value, winners, rows.at(k).id});
}

} // namespace drawMerge
