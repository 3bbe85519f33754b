/*
 * Holds an flock on a file; m_fd is both the open descriptor and the sign that the lock is held.
 */
#include "InstanceLock.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceLock::InstanceLock(const QString &lockFile) : m_path(lockFile) {}

InstanceLock::~InstanceLock()
{
    unlock();
}

InstanceLock::Result InstanceLock::tryLock()
{
    // A second call while the lock is held returns Locked without opening the file again.
    if (m_fd >= 0)
        return Result::Locked;
    // Close-on-exec, so that a restarted instance does not inherit the lock.
    const int fd =
        ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return Result::Failed;
    }
    // LOCK_NB makes this return at once. On failure the descriptor is closed and m_fd stays -1.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is saved before close(), which may change it.
        const int error = errno;
        m_error = QString::fromLocal8Bit(std::strerror(error));
        ::close(fd);
        return error == EWOULDBLOCK ? Result::HeldElsewhere : Result::Failed;
    }
    m_fd = fd;
    return Result::Locked;
}

void InstanceLock::unlock()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    // Resetting m_fd makes a later unlock() or the destructor do nothing.
    m_fd = -1;
}
