// GET requests over Qt Network, each bounded in time from start to finish.
#pragma once

#include <QObject>

#include "shell/platform.h"

class QNetworkAccessManager;

namespace tallyvane {

// Completions run on the thread that owns the client. Requests still under way when the
// client is destroyed are dropped without calling back.
class QtHttpClient final : public QObject, public HttpClient {
    Q_OBJECT
public:
    explicit QtHttpClient(QObject* parent = nullptr);

    void get(const std::string& url, std::chrono::milliseconds timeLimit,
             std::function<void(HttpResponse)> done) override;

private:
    QNetworkAccessManager* manager_;
};

}  // namespace tallyvane
