/*
 * Bridges the application library's table of plain functions to a C++ store, turning each callback
 * and context pair into a closure.
 */
#include "host/plugins/protected_store_plugin.h"

#include "host/plugins/keychain_store.h"
#include "host/plugins/settings_file_store.h"
#include "shell/prompt_free_store.h"

namespace tallyvane::host {
namespace {

void readEntry(void* self, const char* key, TallyvaneReadDone done, void* context) {
    static_cast<ProtectedStore*>(self)->read(key, [done, context](std::optional<std::string> value) {
        // A missing value goes out as null, an empty one as "". The pointer is into the lambda's
        // own parameter, so it holds only until `done` returns.
        done(context, value ? value->c_str() : nullptr);
    });
}

void writeEntry(void* self, const char* key, const char* value, TallyvaneWriteDone done, void* context) {
    static_cast<ProtectedStore*>(self)->write(key, value,
                                              [done, context](bool written) { done(context, written ? 1 : 0); });
}

}  // namespace

TallyvaneProtectedStore protectedStorePlugin() {
    // A keychain that would ask for a password leaves the settings to the program's own file.
    static KeychainStore keychain;
    static SettingsFileStore settingsFile(SettingsFileStore::userSettingsPath());
    // Declared last, so it is destroyed before the stores it is built on.
    static PromptFreeStore store(keychain, keychain, settingsFile);
    return {&store, &readEntry, &writeEntry};
}

}  // namespace tallyvane::host
