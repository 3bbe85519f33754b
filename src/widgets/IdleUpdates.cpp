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
    // What its last run threw, already said; empty after a run that worked.
    std::shared_ptr<QString> failure = std::make_shared<QString>();
};

QString textOf(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// An update handler that throws is said once, after the loop is back (no box
// opens while it is about to wait), and runs again at the next idle moment; the
// same failure again is not said again until the handler has worked.
void runGuarded(const Entry &e) noexcept
{
    try {
        e.handler();
        e.failure->clear();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        try {
            const QString text = textOf(error);
            if (text == *e.failure)
                return;
            *e.failure = text;
        } catch (...) {
        }
        Commands::reportLater(e.owner.data(), error);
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
