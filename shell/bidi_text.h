// Mixed-direction text for right-to-left screens: Latin names, account numbers and signed
// numbers set inside an Arabic or Urdu sentence keep their own order, and a change from one
// value to another reads old first in the reading direction.
#pragma once

#include <string>
#include <string_view>

namespace tallyvane {

inline constexpr std::string_view kLeftToRightIsolate = "\xE2\x81\xA6";     // U+2066 LRI
inline constexpr std::string_view kFirstStrongIsolate = "\xE2\x81\xA8";     // U+2068 FSI
inline constexpr std::string_view kPopDirectionalIsolate = "\xE2\x81\xA9";  // U+2069 PDI
inline constexpr std::string_view kRightToLeftMark = "\xE2\x80\x8F";        // U+200F RLM

// The text between FSI and PDI: it takes the direction of its own first strong letter (left to
// right for digits and signs alone) and leaves the sentence around it as it was. Empty stays empty.
[[nodiscard]] std::string isolated(std::string_view text);

// The text between LRI and PDI: always left to right, for account numbers and signed numbers
// ("-5.0", "DE89 3704"), whatever letters they hold.
[[nodiscard]] std::string isolatedLeftToRight(std::string_view text);

// A value inserted in a sentence of the language: isolated in a right-to-left language,
// unchanged in a left-to-right one.
[[nodiscard]] std::string insertedValue(std::string_view text, bool rightToLeft);

// A change from `before` to `after` as the screen shows it. Left to right: "before → after".
// Right to left the arrow points the reading way, and the paragraph is marked right to left so
// that it is laid out so even when it holds no Arabic letter: on screen "after ← before", read
// from the right, before first. Each value is isolated left to right. An empty `before` gives
// `after` alone (as isolated).
[[nodiscard]] std::string changeText(std::string_view before, std::string_view after, bool rightToLeft);

// The same for a stored detail "before → after" (the core's form of a finding's detail); a
// detail without the arrow is one value.
[[nodiscard]] std::string detailText(std::string_view detail, bool rightToLeft);

// The parts of a stored detail: before and after ("" and the whole detail without the arrow).
struct DetailParts {
    std::string_view before;
    std::string_view after;
};
[[nodiscard]] DetailParts splitDetail(std::string_view detail);

}  // namespace tallyvane
