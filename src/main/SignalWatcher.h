#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT (logout, shutdown, Ctrl+C) into a Qt signal
// delivered on the event loop, so the program can end through its normal exit.
class SignalWatcher : public QObject
{
    Q_OBJECT
public:
    explicit SignalWatcher(QObject *parent = nullptr);
    ~SignalWatcher() override;

    // True once a termination signal has arrived.
    static bool terminationRequested();

Q_SIGNALS:
    void terminate();

private:
    QSocketNotifier *m_notifier = nullptr;
};
