#include "SorteiraApplication.h"

#include "ProgramError.h"
#include "StartupMessages.h"

#include <QAbstractButton>
#include <QAction>

SorteiraApplication::SorteiraApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Sorteira"));
    setApplicationVersion(QStringLiteral(SORTEIRA_VERSION));
    setDesktopFileName(QStringLiteral(SORTEIRA_APP_ID));
}

namespace {

// What the user was doing: the command or button the event went to.
QString commandOf(QObject *receiver)
{
    QString text;
    if (auto *action = qobject_cast<QAction *>(receiver))
        text = action->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(receiver))
        text = button->text().isEmpty() ? button->accessibleName() : button->text();
    return text.remove(QLatin1Char('&')).trimmed();
}

// A message in words for an error nobody expected; the technical text goes
// under the details.
QString inWords(QObject *receiver)
{
    const QString command = commandOf(receiver);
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

} // namespace

bool SorteiraApplication::notify(QObject *receiver, QEvent *event)
{
    QString message, details;
    try {
        return QApplication::notify(receiver, event);
    } catch (const ProgramError &e) {
        if (e.isForUser()) {
            message = e.message();
        } else {
            message = inWords(receiver);
            details = e.message();
        }
    } catch (const std::exception &e) {
        message = inWords(receiver);
        details = QString::fromLocal8Bit(e.what());
    }
    StartupMessages::show(StartupMessages::Kind::Error, QStringLiteral("Sorteira"), message,
                          details);
    return false;
}
