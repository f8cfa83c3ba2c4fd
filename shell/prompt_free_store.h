// A protected store that never asks the user anything.
#pragma once

#include <functional>

#include "shell/platform.h"

namespace tallyvane {

// Whether the system keychain can be used without the user: a keychain that has no default
// collection yet, or a locked one, would put up a password prompt at the first read or write.
class KeychainAccess {
public:
    virtual ~KeychainAccess() = default;
    // Yields true when reads and writes go through without a prompt.
    virtual void checkOpensWithoutPrompt(std::function<void(bool)> done) = 0;
};

// The program's own settings file: a store whose entries can also be erased.
class SettingsFile : public ProtectedStore {
public:
    virtual void erase(const std::string& key) = 0;
};

// The keychain where it opens without a prompt, else the program's own settings file, chosen
// afresh at every write: a setting is never worth a password prompt, and nothing that waits for
// a setting (the start-up reads the language) waits on one. The settings file holds a value only
// while it is newer than the keychain's: a write that the keychain takes erases it there, one
// that the keychain cannot take (closed, or refusing) goes there. So a read asks the settings
// file first and the keychain, where it opens without a prompt, only when the file has nothing.
class PromptFreeStore final : public ProtectedStore {
public:
    PromptFreeStore(ProtectedStore& keychain, KeychainAccess& access, SettingsFile& settingsFile)
        : keychain_(keychain), access_(access), settingsFile_(settingsFile) {}

    void read(const std::string& key, std::function<void(std::optional<std::string>)> done) override;
    void write(const std::string& key, const std::string& value, std::function<void(bool)> done) override;

private:
    ProtectedStore& keychain_;
    KeychainAccess& access_;
    SettingsFile& settingsFile_;
};

}  // namespace tallyvane
