#include "SorteiraApplication.h"

#include "Commands.h"
#include "ProgramError.h"

#include <QIcon>

SorteiraApplication::SorteiraApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Sorteira"));
    setApplicationVersion(QStringLiteral(SORTEIRA_VERSION));
    setDesktopFileName(QStringLiteral(SORTEIRA_APP_ID));
    // Every window without an icon of its own shows this one.
    setWindowIcon(programIcon());
}

QIcon SorteiraApplication::programIcon()
{
    QIcon shipped;
    for (const int size : {16, 32, 48, 64, 128, 256})
        shipped.addFile(QStringLiteral(":/icons/%1x%1/sorteira.png").arg(size), QSize(size, size));
    return QIcon::fromTheme(QStringLiteral("sorteira"), shipped);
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
