/*
 * Keeps the draws register and the bets file in step when a draw is registered, given its key or
 * deleted. Draws and their result rows live on the keys connection, while slips, bets and the
 * weekly prize and expense ledgers live on the bets connection. ActNewKey and nextDraw both use
 * clashWithRegister, so a key or day already in the register is refused or not proposed. Each
 * write runs in RunInTransaction, whose second lambda puts the dataset components back in step
 * after a failure. ActDeleteKey commits the bets side before it touches the draws side.
 */
#include "DrawStorage.h"

#include "GameRules.h"
#include "KeysMessages.h"
#include "MultipleBets.h"
#include "PrizeTiers.h"
#include "ProgramError.h"
#include "TdlgDM1.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Result rows carry the labels in the language active when the draw is
// registered; these three fields are read-only everywhere else.
const QStringList LabelFields = {QStringLiteral("Chave"), QStringLiteral("Premios"),
                                 QStringLiteral("Acertos")};

} // namespace

QString DrawStorage::clashWithRegister(const QString &key, const QDate &date) const
{
    // One query looks for both kinds of clash. With limit 1, only the first matching row is looked
    // at, so when the key and the date match different rows, the message depends on which row the
    // database returns.
    QSqlQuery q = m_dm.ConnectionKeys.run(
        QStringLiteral("select Chave, Data from DrawsEuro where Chave = ? or Data = ? limit 1"),
        {key, date.toString(Qt::ISODate)});
    if (!q.next())
        return QString();
    // A row whose key matches is reported as a key clash even if its date matches too. Otherwise
    // the row matched only by date, and its own key is named in the message.
    if (q.value(0).toString() == key)
        return QCoreApplication::translate("TdlgKeys",
                                           "O concurso %1 já está registado; verifique a data do "
                                           "concurso mais recente.")
            .arg(key);
    // The date is shown in the user's locale short format, not the ISO form used in the query.
    return QCoreApplication::translate("TdlgKeys",
                                       "O dia %1 já está registado como concurso %2; verifique a "
                                       "data do concurso mais recente.")
        .arg(QLocale().toString(date, QLocale::ShortFormat), q.value(0).toString());
}

std::optional<DrawStorage::NextDraw> DrawStorage::nextDraw(QString *why) const
{
    // The scan below uses the loaded rows of the table component, so the table is opened first if
    // needed.
    Dataset *draws = m_dm.TblDrawsEuro;
    if (!draws->isActive())
        draws->open();
    const int chave = draws->fieldIndex(QStringLiteral("Chave"));
    const int data = draws->fieldIndex(QStringLiteral("Data"));
    // The newest date that is real; a damaged date never leads.
    int newest = -1;
    QDate newestDate;
    // Every row is scanned instead of trusting the sort order, because the table may be sorted
    // another way or hold damaged rows. The raw stored text is parsed as an ISO date, so a value
    // that does not parse is skipped rather than coerced.
    for (int row = 0; row < draws->recordCount(); ++row) {
        const QDate date = QDate::fromString(draws->storedValue(row, data).toString(), Qt::ISODate);
        if (!date.isValid() || !rules::ParseContestKey(draws->storedValue(row, chave).toString()))
            continue;
        // A date that is no draw day cannot lead to the next draw either.
        if (rules::DayOfWeek(date) != rules::Tuesday && rules::DayOfWeek(date) != rules::Friday)
            continue;
        // The strict comparison keeps the first row found among rows with equal dates.
        if (newest < 0 || date > newestDate) {
            newest = row;
            newestDate = date;
        }
    }
    if (newest < 0)
        return std::nullopt;
    // The next key is derived from the newest key together with its date. When no key comes back,
    // no proposal is made and `why` is left untouched.
    const auto key =
        rules::NextContestKey(draws->storedValue(newest, chave).toString(), newestDate);
    if (!key)
        return std::nullopt;
    // The proposal is checked against the register again, because a damaged register can already
    // hold that key or date. Only this case fills `why`.
    const NextDraw next{*key, rules::NextDrawDate(newestDate)};
    const QString clash = clashWithRegister(next.key, next.date);
    if (!clash.isEmpty()) {
        if (why)
            *why = clash;
        return std::nullopt;
    }
    return next;
}

