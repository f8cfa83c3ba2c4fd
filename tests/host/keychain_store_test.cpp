// The keychain store against a real Secret Service (run by run_with_keyring.sh), and
// against no service at all.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <optional>

#include "host/plugins/keychain_store.h"
#include "host/plugins/settings_file_store.h"
#include "tests/app/qt_test_support.h"

namespace {

// The keychain is talked to on another thread; its answers come back on the caller's.
std::optional<std::string> readKey(tallyvane::ProtectedStore& store, const std::string& key) {
    std::optional<std::optional<std::string>> answer;
    store.read(key, [&](std::optional<std::string> value) {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) qFatal("answered on another thread");
        answer = std::move(value);
    });
    if (!QTest::qWaitFor([&] { return answer.has_value(); }, 15000)) qFatal("the keychain never answered a read");
    return *answer;
}

bool writeKey(tallyvane::ProtectedStore& store, const std::string& key, const std::string& value) {
    std::optional<bool> answer;
    store.write(key, value, [&](bool written) {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) qFatal("answered on another thread");
        answer = written;
    });
    if (!QTest::qWaitFor([&] { return answer.has_value(); }, 15000)) qFatal("the keychain never answered a write");
    return *answer;
}

bool opensWithoutPrompt(tallyvane::host::KeychainStore& store) {
    std::optional<bool> answer;
    store.checkOpensWithoutPrompt([&](bool open) { answer = open; });
    if (!QTest::qWaitFor([&] { return answer.has_value(); }, 15000)) qFatal("the keychain never answered the check");
    return *answer;
}

// This program runs in one of three settings, chosen by its test registration: a Secret
// Service with an unlocked keyring, one without any keyring, and none at all.
bool withoutService() { return qEnvironmentVariableIsSet("TALLYVANE_KEYRING_ABSENT"); }
bool withoutCollection() { return qEnvironmentVariableIsSet("TALLYVANE_KEYRING_NO_COLLECTION"); }

}  // namespace

class KeychainStoreTest : public QObject {
    Q_OBJECT
    std::optional<tallyvane::testing::WarningRecorder> warnings_;

private slots:
    void init() { warnings_.emplace(); }
    void cleanup() { tallyvane::testing::expectNoWarnings(warnings_); }

    void writtenValuesReadBack() {
        if (withoutService() || withoutCollection()) QSKIP("runs with an unlocked keyring only");
        if (qEnvironmentVariableIsSet("TALLYVANE_KEYRING_UNAVAILABLE")) {
            QSKIP(qPrintable(QStringLiteral("no Secret Service to test against: ") +
                             qEnvironmentVariable("TALLYVANE_KEYRING_UNAVAILABLE")));
        }
        tallyvane::host::KeychainStore store(QStringLiteral("Tallyvane test"));
        QVERIFY(opensWithoutPrompt(store));
        QCOMPARE(readKey(store, "ow.lang.v1"), std::nullopt);

        QVERIFY(writeKey(store, "ow.lang.v1", "de"));
        QCOMPARE(readKey(store, "ow.lang.v1"), std::optional<std::string>("de"));

        QVERIFY(writeKey(store, "ow.lang.v1", "\xE6\x97\xA5\xE6\x9C\xAC"));  // replaced, UTF-8 kept
        QCOMPARE(readKey(store, "ow.lang.v1"), std::optional<std::string>("\xE6\x97\xA5\xE6\x9C\xAC"));

        QCOMPARE(readKey(store, "ow.other.v1"), std::nullopt);
        // Another service name sees none of these entries.
        tallyvane::host::KeychainStore other(QStringLiteral("Tallyvane other test"));
        QCOMPARE(readKey(other, "ow.lang.v1"), std::nullopt);
    }

    void answersToAStoreDestroyedMeanwhileAreDropped() {
        bool answered = false;
        {
            tallyvane::host::KeychainStore destroyed(QStringLiteral("Tallyvane test"));
            destroyed.read("ow.lang.v1", [&](std::optional<std::string>) { answered = true; });
            destroyed.write("ow.other.v1", "x", [&](bool) { answered = true; });
        }
        // The keychain answers in order: this store's answer comes after the dropped ones.
        tallyvane::host::KeychainStore store(QStringLiteral("Tallyvane test"));
        readKey(store, "ow.lang.v1");
        QVERIFY(!answered);
    }

    // Where the first write would ask for a new keyring's password, the check says so
    // without asking anything itself (a prompt would hold the check up to its time limit).
    void aServiceWithoutKeyringWouldPrompt() {
        if (!withoutCollection()) QSKIP("runs with a Secret Service without keyrings only");
        tallyvane::host::KeychainStore store(QStringLiteral("Tallyvane test"));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!opensWithoutPrompt(store));
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }

    // The settings file, where settings go when the keychain would prompt: what is written is
    // read back until it is erased; a file that cannot be made fails the write and reads as empty.
    void settingsFileKeepsWhatIsWritten() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Orlenwick/Tallyvane.ini"));
        tallyvane::host::SettingsFileStore store(path);
        QCOMPARE(readKey(store, "ow.lang.v1"), std::nullopt);
        QVERIFY(writeKey(store, "ow.lang.v1", "\xE6\x97\xA5\xE6\x9C\xAC"));
        tallyvane::host::SettingsFileStore again(path);
        QCOMPARE(readKey(again, "ow.lang.v1"), std::optional<std::string>("\xE6\x97\xA5\xE6\x9C\xAC"));
        again.erase("ow.lang.v1");
        QCOMPARE(readKey(store, "ow.lang.v1"), std::nullopt);

        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        tallyvane::host::SettingsFileStore unwritable(dir.filePath(QStringLiteral("file/Tallyvane.ini")));
        QVERIFY(!writeKey(unwritable, "ow.lang.v1", "de"));
        QCOMPARE(readKey(unwritable, "ow.lang.v1"), std::nullopt);
    }

    void storeWithoutServiceReadsNothingAndWritesNothing() {
        if (!withoutService()) QSKIP("runs without a Secret Service only");
        tallyvane::host::KeychainStore store(QStringLiteral("Tallyvane test"));
        QVERIFY(!opensWithoutPrompt(store));
        QVERIFY(!writeKey(store, "ow.lang.v1", "de"));
        QCOMPARE(readKey(store, "ow.lang.v1"), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(KeychainStoreTest)
#include "keychain_store_test.moc"
