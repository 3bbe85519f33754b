#pragma once

#include <QObject>

#include <functional>
#include <type_traits>
#include <utility>

// Where the user's commands run. A command handler may throw a ProgramError
// (a file or the database failed); it ends at the command that started it,
// whose error box says in words what failed, and the window goes on. No
// exception is left to travel through Qt's event code.
namespace Commands {

// Runs `command`, started through `origin` (the action or button the user
// used; null when there is none), and reports what it throws.
void run(QObject *origin, const std::function<void()> &command) noexcept;

// True while a command started through `root` or anything inside it is still
// running: it waits in a dialog (a question, the search, a file dialog) or in
// a loop of its own, and goes on with `root` once that ends, so `root` must
// not be deleted before.
bool isRunningIn(const QObject *root);

// How a failure reaches the user: the text in words and the technical text
// for the details (empty when there is none). The program sets the one its
// other error messages use; by default it is an error box on the active window.
using Reporter = std::function<void(const QString &text, const QString &details)>;
void setReporter(Reporter reporter);

// Reports an error caught elsewhere as if `origin`'s command had thrown it.
void report(QObject *origin, const std::exception &error) noexcept;

namespace detail {
template <class Handler> struct Guarded
{
    QObject *origin;
    Handler handler;
    template <class... Args, std::enable_if_t<std::is_invocable_v<Handler &, Args &&...>, int> = 0>
    void operator()(Args &&...args)
    {
        run(origin, [&] { std::invoke(handler, std::forward<Args>(args)...); });
    }
};
} // namespace detail

// Connects `signal` of `sender` to `handler` (anything callable with the
// first arguments of the signal) so that it runs as a command of `sender`.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection connect(Sender *sender, Signal signal, const QObject *context,
                                Handler handler)
{
    return QObject::connect(sender, signal, context,
                            detail::Guarded<Handler>{sender, std::move(handler)});
}

// The same for a member function of a window: `receiver->*handler()`.
template <class Sender, class Signal, class Receiver, class... Args>
QMetaObject::Connection connect(Sender *sender, Signal signal, Receiver *receiver,
                                void (Receiver::*handler)(Args...))
{
    return connect(sender, signal, static_cast<const QObject *>(receiver),
                   [receiver, handler](Args... args) { (receiver->*handler)(args...); });
}

} // namespace Commands
