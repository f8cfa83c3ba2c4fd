// The Qt platform services that need no server: dispatcher, assets and system locales.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "qt_test_support.h"
#include "shell/localisation.h"
#include "shell/qt/event_loop_dispatcher.h"
#include "shell/qt/qt_asset_reader.h"
#include "shell/qt/qt_system_locales.h"

// Qt Test calls init before and cleanup after each test function, so each test gets a recorder of
// its own, and a stray warning counts against the test that caused it.
class ServicesTest : public QObject {
    Q_OBJECT
    std::optional<tallyvane::testing::WarningRecorder> warnings_;

private slots:
    // emplace destroys any recorder left from the test before and then builds a new one.
    void init() { warnings_.emplace(); }
    void cleanup() { tallyvane::testing::expectNoWarnings(warnings_); }

    void postsFromOtherThreadsRunOnTheOwningThreadInOrder() {
        tallyvane::EventLoopDispatcher dispatcher;
        constexpr int kPosts = 200;
        std::vector<int> order;
        bool allOnGuiThread = true;
        // Taken before the second thread starts, so the tasks have the owning thread to compare
        // themselves with.
        QThread* const guiThread = QThread::currentThread();

        std::thread poster([&] {
            for (int i = 0; i < kPosts; ++i) {
                // i is captured by value because the loop changes it before the task runs. The
                // rest is captured by reference and changed without a lock, which works because
                // the tasks run one after another on one thread.
                dispatcher.post([&, i] {
                    allOnGuiThread = allOnGuiThread && QThread::currentThread() == guiThread;
                    order.push_back(i);
                });
            }
        });
        // The owning thread blocks here while its event loop stands still, so post has to return
        // without waiting for the task. A post that waited would hang the test.
        poster.join();
        // Queued tasks run only while the event loop turns, and qWaitFor turns it until the
        // condition holds or five seconds pass.
        QVERIFY(QTest::qWaitFor([&] { return order.size() == kPosts; }, 5000));
        QVERIFY(allOnGuiThread);
        for (int i = 0; i < kPosts; ++i) QCOMPARE(order[i], i);
    }

    void postsFromManyThreadsAllArrive() {
        tallyvane::EventLoopDispatcher dispatcher;
        int delivered = 0;
        std::vector<std::thread> posters;
        for (int t = 0; t < 4; ++t) {
            posters.emplace_back([&] {
                // Four threads with 50 posts each make the 200 awaited below. The counter needs no
                // atomic type, as only the delivered tasks touch it, on the owning thread.
                for (int i = 0; i < 50; ++i) dispatcher.post([&] { ++delivered; });
            });
        }
        for (auto& poster : posters) poster.join();
        QVERIFY(QTest::qWaitFor([&] { return delivered == 200; }, 5000));
    }

    void postFromTheOwningThreadNeverRunsInsideTheCall() {
        tallyvane::EventLoopDispatcher dispatcher;
        bool ran = false;
        dispatcher.post([&] { ran = true; });
        // The event loop has not turned yet, so a true value here could only come from post
        // calling the task directly.
        QVERIFY(!ran);
        QVERIFY(QTest::qWaitFor([&] { return ran; }, 1000));
    }

    void workStillQueuedWhenTheDispatcherGoesIsDropped() {
        bool ran = false;
        {
            tallyvane::EventLoopDispatcher dispatcher;
            // The dispatcher goes at the end of this block, before the loop has turned. ran lives
            // outside it, so a task that survived would still write to a living variable.
            dispatcher.post([&] { ran = true; });
        }
        QTest::qWait(50);
        QVERIFY(!ran);
    }

    void assetReaderReadsBytesBelowItsRoot() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("assets/l10n")));
        QFile file(root.filePath(QStringLiteral("assets/l10n/de.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray content = "{\"Update\": \"Aktualisieren\", \"x\": \"\xC3\xA4\"}";
        file.write(content);
        // Closing writes out what QFile still buffers, so the reader finds the whole content.
        file.close();

        tallyvane::QtAssetReader reader(root.path());
        QCOMPARE(reader.readText("assets/l10n/de.json"), std::optional<std::string>(content.toStdString()));
        QCOMPARE(reader.readText("assets/l10n/fr.json"), std::nullopt);
        QCOMPARE(reader.readText("assets/l10n"), std::nullopt);  // a folder is no asset
    }

    void defaultAssetRootIsTheSourceTreeWhenRunFromTheBuildFolder() {
        QCOMPARE(QDir(tallyvane::defaultAssetRoot()).canonicalPath(),
                 QDir(QStringLiteral(TALLYVANE_SOURCE_ROOT)).canonicalPath());
    }

    // The test runs with LANGUAGE=nl_NL:de_DE:en_US.
    void systemLocalesFollowThePreferenceOrder() {
        tallyvane::QtSystemLocales locales;
        const std::vector<std::string> tags = locales.preferredLocales();
        QVERIFY(!tags.empty());
        QCOMPARE(tags.front(), std::string("nl-NL"));
        // A missing tag gets the position tags.size(). The last of the three comparisons therefore
        // proves that en-US is present, and with it the two tags before it.
        const auto position = [&](const std::string& tag) {
            return std::find(tags.begin(), tags.end(), tag) - tags.begin();
        };
        QVERIFY(position("nl-NL") < position("de-DE"));
        QVERIFY(position("de-DE") < position("en-US"));
        QVERIFY(position("en-US") < static_cast<std::ptrdiff_t>(tags.size()));
        for (const std::string& tag : tags) QVERIFY2(tag.find('_') == std::string::npos, tag.c_str());

        // The answer is de although nl-NL comes first: detection has to go on to a later
        // preference and drop its region.
        QCOMPARE(tallyvane::detectSystemLanguage(locales), std::string("de"));
    }
};

QTEST_GUILESS_MAIN(ServicesTest)
#include "services_test.moc"
