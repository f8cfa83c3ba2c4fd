#include "host/plugins/protected_store_plugin.h"

#include "host/plugins/keychain_store.h"

namespace tallyvane::host {
namespace {

void readEntry(void* self, const char* key, TallyvaneReadDone done, void* context) {
    static_cast<KeychainStore*>(self)->read(key, [done, context](std::optional<std::string> value) {
        done(context, value ? value->c_str() : nullptr);
    });
}

void writeEntry(void* self, const char* key, const char* value, TallyvaneWriteDone done, void* context) {
    static_cast<KeychainStore*>(self)->write(key, value, [done, context](bool written) { done(context, written ? 1 : 0); });
}

}  // namespace

TallyvaneProtectedStore protectedStorePlugin() {
    static KeychainStore store;
    return {&store, &readEntry, &writeEntry};
}

}  // namespace tallyvane::host
