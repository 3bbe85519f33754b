#pragma once

#include <QString>

#include <functional>

class QDate;
class QWidget;
class TdlgDM1;

// How the draws and bets windows print: they name the report and the draw or
// slip chosen, and the report code (a higher layer, installed by the
// composition root) prepares it and opens its preview.
namespace ReportHook {

enum class Report
{
    Key,                // one draw with its results; `choice` is its contest key
    AllKeys,            // every draw, without results
    AllKeysWithResults, // every draw with its results
    Bet,                // one slip; `choice` is its name
    AllBets,            // every slip with its bets
    Statistics          // the numbers and stars of a range of draws; `choice` is
                        // statisticsChoice() of that range
};

// The range of the statistics report as one text: the first and the last
// date (ISO, empty when open) and the count of newest draws, joined by "|".
QString statisticsChoice(const QDate &from, const QDate &to, int last);
// The range back from such a text; false when it is not one.
bool readStatisticsChoice(const QString &choice, QDate *from, QDate *to, int *last);

using Printer =
    std::function<void(QWidget *parent, TdlgDM1 &dm, Report report, const QString &choice)>;

void setPrinter(Printer printer);
// Does nothing while no printer is installed.
void print(QWidget *parent, TdlgDM1 &dm, Report report, const QString &choice = QString());

} // namespace ReportHook
