#pragma once

#include <QString>

// Keeps a second copy of the program from working on the same folder: an
// exclusive lock on a file in the program folder, released by the system when
// the process ends, however it ends.
class InstanceLock
{
public:
    explicit InstanceLock(const QString &lockFile);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    enum class Result
    {
        Locked,        // this process holds the lock
        HeldElsewhere, // another process holds it
        Failed         // the lock file could not be created or locked: see errorString()
    };
    Result tryLock();
    bool isLocked() const { return m_fd >= 0; }
    void unlock();
    // The system's reason for the last failure.
    QString errorString() const { return m_error; }

private:
    QString m_path;
    QString m_error;
    int m_fd = -1;
};
