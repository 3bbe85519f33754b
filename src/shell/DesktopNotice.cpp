/*
 * Sends one desktop notification by calling Notify on the freedesktop notification service over
 * the session bus. It first checks that the bus is connected and that the service already holds
 * its name, then queues the call with bus.send. That call does not wait for a reply, so true only
 * means the message was handed to the bus.
 */
#include "DesktopNotice.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace desktopNotice {

bool send(const QString &summary, const QString &body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    static const QString Service = QStringLiteral("org.freedesktop.Notifications");
    // No service, no notice (and no activation wait).
    if (!bus.interface() || !bus.interface()->isServiceRegistered(Service).value())
        return false;
    QDBusMessage notify =
        QDBusMessage::createMethodCall(Service, QStringLiteral("/org/freedesktop/Notifications"),
                                       Service, QStringLiteral("Notify"));
    // app_name, replaces_id, app_icon, summary, body, actions, hints, timeout
    // (-1: the service's own).
    QString text = body;
    // Each carriage return becomes a line feed: "a\rb" becomes "a\nb", and a CR LF pair becomes
    // two line feeds.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The arguments follow Notify's signature in order. replaces_id 0 asks for a new notice rather
    // than replacing one, and the empty list and map send no actions and no hints.
    notify << QStringLiteral("Sorteira") << quint32(0) << QStringLiteral("sorteira") << summary
           << text << QStringList() << QVariantMap() << qint32(-1);
    return bus.send(notify);
}

} // namespace desktopNotice
