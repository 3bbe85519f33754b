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
    return QLatin1String(TdlgDM1::DrawsSchema) + QStringLiteral(".ResultsEuro");
}

// A row's Lang as a language number, 0 when it is none.
int languageOf(const QVariant &value)
{
    if (value.isNull())
        return 0;
    bool ok = false;
    const int language = value.toInt(&ok);
    return ok && LanguageDispatcher::isValid(language) ? language : 0;
}

QSqlQuery prepare(const Connection &connection, const QString &statement)
{
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw DataError(query.lastError().text());
    return query;
}

void exec(QSqlQuery &query)
{
    if (!query.exec())
        throw DataError(query.lastError().text());
}

} // namespace

int StoredLanguage(TdlgDM1 &dm)
{
    QSqlQuery q = dm.ConnectionBets.run(QStringLiteral("select Lang from ") + resultsTable() +
                                        QStringLiteral(" order by Chave, ID limit 1"));
    return q.next() ? languageOf(q.value(0)) : 0;
}

bool NeedsRelabel(TdlgDM1 &dm, int target)
{
    QSqlQuery q =
        dm.ConnectionBets.run(QStringLiteral("select distinct Lang from ") + resultsTable());
    while (q.next()) {
        const int language = languageOf(q.value(0));
        if (language && language != target)
            return true;
    }
    return false;
}

void RelabelResults(TdlgDM1 &dm, const StoredLabels &labels, int target)
{
    if (!LanguageDispatcher::isValid(target))
        return;
    const Connection &connection = dm.ConnectionBets;
    using Kind = StoredLabels::Kind;
    auto relabelled = [&labels, target](Kind kind, const QVariant &value, int language) {
        if (value.isNull())
            return value;
        const int p = labels.position(kind, value.toString(), language);
        return p < 0 ? value : QVariant(labels.text(target, p));
    };
    RunInTransaction(
        connection,
        [&] {
            // Read first, then write: the rows are not rewritten under a
            // running read of the same table.
            struct Row
            {
                QVariant id, tier, hits, winners, language;
            };
            QVector<Row> stored;
            {
                QSqlQuery rows =
                    prepare(connection, QStringLiteral("select ID, Premios, Acertos, "
                                                       "Vencedor, Lang from ") +
                                            resultsTable() + QStringLiteral(" order by Chave, ID"));
                exec(rows);
                while (rows.next())
                    stored.append({rows.value(0), rows.value(1), rows.value(2), rows.value(3),
                                   rows.value(4)});
                if (rows.lastError().isValid())
                    throw DataError(rows.lastError().text());
            }
            QSqlQuery update =
                prepare(connection, QStringLiteral("update ") + resultsTable() +
                                        QStringLiteral(" set Premios = ?, Acertos = ?, "
                                                       "Vencedor = ?, Lang = ? where ID = ?"));
            QSqlQuery recordLanguage =
                prepare(connection, QStringLiteral("update ") + resultsTable() +
                                        QStringLiteral(" set Lang = ? where ID = ?"));
            for (int i = 0; i < stored.size(); ++i) {
                const Row &row = stored.at(i);
                const int language = languageOf(row.language);
                if (language && language != target) {
                    update.bindValue(0, relabelled(Kind::Tier, row.tier, language));
                    update.bindValue(1, relabelled(Kind::Hits, row.hits, language));
                    update.bindValue(2, row.winners.isNull()
                                            ? row.winners
                                            : QVariant(labels.replaceCountries(
                                                  row.winners.toString(), language, target)));
                    update.bindValue(3, target);
                    update.bindValue(4, row.id);
                    exec(update);
                } else if (i == 0 && language != target) {
                    // The register's language is the first row's.
                    recordLanguage.bindValue(0, target);
                    recordLanguage.bindValue(1, row.id);
                    exec(recordLanguage);
                }
            }

            QSqlQuery month =
                prepare(connection, QStringLiteral("update Meses set Nome_Mes = ? where ID = ?"));
            for (int m = 1; m <= 12; ++m) {
                month.bindValue(0, labels.text(target, StoredLabels::FirstMonth + m - 1));
                month.bindValue(1, m);
                exec(month);
            }
            language_switch_testing::reach(language_switch_testing::Step::LabelsWritten);
        },
        [] {});
    dm.TblResultsEuro->refreshIfOpen();
    dm.TblMeses->refreshIfOpen();
}

bool FinishLanguageSwitch(TdlgDM1 &dm, int language)
{
    const int stored = StoredLanguage(dm);
    if (!LanguageDispatcher::isValid(language) || !stored || stored == language)
        return false;
    RelabelResults(dm, StoredLabels::fromResources(), language);
    return true;
}

} // namespace relabel

namespace language_switch_testing {

std::function<void(Step)> reached;

void reach(Step step)
{
    if (reached)
        reached(step);
}

} // namespace language_switch_testing
