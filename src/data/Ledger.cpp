/*
 * Books a draw's amount in the weekly ledger. It finds or appends the row for the draw's week,
 * sets one day's column, recomputes Total from both days, then posts.
 */
#include "Ledger.h"

#include "Dataset.h"
#include "GameRules.h"

void WriteWeeklyLedger(Dataset *ledger, const QDate &date, Money amount)
{
    // A draw without a real date has no week to be booked in.
    if (!date.isValid())
        return;
    if (!ledger->isActive())
        ledger->open();
    const int week = rules::WeekNumber(date);
    // Week, month and year together pick the row, so a week that spans two months keeps one row
    // for each month.
    if (ledger->locate(QStringLiteral("Semana;Mes;Ano"), {week, date.month(), date.year()})) {
        ledger->edit();
    } else {
        ledger->append();
        ledger->field(QStringLiteral("Semana")).setInteger(week);
        ledger->field(QStringLiteral("Mes")).setInteger(date.month());
        ledger->field(QStringLiteral("Ano")).setInteger(date.year());
    }
    const bool tuesday = rules::DayOfWeek(date) == rules::Tuesday;
    ledger->field(tuesday ? QStringLiteral("EuroTerca") : QStringLiteral("EuroSexta"))
        .setMoney(amount);
    // Total is rebuilt from both columns, so an amount booked earlier for the other day stays in
    // the sum.
    ledger->field(QStringLiteral("Total"))
        .setMoney(ledger->field(QStringLiteral("EuroTerca")).asMoney() +
                  ledger->field(QStringLiteral("EuroSexta")).asMoney());
    ledger->post();
    ledger->refresh();
}
