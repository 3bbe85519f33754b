#include "Commands.h"

#include "MessageBoxes.h"
#include "ProgramError.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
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

// The origins of the commands running now, innermost last.
QVector<QPointer<QObject>> &running()
{
    static QVector<QPointer<QObject>> origins;
    return origins;
}

} // namespace

bool isRunningIn(const QObject *root)
{
    if (!root)
        return false;
    for (const QPointer<QObject> &origin : qAsConst(running()))
        for (const QObject *o = origin.data(); o; o = o->parent())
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

void run(QObject *origin, const std::function<void()> &command) noexcept
{
    // The command may close the window that holds its action.
    const QPointer<QObject> from(origin);
    struct Running
    {
        explicit Running(QObject *o) { running().append(QPointer<QObject>(o)); }
        ~Running() { running().removeLast(); }
    } guard(origin);
    try {
        command();
    } catch (const std::exception &e) {
        report(from.data(), e);
    } catch (...) {
        report(from.data(), std::runtime_error("unknown error"));
    }
}

} // namespace Commands
