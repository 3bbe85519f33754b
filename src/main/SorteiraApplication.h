#pragma once

#include <QApplication>

// The application object. An error that escapes an event handler (a database
// or file error) is shown in an error box and the program goes on.
class SorteiraApplication : public QApplication
{
    Q_OBJECT
public:
    SorteiraApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
