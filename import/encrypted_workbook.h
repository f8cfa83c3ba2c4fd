// Recognises a password-protected Office workbook: its encrypted package sits in a Compound
// File Binary container, not in a ZIP archive.
#pragma once

#include <string_view>

namespace tallyvane {

// True when `bytes` are a Compound File Binary container whose directory holds both the
// "EncryptionInfo" and the "EncryptedPackage" streams, as a workbook saved with a password is.
// An old binary ".xls" file, protected or not, holds neither.
[[nodiscard]] bool isPasswordProtectedWorkbook(std::string_view bytes);

}  // namespace tallyvane
