#include "DesktopNotice.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QVariantMap>

// The desktop's notification service as a test stands in for it: it keeps
// what it was told.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList told;

public Q_SLOTS:
    uint Notify(const QString &app, uint replaces, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints,
                int timeout)
    {
        Q_UNUSED(replaces)
        Q_UNUSED(icon)
        Q_UNUSED(actions)
        Q_UNUSED(hints)
        Q_UNUSED(timeout)
        told << app << summary << body;
        return 1;
    }
};

// A notice goes to the service on a session bus of the test's own, and
// quietly nowhere while no service is there.
class TestDesktopNotice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            QSKIP("dbus-daemon is not installed");
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address")});
        QVERIFY(m_bus.waitForStarted());
        QTRY_VERIFY(m_bus.canReadLine());
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // Before the first use of the session bus in this process.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        m_address = QString::fromLatin1(address);
    }
    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        if (m_bus.state() != QProcess::NotRunning) {
            m_bus.kill();
            m_bus.waitForFinished();
        }
    }

    void noticeReachesTheService()
    {
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        // No service yet: nothing sent, nothing said.
        QVERIFY(!desktopNotice::send(QStringLiteral("Título"), QStringLiteral("a\rb")));

        QDBusConnection service =
            QDBusConnection::connectToBus(m_address, QStringLiteral("service"));
        QVERIFY(service.isConnected());
        FakeNotifications fake;
        QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &fake,
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
        QVERIFY(desktopNotice::send(QStringLiteral("Resultados oficiais registados"),
                                    QStringLiteral("Prémios das suas apostas:\rConcurso 40/2026")));
        QTRY_COMPARE(fake.told.size(), 3);
        QCOMPARE(fake.told.at(0), QStringLiteral("Sorteira"));
        QCOMPARE(fake.told.at(1), QStringLiteral("Resultados oficiais registados"));
        // Lines as the desktop breaks them.
        QCOMPARE(fake.told.at(2), QStringLiteral("Prémios das suas apostas:\nConcurso 40/2026"));
    }

private:
    QProcess m_bus;
    QString m_address;
};

QTEST_GUILESS_MAIN(TestDesktopNotice)
#include "tst_desktopnotice.moc"
