#include "ReportHook.h"

namespace {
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
