/*
 * Connects the report hook's printing requests to the report layouts. preview builds the document
 * for the requested report from the data module's draws or bets connection and opens it in a
 * TViewRel window. install must run before the hook can print. Its printer ignores the returned
 * window, which deletes itself when closed.
 */
#include "ReportPrinting.h"

#include "ReportLayouts.h"
#include "TViewRel.h"
#include "TdlgDM1.h"
#include "WaitCursor.h"

#include <QApplication>

void ReportPrinting::install()
{
    ReportHook::setPrinter([](QWidget *parent, TdlgDM1 &dm, ReportHook::Report report,
                              const QString &choice) { preview(parent, dm, report, choice); });
}

TViewRel *ReportPrinting::preview(QWidget *parent, TdlgDM1 &dm, ReportHook::Report report,
                                  const QString &choice)
{
    using R = ReportHook::Report;
    // Stays empty when a bets report finds nothing or the statistics choice cannot be read; then
    // no window opens and nullptr is returned.
    std::optional<ReportDocument> doc;
    WaitCursor waiting;
    switch (report) {
    case R::Key:
        doc = TPrintKeys(dm.ConnectionKeys).prepare(choice);
        break;
    case R::AllKeys:
    case R::AllKeysWithResults:
        doc = TPrintAllKeys(dm.ConnectionKeys).prepare(report == R::AllKeysWithResults);
        break;
    case R::Bet:
        doc = TPrintBet(dm.ConnectionBets).prepare(choice);
        break;
    case R::AllBets:
        doc = TPrintAllBets(dm.ConnectionBets).prepare();
        break;
    case R::Statistics: {
        // From the register check the data module keeps, as the page shows it.
        NumberOverview::Range range;
        if (ReportHook::readStatisticsChoice(choice, &range.from, &range.to, &range.last))
            doc = TPrintStatistics(dm.ConnectionKeys)
                      .prepare(NumberOverview(dm.ConnectionKeys, &dm.DrawVerdicts).compute(range));
        break;
    }
    }
    // The wait cursor ends before the modal preview opens.
    waiting.release();
    if (!doc)
        return nullptr;
    // A window of its own over the program, which waits while it is open.
    auto *window = new TViewRel(std::move(*doc), parent ? parent->window() : nullptr);
    window->setWindowFlag(Qt::Window);
    window->setWindowModality(Qt::ApplicationModal);
    if (parent)
        window->move(parent->window()->pos());
    window->show();
    return window;
}
