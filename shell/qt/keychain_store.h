// The protected store in the user's system keychain (the Secret Service on Linux).
#pragma once

#include <QString>

#include "shell/platform.h"

namespace tallyvane {

// Entries live under one service name. Any failure of the keychain, including a missing or
// locked one, reads as an absent value and a write that did not happen; values never fall
// back to a plain-text file.
class KeychainStore final : public ProtectedStore {
public:
    explicit KeychainStore(QString serviceName = QStringLiteral("Tallyvane"));

    void read(const std::string& key, std::function<void(std::optional<std::string>)> done) override;
    void write(const std::string& key, const std::string& value, std::function<void(bool)> done) override;

private:
    QString serviceName_;
};

}  // namespace tallyvane
