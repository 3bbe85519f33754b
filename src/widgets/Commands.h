#pragma once

#include <QObject>

#include <exception>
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
// The same for an error caught with `catch (...)`.
void report(QObject *origin, std::exception_ptr error) noexcept;
// The same, once the event loop is back: for errors caught where no box may
// open (while painting, when the loop is about to wait).
void reportLater(QObject *origin, std::exception_ptr error) noexcept;

// Runs `work` from a way into the program that is not a user's command (a
// timer, a show event, a signal of the data, a destructor). What it throws
// never leaves: run by a command (from its own code, not from a dialog it
// waits in) it is said when that command ends (the command goes on, since
// what failed only showed data); otherwise it is said at once, as for a
// command of `origin`.
void guard(QObject *origin, const std::function<void()> &work) noexcept;

namespace detail {
template <class Handler, bool Command> struct Guarded
{
    QObject *origin;
    Handler handler;
    template <class... Args, std::enable_if_t<std::is_invocable_v<Handler &, Args &&...>, int> = 0>
    void operator()(Args &&...args)
    {
        const auto work = [&] { std::invoke(handler, std::forward<Args>(args)...); };
        if constexpr (Command)
            run(origin, work);
        else
            guard(origin, work);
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
                            detail::Guarded<Handler, true>{sender, std::move(handler)});
}

// The same for a member function of a window: `receiver->*handler()`.
template <class Sender, class Signal, class Receiver, class... Args>
QMetaObject::Connection connect(Sender *sender, Signal signal, Receiver *receiver,
                                void (Receiver::*handler)(Args...))
{
    return connect(sender, signal, static_cast<const QObject *>(receiver),
                   [receiver, handler](Args... args) { (receiver->*handler)(args...); });
}

// Connects `signal` to a handler that is no user's command (the data moved,
// a model was reset): it runs through guard().
template <class Sender, class Signal, class Handler>
QMetaObject::Connection connectHandler(Sender *sender, Signal signal, const QObject *context,
                                       Handler handler)
{
    return QObject::connect(sender, signal, context,
                            detail::Guarded<Handler, false>{sender, std::move(handler)});
}

template <class Sender, class Signal, class Receiver, class... Args>
QMetaObject::Connection connectHandler(Sender *sender, Signal signal, Receiver *receiver,
                                       void (Receiver::*handler)(Args...))
{
    return connectHandler(sender, signal, static_cast<const QObject *>(receiver),
                          [receiver, handler](Args... args) { (receiver->*handler)(args...); });
}

} // namespace Commands
