// The program's own settings file, as a store of texts by key: where a setting goes when the
// system keychain would have to ask the user for a password.
#pragma once

#include <QString>

#include "shell/prompt_free_store.h"

namespace tallyvane::host {

// An INI file, read and written at once on the caller's thread; the answers come before the
// call returns. A file that cannot be read holds nothing; a write that cannot be made yields false.
class SettingsFileStore final : public SettingsFile {
public:
    explicit SettingsFileStore(QString path) : path_(std::move(path)) {}

    // The user's settings file of the program: Tallyvane.ini in the Orlenwick folder of the
    // user's configuration folder (~/.config on Linux).
    [[nodiscard]] static QString userSettingsPath();

    void read(const std::string& key, std::function<void(std::optional<std::string>)> done) override;
    void write(const std::string& key, const std::string& value, std::function<void(bool)> done) override;
    void erase(const std::string& key) override;

private:
    QString path_;
};

}  // namespace tallyvane::host
