#pragma once

#include <QApplication>

// The wait cursor over the program while a piece of work runs. The usual
// cursor comes back when the guard ends, however the work ends, or earlier
// through release().
class WaitCursor
{
public:
    explicit WaitCursor(bool on = true) : m_on(on)
    {
        if (m_on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor() { release(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    // Shows the wait cursor now, if it is not up yet.
    void engage()
    {
        if (!m_on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        m_on = true;
    }
    void release()
    {
        if (m_on)
            QApplication::restoreOverrideCursor();
        m_on = false;
    }

private:
    bool m_on;
};
