// The native half of the protected store: the user's system keychain, or the program's own
// settings file where the keychain would prompt.
#pragma once

#include "shell/qt/app_interface.h"

namespace tallyvane::host {

// The table handed to the application library; the store behind it lives for the process.
[[nodiscard]] TallyvaneProtectedStore protectedStorePlugin();

}  // namespace tallyvane::host
