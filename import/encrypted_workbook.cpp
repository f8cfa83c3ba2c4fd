#include "import/encrypted_workbook.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tallyvane {
namespace {

constexpr std::string_view kCompoundFileSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
constexpr std::uint32_t kLastRegularSector = 0xFFFFFFFA;  // above: end of chain, free and special sectors
constexpr std::size_t kHeaderSize = 512;
constexpr std::size_t kHeaderFatSectors = 109;  // the FAT sectors the header lists itself
constexpr std::size_t kDirectoryEntrySize = 128;
constexpr unsigned char kStreamEntry = 2;

std::uint32_t littleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// The sectors of a container, found through the FAT sectors that the header lists; a workbook
// of up to 20 MiB with 4 KiB sectors, or of about 7 MiB with 512-byte sectors, needs no more.
class CompoundFile {
public:
    explicit CompoundFile(std::string_view bytes) : bytes_(bytes) {
        const std::uint32_t shift = littleEndian(bytes, 0x1E, 2);
        if (shift != 9 && shift != 12) return;
        sectorSize_ = std::size_t{1} << shift;
        for (std::size_t i = 0; i < kHeaderFatSectors; ++i) {
            const std::uint32_t sector = littleEndian(bytes, 0x4C + 4 * i, 4);
            if (sector > kLastRegularSector) break;
            fatSectors_.push_back(sector);
        }
        firstDirectorySector_ = littleEndian(bytes, 0x30, 4);
    }

    // The sector's bytes; empty when it lies outside the file.
    [[nodiscard]] std::string_view sector(std::uint32_t index) const {
        if (sectorSize_ == 0) return {};
        const std::size_t start = (std::size_t{index} + 1) * sectorSize_;
        if (start > bytes_.size() || bytes_.size() - start < sectorSize_) return {};
        return bytes_.substr(start, sectorSize_);
    }

    // The sector after `index` in its chain; none past the end of the chain or the FAT known.
    [[nodiscard]] std::optional<std::uint32_t> next(std::uint32_t index) const {
        const std::size_t perSector = sectorSize_ / 4;
        const std::size_t fatSector = index / perSector;
        if (fatSector >= fatSectors_.size()) return std::nullopt;
        const std::string_view fat = sector(fatSectors_[fatSector]);
        if (fat.empty()) return std::nullopt;
        const std::uint32_t following = littleEndian(fat, 4 * (index % perSector), 4);
        if (following > kLastRegularSector) return std::nullopt;
        return following;
    }

    [[nodiscard]] std::uint32_t firstDirectorySector() const { return firstDirectorySector_; }
    [[nodiscard]] std::size_t sectorCount() const { return sectorSize_ == 0 ? 0 : bytes_.size() / sectorSize_; }

private:
    std::string_view bytes_;
    std::size_t sectorSize_ = 0;
    std::vector<std::uint32_t> fatSectors_;
    std::uint32_t firstDirectorySector_ = 0;
};

// A directory entry's name, UTF-16LE in its first 64 bytes, compared with an ASCII name.
bool entryNamed(std::string_view entry, std::string_view name) {
    const std::uint32_t length = littleEndian(entry, 64, 2);  // in bytes, the terminating 0 included
    if (length != 2 * (name.size() + 1)) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (entry[2 * i] != name[i] || entry[2 * i + 1] != '\0') return false;
    }
    return true;
}

}  // namespace

bool isPasswordProtectedWorkbook(std::string_view bytes) {
    if (bytes.size() < kHeaderSize || bytes.substr(0, kCompoundFileSignature.size()) != kCompoundFileSignature) {
        return false;
    }
    const CompoundFile file(bytes);
    bool encryptionInfo = false;
    bool encryptedPackage = false;
    std::optional<std::uint32_t> sector = file.firstDirectorySector();
    // A chain never visits more sectors than the file has, so a looping chain stops.
    for (std::size_t visited = 0; sector && visited < file.sectorCount(); ++visited) {
        const std::string_view entries = file.sector(*sector);
        for (std::size_t at = 0; at + kDirectoryEntrySize <= entries.size(); at += kDirectoryEntrySize) {
            const std::string_view entry = entries.substr(at, kDirectoryEntrySize);
            if (static_cast<unsigned char>(entry[66]) != kStreamEntry) continue;
            encryptionInfo = encryptionInfo || entryNamed(entry, "EncryptionInfo");
            encryptedPackage = encryptedPackage || entryNamed(entry, "EncryptedPackage");
        }
        if (encryptionInfo && encryptedPackage) return true;
        sector = file.next(*sector);
    }
    return false;
}

}  // namespace tallyvane
