// The app mode read from the registry, each case from a scratch key under HKEY_CURRENT_USER
// that the test writes and deletes, and the title bar each mode asks for.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/windows/app_mode.h"
#include "host/windows/title_bar_theme.h"

namespace tallyvane::host {

void PrintTo(AppMode mode, std::ostream* out) {
    *out << (mode == AppMode::dark ? "dark" : mode == AppMode::light ? "light" : "unknown");
}

namespace {

// One registry value as the test writes it.
struct StoredValue {
    const wchar_t* name;
    DWORD type;
    std::vector<BYTE> bytes;
};

[[nodiscard]] std::vector<BYTE> dword(DWORD value) {
    const auto* bytes = reinterpret_cast<const BYTE*>(&value);
    return {bytes, bytes + sizeof value};
}

class AppModeRegistry : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, root_.c_str()), ERROR_SUCCESS); }

    // A key below this test's scratch key holding the values; with none, a key that does not exist.
    [[nodiscard]] std::wstring scratchKey(int number, const std::optional<std::vector<StoredValue>>& values) {
        const std::wstring path = root_ + L"\\" + std::to_wstring(number);
        if (!values) return path;
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                                  nullptr),
                  ERROR_SUCCESS);
        for (const StoredValue& value : *values) {
            EXPECT_EQ(RegSetValueExW(key, value.name, 0, value.type, value.bytes.data(),
                                     static_cast<DWORD>(value.bytes.size())),
                      ERROR_SUCCESS);
        }
        RegCloseKey(key);
        return path;
    }

private:
    // One per process: test cases may run side by side.
    std::wstring root_ = L"Software\\Tallyvane app mode test " + std::to_wstring(GetCurrentProcessId());
};

TEST_F(AppModeRegistry, ReadsTheDwordAndTakesAnythingElseAsUnknown) {
    using Values = std::vector<StoredValue>;
    const struct {
        const char* name;
        std::optional<Values> values;
        AppMode expected;
    } cases[] = {
        {"zero is dark", Values{{L"AppsUseLightTheme", REG_DWORD, dword(0)}}, AppMode::dark},
        {"one is light", Values{{L"AppsUseLightTheme", REG_DWORD, dword(1)}}, AppMode::light},
        {"other numbers are light", Values{{L"AppsUseLightTheme", REG_DWORD, dword(2)}}, AppMode::light},
        {"missing key", std::nullopt, AppMode::unknown},
        {"missing value", Values{{L"SystemUsesLightTheme", REG_DWORD, dword(0)}}, AppMode::unknown},
        {"text", Values{{L"AppsUseLightTheme", REG_SZ, {'0', 0, 0, 0}}}, AppMode::unknown},  // L"0"
        {"binary", Values{{L"AppsUseLightTheme", REG_BINARY, dword(0)}}, AppMode::unknown},
        {"qword", Values{{L"AppsUseLightTheme", REG_QWORD, std::vector<BYTE>(8, 0)}}, AppMode::unknown},
    };
    int number = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(readAppMode(HKEY_CURRENT_USER, scratchKey(++number, row.values).c_str()), row.expected);
    }
}

TEST(TitleBarTheme, DarkInDarkModeLightInLightModeUnchangedWhenUnknown) {
    EXPECT_EQ(darkTitleBar(AppMode::dark), std::optional<bool>(true));
    EXPECT_EQ(darkTitleBar(AppMode::light), std::optional<bool>(false));
    EXPECT_EQ(darkTitleBar(AppMode::unknown), std::nullopt);
}

}  // namespace
}  // namespace tallyvane::host
