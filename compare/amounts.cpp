// Reading amounts from payroll cells and writing amounts and percentages in the one
// display form. Everything here is scanned by hand: these run once per cell.
#include "compare/amounts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "import/white_space.h"

namespace tallyvane {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "(" ... ")" around the whole trimmed text, with no line break inside: an accounting negative.
bool isAccountingNegative(std::string_view trimmed) {
    if (trimmed.size() < 2 || trimmed.front() != '(' || trimmed.back() != ')') return false;
    const std::string_view inner = trimmed.substr(1, trimmed.size() - 2);
    if (inner.find_first_of("\n\r") != std::string_view::npos) return false;
    // U+2028 and U+2029 break lines too.
    return inner.find("\xE2\x80\xA8") == std::string_view::npos && inner.find("\xE2\x80\xA9") == std::string_view::npos;
}

// Digits, ".", ",", "+" and "-" only: currency signs, letters and spaces go.
std::string keepNumberCharacters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        if (isDigit(c) || c == '.' || c == ',' || c == '+' || c == '-') kept.push_back(c);
    }
    return kept;
}

// True when every part after the first "." is exactly three digits: "1.234.567".
bool dotsGroupThousands(std::string_view text) {
    std::size_t dot = text.find('.');
    while (dot != std::string_view::npos) {
        const std::size_t next = text.find('.', dot + 1);
        const std::string_view part =
            text.substr(dot + 1, (next == std::string_view::npos ? text.size() : next) - dot - 1);
        if (part.size() != 3 || !isDigit(part[0]) || !isDigit(part[1]) || !isDigit(part[2])) return false;
        dot = next;
    }
    return true;
}

std::string withoutCharacters(std::string_view text, std::string_view drop) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        if (drop.find(c) == std::string_view::npos) kept.push_back(c);
    }
    return kept;
}

// Decides which "," and "." separate thousands and which one separates decimals, and
// leaves at most one ".", the decimal point.
std::string resolveSeparators(const std::string& text) {
    const std::size_t lastComma = text.rfind(',');
    const std::size_t lastDot = text.rfind('.');
    if (lastComma != std::string::npos && lastDot != std::string::npos) {
        // The separator written last is the decimal one: "1,234.50" and "1.234,50".
        const std::size_t decimal = std::max(lastComma, lastDot);
        std::string resolved = withoutCharacters(std::string_view(text).substr(0, decimal), ",.");
        resolved.push_back('.');
        resolved += std::string_view(text).substr(decimal + 1);  // no separator follows the last one
        return resolved;
    }
    if (lastComma == std::string::npos) {
        const std::size_t dots = static_cast<std::size_t>(std::count(text.begin(), text.end(), '.'));
        if (dots >= 2 && dotsGroupThousands(text)) return withoutCharacters(text, ".");
        return text;
    }
    if (text.find(',') != lastComma) return withoutCharacters(text, ",");
    // One comma and no dot: three digits after it group thousands ("1,234"), else decimals ("12,5").
    const std::string before = text.substr(0, lastComma);
    const std::string after = text.substr(lastComma + 1);
    return after.size() == 3 ? before + after : before + "." + after;
}

// Length of the leading number: a sign, then digits with an optional "." and more digits,
// or "." and digits. 0 when there is none.
std::size_t leadingNumberLength(std::string_view text) {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    const std::size_t digitsStart = pos;
    while (pos < text.size() && isDigit(text[pos])) ++pos;
    const bool integerDigits = pos > digitsStart;
    if (integerDigits) {
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            while (pos < text.size() && isDigit(text[pos])) ++pos;
        }
        return pos;
    }
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fractionStart = ++pos;
        while (pos < text.size() && isDigit(text[pos])) ++pos;
        if (pos > fractionStart) return pos;
    }
    return 0;
}

// The nearest double to a decimal number without exponent; nothing when it is too large.
std::optional<double> toDouble(std::string_view number) {
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Out of range below 1 is an underflow, whose nearest double is zero.
        const std::string_view integerPart = number.substr(0, number.find('.'));
        if (integerPart.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
        value = 0;
    } else if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// Adds one unit in the last place of a string of digits and at most one ".": "9.99" gives "10.00".
void incrementLastDigit(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.') continue;
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// A non-negative value with exactly `decimals` decimals: the exact binary value rounded to
// the nearest, halfway cases away from zero.
std::string fixedDigits(double magnitude, int decimals) {
    // Room for the 309 integer digits of the largest double, the point and the decimals.
    std::string buffer(320 + static_cast<std::size_t>(decimals), '\0');
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    // Halfway at `decimals` decimals means magnitude * 2^(decimals + 1) is an odd integer; the
    // value then has decimals + 1 exact decimals, the last one a 5.
    const double scaled = std::ldexp(magnitude, decimals + 1);
    const bool halfway = std::isfinite(scaled) && std::floor(scaled) == scaled && std::fmod(scaled, 2.0) == 1.0;
    if (halfway) {
        const auto written = std::to_chars(first, last, magnitude, std::chars_format::fixed, decimals + 1);
        std::string digits(first, written.ptr);
        digits.pop_back();  // the final 5
        if (decimals == 0) digits.pop_back();  // the "." before it
        incrementLastDigit(digits);
        return digits;
    }
    // Otherwise the nearest value is unique, and to_chars finds it from the exact value.
    const auto written = std::to_chars(first, last, magnitude, std::chars_format::fixed, decimals);
    return std::string(first, written.ptr);
}

// "1234567" gives "1,234,567".
std::string groupThousands(std::string_view digits) {
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

}  // namespace

std::optional<double> parseAmount(std::string_view cell) {
    if (cell.empty()) return std::nullopt;
    const std::string_view trimmed = trimWhiteSpace(cell);
    const bool accountingNegative = isAccountingNegative(trimmed);
    const std::string resolved = resolveSeparators(keepNumberCharacters(trimmed));
    const std::size_t length = leadingNumberLength(resolved);
    if (length == 0) return std::nullopt;
    const std::optional<double> value = toDouble(std::string_view(resolved).substr(0, length));
    if (!value) return std::nullopt;
    return accountingNegative ? -std::fabs(*value) : *value;
}

std::string formatAmount(double value) {
    const std::string digits = fixedDigits(std::fabs(value), 2);
    const std::size_t point = digits.find('.');
    std::string text = value < 0 ? "-" : "";
    text += groupThousands(std::string_view(digits).substr(0, point));
    if (point != std::string::npos) text += std::string_view(digits).substr(point);
    return text;
}

std::string formatPercent(double fraction, int decimals) {
    const double percent = fraction * 100;
    std::string text = percent < 0 ? "-" : "";
    text += fixedDigits(std::fabs(percent), decimals < 0 ? 0 : decimals);
    text += '%';
    return text;
}

double readChangeThreshold(const ValueMap& values) {
    constexpr double fallback = 10;
    const auto found = values.find("change");
    if (found == values.end()) return fallback;
    std::string text(trimWhiteSpace(found->second));
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    std::string_view number = text;
    // from_chars takes "-" but not "+"; either sign is followed by the number itself.
    const bool plus = !number.empty() && number.front() == '+';
    if (plus) number.remove_prefix(1);
    const std::string_view unsignedPart = number.substr(!plus && !number.empty() && number.front() == '-' ? 1 : 0);
    // Digits or a "." must start it: "inf" and "nan" are no thresholds.
    if (unsignedPart.empty() || !(isDigit(unsignedPart.front()) || unsignedPart.front() == '.')) return fallback;
    double value = 0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (error != std::errc() || end != number.data() + number.size()) return fallback;
    return value;
}

}  // namespace tallyvane
