// The Qt HTTP client against a loopback server, and the update check driven through it.
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>
#include <optional>

#include "loopback_server.h"
#include "qt_test_support.h"
#include "shell/qt/qt_http_client.h"
#include "shell/update_check.h"

using namespace std::chrono_literals;
using tallyvane::HttpResponse;
using tallyvane::testing::LoopbackServer;
using tallyvane::testing::ScriptedAnswer;

namespace {

// Short enough to keep the tests with a silent server quick, yet longer than the 50 ms that
// clientThatIsDestroyedDoesNotCallBack() waits before it destroys its client.
constexpr auto kShortLimit = 300ms;

// Sends one GET and waits for its completion.
std::optional<HttpResponse> fetch(tallyvane::HttpClient& client, const QString& url,
                                  std::chrono::milliseconds limit = 2000ms) {
    // The callback writes here by reference, so the client has to answer before this function
    // returns. The limits used, 2 s at most, lie well within the 10 s wait.
    std::optional<HttpResponse> response;
    client.get(url.toStdString(), limit, [&](HttpResponse r) { response = std::move(r); });
    (void)QTest::qWaitFor([&] { return response.has_value(); }, 10000);
    // Empty means that the callback didn't run at all. A request that failed is still a value,
    // with completed false.
    return response;
}

// Sends every request of the update check to the loopback server, keeping the path, and
// shortens the time limit so a silent server costs a fraction of a second.
class LoopbackHttp final : public tallyvane::HttpClient {
public:
    // Holds the inner client by reference, so that client must outlive this one. The base has no
    // slash at its end, since the path appended to it starts with one.
    LoopbackHttp(tallyvane::HttpClient& inner, QString base) : inner_(inner), base_(std::move(base)) {}

    void get(const std::string& url, std::chrono::milliseconds timeLimit,
             std::function<void(HttpResponse)> done) override {
        // Recorded before the redirection, so a test sees the address and the limit that the
        // update check really asked for.
        requestedUrls.push_back(url);
        requestedLimits.push_back(timeLimit);
        const QUrl original(QString::fromStdString(url));
        // Only the path of the original address is kept, and the caller's limit is replaced: a
        // request made with 6000 ms runs with 300 ms.
        inner_.get((base_ + original.path()).toStdString(), kShortLimit, std::move(done));
    }

    std::vector<std::string> requestedUrls;
    std::vector<std::chrono::milliseconds> requestedLimits;

private:
    tallyvane::HttpClient& inner_;
    QString base_;
};

}  // namespace

class HttpClientTest : public QObject {
    Q_OBJECT
    std::optional<tallyvane::testing::WarningRecorder> warnings_;

private slots:
    void init() { warnings_.emplace(); }
    void cleanup() { tallyvane::testing::expectNoWarnings(warnings_); }

    // An error status is still a completed exchange, so 404 and 500 arrive with their status and
    // body.
    void answersCarryStatusAndDecodedBody() {
        struct Row {
            const char* name;
            ScriptedAnswer answer;
            int status;
            std::string body;
        };
        // Bodies are expected as UTF-8 whatever the server declared: the single Latin-1 byte E9
        // becomes the two bytes C3 A9. With a missing or unknown charset, the bytes are taken as
        // UTF-8 already.
        const Row rows[] = {
            {"version", ScriptedAnswer::respond(200, "text/plain", "1.0.4"), 200, "1.0.4"},
            {"version with build number", ScriptedAnswer::respond(200, "text/plain", "1.0.3+5\n"), 200, "1.0.3+5\n"},
            {"not found", ScriptedAnswer::respond(404, "text/plain", ""), 404, ""},
            {"server error", ScriptedAnswer::respond(500, "text/plain", "down"), 500, "down"},
            {"empty body", ScriptedAnswer::respond(200, "text/plain", ""), 200, ""},
            {"declared latin-1", ScriptedAnswer::respond(200, "text/plain; charset=ISO-8859-1", "\xE9t\xE9"), 200,
             "\xC3\xA9t\xC3\xA9"},
            {"quoted charset", ScriptedAnswer::respond(200, "text/plain; charset=\"latin1\"", "\xE9"), 200, "\xC3\xA9"},
            {"no charset: UTF-8", ScriptedAnswer::respond(200, "text/plain", "\xC3\xA9t\xC3\xA9"), 200,
             "\xC3\xA9t\xC3\xA9"},
            {"unknown charset: UTF-8", ScriptedAnswer::respond(200, "text/plain; charset=x-unheard-of", "ok"), 200,
             "ok"},
        };
        LoopbackServer server;
        tallyvane::QtHttpClient client;
        int index = 0;
        for (const Row& row : rows) {
            // Each row gets a path of its own, "/case/0", "/case/1" and so on, as all rows share
            // one server and one client.
            const QString path = QStringLiteral("/case/%1").arg(index++);
            server.answer(path, row.answer);
            const auto response = fetch(client, server.base() + path);
            // Must come first, because the checks below dereference the response.
            QVERIFY2(response.has_value(), row.name);
            QVERIFY2(response->completed, row.name);
            QVERIFY2(response->status == row.status, row.name);
            QVERIFY2(response->body == row.body,
                     qPrintable(QStringLiteral("%1: body %2").arg(row.name, QString::fromStdString(response->body))));
        }
    }

