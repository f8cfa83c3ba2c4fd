// The colour roles of the light and the dark theme: a few fixed by the product, the rest
// derived from the seed colour #099FD5 by tones (see tonal_palette.h).
//
// Derivation: three palettes take the seed's hue: primary at the seed's own chroma, neutral
// at chroma 4 and neutral variant at chroma 8; an error palette takes the light error colour's
// hue and chroma. Each derived role is one tone of one palette, as listed in theme_colours.cpp
// (light themes take dark tones for text and light ones for fills, dark themes the reverse).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "shell/tonal_palette.h"

namespace tallyvane {

struct ColourRole {
    std::string_view name;  // the role as QML's Theme names it: "primary", "onSurface", "good"
    Rgb colour;
};

using ThemeColours = std::vector<ColourRole>;

inline constexpr unsigned kSeedColour = 0x099FD5;

// Every role, in the same order in both themes.
[[nodiscard]] const ThemeColours& lightThemeColours();
[[nodiscard]] const ThemeColours& darkThemeColours();

// The colour of a named role, or nothing for a name that is no role.
[[nodiscard]] std::optional<Rgb> colourOf(const ThemeColours& colours, std::string_view role);

}  // namespace tallyvane
