#include "SorteiraApplication.h"

#include "Commands.h"
#include "ProgramError.h"

SorteiraApplication::SorteiraApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Sorteira"));
    setApplicationVersion(QStringLiteral(SORTEIRA_VERSION));
    setDesktopFileName(QStringLiteral(SORTEIRA_APP_ID));
}

bool SorteiraApplication::notify(QObject *receiver, QEvent *event)
{
    // Commands catch what they throw; an error that still gets here escaped
    // an event handler. It is logged, and the user is told as for a command.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        qCritical("Sorteira: an error escaped the handler of event %d on %s: %s",
                  int(event->type()), receiver->metaObject()->className(), e.what());
        Commands::report(receiver, e);
    }
    return false;
}
