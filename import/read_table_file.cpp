#include "import/read_table_file.h"

#include <array>

#include "import/delimited_reader.h"
#include "import/encrypted_workbook.h"
#include "import/import_error.h"
#include "import/text_case.h"
#include "import/workbook_reader.h"

namespace tallyvane {
namespace {

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// A ZIP file starts with a local header, an end record (empty archive) or a spanning marker.
// Two letters alone are not enough: a text file may well begin with "PK".
bool looksLikeArchive(std::string_view bytes) {
    static constexpr std::array<std::string_view, 3> signatures = {
        std::string_view("PK\x03\x04", 4), std::string_view("PK\x05\x06", 4), std::string_view("PK\x07\x08", 4)};
    if (bytes.size() <= 4) return false;
    for (const std::string_view signature : signatures) {
        if (bytes.substr(0, 4) == signature) return true;
    }
    return false;
}

// The checks of the import entry; true when the bytes are a workbook's.
bool isWorkbookAfterChecks(std::string_view bytes, const std::string& fileName, std::size_t sizeLimit) {
    if (bytes.empty()) throw ImportError("The file is empty.");
    if (bytes.size() > sizeLimit) {
        throw ImportError(fileTooLargeSentence(sizeLimit));
    }
    if (isPasswordProtectedWorkbook(bytes)) {
        throw ImportError(
            "This workbook is protected by a password. Open it in your spreadsheet program, save a "
            "copy without the password (or as CSV), and load that copy.");
    }
    const std::string name = lowerCase(fileName);
    if (endsWith(name, ".xlsx") || endsWith(name, ".xlsm") || looksLikeArchive(bytes)) return true;
    if (endsWith(name, ".xls")) {
        throw ImportError("Old .xls files are not supported. Save the file as .xlsx or .csv.");
    }
    return false;
}

}  // namespace

std::string fileTooLargeSentence(std::size_t sizeLimit) {
    return "The file is larger than " + std::to_string(sizeLimit / 1048576) + " MB.";
}

Table readTableFile(std::string_view bytes, const std::string& fileName, std::size_t sizeLimit) {
    if (isWorkbookAfterChecks(bytes, fileName, sizeLimit)) return readWorkbookTable(bytes, fileName);
    return readDelimitedTable(bytes, fileName);
}

Table readTableFile(const SharedBytes& bytes, const std::string& fileName, std::size_t sizeLimit) {
    if (isWorkbookAfterChecks(bytes.view(), fileName, sizeLimit)) return readWorkbookTable(bytes.view(), fileName);
    return readDelimitedTable(bytes, fileName);
}

}  // namespace tallyvane
