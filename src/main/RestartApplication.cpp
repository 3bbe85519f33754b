#include "RestartApplication.h"

#include <QCoreApplication>
#include <QProcess>

bool RestartApplication()
{
    const QString program = QCoreApplication::applicationFilePath();
    const QStringList arguments = {QStringLiteral("/pid:") +
                                   QString::number(QCoreApplication::applicationPid())};
    if (!QProcess::startDetached(program, arguments))
        return false;
    // Ends the event loop without the close question; the exit sequence follows.
    QCoreApplication::exit(0);
    return true;
}
