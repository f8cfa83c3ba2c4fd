#include "host/plugins/keychain_store.h"

#include <qt6keychain/keychain.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QThread>

#ifdef TALLYVANE_SECRET_SERVICE_CHECK
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif

#include <utility>

namespace tallyvane::host {

// Where the keychain's answers go back to: an object of the store's thread, kept alive by the
// answers on their way, and whether the store still wants them.
struct KeychainStore::Replies {
    std::unique_ptr<QObject, void (*)(QObject*)> context{new QObject, [](QObject* object) { object->deleteLater(); }};
    bool wanted = true;  // read and written on the store's thread only
};

namespace {

QThread* keychainThread = nullptr;

void stopKeychainThread() {
    keychainThread->quit();
    // A call stuck in the keychain must not hold up the program's exit.
    keychainThread->wait(QDeadlineTimer(3000));
}

// QtKeychain queues the jobs of the whole process in one object, which belongs to the thread
// that first starts a job: every store runs its jobs on this one thread. The thread ends with
// the application object; without one it is left to the end of the process.
QObject* keychainContext() {
    static QObject* const context = [] {
        keychainThread = new QThread;
        keychainThread->setObjectName(QStringLiteral("Keychain"));
        auto* object = new QObject;
        object->moveToThread(keychainThread);
        keychainThread->start();
        if (QCoreApplication::instance()) qAddPostRoutine(&stopKeychainThread);
        return object;
    }();
    return context;
}

template <class Value>
void answer(const std::shared_ptr<KeychainStore::Replies>& replies, std::function<void(Value)> done, Value value) {
    QMetaObject::invokeMethod(replies->context.get(), [replies, done = std::move(done), value = std::move(value)] {
        if (replies->wanted) done(value);
    });
}

#ifdef TALLYVANE_SECRET_SERVICE_CHECK
// Whether the Secret Service's default collection exists and is unlocked: the questions that
// need no prompt to answer. Asked on the keychain's thread, each with a time limit.
bool secretServiceOpensWithoutPrompt() {
    constexpr int kTimeLimitMs = 1500;
    const QString service = QStringLiteral("org.freedesktop.secrets");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage alias =
        QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/secrets"),
                                       QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("ReadAlias"));
    alias << QStringLiteral("default");
    const QDBusMessage aliasReply = bus.call(alias, QDBus::Block, kTimeLimitMs);
    if (aliasReply.type() != QDBusMessage::ReplyMessage || aliasReply.arguments().isEmpty()) return false;
    const QString collection = aliasReply.arguments().first().value<QDBusObjectPath>().path();
    if (collection.isEmpty() || collection == QLatin1String("/")) return false;  // none: creating one prompts

    QDBusMessage locked =
        QDBusMessage::createMethodCall(service, collection, QStringLiteral("org.freedesktop.DBus.Properties"),
                                       QStringLiteral("Get"));
    locked << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    const QDBusMessage lockedReply = bus.call(locked, QDBus::Block, kTimeLimitMs);
    if (lockedReply.type() != QDBusMessage::ReplyMessage || lockedReply.arguments().isEmpty()) return false;
    return !lockedReply.arguments().first().value<QDBusVariant>().variant().toBool();  // locked: unlocking prompts
}
#endif

}  // namespace

KeychainStore::KeychainStore(QString serviceName)
    : serviceName_(std::move(serviceName)), replies_(std::make_shared<Replies>()) {}

KeychainStore::~KeychainStore() { replies_->wanted = false; }

void KeychainStore::read(const std::string& key, std::function<void(std::optional<std::string>)> done) {
    QMetaObject::invokeMethod(keychainContext(), [service = serviceName_, key = QString::fromStdString(key),
                                                  replies = replies_, done = std::move(done)] {
        auto* job = new QKeychain::ReadPasswordJob(service);
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(key);
        QObject::connect(job, &QKeychain::Job::finished, job, [replies, done](QKeychain::Job* finished) {
            auto* readJob = static_cast<QKeychain::ReadPasswordJob*>(finished);
            std::optional<std::string> value;
            if (readJob->error() == QKeychain::NoError) value = readJob->textData().toStdString();
            answer(replies, done, std::move(value));
        });
        job->start();
    });
}

void KeychainStore::write(const std::string& key, const std::string& value, std::function<void(bool)> done) {
    QMetaObject::invokeMethod(keychainContext(), [service = serviceName_, key = QString::fromStdString(key),
                                                  value = QString::fromStdString(value), replies = replies_,
                                                  done = std::move(done)] {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(key);
        job->setTextData(value);
        QObject::connect(job, &QKeychain::Job::finished, job, [replies, done](QKeychain::Job* finished) {
            answer(replies, done, finished->error() == QKeychain::NoError);
        });
        job->start();
    });
}

void KeychainStore::checkOpensWithoutPrompt(std::function<void(bool)> done) {
#ifdef TALLYVANE_SECRET_SERVICE_CHECK
    QMetaObject::invokeMethod(keychainContext(), [replies = replies_, done = std::move(done)] {
        answer(replies, done, secretServiceOpensWithoutPrompt());
    });
#else
    // The answer goes through the keychain's thread all the same, so that it keeps its place
    // among the answers of the calls before it.
    QMetaObject::invokeMethod(keychainContext(),
                              [replies = replies_, done = std::move(done)] { answer(replies, done, true); });
#endif
}

}  // namespace tallyvane::host
