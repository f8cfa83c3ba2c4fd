// Fuzzes the XLSX archive: opening any bytes, then reading the parts a workbook read asks
// for and a couple of other entries of the directory. Every failure must be an ImportError,
// and what is handed out must stay within the limits.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/table_checks.h"
#include "import/import_error.h"
#include "import/zip_archive.h"

namespace {

using tallyvane::fuzz::require;

constexpr std::array<std::string_view, 5> kWorkbookParts = {
    "xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/sharedStrings.xml",
    "xl/styles.xml",   "xl/worksheets/sheet1.xml",
};

// A name that no entry of the archive has: longer than every entry's name, and free of the
// NUL bytes that would cut the missing-entry sentence short.
std::string absentName(const tallyvane::XlsxArchive& archive) {
    std::size_t longest = 0;
    for (const auto& [name, entry] : archive.entries) longest = std::max(longest, name.size());
    return "xl/missing-" + std::string(longest, 'x') + ".xml";
}

void readOne(tallyvane::XlsxArchive& archive, std::string_view name) {
    try {
        const std::optional<tallyvane::ByteBuffer> content = tallyvane::readEntry(archive, name);
        require(content.has_value() == archive.entries.contains(std::string(name)), "Archive",
                "none exactly for a missing entry");
        if (!content) return;
        require(content->size() <= tallyvane::kEntryExpansionLimit || archive.entries.at(std::string(name)).method == 0,
                "Archive", "an inflated entry stays within 32 MiB");
        require(archive.bytesHandedOut <= tallyvane::kMaxArchiveExpansion, "Archive", "at most 64 MiB handed out");
        if (content->size() > 0) {
            // Touch both ends, so that a short buffer shows up under the address sanitizer.
            volatile char edges = content->data()[0] ^ content->data()[content->size() - 1];
            (void)edges;
        }
    } catch (const tallyvane::ImportError&) {
        // Refusing one entry leaves the archive usable for the next read.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<tallyvane::XlsxArchive> archive;
    try {
        archive = tallyvane::openArchive(bytes);
    } catch (const tallyvane::ImportError&) {
        return 0;
    }
    require(archive->entries.size() <= tallyvane::kMaxArchiveEntries, "Archive", "at most 4096 entries");

    std::vector<std::string> others;
    for (const auto& [name, entry] : archive->entries) {
        require(tallyvane::normalisePartPath(name) == name, "Archive", "directory names are normalised");
        if (others.size() < 2) others.push_back(name);
    }
    for (const std::string_view name : kWorkbookParts) readOne(*archive, name);
    for (const std::string& name : others) readOne(*archive, name);
    // The fuzzer may write any name into the directory, so the missing entry is one it cannot
    // have written.
    const std::string absent = absentName(*archive);
    try {
        (void)tallyvane::requireEntry(*archive, absent);
        require(false, "Archive", "a missing required entry is refused", absent);
    } catch (const tallyvane::ImportError& error) {
        require(error.what() == "The XLSX file is missing " + absent + ".", "Archive",
                "a missing required entry is refused with the missing-entry sentence", error.what());
    }
    return 0;
}
