#pragma once

#include <QApplication>

// The application object. Errors end at the command that caused them
// (Commands::run); one that escapes an event handler all the same is logged
// here as a last resort, shown in the error box, and the program goes on.
class SorteiraApplication : public QApplication
{
    Q_OBJECT
public:
    SorteiraApplication(int &argc, char **argv);
    // The program's icon from the desktop's icon theme (an installed copy),
    // else the pictures built into the program, in the sizes of the theme.
    static QIcon programIcon();
    bool notify(QObject *receiver, QEvent *event) override;
};
