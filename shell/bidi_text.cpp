/*
 * Puts invisible Unicode direction marks around text. The isolating functions share between();
 * changeText() joins two values with an arrow, and detailText() splits a stored detail and passes
 * its halves on to changeText().
 */
#include "shell/bidi_text.h"

namespace tallyvane {
namespace {

constexpr std::string_view kStoredArrow = " \xE2\x86\x92 ";     // " → ", as the core writes details
constexpr std::string_view kLeftwardsArrow = " \xE2\x86\x90 ";  // " ← "

[[nodiscard]] std::string between(std::string_view open, std::string_view text) {
    // Without this an empty value would turn into two invisible marks and no longer test as empty.
    if (text.empty()) return {};
    std::string out;
    out.reserve(open.size() + text.size() + kPopDirectionalIsolate.size());
    out.append(open).append(text).append(kPopDirectionalIsolate);
    return out;
}

}  // namespace

std::string isolated(std::string_view text) { return between(kFirstStrongIsolate, text); }

std::string isolatedLeftToRight(std::string_view text) { return between(kLeftToRightIsolate, text); }

std::string insertedValue(std::string_view text, bool rightToLeft) {
    return rightToLeft ? isolated(text) : std::string(text);
}

std::string changeText(std::string_view before, std::string_view after, bool rightToLeft) {
    if (!rightToLeft) {
        if (before.empty()) return std::string(after);
        return std::string(before).append(kStoredArrow).append(after);
    }
    // A paragraph takes its direction from its first strong character outside isolates, so the
    // mark has to come first and stand outside them.
    std::string out(kRightToLeftMark);
    if (!before.empty()) out.append(isolatedLeftToRight(before)).append(kLeftwardsArrow);
    return out.append(isolatedLeftToRight(after));
}

DetailParts splitDetail(std::string_view detail) {
    // The first arrow with its spaces splits: "a → b → c" gives "a" and "b → c". Both parts are
    // views into `detail`, which must outlive them.
    const std::size_t arrow = detail.find(kStoredArrow);
    if (arrow == std::string_view::npos) return {{}, detail};
    return {detail.substr(0, arrow), detail.substr(arrow + kStoredArrow.size())};
}

std::string detailText(std::string_view detail, bool rightToLeft) {
    const DetailParts parts = splitDetail(detail);
    return changeText(parts.before, parts.after, rightToLeft);
}

}  // namespace tallyvane
