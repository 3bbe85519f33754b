#pragma once

#include <QString>

// A notice on the desktop, shown by the desktop's notification service
// (org.freedesktop.Notifications on the session bus). Without a session bus
// or the service, nothing is shown and nothing is said: the caller's own
// window says it as well.
namespace desktopNotice {

// Sends the notice without waiting for the service's answer; false when
// there is no session bus to send it on.
bool send(const QString &summary, const QString &body);

} // namespace desktopNotice
