/*
 * Tests the ZIP layer beneath the workbook reader, from the bounded output buffer and raw
 * inflation up to opening an archive and reading its entries. Archives are built in memory, and
 * damage is made by changing an entry before it is written or by overwriting header fields
 * afterwards. openArchive judges the end record, the directory and the declared sizes; encryption,
 * method, local header and data are judged when an entry is read. Most checks compare the
 * resulting error sentence, with "(no error)" for success.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <span>

#include "import/bounded_sink.h"
#include "import/workbook_reader.h"
#include "import/zip_archive.h"
#include "import/zip_inflate.h"
#include "tests/support/error_sentence.h"
#include "zip_test_writer.h"

namespace tallyvane {
namespace {

using testing::importSentence;
using testing::ZipEntry;

// 32 MiB, the most one entry may declare or expand to. The tests below show that a whole archive
// may reach twice this, both in declared sizes and in bytes handed out.
constexpr std::uint32_t kLimit = 33554432;

std::string openSentence(const std::string& zip) {
    return importSentence([&] { (void)openArchive(zip); });
}

// Opening and reading share one result, so the sentence alone does not say which of the two steps
// refused.
std::string readSentence(const std::string& zip, std::string_view name) {
    return importSentence([&] {
        XlsxArchive archive = openArchive(zip);
        (void)requireEntry(archive, name);
    });
}

std::string oneEntry(ZipEntry entry) { return testing::makeZip({std::move(entry)}); }

// Offsets inside a one-entry archive made by makeZip.
std::size_t directoryField(const std::string& zip, std::size_t offset) { return testing::directoryOf(zip) + offset; }

// The archive with a 16-bit or 32-bit little-endian field written over at `at`.
std::string patched16(std::string zip, std::size_t at, std::uint16_t value) {
    testing::putU16(zip, at, value);
    return zip;
}
std::string patched32(std::string zip, std::size_t at, std::uint32_t value) {
    testing::putU32(zip, at, value);
    return zip;
}

// Traced with limit 6: "ab" leaves 4 free, so a request for 10 gets a span of 4; "cde" is
// committed to make 5, "!" makes 6, and "?" is refused.
TEST(BoundedSink, AcceptsUpToItsLimitAndRefusesTheByteAfter) {
    BoundedSink sink(6);
    sink.append("ab");
    const std::span<char> room = sink.writableSpace(10);
    // This must stop the test on failure, because the copy below writes into the span.
    ASSERT_EQ(room.size(), 4u) << "the room offered stops at the limit";
    // Bytes written into the span count only once they are committed. The fourth byte of room
    // stays unused, and the next append takes its place.
    std::memcpy(room.data(), "cde", 3);
    sink.commit(3);
    EXPECT_EQ(sink.length(), 5u);
    sink.append('!');
    EXPECT_THROW(sink.append('?'), SinkLimitExceeded);
    EXPECT_TRUE(sink.writableSpace(1).empty()) << "no room at the limit";
    EXPECT_THROW(sink.commit(1), SinkLimitExceeded);
    EXPECT_NO_THROW(sink.append("")) << "an empty append at the limit is still fine";
    EXPECT_EQ(sink.take().view(), "abcde!");
}

// A refusal is all or nothing. With 3 of 4 bytes used, "de" would reach 5, and not even the "d"
// that fits is kept. The same holds for a commit of 2.
TEST(BoundedSink, RefusedAppendsAddNothing) {
    BoundedSink sink(4);
    sink.append("abc");
    EXPECT_THROW(sink.append("de"), SinkLimitExceeded);
    EXPECT_THROW(sink.commit(2), SinkLimitExceeded);
    EXPECT_EQ(sink.take().view(), "abc");
}

// The second argument is a size hint and the third is the hard limit. One byte too few must throw
// instead of returning shortened output, and a hint larger than the limit must not widen it.
TEST(RawInflate, StopsARunawayStreamAtTheLimit) {
    const std::string bomb = testing::deflateZeros(1 << 20);
    EXPECT_EQ(inflateRaw(bomb, 10, 1 << 20).size(), 1u << 20) << "exactly the limit passes";
    EXPECT_THROW((void)inflateRaw(bomb, 10, (1 << 20) - 1), SinkLimitExceeded);
    EXPECT_THROW((void)inflateRaw(bomb, 1 << 24, (1 << 20) - 1), SinkLimitExceeded) << "a hint past the limit";
}

TEST(RawInflate, RefusesDamagedAndTruncatedStreams) {
    const std::string text(5000, 'x');
    const std::string packed = testing::deflateRaw(text + "tail");
    EXPECT_EQ(inflateRaw(packed, 1).view(), text + "tail") << "a small hint only costs retries";
    EXPECT_EQ(inflateRaw(packed + "trailing bytes", 0).view(), text + "tail");
    // Each proper prefix has to fail, the empty one included. A reader that returned what it had
    // inflated so far would pass off a cut part as a whole one.
    for (std::size_t cut = 0; cut < packed.size(); ++cut) {
        EXPECT_THROW((void)inflateRaw(std::string_view(packed).substr(0, cut), 8192), DeflateDataError)
            << "cut at " << cut;
    }
    // The low three bits of the first byte announce a final block of the reserved type, so the
    // stream is invalid from the start.
    EXPECT_THROW((void)inflateRaw("\xff\xff\xff", 10), DeflateDataError);
}

struct SentenceCase {
    const char* name;
    std::string zip;
    std::string sentence;  // of openArchive, or of reading "a.xml" after it
};

const std::string kNotZip = "This XLSX file is not a valid ZIP-based workbook.";

// The end record takes 22 bytes and its comment at most 65535, so the signature can start no more
// than 65557 bytes before the end. The longest comment reaches exactly that far, and one more byte
// puts the record out of range. The first two cases that carry a signature are 4 + 17 = 21 and 4 +
// 18 = 22 bytes long, one short of a record and exactly one.
TEST(OpenArchive, FindsTheEndRecordOnlyWhereItMayBe) {
    const std::string plain = oneEntry({.name = "a.xml", .content = "<a/>"});
    std::string longComment = testing::makeZip({{.name = "a.xml", .content = "<a/>"}}, std::string(65535, 'c'));
    std::string pushedBack = plain + std::string(65536, 'c');  // not a declared comment: one byte too far
    const std::vector<SentenceCase> cases = {
        {"empty", "", kNotZip},
        {"21 bytes", std::string("PK\x05\x06") + std::string(17, '\0'), kNotZip},
        {"22-byte empty archive", std::string("PK\x05\x06") + std::string(18, '\0'), "(no error)"},
        {"no end record", plain.substr(0, plain.size() - 22) + std::string(22, 'x'), kNotZip},
        {"comment of 65535 bytes", longComment, "(no error)"},
        {"signature further back", pushedBack, kNotZip},
        {"a comment longer than declared still finds the record", plain + "junk", "(no error)"},
    };
    for (const SentenceCase& c : cases) EXPECT_EQ(openSentence(c.zip), c.sentence) << c.name;
    // Finding the record is not enough: the entry ahead of the longest comment must still be
    // readable.
    EXPECT_EQ(readSentence(longComment, "a.xml"), "(no error)");
}

TEST(OpenArchive, CountsEntriesAgainstTheLimit) {
    const auto withEntries = [](std::size_t count) {
        std::vector<ZipEntry> entries(count);
        for (std::size_t i = 0; i < count; ++i) entries[i] = {.name = std::to_string(i) + ".xml", .deflated = false};
        return testing::makeZip(entries);
    };
    EXPECT_EQ(openSentence(withEntries(4096)), "(no error)");
    EXPECT_EQ(openSentence(withEntries(4097)), "This XLSX workbook contains too many archive entries.");
    std::string claimsMore = withEntries(1);
    // Offset 10 of the end record holds the total entry count. The directory really has one entry,
    // so the claimed number alone must be enough for a refusal.
    testing::putU16(claimsMore, testing::endRecordOf(claimsMore) + 10, 65535);
    EXPECT_EQ(openSentence(claimsMore), "This XLSX workbook contains too many archive entries.");
}

// Each entry stores a single "x" and merely claims its size, which shows that opening adds up the
// directory's figures without inflating. Two entries at the limit use up the total, so a third
// that declares 1 byte tips it over. For an oversized entry the sentence names the entry, not the
// workbook.
TEST(OpenArchive, ChecksDeclaredSizesOfEveryEntryBeforeReadingAny) {
    const auto declaring = [](std::vector<std::uint32_t> sizes) {
        std::vector<ZipEntry> entries;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            entries.push_back({.name = std::to_string(i) + ".xml", .content = "x", .declaredSize = sizes[i]});
        }
        return testing::makeZip(entries);
    };
    EXPECT_EQ(openSentence(declaring({kLimit})), "(no error)");
    EXPECT_EQ(openSentence(declaring({kLimit + 1})), "An XLSX archive entry expands beyond the safe limit.");
    EXPECT_EQ(openSentence(declaring({kLimit, kLimit})), "(no error)");
    EXPECT_EQ(openSentence(declaring({kLimit, kLimit, 1})), "This XLSX workbook expands beyond the safe limit.");
    EXPECT_EQ(openSentence(declaring({0xFFFFFFFF})), "An XLSX archive entry expands beyond the safe limit.");
}

// The patched offsets are the directory position at 16 in the end record, and the name and comment
// lengths at 28 and 32 in a directory header. The order of checks shows in the sentences: an
// offset 20 bytes before the end leaves room for a signature but not a header, and is reported as
// damaged because the signature is compared first. With a correct signature and only 26 of the 46
// header bytes left, the answer is truncated.
TEST(OpenArchive, RefusesDamagedAndTruncatedDirectories) {
    const std::string zip = oneEntry({.name = "a.xml", .content = "<a/>"});
    const std::size_t directory = testing::directoryOf(zip);
    const std::size_t end = testing::endRecordOf(zip);
    const std::vector<SentenceCase> cases = {
        {"directory signature", patched32(zip, directory, 0x12345678), "The XLSX archive directory is damaged."},
        {"directory offset past the end", patched32(zip, end + 16, 0xFFFFFFF0), "The XLSX archive is truncated."},
        {"header cut by the end", patched32(zip, end + 16, static_cast<std::uint32_t>(zip.size() - 20)),
         "The XLSX archive directory is damaged."},
        // The end record now points 4 bytes before itself.
        {"fixed header does not fit", zip.substr(0, directory) + "PK\x01\x02" + zip.substr(end),
         "The XLSX archive is truncated."},
        {"name runs past the end", patched16(zip, directory + 28, 0xFFFF), "The XLSX archive directory is truncated."},
        {"comment runs past the end", patched16(zip, directory + 32, 200), "The XLSX archive directory is truncated."},
    };
    for (const SentenceCase& c : cases) EXPECT_EQ(openSentence(c.zip), c.sentence) << c.name;
}

// Reading trusts neither the directory nor the local header. The patches hit the compressed size
// at 20 and the local header offset at 42 of the directory header, and the name length at 26 of
// the local header, which starts at byte 0 here. A compressed size of 0xFFFFFFFF matters on its
// own: added to the data start in 32 bits it would wrap to one less than that start and seem to
// fit.
TEST(ReadEntry, RefusesWhatCannotBeReadSafely) {
    const ZipEntry plain{.name = "a.xml", .content = "<a>some text</a>"};
    // Starts each case from a fresh copy of the good entry, so a case differs from it in one
    // respect only.
    const auto entryWith = [&](auto change) {
        ZipEntry entry = plain;
        change(entry);
        return oneEntry(entry);
    };
    const std::string packed = testing::deflateRaw(plain.content);
    const std::string zip = oneEntry(plain);
    const std::vector<SentenceCase> cases = {
        {"stored", entryWith([](ZipEntry& e) { e.deflated = false; }), "(no error)"},
        {"deflated", zip, "(no error)"},
        {"encrypted", entryWith([](ZipEntry& e) { e.flags = 1; }), "Password-protected XLSX files are not supported."},
        {"method 12", entryWith([](ZipEntry& e) { e.method = 12; }),
         "This XLSX file uses an unsupported ZIP compression method."},
        {"truncated deflate stream",
         entryWith([&](ZipEntry& e) { e.storedData = packed.substr(0, packed.size() - 2); }),
         "The XLSX file contains a damaged part."},
        {"damaged deflate stream", entryWith([](ZipEntry& e) { e.storedData = "\xff\xff\xff\xff"; }),
         "The XLSX file contains a damaged part."},
        {"local header signature", "X" + zip.substr(1), "The XLSX archive contains a damaged file entry."},
        {"local header offset past the end",
         patched32(zip, directoryField(zip, 42), static_cast<std::uint32_t>(zip.size() - 2)),
         "The XLSX archive is truncated."},
        {"data runs past the end", patched32(zip, directoryField(zip, 20), static_cast<std::uint32_t>(zip.size())),
         "The XLSX archive entry is truncated."},
        {"huge compressed size and offset", patched32(zip, directoryField(zip, 20), 0xFFFFFFFF),
         "The XLSX archive entry is truncated."},
        {"local name length runs past the end", patched16(zip, 26, 0xFFFF), "The XLSX archive entry is truncated."},
    };
    for (const SentenceCase& c : cases) EXPECT_EQ(readSentence(c.zip, "a.xml"), c.sentence) << c.name;
}

// The archive must open although two entries cannot be read, so an unreadable part that the
// importer never asks for does not block the others.
TEST(ReadEntry, ChecksEncryptionMethodAndLocalHeaderOnlyWhenReading) {
    const std::string zip = testing::makeZip({
        {.name = "locked.xml", .content = "<a/>", .flags = 1},
        {.name = "odd.xml", .content = "<a/>", .method = 12},
        {.name = "a.xml", .content = "<a>fine</a>"},
    });
    XlsxArchive archive = openArchive(zip);
    EXPECT_EQ(requireEntry(archive, "a.xml").view(), "<a>fine</a>");
    EXPECT_EQ(readSentence(zip, "locked.xml"), "Password-protected XLSX files are not supported.");
}

// The declared 10 bytes pass the check at opening, so the limit has to be applied again to the
// real output. The declared size is not binding in itself: the first archive yields the full 32
// MiB.
TEST(ReadEntry, StopsADeflateBombThatDeclaresASmallSize) {
    const std::string atLimit =
        oneEntry({.name = "a.xml", .declaredSize = 10, .storedData = testing::deflateZeros(kLimit)});
    const std::string overLimit =
        oneEntry({.name = "a.xml", .declaredSize = 10, .storedData = testing::deflateZeros(kLimit + 1)});
    XlsxArchive archive = openArchive(atLimit);
    EXPECT_EQ(requireEntry(archive, "a.xml").size(), kLimit);
    EXPECT_EQ(readSentence(overLimit, "a.xml"), "An XLSX archive entry expands beyond the safe limit.");
}

TEST(ReadEntry, CountsEveryReadAgainstTheTotalAndStaysRefused) {
    // Declaring 0 bytes for the big entry keeps the declared total small, so that only the count
    // of bytes actually read can refuse.
    const std::string zip = testing::makeZip({
        {.name = "big.xml", .declaredSize = 0, .storedData = testing::deflateZeros(kLimit)},
        {.name = "small.xml", .content = "x"},
    });
    XlsxArchive archive = openArchive(zip);
    EXPECT_EQ(requireEntry(archive, "big.xml").size(), kLimit);
    // A repeated read is charged again in full, even though the entry is the same.
    EXPECT_EQ(requireEntry(archive, "big.xml").size(), kLimit) << "64 MiB handed out in all: the limit itself";
    const auto third = [&] { (void)requireEntry(archive, "small.xml"); };
    EXPECT_EQ(importSentence(third), "This XLSX file is too large to open safely.");
    EXPECT_EQ(importSentence(third), "This XLSX file is too large to open safely.");
    // Each refused read still adds its one byte, hence the 2 on top. The total never goes back
    // down, so once an archive is refused it stays refused.
    EXPECT_EQ(archive.bytesHandedOut, 2ull * kLimit + 2);
}

// Names are normalised when the archive is opened, so "/xl/workbook.xml" is found without its
// slash, and "dup.xml" and "./dup.xml" fall on the same key. A missing name gives an empty result
// from readEntry but an error sentence from requireEntry.
TEST(ReadEntry, LooksUpNormalisedNamesCaseSensitively) {
    const std::string zip = testing::makeZip({
        {.name = "/xl/workbook.xml", .content = "first"},
        {.name = "xl/./styles.xml", .content = "styles"},
        {.name = "XL/Upper.xml", .content = "upper"},
        {.name = "xl\\back.xml", .content = "back"},
        {.name = "dup.xml", .content = "old"},
        {.name = "./dup.xml", .content = "new"},
    });
    XlsxArchive archive = openArchive(zip);
    EXPECT_EQ(requireEntry(archive, "xl/workbook.xml").view(), "first");
    EXPECT_EQ(requireEntry(archive, "xl/styles.xml").view(), "styles");
    EXPECT_EQ(requireEntry(archive, "dup.xml").view(), "new") << "a later entry replaces an earlier one";
    EXPECT_FALSE(readEntry(archive, "xl/upper.xml").has_value());
    EXPECT_FALSE(readEntry(archive, "XL/workbook.xml").has_value());
    EXPECT_EQ(requireEntry(archive, "xl\\back.xml").view(), "back");
    EXPECT_FALSE(readEntry(archive, "xl/back.xml").has_value()) << "backslashes are not separators";
    EXPECT_EQ(importSentence([&] { (void)requireEntry(archive, "xl/sharedStrings.xml"); }),
              "The XLSX file is missing xl/sharedStrings.xml.");
}

// Having no entries is not an error in itself; the first part the reader needs is what gets
// reported.
TEST(OpenArchive, AnEmptyArchiveOpensAndTheWorkbookIsMissing) {
    const std::string empty = testing::makeZip({});
    EXPECT_TRUE(openArchive(empty).entries.empty());
    EXPECT_EQ(importSentence([&] { (void)readWorkbookTable(empty, "empty.xlsx"); }),
              "The XLSX file is missing xl/workbook.xml.");
}

// In "a/b/../../../c/" two steps up remove b and a, the third has nothing left to remove and is
// dropped, and the trailing slash adds no part, which leaves "c". A path made only of slashes
// becomes empty.
TEST(NormalisePartPath, ResolvesDotsAndSlashes) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/xl//./worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
        {"xl/worksheets/../styles.xml", "xl/styles.xml"},
        {"../../a.xml", "a.xml"},
        {"xl\\a.xml", "xl\\a.xml"},
        {"///", ""},
        {"a/b/../../../c/", "c"},
    };
    for (const auto& [path, normal] : cases) EXPECT_EQ(normalisePartPath(path), normal) << path;
}

// Little-endian reads: bytes 03 04 at offset 2 give 0x0403. A read that starts inside the bytes
// but ends past them is refused, as is a negative offset. INT64_MAX requires a bounds check that
// does not compute offset + 4, since that sum would overflow.
TEST(ReadU16AndU32, RefuseReadsOutsideTheBytes) {
    const std::string bytes("\x01\x02\x03\x04", 4);
    EXPECT_EQ(readU16(bytes, 2), 0x0403);
    EXPECT_EQ(readU32(bytes, 0), 0x04030201u);
    for (const auto& read : std::vector<std::function<void()>>{
             [&] { (void)readU16(bytes, 3); }, [&] { (void)readU32(bytes, 1); }, [&] { (void)readU16(bytes, -1); },
             [&] { (void)readU32(bytes, INT64_MAX); }}) {
        EXPECT_EQ(importSentence(read), "The XLSX archive is truncated.");
    }
}

}  // namespace
}  // namespace tallyvane
