/*
 * Stores bet slips and their bets through the data module's datasets and keeps the draw's expense
 * ledger in step with them. The chosen slip is the current row of the slips table. Its bets are
 * the rows of the bets table whose "Boletim" holds the slip's name and whose "Nome" is the
 * column's bet name, found by a linear scan. Saving and deleting run in one transaction on the
 * bets connection: bet rows are rewritten or removed, the slip row is updated, then the cost of
 * all the draw's slips is summed into the weekly ledger. The failure path drops pending edits and
 * rereads the tables.
 */
#include "SlipStorage.h"

#include "GameRules.h"
#include "Ledger.h"
#include "ProgramError.h"
#include "RegisterCheck.h"
#include "TdlgDM1.h"
#include "Transaction.h"

#include <QSqlError>
#include <QSqlQuery>

QString SlipStorage::ExtractToken(const QString &text, const QString &delimiter, int n)
{
    // A zero or negative n, or an empty delimiter, yields an empty string.
    if (n < 1 || delimiter.isEmpty())
        return QString();
    // Empty parts are kept, so two delimiters in a row still count as a piece; "Boletim 3
    // (23/2014)" cut at " " gives "Boletim", "3" and "(23/2014)", and n = 2 returns "3".
    const QStringList pieces = text.split(delimiter, Qt::KeepEmptyParts, Qt::CaseInsensitive);
    return n <= pieces.size() ? pieces.at(n - 1) : QString();
}

QString SlipStorage::slipName(int number, const QString &contestKey)
{
    return QStringLiteral("Boletim %1 (%2)").arg(number).arg(contestKey);
}

// The second space-separated piece of each slip name of the draw is its number; the pieces are
// ordered with rules::SortNumberTexts, and the last one read as an integer, plus one, is the
// result. A piece that is not a number reads as 0.
int SlipStorage::nextSlipNumber(const QString &contestKey)
{
    Dataset *q = m_dm.QryBoletinsEuro;
    q->close();
    q->bindValue(QStringLiteral(":Chave"), contestKey);
    q->open();
    QStringList numbers;
    const int nome = q->fieldIndex(QStringLiteral("Nome"));
    for (int row = 0; row < q->recordCount(); ++row)
        numbers << ExtractToken(q->rowValue(row, nome).toString(), QStringLiteral(" "), 2);
    q->close();
    if (numbers.isEmpty())
        return 1;
    rules::SortNumberTexts(numbers);
    return numbers.last().toInt() + 1;
}

QString SlipStorage::ActNewBol(const QString &contestKey)
{
    // The name is worked out before appending, since nextSlipNumber opens and closes its own query
    // over the draw's slips.
    const QString name = slipName(nextSlipNumber(contestKey), contestKey);
    Dataset *slips = m_dm.TblBoletinsEuro;
    if (!slips->isActive())
        slips->open();
    slips->append();
    slips->field(QStringLiteral("Chave")).setString(contestKey);
    slips->field(QStringLiteral("Nome")).setString(name);
    // A new slip starts with no multiple code and a zero cost, so it adds nothing to the ledger
    // sum.
    slips->field(QStringLiteral("Multiplas")).setInteger(0);
    slips->field(QStringLiteral("Custo")).setMoney(Money());
    slips->post();
    // The refresh can change the current row, so the new slip is found again by name to make it
    // the chosen one.
    slips->refresh();
    slips->locate(QStringLiteral("Nome"), {name});
    return name;
}

bool SlipStorage::hasChosenSlip() const
{
    Dataset *slips = m_dm.TblBoletinsEuro;
    // A row still being inserted is not stored yet, so it does not count as chosen.
    return slips->isActive() && slips->recNo() >= 0 && slips->state() != Dataset::State::Insert;
}

void SlipStorage::removeBet(const QString &slip, int column)
{
    const int row = findBet(slip, betName(column));
    // A column with no stored row is left alone.
    if (row >= 0) {
        m_dm.TblApostasEuro->moveTo(row);
        m_dm.TblApostasEuro->remove();
    }
}

