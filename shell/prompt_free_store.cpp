#include "shell/prompt_free_store.h"

#include <utility>

namespace tallyvane {

void PromptFreeStore::read(const std::string& key, std::function<void(std::optional<std::string>)> done) {
    access_.checkOpensWithoutPrompt([this, key, done = std::move(done)](bool open) mutable {
        if (!open) {
            settingsFile_.read(key, std::move(done));
            return;
        }
        keychain_.read(key, [this, key, done = std::move(done)](std::optional<std::string> value) mutable {
            if (value) {
                done(std::move(value));
            } else {
                settingsFile_.read(key, std::move(done));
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
            if (written) {
                done(true);
            } else {
                settingsFile_.write(key, value, std::move(done));
            }
        });
    });
}

}  // namespace tallyvane
