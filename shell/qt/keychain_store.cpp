/*
 * Reads and writes text values through QtKeychain. Each call sets up a job of its own, starts it
 * and hands the outcome to `done` from the job's finished signal, so calls share nothing but the
 * service name.
 */
#include "shell/qt/keychain_store.h"

#include <qt6keychain/keychain.h>

#include <utility>

namespace tallyvane {

KeychainStore::KeychainStore(QString serviceName) : serviceName_(std::move(serviceName)) {}

void KeychainStore::read(const std::string& key, std::function<void(std::optional<std::string>)> done) {
    auto* job = new QKeychain::ReadPasswordJob(serviceName_);
    // The job deletes itself after it has finished, so no pointer to it is kept.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(QString::fromStdString(key));
    QObject::connect(job, &QKeychain::Job::finished, job, [done = std::move(done)](QKeychain::Job* finished) {
        // The cast holds because this handler is connected to a read job only.
        auto* readJob = static_cast<QKeychain::ReadPasswordJob*>(finished);
        // A key without an entry is reported as an error too.
        if (readJob->error() != QKeychain::NoError) {
            done(std::nullopt);
            return;
        }
        done(readJob->textData().toStdString());
    });
    job->start();
}

void KeychainStore::write(const std::string& key, const std::string& value, std::function<void(bool)> done) {
    auto* job = new QKeychain::WritePasswordJob(serviceName_);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(QString::fromStdString(key));
    job->setTextData(QString::fromStdString(value));
    QObject::connect(job, &QKeychain::Job::finished, job, [done = std::move(done)](QKeychain::Job* finished) {
        done(finished->error() == QKeychain::NoError);
    });
    job->start();
}

}  // namespace tallyvane
