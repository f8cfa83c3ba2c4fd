// The two themes' roles. Fixed values are the product's; the others are tones of the palettes.
#include "shell/theme_colours.h"

namespace tallyvane {
namespace {

// Feeds the error palette as well as the light "error" role, so a change here also moves "onError"
// in both themes. The light "bad" role repeats the value as its own literal and does not follow.
constexpr unsigned kLightError = 0xB4382A;

// TonalPalette takes only the hue from its source colour, so primary and error have to pass the
// chroma of that same colour separately. The low chromas of the two neutrals give greys with a
// slight tint of the seed.
struct Palettes {
    TonalPalette primary{rgbFromHex(kSeedColour), lchOf(rgbFromHex(kSeedColour)).chroma};
    TonalPalette neutral{rgbFromHex(kSeedColour), 4};
    TonalPalette neutralVariant{rgbFromHex(kSeedColour), 8};
    TonalPalette error{rgbFromHex(kLightError), lchOf(rgbFromHex(kLightError)).chroma};
};

// Roles that are the same in both themes.
void addSharedRoles(ThemeColours& colours) {
    // Both builders call this first, so these three roles lead both lists and the order stays the
    // same in the two themes.
    colours.push_back({"seed", rgbFromHex(kSeedColour)});
    colours.push_back({"brand", rgbFromHex(0x0681AE)});      // the product mark's square
    colours.push_back({"attention", rgbFromHex(0xFF9800)});  // the Update button
}

// Must list the same role names in the same order as makeDark, so a role added here has to be
// added there at the same place.
ThemeColours makeLight() {
    const Palettes p;
    ThemeColours colours;
    addSharedRoles(colours);
    // The fixed "primary" is not the source of the primary palette, which comes from kSeedColour.
    // Changing this literal therefore leaves "primaryContainer" and "onPrimaryContainer" as they
    // are.
    colours.insert(colours.end(), {
                                      {"primary", rgbFromHex(0x0681AE)},
                                      {"onPrimary", rgbFromHex(0xFFFFFF)},
                                      {"primaryContainer", p.primary.tone(90)},
                                      {"onPrimaryContainer", p.primary.tone(10)},
                                      {"background", rgbFromHex(0xF4F9FB)},
                                      {"surface", rgbFromHex(0xFFFFFF)},
                                      {"surfaceVariant", p.neutralVariant.tone(90)},
                                      {"onSurface", rgbFromHex(0x0D1D23)},
                                      {"onSurfaceVariant", p.neutralVariant.tone(30)},
                                      {"outline", p.neutralVariant.tone(50)},
                                      {"outlineVariant", p.neutralVariant.tone(80)},
                                      {"error", rgbFromHex(kLightError)},
                                      {"onError", p.error.tone(100)},
                                      {"inverseSurface", p.neutral.tone(20)},
                                      {"inverseOnSurface", p.neutral.tone(95)},
                                      {"good", rgbFromHex(0x0F7A4D)},
                                      {"warn", rgbFromHex(0x8A5A00)},
                                      {"bad", rgbFromHex(0xB4382A)},
                                  });
    return colours;
}

// Mirrors makeLight with the tones turned round: "primaryContainer" goes from tone 90 to 30 and
// "onPrimaryContainer" from 10 to 90, so the text keeps its contrast with the fill.
ThemeColours makeDark() {
    const Palettes p;
    ThemeColours colours;
    addSharedRoles(colours);
    // "primary" has the same value as kSeedColour but is written out, so a new seed would move the
    // derived roles and leave this one behind.
    colours.insert(colours.end(), {
                                      {"primary", rgbFromHex(0x099FD5)},
                                      {"onPrimary", p.primary.tone(20)},
                                      {"primaryContainer", p.primary.tone(30)},
                                      {"onPrimaryContainer", p.primary.tone(90)},
                                      {"background", rgbFromHex(0x0B1418)},
                                      {"surface", p.neutral.tone(12)},
                                      {"surfaceVariant", p.neutralVariant.tone(30)},
                                      {"onSurface", p.neutral.tone(90)},
                                      {"onSurfaceVariant", p.neutralVariant.tone(80)},
                                      {"outline", p.neutralVariant.tone(60)},
                                      {"outlineVariant", p.neutralVariant.tone(30)},
                                      {"error", rgbFromHex(0xE5806F)},
                                      {"onError", p.error.tone(20)},
                                      {"inverseSurface", p.neutral.tone(90)},
                                      {"inverseOnSurface", p.neutral.tone(20)},
                                      {"good", rgbFromHex(0x4ADE9A)},
                                      {"warn", rgbFromHex(0xF2B84B)},
                                      {"bad", rgbFromHex(0xFF8A7A)},
                                  });
    return colours;
}

}  // namespace

// The list is built on the first call and then kept, so the reference stays valid and later calls
// do no palette work.
const ThemeColours& lightThemeColours() {
    static const ThemeColours colours = makeLight();
    return colours;
}

const ThemeColours& darkThemeColours() {
    static const ThemeColours colours = makeDark();
    return colours;
}

// Names are compared exactly, including case: "onPrimary" is found, "OnPrimary" is not. Returning
// nullopt keeps an unknown role apart from black, which is a valid colour. If a name were listed
// twice, the first entry would win.
std::optional<Rgb> colourOf(const ThemeColours& colours, std::string_view role) {
    for (const ColourRole& entry : colours) {
        if (entry.name == role) return entry.colour;
    }
    return std::nullopt;
}

}  // namespace tallyvane
