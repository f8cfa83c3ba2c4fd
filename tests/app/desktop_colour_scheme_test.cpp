// The desktop's light or dark preference, read from a fake XDG desktop portal on a private
// bus of the test's own, and the theme that follows it: from the portal's first answer, and
// while the program runs, in the theme's 200 ms transition.
#include <QColor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <tuple>

#include "dark_palette.h"
#include "qt_test_support.h"
#include "shell/qt/desktop_colour_scheme.h"
#include "shell/qt/frame_appearance.h"

using namespace tallyvane;

namespace {

const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// The portal's Settings interface, holding only the colour scheme. Its Read wraps the value
// twice, as the portal of Debian 12 does.
class FakePortalSettings : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit FakePortalSettings(uint scheme) : scheme_(scheme) {}

    // Changes the scheme and announces it, as the portal does when the user switches.
    void change(const QDBusConnection& bus, uint scheme) {
        scheme_ = scheme;
        QDBusMessage changed =
            QDBusMessage::createSignal(kPortalPath, QStringLiteral("org.freedesktop.portal.Settings"),
                                       QStringLiteral("SettingChanged"));
        changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
                << QVariant::fromValue(QDBusVariant(scheme));
        bus.send(changed);
    }

public slots:
    QDBusVariant Read(const QString& group, const QString& key) {
        if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme")) return {};
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme_)));
    }

private:
    uint scheme_;
};

}  // namespace

class DesktopColourSchemeTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
    QPalette systemPalette_;
    std::optional<testing::WarningRecorder> warnings_;
    // The names of the connections that the test function made; closed after it.
    QStringList connections_;

    // A connection of its own to the private bus; `name` tells the connections apart.
    [[nodiscard]] QDBusConnection connect(const QString& name) {
        connections_.append(name + QString::number(connections_.size()));
        return QDBusConnection::connectToBus(address_, connections_.last());
    }

    // Puts a portal that says `scheme` on the bus; it answers until the connection closes.
    [[nodiscard]] static std::unique_ptr<FakePortalSettings> startPortal(QDBusConnection bus, uint scheme) {
        auto portal = std::make_unique<FakePortalSettings>(scheme);
        if (!bus.registerObject(kPortalPath, portal.get(), QDBusConnection::ExportAllSlots)) return nullptr;
        if (!bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) return nullptr;
        return portal;
    }

    [[nodiscard]] static QString background(const FrameAppearance& appearance) {
        return appearance.colours().value(QStringLiteral("background")).value<QColor>().name();
    }

private slots:
    // A bus daemon of the test's own, which starts nothing by itself: the machine's portal,
    // if it has one, never answers here.
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QFile config(folder_.filePath(QStringLiteral("bus.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
            "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n<busconfig><type>session</type>"
            "<listen>unix:tmpdir=" +
            folder_.path().toUtf8() +
            "</listen><auth>EXTERNAL</auth>"
            "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
            "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
            "</busconfig>\n");
        config.close();
        daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config.fileName(),
                                                      QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY2(daemon_.waitForStarted(), "dbus-daemon did not start");
        QTRY_VERIFY(daemon_.canReadLine());
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        QVERIFY(!address_.isEmpty());
        systemPalette_ = QGuiApplication::palette();
    }
    void cleanupTestCase() {
        daemon_.terminate();
        daemon_.waitForFinished();
    }
    void init() { warnings_.emplace(); }
    void cleanup() {
        for (const QString& name : connections_) QDBusConnection::disconnectFromBus(name);
        connections_.clear();
        QGuiApplication::setPalette(systemPalette_);
        testing::expectNoWarnings(warnings_);
    }

    void valuesOfTheSetting() {
        const struct {
            QVariant value;
            ColourSchemePreference expected;
        } cases[] = {
            {QVariant::fromValue(0u), ColourSchemePreference::none},
            {QVariant::fromValue(1u), ColourSchemePreference::dark},
            {QVariant::fromValue(2u), ColourSchemePreference::light},
            {QVariant::fromValue(3u), ColourSchemePreference::none},
            {QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(1u)))), ColourSchemePreference::dark},
            {QVariant(QStringLiteral("prefer-dark")), ColourSchemePreference::none},
            {QVariant(), ColourSchemePreference::none},
        };
        for (const auto& c : cases) {
            QVERIFY2(colourSchemePreference(c.value) == c.expected, qPrintable(c.value.toString()));
        }
    }

    // A dark preference gives the dark theme once the portal answers; switching the desktop
    // to light, and back, passes from one theme to the other in about 200 ms.
    void themeFollowsTheDesktop() {
        const QDBusConnection portalBus = connect(QStringLiteral("portal"));
        const auto portal = startPortal(portalBus, 1);
        QVERIFY(portal);
        FrameAppearance appearance(nullptr, std::make_unique<DesktopColourScheme>(connect(QStringLiteral("program"))));
        QTRY_VERIFY(appearance.dark());
        QTRY_COMPARE(background(appearance), QStringLiteral("#0b1418"));

        for (const auto& [scheme, dark, colour] :
             {std::tuple{2u, false, "#f4f9fb"}, std::tuple{1u, true, "#0b1418"}, std::tuple{0u, false, "#f4f9fb"}}) {
            QSignalSpy darkChanged(&appearance, &FrameAppearance::darkChanged);
            QElapsedTimer clock;
            clock.start();
            portal->change(portalBus, scheme);
            QVERIFY(darkChanged.wait(5000));
            QCOMPARE(appearance.dark(), dark);
            // Not at once: the colours pass over.
            QVERIFY(background(appearance) != QLatin1String(colour));
            QTRY_COMPARE_WITH_TIMEOUT(background(appearance), QString(colour), 2000);
            QVERIFY2(clock.elapsed() >= FrameAppearance::kTransitionMs - 20,
                     qPrintable(QString::number(clock.elapsed())));
        }
    }

    // The palette says dark: dark, whatever the desktop prefers. A light palette says nothing.
    void aDarkPaletteWins() {
        const QDBusConnection portalBus = connect(QStringLiteral("portal"));
        const auto portal = startPortal(portalBus, 2);
        QVERIFY(portal);
        FrameAppearance appearance(nullptr, std::make_unique<DesktopColourScheme>(connect(QStringLiteral("program"))));
        QGuiApplication::setPalette(testing::darkPalette());
        QVERIFY(appearance.dark());
        QTest::qWait(100);  // the portal's answer: light
        QVERIFY(appearance.dark());
        QGuiApplication::setPalette(systemPalette_);
        QVERIFY(!appearance.dark());
    }

    // No portal on the bus, and no bus at all: the palette alone, and no complaint.
    void withoutAPortal() {
        FrameAppearance onBus(nullptr, std::make_unique<DesktopColourScheme>(connect(QStringLiteral("program"))));
        FrameAppearance withoutBus(nullptr,
                                   std::make_unique<DesktopColourScheme>(QDBusConnection(QStringLiteral("none"))));
        QTest::qWait(100);
        QVERIFY(!onBus.dark());
        QVERIFY(!withoutBus.dark());
    }
};

QTEST_MAIN(DesktopColourSchemeTest)
#include "desktop_colour_scheme_test.moc"
