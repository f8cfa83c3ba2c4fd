// Every input on which a fuzz target once found a fault, fed to its reader again. Each
// folder of tests/data/fuzz-regressions belongs to one fuzz target; its files must give a
// Table or an ImportError, nothing else. Crashes and sanitizer reports end the program, so
// the run under the sanitizers is the one that shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "compare/amounts.h"
#include "import/delimited_reader.h"
#include "import/import_error.h"
#include "import/workbook_reader.h"
#include "import/zip_archive.h"
#include "tests/support/file_bytes.h"

namespace tallyvane {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 5> kWorkbookParts = {"xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                                                            "xl/sharedStrings.xml", "xl/styles.xml",
                                                            "xl/worksheets/sheet1.xml"};

// What each fuzz target does with its input, by the name of its folder.
const std::map<std::string, std::function<void(std::string_view)>, std::less<>>& readers() {
    static const std::map<std::string, std::function<void(std::string_view)>, std::less<>> byTarget = {
        {"delimited", [](std::string_view bytes) { (void)readDelimitedTable(bytes, "fuzz.csv"); }},
        {"workbook", [](std::string_view bytes) { (void)readWorkbookTable(bytes, "fuzz.xlsx"); }},
        {"archive",
         [](std::string_view bytes) {
             XlsxArchive archive = openArchive(bytes);
             for (const std::string_view part : kWorkbookParts) {
                 try {
                     (void)readEntry(archive, part);
                 } catch (const ImportError&) {
                 }
             }
         }},
        {"amount",
         [](std::string_view cell) {
             if (const auto amount = parseAmount(cell)) (void)formatAmount(*amount);
         }},
    };
    return byTarget;
}

std::vector<fs::path> regressionFiles() {
    const fs::path root = fs::path(TALLYVANE_TEST_DATA) / "fuzz-regressions";
    std::vector<fs::path> files;
    if (!fs::is_directory(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzRegression : public ::testing::TestWithParam<fs::path> {};

TEST_P(FuzzRegression, GivesTableOrImportError) {
    const fs::path& file = GetParam();
    const std::string target = file.parent_path().filename().string();
    const auto reader = readers().find(target);
    ASSERT_NE(reader, readers().end()) << "no reader for the folder " << target;
    try {
        reader->second(testing::fileBytes(file));
    } catch (const ImportError&) {
    } catch (const std::exception& error) {
        FAIL() << "threw something other than an ImportError: " << error.what();
    }
}

// One test per input, named after its folder and file: "workbook_empty_worksheet_entry_xlsx".
std::string testName(const ::testing::TestParamInfo<fs::path>& info) {
    std::string name = info.param.parent_path().filename().string() + "_" + info.param.filename().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzRegression, ::testing::ValuesIn(regressionFiles()), testName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzRegression);

}  // namespace
}  // namespace tallyvane
