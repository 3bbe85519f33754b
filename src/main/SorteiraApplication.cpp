#include "SorteiraApplication.h"

#include "ProgramError.h"
#include "StartupMessages.h"

SorteiraApplication::SorteiraApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Sorteira"));
    setApplicationVersion(QStringLiteral(SORTEIRA_VERSION));
}

bool SorteiraApplication::notify(QObject *receiver, QEvent *event)
{
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const ProgramError &e) {
        message = e.message();
    } catch (const std::exception &e) {
        message = QString::fromLocal8Bit(e.what());
    }
    StartupMessages::show(StartupMessages::Kind::Error, QStringLiteral("Sorteira"), message);
    return false;
}
