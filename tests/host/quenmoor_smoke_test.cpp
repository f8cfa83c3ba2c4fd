// The real host program: started under the virtual display it shows its first frame and ends
// with 0 when its window is closed; without a usable application library, or without a
// display, it ends with 1.
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/x11_window_watch.h"

using tallyvane::testing::X11WindowWatch;

namespace {

// Generous: the machines that run the tests are often busy.
constexpr int kWait = 90000;

// Asks the window to close, again each second until the program has ended: a request that
// arrives while the program is still busy with its start can go unanswered.
bool closeAndWait(QProcess& host, X11WindowWatch& watch, xcb_window_t window) {
    QDeadlineTimer deadline(kWait);
    while (!deadline.hasExpired()) {
        watch.requestClose(window);
        if (host.waitForFinished(1000)) return true;
    }
    return false;
}

// The host's environment: the test display, and no session bus (the keychain then answers at
// once that it has nothing).
QProcessEnvironment hostEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

// A copy of the program in a folder of its own, with the given data folder content.
QString programWithoutItsLibrary(const QTemporaryDir& folder) {
    const QString copy = folder.filePath(QStringLiteral("quenmoor"));
    if (!QFile::copy(QStringLiteral(QUENMOOR_PATH), copy)) qFatal("cannot copy the program");
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return copy;
}

}  // namespace

class QuenmoorSmokeTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheFirstFrameAndEndsWithZeroWhenClosed() {
        X11WindowWatch watch;
        QVERIFY(watch.connected());
        QProcess host;
        host.setProcessEnvironment(hostEnvironment());
        host.start(QStringLiteral(QUENMOOR_PATH), {});
        QVERIFY(host.waitForStarted(kWait));
        const xcb_window_t window = watch.nextMappedWindow(kWait);
        QVERIFY2(window != XCB_WINDOW_NONE, host.readAllStandardError().constData());
        QVERIFY(watch.waitForDrawn(window, kWait));
        QVERIFY(closeAndWait(host, watch, window));
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 0);
    }

    void aMissingOrBrokenLibraryFailsToCreateTheViewController_data() {
        QTest::addColumn<QByteArray>("library");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a library") << QByteArray("not a shared library");
    }

    void aMissingOrBrokenLibraryFailsToCreateTheViewController() {
        QFETCH(QByteArray, library);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString program = programWithoutItsLibrary(folder);
        if (!library.isEmpty()) {
            QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("data")));
            QFile file(folder.filePath(QStringLiteral("data/app.so")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(library);
        }
        X11WindowWatch watch;
        QVERIFY(watch.connected());
        QProcess host;
        host.setProcessEnvironment(hostEnvironment());
        host.start(program, {});
        QVERIFY(host.waitForFinished(kWait));
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 1);
        QVERIFY(host.readAllStandardError().contains("Failed to create view controller.\n"));
        QCOMPARE(watch.nextMappedWindow(0), XCB_WINDOW_NONE);
    }

    void withoutADisplayTheWindowCannotBeCreated() {
        QProcess host;
        QProcessEnvironment environment = hostEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4242"));
        host.setProcessEnvironment(environment);
        host.start(QStringLiteral(QUENMOOR_PATH), {});
        QVERIFY(host.waitForFinished(kWait));
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 1);
        QVERIFY(!host.readAllStandardError().contains("Failed to create view controller."));
    }
};

QTEST_GUILESS_MAIN(QuenmoorSmokeTest)
#include "quenmoor_smoke_test.moc"
