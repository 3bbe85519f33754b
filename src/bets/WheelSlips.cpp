/*
 * Turns a wheel's lines into a price, stored slips or CSV text. save cuts the lines into groups of
 * SlipModel::Columns, opens a slip for each group through SlipStorage and saves it for the draw;
 * on any exception the slips already named are located and deleted before the exception is
 * rethrown.
 */
#include "WheelSlips.h"

#include "MultipleBets.h"
#include "SlipModel.h"
#include "SlipStorage.h"
#include "TdlgDM1.h"

Money WheelSlips::cost(const rules::Wheel &wheel)
{
    return Money::fromRaw(rules::BetPrice * wheel.lines.size());
}

QStringList WheelSlips::save(TdlgDM1 &dm, const rules::Wheel &wheel, const QString &contestKey,
                             const QDate &drawDate)
{
    SlipStorage storage(dm);
    QStringList names;
    try {
        // With Columns of 5, twelve lines make three slips of 5, 5 and 2 lines.
        for (int first = 0; first < wheel.lines.size(); first += SlipModel::Columns) {
            const QString name = storage.ActNewBol(contestKey);
            // Recorded before the slip is saved, so a failure inside ActSaveBet still gets this
            // slip deleted.
            names << name;
            SlipModel slip;
            for (int c = 0; c < SlipModel::Columns && first + c < wheel.lines.size(); ++c) {
                const auto &line = wheel.lines[first + c];
                slip.setColumn(c + 1, QVector<int>(line.numbers.begin(), line.numbers.end()),
                               QVector<int>(line.stars.begin(), line.stars.end()));
            }
            storage.ActSaveBet(slip, drawDate);
        }
    } catch (...) {
        // Nothing of the wheel stays half-written.
        for (const QString &name : std::as_const(names))
            if (dm.TblBoletinsEuro->locate(QStringLiteral("Nome"), {name}))
                storage.ActDeleteBol(drawDate);
        throw;
    }
    return names;
}

QByteArray WheelSlips::csv(const rules::Wheel &wheel)
{
    QByteArray out = "Aposta;N1;N2;N3;N4;N5;E1;E2\r\n";
    for (int i = 0; i < wheel.lines.size(); ++i) {
        const auto &line = wheel.lines[i];
        out += QByteArray::number(i + 1);
        for (int n : line.numbers)
            out += ';' + QByteArray::number(n);
        for (int s : line.stars)
            out += ';' + (s ? QByteArray::number(s) : QByteArray());
        out += "\r\n";
    }
    return out;
}