    void silentServerEndsAtTheTimeLimit() {
        LoopbackServer server;
        server.answer(QStringLiteral("/silent"), ScriptedAnswer::silent());
        tallyvane::QtHttpClient client;
        QElapsedTimer clock;
        clock.start();
        const auto response = fetch(client, server.base() + QStringLiteral("/silent"), kShortLimit);
        QVERIFY(response.has_value());
        QVERIFY(!response->completed);
        // The lower bound, 280 ms, shows that the limit ended the request and not an early
        // failure. The 20 ms allow for timer inaccuracy.
        QVERIFY(clock.elapsed() >= kShortLimit.count() - 20);
    }

    // Bytes that keep arriving must not extend the limit: it bounds the whole exchange.
    void tricklingServerEndsAtTheTimeLimit() {
        LoopbackServer server;
        server.answer(QStringLiteral("/trickle"), ScriptedAnswer::trickle());
        tallyvane::QtHttpClient client;
        const auto response = fetch(client, server.base() + QStringLiteral("/trickle"), kShortLimit);
        // A limit that started again with each byte would not run out; fetch() would give up after
        // 10 s and return nothing.
        QVERIFY2(response.has_value(), "a server that keeps sending held the request open");
        // Bytes that did arrive don't make the exchange complete.
        QVERIFY(!response->completed);
    }

    void refusedConnectionIsNotCompleted() {
        QTcpServer probe;
        // No port is given, so the system picks a free one. Closing the probe leaves a port on
        // which nothing listens, and the connection is refused.
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        tallyvane::QtHttpClient client;
        const auto response = fetch(client, QStringLiteral("http://127.0.0.1:%1/x").arg(port));
        QVERIFY(response.has_value());
        QVERIFY(!response->completed);
    }

    void clientThatIsDestroyedDoesNotCallBack() {
        LoopbackServer server;
        server.answer(QStringLiteral("/silent"), ScriptedAnswer::silent());
        // Declared outside the block, so it is still there if a callback runs after the client has
        // gone.
        bool called = false;
        {
            tallyvane::QtHttpClient client;
            client.get((server.base() + QStringLiteral("/silent")).toStdString(), kShortLimit,
                       [&](HttpResponse) { called = true; });
            // Lets the request get under way. At 50 of 300 ms it is still pending when the client
            // is destroyed.
            QTest::qWait(50);
        }
        // Another 600 ms, well past the limit, so a timer that survived the client would have
        // fired by now.
        QTest::qWait(2 * kShortLimit.count());
        QVERIFY(!called);
    }

    void updateCheckThroughTheRealClient() {
        struct Row {
            const char* name;
            ScriptedAnswer answer;
            std::optional<std::string> expected;
        };
        // The 404 row carries a newer version, so only its status can reject it. The silent row
        // ends at the short limit and must read as no newer version.
        const Row rows[] = {
            {"newer version", ScriptedAnswer::respond(200, "text/plain", "1.0.4"), "1.0.4"},
            {"newer with build number and line break", ScriptedAnswer::respond(200, "text/plain", "1.0.4+7\n"),
             "1.0.4+7"},
            {"same version with build number", ScriptedAnswer::respond(200, "text/plain", "1.0.3+5"), std::nullopt},
            {"not found", ScriptedAnswer::respond(404, "text/plain", "1.0.4"), std::nullopt},
            {"empty body", ScriptedAnswer::respond(200, "text/plain", ""), std::nullopt},
            {"no answer in time", ScriptedAnswer::silent(), std::nullopt},
        };
        for (const Row& row : rows) {
            // All rows use the same tool id; without this, the second row would get the first
            // row's finished check.
            tallyvane::resetUpdateChecks();
            LoopbackServer server;
            server.answer(QStringLiteral("/downloads/tallyvane.version"), row.answer);
            // Declared before the wrapper that refers to it, and so destroyed after it.
            tallyvane::QtHttpClient client;
            LoopbackHttp http(client, server.base());

            const auto check = tallyvane::checkForUpdate("tallyvane", http);
            QVERIFY2(QTest::qWaitFor([&] { return check->finished(); }, 10000), row.name);
            QVERIFY2(check->value() == row.expected, row.name);

            QVERIFY2(http.requestedUrls.size() == 1, row.name);
            QCOMPARE(http.requestedUrls[0], tallyvane::versionFileAddress("tallyvane"));
            // The limit asked for by checkForUpdate(), not the shorter one that LoopbackHttp
            // passes on.
            QVERIFY2(http.requestedLimits[0] == 6000ms, row.name);
            QCOMPARE(server.requestedPaths(), QList<QString>{QStringLiteral("/downloads/tallyvane.version")});

            // A second asker shares the check and sends nothing.
            QVERIFY2(tallyvane::checkForUpdate("tallyvane", http) == check, row.name);
            QVERIFY2(http.requestedUrls.size() == 1, row.name);
        }
        // The last row's check would otherwise stay in the process-wide cache.
        tallyvane::resetUpdateChecks();
    }
};

// Networking needs an event loop but no window system, so this main creates an application without
// a GUI.
QTEST_GUILESS_MAIN(HttpClientTest)
#include "http_client_test.moc"
