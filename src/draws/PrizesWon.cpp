/*
 * Builds the prize listing for the draw on the draws table's current row. It reopens the bets
 * query for that key, then stops with a reason when the draw is damaged, still open, or the
 * evaluation component is absent. For a closed, sound draw it reads the tier values, checks and
 * evaluates each bet, and adds the amounts with overflow checks. The total is booked in the weekly
 * prizes ledger only when the listing completes. The caller acts on the outcome, the lines, the
 * caption and the total in the returned Listing.
 */
#include "PrizesWon.h"

#include "GameRules.h"
#include "KeysMessages.h"
#include "Ledger.h"
#include "MultipleBets.h"
#include "PrizeEvaluation.h"
#include "PrizeTiers.h"
#include "RegisterCheck.h"
#include "TdlgDM1.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString damagedDraw(const QStringList &reasons)
{
    // Reasons are joined with "; " and end with a full stop; for example, {"a", "b"} gives the
    // prefix followed by " a; b.".
    return QCoreApplication::translate("TdlgKeys", "Os dados deste concurso estão danificados:") +
           QLatin1Char(' ') + reasons.join(QStringLiteral("; ")) + QLatin1Char('.');
}

} // namespace

PrizesWon::Listing PrizesWon::ActPrizes(int separatorLength)
{
    Listing listing;
    // The component is loaded before any check, so isPresent reflects it further down.
    m_component.load();
    Dataset *draws = m_dm.TblDrawsEuro;
    if (!draws->isActive() || draws->recNo() < 0) {
        m_dm.QryBets->close(); // no draw, no bets
        return listing;
    }
    const QString key = draws->field(QStringLiteral("Chave")).asString();
    const QDate date = draws->field(QStringLiteral("Data")).asDate();
    // A negative length gives an empty separator instead of failing.
    const QString separator(qMax(0, separatorLength), QLatin1Char('*'));

    // The bets grid and its caption show the draw on screen, open or closed.
    Dataset *bets = m_dm.QryBets;
    // Closing, binding and reopening runs the query again for this key, so the bets grid follows
    // the draw on screen even when the listing stops early.
    bets->close();
    bets->bindValue(QStringLiteral(":Chave"), key);
    bets->open();
    listing.betsCaption = KeysMessage(KeysText::BetsOfDraw) + QLatin1Char(' ') + key;

    // Only this key's faults are asked for. value returns an empty list when the key has no entry.
    const QStringList faults = m_dm.DrawVerdicts.faults(m_dm.ConnectionKeys, {key}).value(key);
    if (!faults.isEmpty()) {
        listing.outcome = Outcome::Damaged;
        listing.lines << KeysMessage(KeysText::ContestNo) + QLatin1Char(' ') + key
                      << damagedDraw(faults);
        return listing;
    }
    if (!draws->field(QStringLiteral("isClosed")).asBoolean()) {
        listing.outcome = Outcome::OpenDraw;
        listing.lines << KeysMessage(KeysText::ContestNo) + QLatin1Char(' ') + key
                      << KeysMessage(KeysText::NotDrawnYet);
        return listing;
    }
    if (!m_component.isPresent()) {
        listing.outcome = Outcome::ComponentMissing;
        return listing;
    }

    // The tier values list, from the draw's result rows in order.
    Dataset *results = m_dm.TblResultsEuro;
    if (!results->isActive())
        results->open();
    QVector<Money> values;
    const int valor = results->fieldIndex(QStringLiteral("Valor"));
    // Row i is taken as tier i+1, so the table's current row order decides which value belongs to
    // which tier. Fewer rows give a shorter list.
    for (int row = 0; row < results->recordCount() && row < rules::TierCount; ++row)
        values << results->rowValue(row, valor).value<Money>();
    if (!results->isEmpty())
        results->first();
    const QByteArrayList tierValues = TierValuesList(values);

    rules::DrawKey drawKey;
    // These are the same field positions ActSaveKey writes: numbers from field 0 onward, stars in
    // fields 5 and 6.
    for (int i = 0; i < rules::BetNumbers; ++i)
        drawKey.numbers[size_t(i)] = draws->field(i).asInteger();
    for (int i = 0; i < 2; ++i)
        drawKey.stars[size_t(i)] = draws->field(5 + i).asInteger();

    listing.lines << KeysMessage(KeysText::ContestNo) + QLatin1Char(' ') + key
                  << KeysMessage(KeysText::ListHeader) << separator;
    const QLocale locale;
    int numberAt[rules::MaxBetNumbers], starAt[rules::MaxBetStars];
    for (int i = 0; i < 11; ++i)
        numberAt[i] = bets->fieldIndex(QStringLiteral("AN%1").arg(i + 1));
    for (int i = 0; i < rules::MaxBetStars; ++i)
        starAt[i] = bets->fieldIndex(QStringLiteral("AS%1").arg(i + 1));
    const int slipName = bets->fieldIndex(QStringLiteral("B.Nome"));
    const int betName = bets->fieldIndex(QStringLiteral("A.Nome"));
    const int multiple = bets->fieldIndex(QStringLiteral("Multiplas"));
    for (int row = 0; row < bets->recordCount(); ++row) {
        const QString name = bets->rowValue(row, slipName).toString() + QStringLiteral(" - ") +
                             bets->rowValue(row, betName).toString() + QStringLiteral(" - ");
        // A bet that breaks the rules is listed with its reason and not paid.
        QVariantList storedNumbers, storedStars;
        for (int i = 0; i < 11; ++i)
            storedNumbers << bets->storedValue(row, numberAt[i]);
        for (int i = 0; i < rules::MaxBetStars; ++i)
            storedStars << bets->storedValue(row, starAt[i]);
        // BetFault sees the raw stored values, so text or out-of-range data is caught before the
        // toInt conversions below.
        const QString fault = registerCheck::BetFault(
            registerCheck::BetColumn(bets->rowValue(row, betName).toString()), storedNumbers,
            storedStars, bets->storedValue(row, multiple));
        if (!fault.isEmpty()) {
            listing.lines << name + QCoreApplication::translate("TdlgKeys", "Aposta danificada: %1")
                                        .arg(fault);
            continue;
        }
        rules::NumberPositions numbers{};
        rules::StarPositions stars{};
        for (int i = 0; i < 11; ++i)
            numbers[size_t(i)] = storedNumbers.at(i).toInt();
        for (int i = 0; i < rules::MaxBetStars; ++i)
            stars[size_t(i)] = storedStars.at(i).toInt();
        const Evaluation e = EvaluateBet(drawKey, tierValues, bets->rowValue(row, multiple).toInt(),
                                         numbers, stars, m_component);
        // A negative amount or an overflowing sum replaces every line, resets the total and
        // returns before the ledger write. A partial total is therefore never booked.
        if (e.amount < Money() || !Money::addChecked(listing.total, e.amount, &listing.total)) {
            // Never a wrapped or negative amount in a ledger.
            listing.outcome = Outcome::Damaged;
            listing.lines = QStringList{KeysMessage(KeysText::ContestNo) + QLatin1Char(' ') + key,
                                        damagedDraw({QCoreApplication::translate(
                                            "TdlgKeys", "os prémios não cabem numa quantia")})};
            listing.total = Money();
            return listing;
        }
        listing.lines << name + rules::PrizeLabel(e.tier) + QStringLiteral(" - ") +
                             e.amount.toDisplay(locale);
    }
    // The total is shown even when it is zero. The ledger write below then books that zero for the
    // draw's week.
    listing.lines << separator
                  << KeysMessage(KeysText::TotalPrizes) + QLatin1Char(' ') +
                         listing.total.toDisplay(locale);
    // A bets file opened for reading only (written by a newer version) is
    // shown as it is: nothing is booked in it.
    if (!m_dm.ConnectionBets.isReadOnly())
        WriteWeeklyLedger(m_dm.TblPremios, date, listing.total);
    listing.outcome = Outcome::Listed;
    return listing;
}
