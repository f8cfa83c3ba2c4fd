// Reading amounts from payroll cells and writing amounts and percentages in the one
// display form. Everything here is scanned by hand: these run once per cell.
#include "compare/amounts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "core/analysis_error.h"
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

// Digits, ".", ",", "+" and "-": the characters a number is read from.
bool isNumberCharacter(char c) { return isDigit(c) || c == '.' || c == ',' || c == '+' || c == '-'; }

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

// Where the separators of a run of number characters are.
struct Separators {
    static constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::size_t commas = 0;
    std::size_t dots = 0;
    std::size_t lastComma = none;
    std::size_t lastDot = none;
};

// Drops the separator `separator` (and the other one too when `both`) from text[0, end) in
// place and keeps the rest; the new length.
std::size_t dropSeparators(char* text, std::size_t length, std::size_t end, char separator, bool both) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (i < end && (c == separator || (both && (c == ',' || c == '.')))) continue;
        text[kept++] = c;
    }
    return kept;
}

// Decides which "," and "." separate thousands and which one separates decimals, and leaves at
// most one ".", the decimal point. Works in place on number characters (the result is never
// longer); the new length.
std::size_t resolveSeparators(char* text, std::size_t length, const Separators& seen) {
    if (seen.commas > 0 && seen.dots > 0) {
        // The separator written last is the decimal one: "1,234.50" and "1.234,50". No
        // separator follows it.
        const std::size_t decimal = std::max(seen.lastComma, seen.lastDot);
        text[decimal] = '.';
        return dropSeparators(text, length, decimal, ',', true);
    }
    if (seen.commas == 0) {
        if (seen.dots >= 2 && dotsGroupThousands(std::string_view(text, length))) {
            return dropSeparators(text, length, length, '.', false);
        }
        return length;
    }
    if (seen.commas > 1) return dropSeparators(text, length, length, ',', false);
    // One comma and no dot: three digits after it group thousands ("1,234"), else decimals ("12,5").
    if (length - seen.lastComma - 1 == 3) return dropSeparators(text, length, length, ',', false);
    text[seen.lastComma] = '.';
    return length;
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

// The nearest double to a decimal number without exponent (a leading number as above);
// nothing when it is too large.
std::optional<double> toDouble(std::string_view number) {
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // Up to 15 digits the digits and the power of ten are exact doubles, so one division
    // rounds to the nearest double; longer numbers go to from_chars.
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t digits = 0;
    std::size_t digitCount = 0;
    std::size_t decimals = 0;
    bool point = false;
    for (const char c : number) {
        if (c == '.') {
            point = true;
            continue;
        }
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        ++digitCount;
        if (point) ++decimals;
    }
    if (digitCount <= 15) {
        const double value = static_cast<double>(digits) / kPowersOfTen[decimals];
        return negative ? -value : value;
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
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

// The value of an amount written the usual way, or none for any other text (the whole road
// then reads it): an optional sign, an optional "$", digits in groups of three after any ","
// and an optional "." with decimals, at most 15 digits in all: "1234.5", "-$1,234,567.89".
// The whole road reads each such text as the same number.
std::optional<double> usualAmount(std::string_view text) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i < text.size() && text[i] == '$') ++i;
    std::uint64_t digits = 0;
    std::size_t count = 0;
    std::size_t sinceComma = 0;  // digits after the last ",", while there was one
    bool comma = false;
    for (; i < text.size() && text[i] != '.'; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
            ++sinceComma;
        } else if (c == ',' && count > 0 && (!comma || sinceComma == 3)) {
            comma = true;
            sinceComma = 0;
        } else {
            return std::nullopt;
        }
    }
    if (comma && sinceComma != 3) return std::nullopt;
    std::size_t decimals = 0;
    if (i < text.size()) {  // at the "."
        for (++i; i < text.size(); ++i) {
            if (!isDigit(text[i])) return std::nullopt;
            digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
            ++decimals;
        }
    }
    count += decimals;
    if (count == 0 || count > 15) return std::nullopt;
    // The digits and the power of ten are exact doubles, so one division rounds to the nearest.
    const double value = static_cast<double>(digits) / kPowersOfTen[decimals];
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
    // Room for the 309 integer digits of the largest double, the point and the decimals: on the
    // stack for the few decimals that amounts and percentages have.
    std::array<char, 330> onStack;
    std::string onHeap;
    char* first = onStack.data();
    char* last = first + onStack.size();
    if (decimals > 8) {
        onHeap.resize(320 + static_cast<std::size_t>(decimals));
        first = onHeap.data();
        last = first + onHeap.size();
    }
    // Halfway at `decimals` decimals means magnitude * 2^(decimals + 1) is an odd integer; the
    // value then has decimals + 1 exact decimals, the last one a 5.
    const double scaled = std::ldexp(magnitude, decimals + 1);
    const bool halfway = std::isfinite(scaled) && std::floor(scaled) == scaled && std::fmod(scaled, 2.0) == 1.0;
    if (halfway) {
        const auto written = std::to_chars(first, last, magnitude, std::chars_format::fixed, decimals + 1);
        std::string digits(first, written.ptr);
        digits.pop_back();                     // the final 5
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

// The number in any other text: its number characters (currency signs, letters and spaces go)
// with the separators resolved, then the leading number of what is left.
std::optional<double> anyAmount(std::string_view text) {
    // On the stack for any usual cell.
    std::array<char, 64> onStack;
    std::string onHeap;
    char* kept = onStack.data();
    if (text.size() > onStack.size()) {
        onHeap.resize(text.size());
        kept = onHeap.data();
    }
    std::size_t length = 0;
    Separators seen;
    for (const char c : text) {
        if (!isNumberCharacter(c)) continue;
        if (c == ',') {
            ++seen.commas;
            seen.lastComma = length;
        } else if (c == '.') {
            ++seen.dots;
            seen.lastDot = length;
        }
        kept[length++] = c;
    }
    const std::string_view resolved(kept, resolveSeparators(kept, length, seen));
    const std::size_t numberLength = leadingNumberLength(resolved);
    if (numberLength == 0) return std::nullopt;
    return toDouble(resolved.substr(0, numberLength));
}

}  // namespace

std::optional<double> parseAmount(std::string_view cell) {
    if (cell.empty()) return std::nullopt;
    const std::string_view trimmed = trimWhiteSpace(cell);
    const bool accountingNegative = isAccountingNegative(trimmed);
    const std::string_view written = accountingNegative ? trimmed.substr(1, trimmed.size() - 2) : trimmed;
    std::optional<double> value = usualAmount(written);
    if (!value) value = anyAmount(written);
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
    const auto found = values.find("change");
    if (found == values.end()) return 10;
    std::string text(trimWhiteSpace(found->second));
    if (text.empty()) throw AnalysisError("Enter the percentage above which a pay change is flagged, such as 10.");
    // The box is labelled in percent; a "%" typed after the number says the same.
    if (text.ends_with('%')) text = std::string(trimWhiteSpace(std::string_view(text).substr(0, text.size() - 1)));
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    std::string_view number = text;
    // from_chars takes "-" but not "+"; either sign is followed by the number itself.
    const bool plus = !number.empty() && number.front() == '+';
    if (plus) number.remove_prefix(1);
    const bool minus = !plus && !number.empty() && number.front() == '-';
    const std::string_view unsignedPart = number.substr(minus ? 1 : 0);
    double value = 0;
    // Digits or a "." must start it: "inf" and "nan" are no thresholds.
    const bool startsLikeANumber =
        !unsignedPart.empty() && (isDigit(unsignedPart.front()) || unsignedPart.front() == '.');
    const auto [end, error] = startsLikeANumber ? std::from_chars(number.data(), number.data() + number.size(), value,
                                                                  std::chars_format::general)
                                                : std::from_chars_result{number.data(), std::errc::invalid_argument};
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
        throw AnalysisError(
            "The percentage above which a pay change is flagged is not a number. Enter a number "
            "such as 10 or 7.5.");
    }
    if (value < 0) {
        throw AnalysisError(
            "The percentage above which a pay change is flagged cannot be negative. Enter 0 or a "
            "larger number, such as 10.");
    }
    return value == 0 ? 0 : value;  // -0 reads as 0
}

std::string formatThreshold(double percent) {
    if (percent == 0) return "0";
    // The shortest digits that read back as the same number: the digits the user typed.
    std::array<char, 400> digits;
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), percent, std::chars_format::fixed);
    return std::string(digits.data(), written.ptr);
}

}  // namespace tallyvane