void DrawStorage::ActNewKey(const QString &key, const QDate &date)
{
    Dataset *draws = m_dm.TblDrawsEuro;
    Dataset *results = m_dm.TblResultsEuro;
    // All checks run before any table is opened or written. The message shows "?" in place of an
    // invalid date, since an invalid date has no display form.
    if (!date.isValid() ||
        (rules::DayOfWeek(date) != rules::Tuesday && rules::DayOfWeek(date) != rules::Friday) ||
        !rules::ParseContestKey(key))
        throw DataError(
            QCoreApplication::translate("TdlgKeys",
                                        "O concurso %1 de %2 não pode ser registado: a data tem "
                                        "de ser uma terça-feira ou sexta-feira e a chave da "
                                        "forma número/ano.")
                .arg(key, date.isValid() ? QLocale().toString(date, QLocale::ShortFormat)
                                         : QStringLiteral("?")),
            true);
    // One draw per key and per day.
    const QString clash = clashWithRegister(key, date);
    if (!clash.isEmpty())
        throw DataError(clash, true);
    if (!draws->isActive())
        draws->open();
    if (!results->isActive())
        results->open();
    // The language is read once, so every result row of this draw carries the same language.
    const int language = m_dm.siLangDispatcher->activeLanguage();
    // The label fields are read-only everywhere else. This lambda opens them for writing and
    // closes them again; the rollback calls it as well, so the fields never stay writable after a
    // failure.
    auto labelsWritable = [results](bool writable) {
        for (const QString &f : LabelFields)
            results->field(f).setReadOnly(!writable);
    };
    RunInTransaction(
        m_dm.ConnectionKeys,
        [&] {
            draws->append();
            draws->field(QStringLiteral("Chave")).setString(key);
            draws->field(QStringLiteral("Data")).setDate(date);
            draws->field(QStringLiteral("isClosed")).setBoolean(false);
            draws->post();
            // Re-sorting and refreshing brings the new row into newest-first order, and locate
            // then puts the cursor on it.
            draws->setSort(QStringLiteral("Data DESC"));
            draws->refresh();
            draws->locate(QStringLiteral("Chave"), {key});

            // Bound controls are not updated while the tier rows are appended. The rollback checks
            // controlsDisabled, so it re-enables them only when the failure came inside this loop.
            results->disableControls();
            labelsWritable(true);
            // There is one row for each tier from 1 to TierCount, each starting with zero winners
            // and a zero value.
            for (int k = 1; k <= rules::TierCount; ++k) {
                results->append();
                results->field(QStringLiteral("Chave")).setString(key);
                results->field(QStringLiteral("Premios")).setString(rules::PrizeLabel(k));
                results->field(QStringLiteral("Acertos")).setString(rules::HitsLabel(k));
                results->field(QStringLiteral("N_Vencedores_Total")).setInteger(0);
                results->field(QStringLiteral("Valor")).setMoney(Money());
                results->field(QStringLiteral("Lang")).setInteger(language);
                results->post();
            }
            labelsWritable(false);
            results->enableControls();
        },
        [&] {
            results->cancel();
            labelsWritable(false);
            if (results->controlsDisabled())
                results->enableControls();
            draws->cancel();
            draws->refresh();
            results->refresh();
        });
    // After the commit, the draws table is left on the first row of its newest-first order.
    results->refresh();
    draws->setSort(QStringLiteral("Data DESC"));
    draws->first();
}

bool DrawStorage::ActSaveKey(QStringList &numbers, QStringList &stars)
{
    // The lists are sorted before the size check, so the caller gets them back sorted even when
    // false is returned.
    rules::SortNumberTexts(numbers);
    rules::SortNumberTexts(stars);
    if (numbers.size() != 5 || stars.size() != 2)
        return false;
    Dataset *draws = m_dm.TblDrawsEuro;
    // A key that cannot be written stays marked, so the player loses nothing.
    RunInTransaction(
        m_dm.ConnectionKeys,
        [&] {
            draws->edit();
            // The first seven fields are cleared and then rewritten by position: numbers go to
            // fields 0 onward and stars to fields 5 and 6. PrizesWon reads the key back from the
            // same positions, so the table's field order must not change.
            for (int i = 0; i < 7; ++i)
                draws->field(i).clear();
            for (int i = 0; i < rules::BetNumbers; ++i)
                draws->field(i).setInteger(numbers.at(i).toInt());
            for (int i = 0; i < 2; ++i)
                draws->field(5 + i).setInteger(stars.at(i).toInt());
            // Marking the draw closed is what lets PrizesWon list and pay its prizes.
            draws->field(QStringLiteral("isClosed")).setBoolean(true);
            draws->post();
        },
        [] {});
    draws->refresh();
    return true;
}

int DrawStorage::slipCount(const QString &key) const
{
    QSqlQuery query = m_dm.ConnectionBets.run(
        QStringLiteral("select count(*) from BoletinsEuro where Chave = ?"), {key});
    // A query that returns no row counts as zero slips.
    return query.next() ? query.value(0).toInt() : 0;
}

QString DrawStorage::deleteQuestion(const QString &key, int slips)
{
    // With one slip the singular phrase is added; with zero or a negative count nothing is added,
    // so the text ends at the key followed by " ?".
    QString text = KeysMessage(KeysText::WantToDelete) + QLatin1Char(' ') + key;
    if (slips == 1)
        text += QLatin1Char(' ') + QCoreApplication::translate("TdlgKeys", "e o seu boletim");
    else if (slips > 1)
        text += QLatin1Char(' ') +
                QCoreApplication::translate("TdlgKeys", "e os seus %1 boletins").arg(slips);
    return text + QStringLiteral(" ?");
}

