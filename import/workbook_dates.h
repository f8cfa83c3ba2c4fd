// Dates in workbooks: which number formats show a date, and serial numbers as date texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyvane {

// Built-in number formats that show a date or a time: 14-22, 27-36, 45-47 and 50-58.
[[nodiscard]] bool isBuiltInDateFormat(std::int64_t formatId);

// A custom format code shows a date or time when, after quoted literals, backslash escapes and
// bracketed sections are removed, it still holds one of the letters y m d h s (either case):
// "DD.MM.YYYY" and "[h]:mm" do, "[Red]#,##0", "[h]" and "0.00\"h\"" do not.
[[nodiscard]] bool isDateFormatCode(std::string_view formatCode);

// The UTC calendar date of a day serial ("45000" gives "2023-03-15"), counted from 1899-12-30,
// or from 1904-01-01 with the 1904 flag; the time of day is dropped after rounding to whole
// milliseconds. Text that is no finite number, or whose magnitude passes 2958466, comes back
// unchanged.
[[nodiscard]] std::string serialToDateText(std::string_view cellText, bool date1904);

// As serialToDateText, but none where the text stays unchanged.
[[nodiscard]] std::optional<std::string> dateTextOfSerial(std::string_view cellText, bool date1904);

}  // namespace tallyvane