int SlipStorage::findBet(const QString &slip, const QString &bet) const
{
    Dataset *bets = m_dm.TblApostasEuro;
    const int boletim = bets->fieldIndex(QStringLiteral("Boletim"));
    const int nome = bets->fieldIndex(QStringLiteral("Nome"));
    // Returns the first matching row index among the rows the dataset holds, or -1.
    for (int row = 0; row < bets->recordCount(); ++row)
        if (bets->rowValue(row, boletim).toString() == slip &&
            bets->rowValue(row, nome).toString() == bet)
            return row;
    return -1;
}

std::optional<Money> SlipStorage::ActLoad(SlipModel &slip)
{
    // Cleared first, so a missing slip or a column with no stored row leaves empty columns.
    slip.clear();
    Dataset *slips = m_dm.TblBoletinsEuro;
    Dataset *bets = m_dm.TblApostasEuro;
    if (!slips->isActive())
        slips->open();
    if (!bets->isActive())
        bets->open();
    if (!hasChosenSlip())
        return std::nullopt;
    const QString name = slips->field(QStringLiteral("Nome")).asString();
    std::optional<Money> cost;
    for (int column = 1; column <= SlipModel::Columns; ++column) {
        const int row = findBet(name, betName(column));
        if (row < 0)
            continue;
        // Column 1 may hold up to 11 numbers and 12 stars, the others 5 and 2.
        const int maxNumbers = column == 1 ? 11 : 5, maxStars = column == 1 ? 12 : 2;
        QVector<int> numbers, stars;
        for (int i = 1; i <= maxNumbers; ++i) {
            const int v =
                bets->rowValue(row, bets->fieldIndex(QStringLiteral("AN%1").arg(i))).toInt();
            // Unused positions hold 0 and are skipped; a column 1 of 5 numbers reads AN1 to AN5
            // and drops AN6 to AN11.
            if (v != 0)
                numbers << v;
        }
        for (int i = 1; i <= maxStars; ++i) {
            const int v =
                bets->rowValue(row, bets->fieldIndex(QStringLiteral("AS%1").arg(i))).toInt();
            if (v != 0)
                stars << v;
        }
        slip.setColumn(column, numbers, stars);
        // The cost is taken only when column 1 has a stored row; a slip with no bets yields no
        // cost.
        if (column == 1)
            cost = slips->field(QStringLiteral("Custo")).asMoney();
    }
    return cost;
}

