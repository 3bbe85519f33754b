#include "Commands.h"

#include "MessageBoxes.h"
#include "ProgramError.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QVector>
#include <QWidget>

namespace Commands {

namespace {

Reporter &reporter()
{
    static Reporter current;
    return current;
}

// What the user was doing: the command or button the signal came from.
QString commandOf(QObject *origin)
{
    QString text;
    if (auto *action = qobject_cast<QAction *>(origin))
        text = action->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(origin))
        text = button->text().isEmpty() ? button->accessibleName() : button->text();
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.trimmed();
}

void tell(const QString &text, const QString &details)
{
    if (reporter()) {
        reporter()(text, details);
        return;
    }
    MessageBoxes::showFailure(QApplication::activeWindow(), QStringLiteral("Sorteira"), text,
                              details);
}

// The text of a failure of the command behind `origin`: what could not be
// done, and that what was stored is unchanged.
QString failureText(QObject *origin)
{
    const QString command = commandOf(origin);
    const QString what =
        command.isEmpty()
            ? QCoreApplication::translate("SorteiraApplication",
                                          "Não foi possível concluir a operação pedida.")
            : QCoreApplication::translate("SorteiraApplication",
                                          "Não foi possível concluir \"%1\".")
                  .arg(command);
    return what + QLatin1Char('\r') +
           QCoreApplication::translate(
               "SorteiraApplication",
               "O que já estava guardado não foi alterado. Pode tentar de novo; se o erro se "
               "repetir, verifique o espaço livre no disco, feche o programa e abra-o outra vez. "
               "Os pormenores técnicos estão em \"Mais detalhes\".");
}

// The commands running now, innermost last, with the first failure of a
// handler that ran inside them.
struct Running
{
    QPointer<QObject> origin;
    std::exception_ptr inside;
    int loopLevel; // of the event loop the command was started from
};

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}
QVector<Running> &running()
{
    static QVector<Running> commands;
    return commands;
}

} // namespace

bool isRunningIn(const QObject *root)
{
    if (!root)
        return false;
    for (const Running &command : qAsConst(running()))
        for (const QObject *o = command.origin.data(); o; o = o->parent())
            if (o == root)
                return true;
    return false;
}

void setReporter(Reporter r)
{
    reporter() = std::move(r);
}

void report(QObject *origin, const std::exception &error) noexcept
{
    try {
        if (const auto *e = dynamic_cast<const ProgramError *>(&error)) {
            if (e->isForUser())
                tell(e->message(), QString());
            else
                tell(failureText(origin), e->message());
        } else {
            tell(failureText(origin), QString::fromLocal8Bit(error.what()));
        }
    } catch (...) {
        // Nothing is left to tell the user with; the command has ended.
    }
}

void report(QObject *origin, std::exception_ptr error) noexcept
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        report(origin, e);
    } catch (...) {
        report(origin, std::runtime_error("unknown error"));
    }
}

void reportLater(QObject *origin, std::exception_ptr error) noexcept
{
    try {
        QTimer::singleShot(
            0, qApp, [from = QPointer<QObject>(origin), error] { report(from.data(), error); });
    } catch (...) {
        // Without a loop to say it later, it is said now.
        report(origin, error);
    }
}

void run(QObject *origin, const std::function<void()> &command) noexcept
{
    // The command may close the window that holds its action.
    const QPointer<QObject> from(origin);
    std::exception_ptr failure;
    try {
        running().append(Running{from, nullptr, loopLevel()});
    } catch (...) {
        report(from.data(), std::current_exception());
        return;
    }
    try {
        command();
    } catch (...) {
        failure = std::current_exception();
    }
    // A handler that failed inside the command is said when it ends, unless
    // the command has failed itself.
    if (!failure)
        failure = running().last().inside;
    running().removeLast();
    if (failure)
        report(from.data(), failure);
}

void guard(QObject *origin, const std::function<void()> &work) noexcept
{
    // A command waiting in a dialog's loop of its own has not started what
    // runs from that loop.
    if (running().isEmpty() || running().last().loopLevel != loopLevel()) {
        run(origin, work);
        return;
    }
    try {
        work();
    } catch (...) {
        std::exception_ptr &inside = running().last().inside;
        if (!inside)
            inside = std::current_exception();
    }
}

} // namespace Commands
