/*
 * Finds the restart's pid switch among the arguments, reads its value as a process identifier, and
 * blocks until that process has ended. The kernel's process descriptor is used where there is one;
 * otherwise the process is polled.
 */
#include "PidSwitch.h"

#include <cerrno>
#include <csignal>
#include <limits>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

PidSwitch ParsePidSwitch(const QStringList &arguments)
{
    PidSwitch result;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // Any argument of four or more characters that starts with '-' or '/' and continues with
        // "pid" in any case counts, so "-PIDx" gives the value "x".
        if (arg.size() < 4 || (arg.at(0) != QLatin1Char('-') && arg.at(0) != QLatin1Char('/')))
            continue;
        if (arg.mid(1, 3).compare(QLatin1String("pid"), Qt::CaseInsensitive) != 0)
            continue;
        result.present = true;
        // The bare switch takes the next argument as its value unless that argument starts with
        // '-' or '/'. If there is no value, it stays empty, and PidValue refuses it.
        if (arg.size() == 4) {
            if (i + 1 < arguments.size()) {
                const QString &next = arguments.at(i + 1);
                if (!next.startsWith(QLatin1Char('-')) && !next.startsWith(QLatin1Char('/')))
                    result.value = next;
            }
        } else {
            result.value = arg.mid(4);
            if (result.value.startsWith(QLatin1Char(':')))
                result.value.remove(0, 1);
        }
        return result;
    }
    return result;
}

std::optional<qint64> PidValue(const QString &value)
{
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 pid = trimmed.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return pid;
}

void WaitForProcessEnd(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max() || pid == qint64(::getpid()))
        return;
#ifdef SYS_pidfd_open
    // The descriptor becomes readable when the process ends. A poll that a signal interrupts is
    // retried.
    const int fd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    if (fd >= 0) {
        pollfd p{fd, POLLIN, 0};
        while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
        }
        ::close(fd);
        return;
    }
    // ESRCH means the process has already ended, so there is nothing to wait for.
    if (errno == ESRCH)
        return;
#endif
    // Kernels without pidfd: look every 50 ms whether the process still exists.
    while (::kill(pid_t(pid), 0) == 0 || errno == EPERM)
        ::usleep(50 * 1000);
}
