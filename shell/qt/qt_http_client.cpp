#include "shell/qt/qt_http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <utility>

namespace tallyvane {
namespace {

// The charset parameter of a Content-Type header, or nothing.
QByteArray declaredCharset(const QByteArray& contentType) {
    const QList<QByteArray> parts = contentType.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.left(equals).trimmed().toLower() != "charset") continue;
        QByteArray value = parameter.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

// The body as UTF-8, read by the declared charset; UTF-8 (with replacement) when none is
// declared or Qt does not know the declared one.
std::string decodeBody(const QByteArray& body, const QByteArray& contentType) {
    const QByteArray charset = declaredCharset(contentType);
    QStringDecoder decoder(charset.isEmpty() ? "UTF-8" : charset.constData());
    if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(body);
    return text.toStdString();
}

// Whether a server answered: success, or an HTTP error status (4xx, 5xx). Everything else
// (network, TLS, proxy, protocol, the time limit) ends the exchange without an answer.
bool serverAnswered(const QNetworkReply& reply) {
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) return false;
    const int code = reply.error();
    const bool contentError = code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError;
    const bool serverError = code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError;
    return code == QNetworkReply::NoError || contentError || serverError;
}

}  // namespace

QtHttpClient::QtHttpClient(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this)) {}

void QtHttpClient::get(const std::string& url, std::chrono::milliseconds timeLimit,
                       std::function<void(HttpResponse)> done) {
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    // Qt's transfer timeout only measures silence between bytes; the timer below bounds the
    // whole exchange, so a server that trickles its answer cannot hold the request open.
    request.setTransferTimeout(static_cast<int>(timeLimit.count()));
    QNetworkReply* reply = manager_->get(request);

    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(timeLimit);

    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        HttpResponse response;
        response.completed = serverAnswered(*reply);
        if (response.completed) {
            response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (reply->isOpen()) {
                response.body = decodeBody(reply->readAll(), reply->rawHeader("Content-Type"));
            }
        }
        done(std::move(response));
    });
}

}  // namespace tallyvane