SlipStorage::SaveResult SlipStorage::ActSaveBet(SlipModel &slip, const QDate &drawDate)
{
    if (!hasChosenSlip())
        return SaveResult::NoSlip;
    // Checked before anything is cleared, so a refused save leaves the model untouched.
    if (!slip.isComplete(1))
        return SaveResult::FirstColumnIncomplete;

    Dataset *slips = m_dm.TblBoletinsEuro;
    Dataset *bets = m_dm.TblApostasEuro;
    const QString name = slips->field(QStringLiteral("Nome")).asString();
    const QString key = slips->field(QStringLiteral("Chave")).asString();

    // Columns after the first incomplete one end the slip.
    int kept = 1;
    // Example: columns 2 and 3 hold 5 numbers and 2 stars, column 4 holds 3 numbers; kept becomes
    // 3 and columns 4 and 5 are cleared, even when column 5 was complete.
    while (kept < SlipModel::Columns && slip.numbers(kept + 1).size() == 5 &&
           slip.stars(kept + 1).size() == 2)
        ++kept;
    for (int column = kept + 1; column <= SlipModel::Columns; ++column)
        slip.clearColumn(column);
    // Evaluated after clearing, so the code and cost stored are those of the kept columns.
    const SlipModel::Evaluation evaluation = slip.EvaluateSlip();

    RunInTransaction(
        m_dm.ConnectionBets,
        [&] {
            bets->disableControls();
            for (int column = 1; column <= SlipModel::Columns; ++column) {
                if (column > kept) {
                    removeBet(name, column);
                    continue;
                }
                const int row = findBet(name, betName(column));
                if (row >= 0) {
                    bets->moveTo(row);
                    // All number and star fields are emptied first, so a column that now holds
                    // fewer values keeps none of its old ones.
                    bets->edit();
                    for (int i = 1; i <= rules::MaxBetNumbers; ++i)
                        bets->field(QStringLiteral("AN%1").arg(i)).clear();
                    for (int i = 1; i <= rules::MaxBetStars; ++i)
                        bets->field(QStringLiteral("AS%1").arg(i)).clear();
                } else {
                    bets->append();
                    bets->field(QStringLiteral("Boletim")).setString(name);
                    bets->field(QStringLiteral("Nome")).setString(betName(column));
                }
                const QVector<int> &numbers = slip.numbers(column);
                const QVector<int> &stars = slip.stars(column);
                for (int i = 0; i < numbers.size(); ++i)
                    bets->field(QStringLiteral("AN%1").arg(i + 1)).setInteger(numbers.at(i));
                for (int i = 0; i < stars.size(); ++i)
                    bets->field(QStringLiteral("AS%1").arg(i + 1)).setInteger(stars.at(i));
                bets->post();
            }
            bets->refresh();
            bets->enableControls();

            slips->edit();
            slips->field(QStringLiteral("Multiplas")).setInteger(evaluation.code);
            slips->field(QStringLiteral("Custo")).setMoney(evaluation.cost);
            slips->post();
            // Run after the new cost is posted so the sum includes it, and inside the transaction
            // so a failure undoes both.
            RecordSlipExpense(key, drawDate);
        },
        [&] {
            // Failure path: pending edits are dropped and both tables reread.
            bets->enableControls();
            bets->cancel();
            slips->cancel();
            bets->refresh();
            slips->refresh();
        });
    slips->refresh();
    return SaveResult::Saved;
}

bool SlipStorage::ActDeleteBol(const QDate &drawDate)
{
    if (!hasChosenSlip())
        return false;
    Dataset *slips = m_dm.TblBoletinsEuro;
    Dataset *bets = m_dm.TblApostasEuro;
    const QString name = slips->field(QStringLiteral("Nome")).asString();
    const QString key = slips->field(QStringLiteral("Chave")).asString();
    RunInTransaction(
        m_dm.ConnectionBets,
        [&] {
            bets->disableControls();
            // Bets are removed before the slip row, so none is left naming a missing slip.
            for (int column = 1; column <= SlipModel::Columns; ++column)
                removeBet(name, column);
            bets->enableControls();
            if (slips->locate(QStringLiteral("Nome"), {name}))
                slips->remove();
            // Run after the slip row is removed, so its cost drops out of the draw's total.
            RecordSlipExpense(key, drawDate);
        },
        [&] {
            bets->enableControls();
            slips->refresh();
            bets->refresh();
        });
    slips->refresh();
    // The first remaining slip becomes the chosen one.
    slips->first();
    bets->refresh();
    return true;
}

// Sums the costs of the draw's slips straight from the BoletinsEuro table, counting only integer
// costs from 0 to registerCheck::MaxAmountRaw, turns the raw sum into Money and writes it through
// WriteWeeklyLedger. A failed query throws DataError.
void SlipStorage::RecordSlipExpense(const QString &contestKey, const QDate &drawDate)
{
    QSqlQuery sum(m_dm.ConnectionBets.database());
    // A stored cost that is not money counts for nothing.
    sum.prepare(QStringLiteral("select coalesce(sum(Custo), 0) from BoletinsEuro where Chave = ? "
                               "and typeof(Custo) = 'integer' and Custo between 0 and ?"));
    sum.addBindValue(contestKey);
    sum.addBindValue(registerCheck::MaxAmountRaw);
    if (!sum.exec() || !sum.next())
        throw DataError(sum.lastError().text());
    const Money total = Money::fromRaw(sum.value(0).toLongLong());
    // The query is finished before the ledger write, so it holds no open result on the connection.
    sum.finish();
    WriteWeeklyLedger(m_dm.TblGastos, drawDate, total);
}
