/*
 * Rewrites the language-dependent texts stored in ResultsEuro and Meses into one interface
 * language, and tells whether a switch left them behind. StoredLanguage and NeedsRelabel only read
 * the Lang column. RelabelResults groups rows by their stored Lang, builds translation pairs from
 * StoredLabels in temporary tables, and applies them in one UPDATE. It then records the first
 * row's language and the month names, all inside RunInTransaction. FinishLanguageSwitch decides
 * from StoredLanguage or the month names whether that rewrite is needed, and
 * language_switch_testing::reach lets tests stop just before the commit.
 */
#include "RelabelResults.h"

#include "LanguageDispatcher.h"
#include "ProgramError.h"
#include "StoredLabels.h"
#include "TdlgDM1.h"
#include "Transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

namespace relabel {

namespace {

QString resultsTable()
{
    // Every query names the table with the draws schema prefix.
    return QLatin1String(TdlgDM1::DrawsSchema) + QStringLiteral(".ResultsEuro");
}

// A row's Lang as a language number, 0 when it is none.
int languageOf(const QVariant &value)
{
    // A null, a value that is not a number, and a number that is not a valid language all give 0,
    // so callers treat them alike as no language.
    if (value.isNull())
        return 0;
    bool ok = false;
    const int language = value.toInt(&ok);
    return ok && LanguageDispatcher::isValid(language) ? language : 0;
}

// Equal as stored, type included.
bool sameValue(const QVariant &a, const QVariant &b)
{
    // QVariant's == may find values of different types equal. Comparing the type as well keeps
    // apart what select distinct keeps apart, such as integer 2 and text "2".
    return a.isNull() == b.isNull() && a.typeId() == b.typeId() && a == b;
}

QSqlQuery prepare(const Connection &connection, const QString &statement)
{
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    // Failures become DataError exceptions, which unwind out of the transaction body below.
    if (!query.prepare(statement))
        throw DataError(query.lastError().text());
    return query;
}

void exec(QSqlQuery &query)
{
    if (!query.exec())
        throw DataError(query.lastError().text());
}

void exec(const Connection &connection, const QString &statement)
{
    QSqlQuery query = prepare(connection, statement);
    exec(query);
}

} // namespace

int StoredLanguage(TdlgDM1 &dm)
{
    // The first row in Chave, then ID, order stands for the whole register.
    QSqlQuery q = dm.ConnectionBets.run(QStringLiteral("select Lang from ") + resultsTable() +
                                        QStringLiteral(" order by Chave, ID limit 1"));
    return q.next() ? languageOf(q.value(0)) : 0;
}

bool NeedsRelabel(TdlgDM1 &dm, int target)
{
    QSqlQuery q =
        dm.ConnectionBets.run(QStringLiteral("select distinct Lang from ") + resultsTable());
    // Rows whose Lang is null or no valid language never make a rewrite necessary.
    while (q.next()) {
        const int language = languageOf(q.value(0));
        if (language && language != target)
            return true;
    }
    return false;
}

void RelabelResults(TdlgDM1 &dm, const StoredLabels &labels, int target)
{
    // An invalid target changes nothing and opens no transaction.
    if (!LanguageDispatcher::isValid(target))
        return;
    const Connection &connection = dm.ConnectionBets;
    using Kind = StoredLabels::Kind;
    RunInTransaction(
        connection,
        [&] {
            // The register's language is the first row's: that row records
            // `target` even when it holds no language of its own.
            QVariant firstId;
            // The first row's ID is kept so its Lang can be stamped after the rewrite, because the
            // rewrite skips rows without a language.
            bool firstNeedsLanguage = false;
            {
                QSqlQuery first =
                    prepare(connection, QStringLiteral("select ID, Lang from ") + resultsTable() +
                                            QStringLiteral(" order by Chave, ID "
                                                           "limit 1"));
                exec(first);
                if (first.next()) {
                    firstId = first.value(0);
                    firstNeedsLanguage = languageOf(first.value(1)) == 0;
                }
            }

            // Every stored Lang value with its winner texts, in one read. A
            // value that names a language other than `target` has its rows
            // rewritten through label pairs of that language.
            QVector<QPair<QVariant, int>> sources; // stored Lang, its language
            QVector<QPair<int, QVariant>> winners; // index in sources, stored text
            {
                QSqlQuery rows =
                    prepare(connection, QStringLiteral("select distinct Lang, Vencedor from ") +
                                            resultsTable() + QStringLiteral(" order by Lang"));
                exec(rows);
                QVariant previous;
                bool started = false;
                int current = -1;
                while (rows.next()) {
                    const QVariant stored = rows.value(0);
                    // Example with target 3 and rows (2,'A'), (2,'B'), (3,'C'). The first row
                    // opens group 2 as source 0, and A and B join it. The third row opens group 3,
                    // which equals the target, so current becomes -1 and C is not collected.
                    if (!started || !sameValue(stored, previous)) {
                        started = true;
                        previous = stored;
                        current = -1;
                        const int language = languageOf(stored);
                        if (language && language != target) {
                            sources.append({stored, language});
                            current = int(sources.size()) - 1;
                        }
                    }
                    const QVariant text = rows.value(1);
                    // A null winner text has nothing to rewrite.
                    if (current >= 0 && !text.isNull())
                        winners.append({current, text});
                }
                // next() also returns false on a read error, so the error is checked once the loop
                // ends.
                if (rows.lastError().isValid())
                    throw DataError(rows.lastError().text());
            }

            if (!sources.isEmpty()) {
                // The temporary tables are created only when some group needs rewriting. They are
                // dropped at the end so a later call can create them again.
                exec(connection, QStringLiteral("create temp table RelabelLanguages "
                                                "(Lang integer primary key) without "
                                                "rowid"));
                // One row per kind, stored Lang and source text. Because of insert or ignore, the
                // first target text given for a key is the one kept.
                exec(connection, QStringLiteral("create temp table RelabelPairs (Kind integer, "
                                                "Lang integer, Src text, Dst text, "
                                                "primary key (Kind, Lang, Src)) without rowid"));
                {
                    QSqlQuery language =
                        prepare(connection, QStringLiteral("insert or ignore into "
                                                           "temp.RelabelLanguages values (?)"));
                    QSqlQuery pair = prepare(
                        connection, QStringLiteral("insert or ignore into "
                                                   "temp.RelabelPairs values (?, ?, ?, ?)"));
                    auto addPair = [&pair](Kind kind, const QVariant &stored, const QVariant &from,
                                           const QString &to) {
                        pair.bindValue(0, int(kind));
                        // The stored Lang is bound as it was read, type included, so the match on
                        // ResultsEuro.Lang in the update finds the rows it came from.
                        pair.bindValue(1, stored);
                        pair.bindValue(2, from);
                        pair.bindValue(3, to);
                        exec(pair);
                    };
                    for (const auto &[stored, from] : qAsConst(sources)) {
                        language.bindValue(0, stored);
                        exec(language);
                        for (Kind kind : {Kind::Tier, Kind::Hits}) {
                            // Every label known in any language is tried, read as a label of the
                            // source language first. A label with no position, or an ambiguous
                            // one, in both that language and all languages together is left out.
                            for (const QString &label : labels.known(kind)) {
                                const int p = labels.position(kind, label, from);
                                if (p < 0)
                                    continue;
                                const QString to = labels.text(target, p);
                                // A pair that would not change the text is not written; coalesce
                                // keeps the old value anyway.
                                if (to != label)
                                    addPair(kind, stored, label, to);
                            }
                        }
                    }
                    for (const auto &[source, text] : qAsConst(winners)) {
                        // Country names are replaced inside the whole winner text, so each
                        // distinct text gets a pair of its own.
                        const QString to = labels.replaceCountries(
                            text.toString(), sources.at(source).second, target);
                        // A winner stored as something other than text gets a pair even when its
                        // words are unchanged, which writes it back as text.
                        if (to != text.toString() || text.typeId() != QMetaType::QString)
                            addPair(Kind::Country, sources.at(source).first, text, to);
                    }
                }
                // Builds one SET term. relabelled(Kind::Tier, "Premios") gives Premios =
                // coalesce((select Dst ... and Src = ResultsEuro.Premios), Premios), so a value
                // without a pair keeps itself. The first arg fills %1 with the kind, and the
                // second fills both %2.
                auto relabelled = [](Kind kind, const char *column) -> QString {
                    const QString name = QString::fromLatin1(column);
                    return name + QStringLiteral(" = coalesce((select Dst from temp.RelabelPairs "
                                                 "where Kind = %1 and Lang = ResultsEuro.Lang and "
                                                 "Src = ResultsEuro.%2), %2)")
                                      .arg(int(kind))
                                      .arg(name);
                };
                {
                    // Every SET term sees the row as it was before the update, so the pair lookups
                    // use the old Lang even though the same statement sets Lang to target.
                    QSqlQuery update =
                        prepare(connection,
                                QStringLiteral("update ") + resultsTable() +
                                    QStringLiteral(" set ") + relabelled(Kind::Tier, "Premios") +
                                    QStringLiteral(", ") + relabelled(Kind::Hits, "Acertos") +
                                    QStringLiteral(", ") + relabelled(Kind::Country, "Vencedor") +
                                    QStringLiteral(", Lang = ? where Lang in "
                                                   "(select Lang from temp.RelabelLanguages)"));
                    update.bindValue(0, target);
                    exec(update);
                }
                exec(connection, QStringLiteral("drop table temp.RelabelPairs"));
                exec(connection, QStringLiteral("drop table temp.RelabelLanguages"));
            }
            // Runs after the update, whose where clause skipped this row because its Lang is no
            // language. Only its Lang changes; its texts stay as they were.
            if (firstNeedsLanguage) {
                QSqlQuery recordLanguage =
                    prepare(connection, QStringLiteral("update ") + resultsTable() +
                                            QStringLiteral(" set Lang = ? where ID = ?"));
                recordLanguage.bindValue(0, target);
                recordLanguage.bindValue(1, firstId);
                exec(recordLanguage);
            }

            QSqlQuery month =
                prepare(connection, QStringLiteral("update Meses set Nome_Mes = ? where ID = ?"));
            // Month IDs 1 to 12 take the target's month labels: ID 1 gets position FirstMonth, and
            // ID 12 gets FirstMonth + 11.
            for (int m = 1; m <= 12; ++m) {
                month.bindValue(0, labels.text(target, StoredLabels::FirstMonth + m - 1));
                month.bindValue(1, m);
                exec(month);
            }
            // Raised inside the transaction, after every write and before the commit.
            language_switch_testing::reach(language_switch_testing::Step::LabelsWritten);
        },
        [] {});
    // The data module's open tables are re-read so they show the rewritten texts.
    dm.TblResultsEuro->refreshIfOpen();
    dm.TblMeses->refreshIfOpen();
}

bool FinishLanguageSwitch(TdlgDM1 &dm, int language)
{
    if (!LanguageDispatcher::isValid(language))
        return false;
    // A register whose own language differs from the requested one is rewritten at once.
    const int stored = StoredLanguage(dm);
    if (stored && stored != language) {
        RelabelResults(dm, StoredLabels::fromResources(), language);
        return true;
    }
    // A register without draws (or whose first row names no language) keeps
    // no language of its own: the month names tell whether the switch got to
    // write them.
    const StoredLabels labels = StoredLabels::fromResources();
    // Otherwise only the month names can show whether the rewrite happened. The first row with an
    // ID from 1 to 12 whose name differs from that language's label marks the register as behind.
    QSqlQuery months = dm.ConnectionBets.run(QStringLiteral("select ID, Nome_Mes from Meses"));
    bool behind = false;
    // The loop stops at the first mismatch; rows with other IDs, or IDs that are not numbers, are
    // ignored.
    while (months.next() && !behind) {
        bool ok = false;
        const int month = months.value(0).toInt(&ok);
        if (ok && month >= 1 && month <= 12)
            behind = months.value(1).toString() !=
                     labels.text(language, StoredLabels::FirstMonth + month - 1);
    }
    // Every month name matches, so the switch was finished and nothing is written.
    if (!behind)
        return false;
    RelabelResults(dm, labels, language);
    return true;
}

} // namespace relabel

namespace language_switch_testing {

// Empty unless a test sets it, so reach does nothing in normal runs.
std::function<void(Step)> reached;

void reach(Step step)
{
    if (reached)
        reached(step);
}

} // namespace language_switch_testing
