// The interface while it works, in the application library as the program runs it:
//   - the longest time the interface thread is held while a picked payroll of nearly 20 MiB
//     loads, and while both payrolls load and are checked (the work belongs on workers);
//   - the time from a result's arrival to the frame that shows it (300 findings, 200 rows).
//
//     tallyvane_bench_interface <previous.csv> <current.csv>
//
// Prints one JSON object: {"load_block_ms", "check_block_ms", "result_frame_ms", "findings",
// "rows"}. Meant for the offscreen platform, whose software renderer draws on the interface
// thread, so drawing counts against the thread like any other work.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "core/qt/input_list_model.h"
#include "core/qt/review_adapter.h"
#include "results/qt/finding_list_model.h"
#include "results/qt/result_row_model.h"
#include "results/qt/results_adapter.h"
#include "shell/qt/application_shell.h"
#include "shell/qt/qt_asset_reader.h"
#include "shell/qt/qt_system_locales.h"

namespace tallyvane {
namespace {

// No network in a benchmark: every request fails at once, so no update is found.
class OfflineHttp : public HttpClient {
public:
    void get(const std::string&, std::chrono::milliseconds, std::function<void(HttpResponse)> done) override {
        QTimer::singleShot(0, [done = std::move(done)] { done(HttpResponse{}); });
    }
};

// Runs the event loop until `ready` holds; false after `limitMs`.
bool waitUntil(const std::function<bool()>& ready, int limitMs) {
    QElapsedTimer waited;
    waited.start();
    while (!ready()) {
        if (waited.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// The longest gap between ticks of a 1 ms timer on the interface thread while it runs.
class BlockMonitor {
public:
    BlockMonitor() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
    }
    void start() {
        longest_ = 0;
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    // The longest gap in milliseconds, counting the wait since the last tick.
    double stop() {
        timer_.stop();
        longest_ = std::max(longest_, clock_.nsecsElapsed() - last_);
        return static_cast<double>(longest_) / 1e6;
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

bool slotLoaded(const InputListModel& inputs, int row) {
    return inputs.data(inputs.index(row), InputListModel::LoadedRole).toBool();
}

int fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    return 1;
}

int run(int argc, char** argv) {
    if (argc != 3) return fail("usage: tallyvane_bench_interface <previous.csv> <current.csv>");
    const QUrl previous = QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1]));
    const QUrl current = QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2]));

    const QString assetRoot = QStringLiteral(TALLYVANE_SOURCE_ROOT);
    usePublicSans(assetRoot);
    QtAssetReader assets(assetRoot);
    QtSystemLocales locales;
    OfflineHttp http;
    ApplicationShell shell(ShellServices{&assets, &locales, nullptr, &http, nullptr, assetRoot});
    QQuickView view;
    view.resize(1280, 720);
    if (!shell.start(view)) return fail("the interface did not start");
    bool drawn = false;
    QObject::connect(&view, &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
    view.show();
    if (!waitUntil([&] { return drawn; }, 30000)) return fail("no first frame");

    auto* review = view.engine()->singletonInstance<ReviewAdapter*>(qmlTypeId("Tallyvane", 1, 0, "Review"));
    auto* results = view.engine()->singletonInstance<ResultsAdapter*>(qmlTypeId("Tallyvane", 1, 0, "Results"));
    if (!review || !results) return fail("no Review or Results face");
    InputListModel& inputs = *review->inputs();
    BlockMonitor monitor;

    monitor.start();
    review->pickFile(QStringLiteral("prev"), previous);
    if (!waitUntil([&] { return slotLoaded(inputs, 0); }, 60000)) return fail("the previous payroll did not load");
    const double loadBlock = monitor.stop();

    monitor.start();
    review->startOver();
    review->pickFile(QStringLiteral("prev"), previous);
    review->pickFile(QStringLiteral("cur"), current);
    if (!waitUntil([&] { return review->allInputsLoaded(); }, 60000)) return fail("the payrolls did not load");
    // The first frame after the result arrived: from the first sign of the result in the
    // models to the frame swapped after it.
    QElapsedTimer sinceResult;
    bool resultFrame = false;
    double resultFrameMs = -1;
    const auto arrived = [&] {
        if (!sinceResult.isValid()) sinceResult.start();
    };
    QObject::connect(results->findings(), &QAbstractItemModel::modelAboutToBeReset, arrived);
    QObject::connect(results->findings(), &QAbstractItemModel::rowsAboutToBeInserted, arrived);
    QObject::connect(results, &ResultsAdapter::resultChanged, arrived);
    QObject::connect(&view, &QQuickWindow::frameSwapped, [&] {
        if (!sinceResult.isValid() || resultFrame || !results->hasResult()) return;
        resultFrame = true;
        resultFrameMs = static_cast<double>(sinceResult.nsecsElapsed()) / 1e6;
    });
    review->run();
    if (!waitUntil([&] { return resultFrame; }, 120000)) return fail("no result was shown");
    const double checkBlock = monitor.stop();

    std::printf(
        "{\"load_block_ms\": %.2f, \"check_block_ms\": %.2f, \"result_frame_ms\": %.2f, "
        "\"findings\": %d, \"rows\": %d}\n",
        loadBlock, checkBlock, resultFrameMs, results->findings()->rowCount(), results->rows()->rowCount());
    return 0;
}

}  // namespace
}  // namespace tallyvane

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    return tallyvane::run(argc, argv);
}
