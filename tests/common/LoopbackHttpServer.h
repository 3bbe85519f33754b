#pragma once

#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A small HTTP/1.1 server on the loopback address for tests: each path gets a
// canned answer, served whole, cut off half-way, or never answered at all.
class LoopbackHttpServer : public QObject
{
public:
    enum class Mode
    {
        Whole,       // status, headers and the whole body
        CutHalfWay,  // the full Content-Length, half the body, then the connection closes
        HalfThenHold // half the body, then silence with the connection open
    };
    struct Answer
    {
        int status = 200;
        QByteArray body;
        Mode mode = Mode::Whole;
    };

    LoopbackHttpServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this,
                         [this] { acceptConnections(); });
        m_server.listen(QHostAddress::LocalHost);
    }

    // An address nobody listens on: the server's, once it has stopped.
    void stop() { m_server.close(); }

    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    void serve(const QString &path, const Answer &answer) { m_answers.insert(path, answer); }
    void serve(const QString &path, const QByteArray &body) { serve(path, Answer{200, body}); }
    // Requests of `path` are sent on to `target`.
    void redirect(const QString &path, const QUrl &target)
    {
        m_locations.insert(path, target.toEncoded());
        serve(path, Answer{302, QByteArray()});
    }
    // Requests of `path` are read and never answered.
    void hold(const QString &path) { m_held.insert(path, true); }
    int requests(const QString &path) const { return m_requests.value(path); }

private:
    void acceptConnections()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                m_pending[socket] += socket->readAll();
                const QByteArray request = m_pending.value(socket);
                if (!request.contains("\r\n\r\n"))
                    return;
                m_pending.remove(socket);
                const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
                const QString path = QString::fromLatin1(words.value(1));
                ++m_requests[path];
                if (m_held.contains(path))
                    return;
                answer(socket, m_answers.value(path, Answer{404, "not found"}),
                       m_locations.value(path));
            });
        }
    }

    static void answer(QTcpSocket *socket, const Answer &a, const QByteArray &location)
    {
        QByteArray head =
            "HTTP/1.1 " + QByteArray::number(a.status) + (a.status < 400 ? " OK" : " Error") +
            "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
            QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n" +
            (location.isEmpty() ? QByteArray() : "Location: " + location + "\r\n") + "\r\n";
        if (a.mode == Mode::Whole) {
            socket->write(head + a.body);
            socket->disconnectFromHost();
            return;
        }
        socket->write(head + a.body.left(a.body.size() / 2));
        socket->flush();
        if (a.mode == Mode::CutHalfWay)
            socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, Answer> m_answers;
    QHash<QString, bool> m_held;
    QHash<QString, int> m_requests;
    QHash<QString, QByteArray> m_locations; // of the paths that redirect
    QHash<QTcpSocket *, QByteArray> m_pending;
};
