// Fuzzes amount reading and the display form: any cell text gives nothing or a finite
// number, and the number's display text has the one fixed form and reads back as itself.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "compare/amounts.h"
#include "fuzz/table_checks.h"

namespace {

using tallyvane::fuzz::require;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "-"? then 1 to 3 digits, groups of "," and 3 digits, "." and 2 digits.
bool hasDisplayForm(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos || text.size() - dot != 3) return false;
    if (!isDigit(text[dot + 1]) || !isDigit(text[dot + 2])) return false;
    const std::string_view whole = text.substr(0, dot);
    const std::size_t firstGroup = whole.size() % 4 == 0 ? 0 : whole.size() % 4;
    if (firstGroup == 0 || firstGroup == 4) return false;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const bool separatorPlace = i >= firstGroup && (i - firstGroup) % 4 == 0;
        if (separatorPlace ? whole[i] != ',' : !isDigit(whole[i])) return false;
    }
    return !whole.empty() && (whole.size() == 1 || whole[0] != '0');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view cell(reinterpret_cast<const char*>(data), size);
    const std::optional<double> amount = tallyvane::parseAmount(cell);
    if (!amount) return 0;
    const double value = *amount;
    const std::string shown = tallyvane::formatAmount(value);
    require(std::isfinite(value), "Amount", "a read amount is finite", shown);
    if (std::fabs(value) >= 1e21) return 0;  // the display of such magnitudes is not fixed
    require(hasDisplayForm(shown), "Amount", "display form -1,234.56", shown);
    require((shown.front() == '-') == (value < 0), "Amount", "a minus sign exactly for negative amounts", shown);
    const std::optional<double> readBack = tallyvane::parseAmount(shown);
    require(readBack.has_value(), "Amount", "the display text reads as an amount", shown);
    // Two decimals lose at most half a hundredth, plus the rounding of the decimal text.
    const double spacing = std::nextafter(std::fabs(value), std::numeric_limits<double>::infinity()) - std::fabs(value);
    require(std::fabs(*readBack - value) <= 0.005 + 2 * spacing, "Amount", "the display text reads back as the amount",
            shown);
    return 0;
}
