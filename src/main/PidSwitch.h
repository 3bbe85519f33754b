#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The "pid" switch: -pid 4242, -pid:4242, /PID:4242, /pid4242 ...
struct PidSwitch
{
    bool present = false;
    QString value;
};

// Scans the arguments (without the program's own name) for the first switch.
PidSwitch ParsePidSwitch(const QStringList &arguments);

// The value as a process identifier; no value when it is not a decimal integer.
std::optional<qint64> PidValue(const QString &value);

// Waits without a time limit until process `pid` has ended. Returns at once
// when it cannot be watched (it has ended already, it is this process, or the
// identifier names no process).
void WaitForProcessEnd(qint64 pid);
