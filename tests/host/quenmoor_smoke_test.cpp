// The real host program: started under the virtual display it shows its first frame and ends
// with 0 when its window is closed; without a usable application library, or without a
// display, it ends with 1.
#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Generous: the machines that run the tests are often busy.
constexpr int kWait = 90000;

// What the first-frame line of the host says: the native window's id.
std::optional<xcb_window_t> windowOfFirstFrame(QProcess& host) {
    QByteArray output;
    while (host.waitForReadyRead(kWait)) {
        output += host.readAllStandardOutput();
        const auto match = QRegularExpression(QStringLiteral("quenmoor: first frame \\d+ ms, window 0x([0-9a-f]+)"))
                               .match(QString::fromUtf8(output));
        if (match.hasMatch()) return static_cast<xcb_window_t>(match.captured(1).toULong(nullptr, 16));
    }
    return std::nullopt;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return value;
}

// Asks the window to close, as a window manager's close button does.
bool sendClose(xcb_window_t window) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
    xcb_disconnect(connection);
    return true;
}

// Asks the window to close, again each second until the program has ended: a request that
// arrives while the program is still busy with its start can go unanswered.
bool closeAndWait(QProcess& host, xcb_window_t window) {
    QDeadlineTimer deadline(kWait);
    while (!deadline.hasExpired()) {
        if (!sendClose(window)) return false;
        if (host.waitForFinished(1000)) return true;
    }
    return false;
}

// The host's environment: the test display, no session bus (the keychain then answers at once
// that it has nothing), and optionally a request for the first-frame line.
QProcessEnvironment hostEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
    environment.insert(QStringLiteral("QUENMOOR_REPORT_FIRST_FRAME"), QStringLiteral("1"));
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
        QProcess host;
        host.setProcessEnvironment(hostEnvironment());
        host.start(QStringLiteral(QUENMOOR_PATH), {});
        QVERIFY(host.waitForStarted(kWait));
        const auto window = windowOfFirstFrame(host);
        QVERIFY2(window, host.readAllStandardError().constData());
        QVERIFY(closeAndWait(host, *window));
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
        QProcess host;
        host.setProcessEnvironment(hostEnvironment());
        host.start(program, {});
        QVERIFY(host.waitForFinished(kWait));
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 1);
        QVERIFY(host.readAllStandardError().contains("Failed to create view controller.\n"));
        QVERIFY(!host.readAllStandardOutput().contains("first frame"));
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
