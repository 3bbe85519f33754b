#include "IdleUpdates.h"

#include "Commands.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QVector>

#include <memory>

namespace IdleUpdates {
namespace {

struct Entry
{
    QPointer<QObject> owner;
    std::function<void()> handler;
    // Its last run threw, and that was said; cleared by a run that works.
    std::shared_ptr<bool> failing = std::make_shared<bool>(false);
};

// An update handler that throws is said once, after the loop is back (no box
// opens while it is about to wait), and runs again at the next idle moment; it
// is not said again until the handler has worked (the engine words the same
// fault differently from one run to the next).
void runGuarded(const Entry &e) noexcept
{
    try {
        e.handler();
        *e.failing = false;
    } catch (...) {
        if (*e.failing)
            return;
        *e.failing = true;
        Commands::reportLater(e.owner.data(), std::current_exception());
    }
}

QVector<Entry> &entries()
{
    static QVector<Entry> list;
    return list;
}

bool g_running = false;
QPointer<QAbstractEventDispatcher> g_hooked;

void hook()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(qApp->thread());
    if (!dispatcher || dispatcher == g_hooked)
        return;
    g_hooked = dispatcher;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, &runAll);
}

} // namespace

void add(QObject *owner, std::function<void()> handler)
{
    hook();
    entries().append({owner, std::move(handler)});
}

void runAll()
{
    if (g_running)
        return;
    g_running = true;
    QVector<Entry> &list = entries();
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry &e) { return !e.owner; }),
               list.end());
    // Handlers may add entries; walk a copy.
    const QVector<Entry> now = list;
    for (const Entry &e : now)
        if (e.owner)
            runGuarded(e);
    g_running = false;
}

} // namespace IdleUpdates
