/*
 * Collects what a connection sends until a whole request head is there, then looks its path up and
 * writes the scripted answer back on the same socket. Unfinished heads are kept in a property of
 * the socket, so connections do not mix. A path is scripted before its request comes in, or it
 * gets a 404.
 */
#include "loopback_server.h"

#include <QTcpSocket>
#include <QTimer>

namespace tallyvane::testing {

LoopbackServer::LoopbackServer() {
    if (!server_.listen(QHostAddress::LocalHost)) qFatal("loopback server: %s", qPrintable(server_.errorString()));
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

QString LoopbackServer::base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

void LoopbackServer::serve(QTcpSocket* socket) {
    // Waits for the whole request head; GET requests carry no body.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n")) return;
    // Emptied so that a later request on the same connection starts a head of its own.
    socket->setProperty("head", QByteArray());

    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
    // Noted before the answer is chosen, so silent and unscripted paths are listed as well.
    requested_.append(path);
    const ScriptedAnswer answer = answers_.value(path, ScriptedAnswer::respond(404, "text/plain", "no such path"));

    if (answer.kind == ScriptedAnswer::Kind::silent) return;

    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + " Scripted\r\n";
    response += "Content-Type: " + answer.contentType + "\r\n";
    if (answer.kind == ScriptedAnswer::Kind::trickle) {
        response += "Content-Length: 1000000\r\n\r\n";
        socket->write(response);
        // The socket is the timer's parent, so the dripping ends when the disconnected socket is
        // deleted.
        auto* drip = new QTimer(socket);
        connect(drip, &QTimer::timeout, socket, [socket] { socket->write("x"); });
        drip->start(50);
        return;
    }
    response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body;
    socket->write(response);
}

}  // namespace tallyvane::testing
