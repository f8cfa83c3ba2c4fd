/*
 * Decides which number formats show dates and turns day serials into year-month-day texts. A
 * format code is stripped of its quoted, escaped and bracketed stretches in turn, and one date
 * letter in the remainder settles it. A serial is parsed, range-checked, rounded to whole
 * milliseconds and floored to a day before the calendar arithmetic. The variant that always
 * returns text wraps the one that may return none, and falls back to its input.
 */
#include "import/workbook_dates.h"

#include <chrono>
#include <cmath>

#include "import/number_text.h"
#include "import/white_space.h"

namespace tallyvane {
namespace {

constexpr double kLargestSerial = 2958466;  // 9999-12-31 in the 1900 system
constexpr double kMillisecondsPerDay = 86400000;

// Removes every stretch that starts with `open` and ends with the next `close`; an opening
// character without its close stays.
std::string withoutSections(std::string_view code, char open, char close) {
    std::string kept;
    std::size_t pos = 0;
    while (pos < code.size()) {
        const std::size_t start = code.find(open, pos);
        // With no opening character left, npos carries over into stop, so one test covers both a
        // missing start and a missing end.
        const std::size_t stop = start == std::string_view::npos ? start : code.find(close, start + 1);
        if (stop == std::string_view::npos) {
            kept.append(code.substr(pos));
            break;
        }
        kept.append(code.substr(pos, start - pos));
        pos = stop + 1;
    }
    return kept;
}

// Removes each backslash with the character after it (a whole UTF-8 sequence).
std::string withoutEscapes(std::string_view code) {
    std::string kept;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] != '\\' || i + 1 == code.size()) {
            kept += code[i];
            continue;
        }
        ++i;
        while (i + 1 < code.size() && (static_cast<unsigned char>(code[i + 1]) & 0xC0) == 0x80) ++i;
    }
    return kept;
}

}  // namespace

bool isBuiltInDateFormat(std::int64_t id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

bool isDateFormatCode(std::string_view formatCode) {
    // Escapes go before brackets, so an escaped bracket opens no section: \[d] becomes d] and
    // still counts as a date.
    const std::string plain = withoutSections(withoutEscapes(withoutSections(formatCode, '"', '"')), '[', ']');
    for (const char c : plain) {
        switch (c) {
            case 'y':
            case 'Y':
            case 'm':
            case 'M':
            case 'd':
            case 'D':
            case 'h':
            case 'H':
            case 's':
            case 'S': return true;
            default: break;
        }
    }
    return false;
}

std::optional<std::string> dateTextOfSerial(std::string_view cellText, bool date1904) {
    const std::optional<double> serial = parseNumberText<double>(trimWhiteSpace(cellText));
    // The limit also keeps the product below about 2.6e14, far inside 64 bits, so the cast cannot
    // overflow.
    if (!serial || !std::isfinite(*serial) || std::fabs(*serial) > kLargestSerial) return std::nullopt;

    using namespace std::chrono;
    // std::round rounds halves away from zero.
    const auto milliseconds = static_cast<std::int64_t>(std::round(*serial * kMillisecondsPerDay));
    // Division truncates towards zero, so a negative remainder takes off one more day: -0.25 is
    // -21600000 ms, which gives 0 - 1 = -1 and the date 1899-12-29.
    const std::int64_t wholeDays = milliseconds / 86400000 - (milliseconds % 86400000 < 0 ? 1 : 0);
    // The 1900 system counts a 29 February 1900 that never existed; starting at 1899-12-30 allows
    // for it, so serial 61 falls on 1900-03-01.
    const sys_days start = date1904 ? sys_days(year(1904) / January / 1) : sys_days(year(1899) / December / 30);
    const year_month_day date(start + days(wholeDays));

    std::string text = std::to_string(static_cast<int>(date.year()));
    const auto twoDigits = [&](unsigned value) {
        text += '-';
        text += static_cast<char>('0' + value / 10);
        text += static_cast<char>('0' + value % 10);
    };
    twoDigits(static_cast<unsigned>(date.month()));
    twoDigits(static_cast<unsigned>(date.day()));
    return text;
}

std::string serialToDateText(std::string_view cellText, bool date1904) {
    std::optional<std::string> date = dateTextOfSerial(cellText, date1904);
    return date ? std::move(*date) : std::string(cellText);
}

}  // namespace tallyvane
