// Colours of one hue at chosen lightness ("tones"), for deriving a colour scheme from a seed.
//
// The rule works in CIE L*C*h (D65): a tone is the L* value, 0 black to 100 white. A palette
// keeps the hue of its source colour and a fixed chroma; a tone it cannot show in sRGB at that
// chroma gets the highest chroma sRGB can show at that tone and hue.
#pragma once

#include <cstdint>

namespace tallyvane {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour written 0xRRGGBB.
[[nodiscard]] Rgb rgbFromHex(unsigned value);

struct Lch {
    double lightness = 0;  // L*, 0 to 100
    double chroma = 0;
    double hue = 0;  // degrees, 0 to 360
};

[[nodiscard]] Lch lchOf(Rgb colour);

class TonalPalette {
public:
    // The source colour's hue at the given chroma.
    TonalPalette(Rgb source, double chroma);

    [[nodiscard]] Rgb tone(double lightness) const;
    [[nodiscard]] double hue() const { return hue_; }
    [[nodiscard]] double chroma() const { return chroma_; }

private:
    double hue_;
    double chroma_;
};

}  // namespace tallyvane
