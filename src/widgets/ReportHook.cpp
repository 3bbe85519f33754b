/*
 * Keeps one report printer callable for the whole process and passes print requests to it. It also
 * packs the statistics range into a single "|"-joined text, and reads it back, so the range can
 * travel as the `choice` string.
 */
#include "ReportHook.h"

#include <QDate>
#include <QStringList>

namespace {
// A function-local static, so the holder exists on first use whatever order statics start in; it
// stays empty until setPrinter() fills it.
ReportHook::Printer &installed()
{
    static ReportHook::Printer printer;
    return printer;
}
} // namespace

void ReportHook::setPrinter(Printer printer)
{
    installed() = std::move(printer);
}

void ReportHook::print(QWidget *parent, TdlgDM1 &dm, Report report, const QString &choice)
{
    if (installed())
        installed()(parent, dm, report, choice);
}

QString ReportHook::statisticsChoice(const QDate &from, const QDate &to, int last)
{
    return QStringList{from.isValid() ? from.toString(Qt::ISODate) : QString(),
                       to.isValid() ? to.toString(Qt::ISODate) : QString(), QString::number(last)}
        .join(QLatin1Char('|'));
}

// Example: "2026-02-01||10" gives from 2026-02-01, an invalid (open) `to` and last 10. An empty
// date part counts as open, but a non-empty one must parse, and the count must be a number of at
// least 0. The outputs are written only on success.
bool ReportHook::readStatisticsChoice(const QString &choice, QDate *from, QDate *to, int *last)
{
    const QStringList parts = choice.split(QLatin1Char('|'));
    if (parts.size() != 3)
        return false;
    const QDate first = QDate::fromString(parts.at(0), Qt::ISODate);
    const QDate final = QDate::fromString(parts.at(1), Qt::ISODate);
    bool ok = false;
    const int count = parts.at(2).toInt(&ok);
    if ((!parts.at(0).isEmpty() && !first.isValid()) ||
        (!parts.at(1).isEmpty() && !final.isValid()) || !ok || count < 0)
        return false;
    *from = first;
    *to = final;
    *last = count;
    return true;
}
