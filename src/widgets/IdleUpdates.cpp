#include "IdleUpdates.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QVector>

namespace IdleUpdates {
namespace {

struct Entry
{
    QPointer<QObject> owner;
    std::function<void()> handler;
};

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
            e.handler();
    g_running = false;
}

} // namespace IdleUpdates
