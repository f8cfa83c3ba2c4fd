// The start on an engine that the preload has started reading the interface into, with a
// store that answers later, as a system keychain does: nothing is put in the view before the
// answer, then the interface in the saved language, reported once.
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QTimer>

#include "../state/fake_services.h"
#include "shell/localisation.h"
#include "shell/qt/application_shell.h"

using namespace tallyvane;

namespace {

// Holds each read until the test lets it through.
class HeldStore : public testing::FakeStore {
public:
    void read(const std::string& key, std::function<void(std::optional<std::string>)> done) override {
        held.push_back([this, key, done] { FakeStore::read(key, done); });
    }
    std::vector<std::function<void()>> held;
};

class UrlOpenerStub : public UrlOpener {
public:
    void open(const std::string&) override {}
};

}  // namespace

class InterfacePreloadTest : public QObject {
    Q_OBJECT

private slots:
    void theInterfaceWaitsForTheStoreThenComesInTheSavedLanguage() {
        QQmlEngine engine;
        PreloadedInterface preloaded = preloadInterface(engine, QStringLiteral(TALLYVANE_SOURCE_ROOT));

        testing::FakeAssets assets;
        assets.files["assets/l10n/de.json"] = R"({"Language": "Sprache"})";
        testing::FakeLocales locales;
        locales.locales = {"en-US"};
        HeldStore store;
        store.entries[kLanguageSettingKey] = "de";
        testing::FakeHttp http;
        UrlOpenerStub opener;
        ApplicationShell shell(ShellServices{&assets, &locales, &store, &http, &opener,
                                             QStringLiteral(TALLYVANE_SOURCE_ROOT)});
        QQuickView view(&engine, nullptr);
        std::vector<bool> reports;
        shell.start(view, std::move(preloaded), [&reports](bool started) { reports.push_back(started); });

        QTest::qWait(50);
        QVERIFY(reports.empty());
        QVERIFY(!view.rootObject());
        QCOMPARE(store.held.size(), size_t{1});
        store.held.front()();

        QCOMPARE(reports, std::vector<bool>{true});
        QVERIFY(view.rootObject());
        QCOMPARE(localisation().currentLanguageCode(), std::string("de"));
        resetLocalisation();
    }
};

QTEST_MAIN(InterfacePreloadTest)
#include "interface_preload_test.moc"
