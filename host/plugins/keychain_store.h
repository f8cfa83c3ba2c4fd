// The protected store in the user's system keychain (the Secret Service on Linux).
#pragma once

#include <QString>
#include <memory>

#include "shell/platform.h"
#include "shell/prompt_free_store.h"

namespace tallyvane::host {

// Entries live under one service name. Any failure of the keychain, including a missing or
// locked one, reads as an absent value and a write that did not happen; values never fall
// back to a plain-text file.
//
// The keychain is talked to on a thread of its own: loading its client library and the first
// round trip to the service take milliseconds that a program starting up need not wait for.
// Completions are made on the thread that created the store, in the order of the calls; those
// still due when the store is destroyed are dropped.
//
// Whether the keychain opens without a prompt is asked of the Secret Service itself on Linux (a
// default collection that exists and is unlocked), without touching a secret; on Windows the
// credential store never prompts.
class KeychainStore final : public ProtectedStore, public KeychainAccess {
public:
    explicit KeychainStore(QString serviceName = QStringLiteral("Tallyvane"));
    ~KeychainStore() override;
    KeychainStore(const KeychainStore&) = delete;
    KeychainStore& operator=(const KeychainStore&) = delete;

    void read(const std::string& key, std::function<void(std::optional<std::string>)> done) override;
    void write(const std::string& key, const std::string& value, std::function<void(bool)> done) override;
    void checkOpensWithoutPrompt(std::function<void(bool)> done) override;

    struct Replies;

private:
    QString serviceName_;
    std::shared_ptr<Replies> replies_;
};

}  // namespace tallyvane::host
