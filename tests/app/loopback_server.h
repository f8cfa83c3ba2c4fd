// A small HTTP/1.1 server on 127.0.0.1 for tests: answers each path as scripted.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

namespace tallyvane::testing {

struct ScriptedAnswer {
    enum class Kind {
        respond,  // status line, headers and body at once
        silent,   // accept the request and never answer
        trickle,  // headers at once, then one body byte every 50 ms, never finishing
    };
    Kind kind = Kind::respond;
    int status = 200;
    QByteArray contentType = "text/plain";
    QByteArray body;

    [[nodiscard]] static ScriptedAnswer respond(int status, QByteArray contentType, QByteArray body) {
        return {Kind::respond, status, std::move(contentType), std::move(body)};
    }
    [[nodiscard]] static ScriptedAnswer silent() { return {Kind::silent, 0, {}, {}}; }
    [[nodiscard]] static ScriptedAnswer trickle() { return {Kind::trickle, 200, "text/plain", {}}; }
};

class LoopbackServer : public QObject {
    Q_OBJECT
public:
    LoopbackServer();

    void answer(const QString& path, ScriptedAnswer answer) { answers_[path] = std::move(answer); }
    // "http://127.0.0.1:<port>"
    [[nodiscard]] QString base() const;
    // Request paths in the order they arrived.
    [[nodiscard]] const QList<QString>& requestedPaths() const { return requested_; }

private:
    void serve(QTcpSocket* socket);

    QTcpServer server_;
    QMap<QString, ScriptedAnswer> answers_;
    QList<QString> requested_;
};

}  // namespace tallyvane::testing
