/*
 * Passes each request through callbacks over the settings file, the prompt check and the keychain,
 * moving `done` along so that the branch taken ends in it. The lambdas hold `this`, so the store
 * must outlive every pending request.
 */
#include "shell/prompt_free_store.h"

#include <utility>

namespace tallyvane {

void PromptFreeStore::read(const std::string& key, std::function<void(std::optional<std::string>)> done) {
    settingsFile_.read(key, [this, key, done = std::move(done)](std::optional<std::string> newer) mutable {
        if (newer) {
            done(std::move(newer));
            return;
        }
        access_.checkOpensWithoutPrompt([this, key, done = std::move(done)](bool open) mutable {
            if (open) {
                keychain_.read(key, std::move(done));
            } else {
                done(std::nullopt);
            }
        });
    });
}

void PromptFreeStore::write(const std::string& key, const std::string& value, std::function<void(bool)> done) {
    access_.checkOpensWithoutPrompt([this, key, value, done = std::move(done)](bool open) mutable {
        if (!open) {
            settingsFile_.write(key, value, std::move(done));
            return;
        }
        keychain_.write(key, value, [this, key, value, done = std::move(done)](bool written) mutable {
            if (!written) {
                settingsFile_.write(key, value, std::move(done));
                return;
            }
            // Erased only once the keychain has reported the write done: read() asks the file
            // first, so an older entry left there would hide the new value.
            settingsFile_.erase(key);
            done(true);
        });
    });
}

}  // namespace tallyvane
