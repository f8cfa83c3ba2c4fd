// The preload of the interface: the QML plug-ins named by a module's qmldir, and loading every
// plug-in that building the interface needs before the host loads the graphics driver.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QQmlEngine>
#include <QQuickView>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <link.h>

#include "../state/fake_services.h"
#include "shell/localisation.h"
#include "shell/qt/application_shell.h"
#include "shell/qt/qml_plugins.h"

using namespace tallyvane;

namespace {

// The QML plug-ins loaded into this process: the libraries under Qt's QML folder.
QSet<QString> loadedQmlPlugins() {
    // dl_iterate_phdr takes a plain function pointer, so the lambda cannot capture; folder and
    // result travel together through its data pointer. The trailing slash keeps a neighbouring
    // folder whose name merely begins the same way from matching.
    struct Found {
        QString qmlFolder;
        QSet<QString> files;
    } found{QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + QLatin1Char('/'), {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& found = *static_cast<Found*>(data);
            const QString file = QString::fromLocal8Bit(info->dlpi_name);
            if (file.startsWith(found.qmlFolder)) found.files.insert(file);
            // Zero lets the walk go on to the next library; another value would end it here.
            return 0;
        },
        &found);
    return found.files;
}

class UrlOpenerStub : public UrlOpener {
public:
    void open(const std::string&) override {}
};

}  // namespace

class InterfacePreloadTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first, while this process has loaded no QML plug-in.
    void preloadLoadsEveryPluginTheInterfaceNeeds() {
        // A plug-in loaded earlier would also be in the set taken after the preload, and the test
        // could not tell that the preload had missed it.
        QVERIFY(loadedQmlPlugins().isEmpty());
        QQmlEngine engine;
        PreloadedInterface preloaded = preloadInterface(engine, QStringLiteral(TALLYVANE_SOURCE_ROOT));
        const QSet<QString> preloadedPlugins = loadedQmlPlugins();
        // If plug-ins were looked for in the wrong folder, both sets would be empty and the
        // comparison at the end would pass without proving anything.
        QVERIFY(!preloadedPlugins.isEmpty());

        testing::FakeAssets assets;
        testing::FakeLocales locales;
        locales.locales = {"en-US"};
        testing::FakeStore store;
        testing::FakeHttp http;
        UrlOpenerStub opener;
        // The shell is given the addresses of the objects above, so they are declared first and
        // destroyed after it.
        ApplicationShell shell(
            ShellServices{&assets, &locales, &store, &http, &opener, QStringLiteral(TALLYVANE_SOURCE_ROOT)});
        QQuickView view(&engine, nullptr);
        QVERIFY(shell.start(view, std::move(preloaded)));

        // What starting the interface loaded on top of the preload: with A and B preloaded and A,
        // B and C loaded now, C remains and is named in the failure message.
        const QSet<QString> loadedLater = loadedQmlPlugins() - preloadedPlugins;
        QVERIFY2(loadedLater.isEmpty(), qPrintable(QStringList(loadedLater.begin(), loadedLater.end()).join(u' ')));
        resetLocalisation();
    }

    void qmldirNamesItsPluginFiles_data() {
        QTest::addColumn<QString>("qmldir");
        QTest::addColumn<QStringList>("expected");  // relative to the module's folder
        QTest::newRow("plugin") << "module Some.Module\nplugin somemodule\ntypeinfo plugins.qmltypes\n"
                                << QStringList{"libsomemodule.so"};
        QTest::newRow("optional plugin") << "optional plugin somemodule\n" << QStringList{"libsomemodule.so"};
        QTest::newRow("plugin in a folder") << "plugin other native\n" << QStringList{"native/libother.so"};
        QTest::newRow("Windows line ends") << "module Some.Module\r\nplugin somemodule\r\n"
                                           << QStringList{"libsomemodule.so"};
        // A plug-in whose file is not in the module's folder is left out of the result, not listed
        // as a path that leads nowhere.
        QTest::newRow("file missing") << "plugin absent\n" << QStringList{};
        QTest::newRow("comment and class name") << "# plugin somemodule\nclassname SomeModulePlugin\n"
                                                << QStringList{};
        QTest::newRow("no plugin") << "module Some.Module\nSomeType 1.0 SomeType.qml\n" << QStringList{};
    }

    void qmldirNamesItsPluginFiles() {
        QFETCH(QString, qmldir);
        QFETCH(QStringList, expected);
        QTemporaryDir module;
        QVERIFY(module.isValid());
        QVERIFY(QDir(module.path()).mkdir(QStringLiteral("native")));
        // Both files exist in every row, so the result depends on the qmldir text alone. They stay
        // empty, as their presence is enough here.
        for (const char* file : {"libsomemodule.so", "native/libother.so"}) {
            QFile library(module.filePath(QString::fromLatin1(file)));
            QVERIFY(library.open(QIODevice::WriteOnly));
        }
        QStringList expectedPaths;
        for (const QString& file : expected) expectedPaths.append(module.filePath(file));
        QCOMPARE(qmldirPluginFiles(module.path(), qmldir), expectedPaths);
    }
};

QTEST_MAIN(InterfacePreloadTest)
#include "interface_preload_test.moc"