bool DrawStorage::ledgerDayShared(const QString &key, const QDate &date) const
{
    // Another draw booked in the same week, month, year and day column keeps
    // its amounts.
    Dataset *draws = m_dm.TblDrawsEuro;
    // The columns are looked up once by name and then read by index on every row.
    const int chave = draws->fieldIndex(QStringLiteral("Chave"));
    const int data = draws->fieldIndex(QStringLiteral("Data"));
    // Draws share a ledger column when both are Tuesdays or both are not. Two Fridays match
    // because both give false here.
    const bool tuesday = rules::DayOfWeek(date) == rules::Tuesday;
    for (int row = 0; row < draws->recordCount(); ++row) {
        // The draw being deleted is skipped, so only another draw can keep the amounts.
        if (draws->rowValue(row, chave).toString() == key)
            continue;
        const QDate other = draws->rowValue(row, data).toDate();
        if (other.isValid() && other.year() == date.year() && other.month() == date.month() &&
            rules::WeekNumber(other) == rules::WeekNumber(date) &&
            (rules::DayOfWeek(other) == rules::Tuesday) == tuesday)
            return true;
    }
    return false;
}

void DrawStorage::clearLedgerDay(const QString &table, const QDate &date)
{
    // A Tuesday clears the EuroTerca column and any other day clears EuroSexta. The remaining
    // column becomes the total, with null counted as 0.
    const bool tuesday = rules::DayOfWeek(date) == rules::Tuesday;
    const QString day = tuesday ? QStringLiteral("EuroTerca") : QStringLiteral("EuroSexta");
    const QString other = tuesday ? QStringLiteral("EuroSexta") : QStringLiteral("EuroTerca");
    const QVariantList week = {rules::WeekNumber(date), date.month(), date.year()};
    // For example, a week row with EuroTerca 10, EuroSexta 4 and Total 14 becomes EuroTerca null,
    // Total 4 when its Tuesday is cleared. If the other column is also null, the second statement
    // removes the row.
    m_dm.ConnectionBets.run(QStringLiteral("update %1 set %2 = null, Total = coalesce(%3, 0) "
                                           "where Semana = ? and Mes = ? and Ano = ?")
                                .arg(table, day, other),
                            week);
    // A week row left without either amount goes.
    m_dm.ConnectionBets.run(
        QStringLiteral("delete from %1 where Semana = ? and Mes = ? and Ano = ? "
                       "and EuroTerca is null and EuroSexta is null")
            .arg(table),
        week);
}

void DrawStorage::ActDeleteKey()
{
    Dataset *draws = m_dm.TblDrawsEuro;
    Dataset *results = m_dm.TblResultsEuro;
    // With the table closed or no current row there is nothing to delete, and nothing is written.
    if (!draws->isActive() || draws->recNo() < 0)
        return;
    // Cancelling a pending edit means the key and date read next are the row's saved values, not
    // unsaved input.
    if (draws->isEditing())
        draws->cancel();
    const QString key = draws->field(QStringLiteral("Chave")).asString();
    const QDate date = draws->field(QStringLiteral("Data")).asDate();
    const QList<Dataset *> betsSide = {m_dm.TblApostasEuro, m_dm.TblBoletinsEuro, m_dm.TblPremios,
                                       m_dm.TblGastos};

    // The bets file first: at worst a failure later leaves a draw without its
    // slips, never a draw with half of them.
    const bool shared = ledgerDayShared(key, date);
    // The bets are deleted before their slips, because the subquery finds them through
    // BoletinsEuro rows that would otherwise be gone. The ledgers are cleared only when no other
    // draw shares the day column and the date is valid.
    RunInTransaction(
        m_dm.ConnectionBets,
        [&] {
            m_dm.ConnectionBets.run(
                QStringLiteral("delete from ApostasEuro where Boletim in "
                               "(select Nome from BoletinsEuro where Chave = ?)"),
                {key});
            m_dm.ConnectionBets.run(QStringLiteral("delete from BoletinsEuro where Chave = ?"),
                                    {key});
            if (!shared && date.isValid()) {
                clearLedgerDay(QStringLiteral("Premios"), date);
                clearLedgerDay(QStringLiteral("Gastos"), date);
            }
        },
        [] {});
    // The bets-side components are refreshed once the bets transaction has committed.
    for (Dataset *d : betsSide)
        d->refreshIfOpen();

    // If this transaction fails, the bets-side deletions are already committed. The rollback only
    // reloads the two components from the file.
    RunInTransaction(
        m_dm.ConnectionKeys,
        [&] {
            m_dm.ConnectionKeys.run(QStringLiteral("delete from ResultsEuro where Chave = ?"),
                                    {key});
            draws->remove();
        },
        [&] {
            draws->refresh();
            results->refreshIfOpen();
        });
    results->refreshIfOpen();
    // The table is left newest first, on its first row.
    draws->setSort(QStringLiteral("Data DESC"));
    draws->first();
}
