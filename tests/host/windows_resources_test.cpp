// The host program's Windows resources, read back from a program built with the same resource
// script: icon group 101 with its seven sizes, the manifest and the version resource.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

namespace {

// The bytes of one resource of this program; empty when it is missing.
[[nodiscard]] std::string_view resourceBytes(LPCSTR type, WORD id) {
    // A null module means the program of the running process, so the resources looked up are those
    // linked into this test.
    HRSRC found = ::FindResourceA(nullptr, MAKEINTRESOURCEA(id), type);
    if (!found) return {};
    const void* bytes = ::LockResource(::LoadResource(nullptr, found));
    // The view points into the loaded program image. It stays valid while the program runs, and
    // nothing has to be freed.
    return {static_cast<const char*>(bytes), ::SizeofResource(nullptr, found)};
}

// The layout of an icon group resource (GRPICONDIR and its entries), which no header declares.
#pragma pack(push, 2)
struct IconGroupHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
// Two-byte packing keeps an entry at 14 bytes. With default alignment the DWORD would pad it to
// 16, and each entry after the first would be read from the wrong offset.
struct IconGroupEntry {
    BYTE width;  // 0 stands for 256
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitsPerPixel;
    DWORD size;
    WORD id;
};
#pragma pack(pop)

TEST(HostResources, IconGroup101HoldsSevenSizesAt32BitsPerPixel) {
    const std::string_view group = resourceBytes(RT_GROUP_ICON, 101);
    ASSERT_GE(group.size(), sizeof(IconGroupHeader));
    IconGroupHeader header;
    // Copied out instead of cast, since a view of bytes promises no alignment for the struct.
    std::memcpy(&header, group.data(), sizeof header);
    // Seven entries make 6 + 7 * 14 = 104 bytes. This has to be an ASSERT: the loop below trusts
    // the count and would otherwise read past the resource.
    ASSERT_EQ(group.size(), sizeof header + header.count * sizeof(IconGroupEntry));
    std::vector<int> sizes;
    for (WORD i = 0; i < header.count; ++i) {
        IconGroupEntry entry;
        std::memcpy(&entry, group.data() + sizeof header + i * sizeof entry, sizeof entry);
        sizes.push_back(entry.width == 0 ? 256 : entry.width);
        EXPECT_EQ(entry.bitsPerPixel, 32) << sizes.back();
        // An entry only refers to its image by id; the image is a separate RT_ICON resource that
        // could be missing while the group looks complete.
        EXPECT_FALSE(resourceBytes(RT_ICON, entry.id).empty()) << sizes.back();
    }
    // Sorted so that the order of the images in the icon does not matter.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));
}

TEST(HostResources, ManifestRunsAsInvokerPerMonitorAwareOnWindows10) {
    const std::string_view manifest = resourceBytes(RT_MANIFEST, 1);
    // Plain text search, not XML parsing, so the spelling counts: level='asInvoker' in single
    // quotes would fail. The GUID is the supportedOS id of Windows 10.
    for (const std::string_view piece : {std::string_view("level=\"asInvoker\""), std::string_view("PerMonitorV2"),
                                         std::string_view("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}")}) {
        EXPECT_NE(manifest.find(piece), std::string_view::npos) << piece << " in:\n" << manifest;
    }
}

TEST(HostResources, VersionResourceNamesTheProductAndItsVersion) {
    wchar_t path[MAX_PATH];
    ASSERT_GT(::GetModuleFileNameW(nullptr, path, MAX_PATH), 0u);
    // The size is 0 when the program has no version resource, which leaves the vector empty for
    // the next check.
    std::vector<char> info(::GetFileVersionInfoSizeW(path, nullptr));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(::GetFileVersionInfoW(path, 0, static_cast<DWORD>(info.size()), info.data()));

    // VerQueryValueW points this into info without copying, so info must outlive every use of it.
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\", &value, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    // MAKELONG takes the low word first: (0, 1) is 0x00010000, major 1 and minor 0, and (4, 3)
    // below is 0x00030004.
    EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(MAKELONG(0, 1)));  // 1.0
    EXPECT_EQ(fixed->dwFileVersionLS, static_cast<DWORD>(MAKELONG(4, 3)));  // .3.4
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);

    const std::pair<const wchar_t*, const wchar_t*> strings[] = {
        {L"CompanyName", L"Orlenwick"},  {L"FileDescription", L"Quenmoor by Orlenwick"}, {L"FileVersion", L"1.0.3+4"},
        {L"InternalName", L"quenmoor"},  {L"OriginalFilename", L"quenmoor.exe"},         {L"ProductName", L"Quenmoor"},
        {L"ProductVersion", L"1.0.3+4"},
    };
    for (const auto& [key, expected] : strings) {
        // The block name is the language 0x0409 followed by the code page 0x04E4, which is 1252,
        // the same pair that the Translation value must hold below.
        const std::wstring query = std::wstring(L"\\StringFileInfo\\040904e4\\") + key;
        ASSERT_TRUE(::VerQueryValueW(info.data(), query.c_str(), &value, &length)) << key;
        EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(value)), expected);
    }
    ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &value, &length));
    // Four bytes are exactly one pair of language and code page, so both reads below stay inside
    // the value.
    ASSERT_EQ(length, 4u);
    const auto* translation = static_cast<const WORD*>(value);
    EXPECT_EQ(translation[0], 0x409);  // English (United States)
    EXPECT_EQ(translation[1], 1252);
}

}  // namespace
