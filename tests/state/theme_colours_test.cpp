// The themes' colour roles: the product's fixed values, and the roles derived by tones.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "shell/theme_colours.h"

namespace tallyvane {
namespace {

// The larger luminance is divided by the smaller, so the order of the arguments does not matter.
// Equal colours give 1, and white on black gives 1.05 / 0.05 = 21, the highest possible ratio.
[[nodiscard]] double contrast(Rgb a, Rgb b) {
    // WCAG contrast ratio from relative luminance.
    const auto luminance = [](Rgb c) {
        // Undoes the sRGB transfer curve. The luminance weights below apply to linear light, so
        // weighting the stored 0 to 255 values directly would give wrong ratios for mid tones.
        const auto channel = [](std::uint8_t v) {
            const double x = v / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// An unknown name is recorded as a failure with the name in the message, and the test then goes on
// with a default Rgb, so one missing role does not hide the results of the others.
[[nodiscard]] Rgb role(const ThemeColours& colours, const char* name) {
    const auto colour = colourOf(colours, name);
    EXPECT_TRUE(colour.has_value()) << name;
    return colour.value_or(Rgb{});
}

TEST(ThemeColours, FixedRolesHoldTheProductsValues) {
    struct Row {
        const char* role;
        unsigned light;
        unsigned dark;
    };
    const Row rows[] = {
        {"seed", 0x099FD5, 0x099FD5},       {"primary", 0x0681AE, 0x099FD5}, {"onPrimary", 0xFFFFFF, 0},
        {"surface", 0xFFFFFF, 0},           {"onSurface", 0x0D1D23, 0},      {"error", 0xB4382A, 0xE5806F},
        {"background", 0xF4F9FB, 0x0B1418}, {"good", 0x0F7A4D, 0x4ADE9A},    {"warn", 0x8A5A00, 0xF2B84B},
        {"bad", 0xB4382A, 0xFF8A7A},        {"brand", 0x0681AE, 0x0681AE},   {"attention", 0xFF9800, 0xFF9800},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(role(lightThemeColours(), row.role), rgbFromHex(row.light)) << row.role;
        // A dark value of 0 means "not compared in the dark theme", which is the case for
        // onPrimary, surface and onSurface. A row therefore cannot demand pure black there.
        if (row.dark != 0) {
            EXPECT_EQ(role(darkThemeColours(), row.role), rgbFromHex(row.dark)) << row.role;
        }
    }
}

TEST(ThemeColours, BothThemesNameTheSameRolesOnce) {
    std::set<std::string> light;
    for (const auto& entry : lightThemeColours()) {
        // insert reports false in `second` for a name already in the set, so a role listed twice
        // fails at its second entry.
        EXPECT_TRUE(light.insert(std::string(entry.name)).second) << entry.name;
    }
    std::set<std::string> dark;
    for (const auto& entry : darkThemeColours()) dark.insert(std::string(entry.name));
    EXPECT_EQ(light, dark);
    EXPECT_FALSE(colourOf(lightThemeColours(), "nonsense").has_value());
}

// Text stays readable on what it is drawn on, in both themes.
TEST(ThemeColours, DerivedPairsAreReadable) {
    struct Pair {
        const char* text;
        const char* fill;
        // The lowest contrast ratio accepted for `text` drawn on `fill`; it is checked with >=, so
        // an exact match passes.
        double least;
    };
    const Pair pairs[] = {
        // Semi-bold button labels; the light pair is the product's own (#FFFFFF on #0681AE, 4.4).
        {"onPrimary", "primary", 4.0},
        {"onSurface", "surface", 7.0},
        {"onSurface", "background", 7.0},
        {"onSurfaceVariant", "surface", 4.5},
        {"onPrimaryContainer", "primaryContainer", 7.0},
        {"inverseOnSurface", "inverseSurface", 7.0},
        {"onError", "error", 4.5},
        {"outline", "surface", 3.0},
    };
    // Taking addresses here, and comparing them again for the label, relies on each function
    // returning a reference to the same object on every call.
    for (const auto* theme : {&lightThemeColours(), &darkThemeColours()}) {
        for (const Pair& pair : pairs) {
            EXPECT_GE(contrast(role(*theme, pair.text), role(*theme, pair.fill)), pair.least)
                << pair.text << " on " << pair.fill << (theme == &darkThemeColours() ? " (dark)" : " (light)");
        }
    }
}

TEST(TonalPalette, TonesKeepTheHueAndFollowTheLightness) {
    const TonalPalette primary(rgbFromHex(kSeedColour), lchOf(rgbFromHex(kSeedColour)).chroma);
    EXPECT_EQ(primary.tone(0), (Rgb{0, 0, 0}));
    EXPECT_EQ(primary.tone(100), (Rgb{255, 255, 255}));
    double previous = -1;
    // The ends, 0 and 100, are compared exactly above and left out here: black and white have no
    // meaningful hue to compare. The tolerances leave room for rounding to whole channel values.
    for (const double tone : {10.0, 20.0, 30.0, 40.0, 50.0, 60.0, 70.0, 80.0, 90.0}) {
        const Lch made = lchOf(primary.tone(tone));
        EXPECT_NEAR(made.lightness, tone, 0.6) << tone;
        EXPECT_NEAR(made.hue, primary.hue(), 3.0) << tone;
        EXPECT_GT(made.lightness, previous);
        previous = made.lightness;
    }
    // The seed itself lies on its own palette.
    const Lch seed = lchOf(rgbFromHex(kSeedColour));
    const Rgb again = primary.tone(seed.lightness);
    // The limit is on the summed difference of the three channels: each may be off by one, or a
    // single one by three.
    EXPECT_LE(std::abs(again.red - 0x09) + std::abs(again.green - 0x9F) + std::abs(again.blue - 0xD5), 3);
}

}  // namespace
}  // namespace tallyvane
