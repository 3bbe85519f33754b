#pragma once

#include "ReportHook.h"

class TViewRel;

// The printing commands' side of the reports: prepares the report asked for
// from the data module's connections and opens its preview.
namespace ReportPrinting {

// Installs `preview` as the draws and bets windows' printer.
void install();

// The preview shown, or nullptr when there was nothing to show (a bets
// report without a bet).
TViewRel *preview(QWidget *parent, TdlgDM1 &dm, ReportHook::Report report,
                  const QString &choice = QString());

} // namespace ReportPrinting
