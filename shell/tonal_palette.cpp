// CIE L*a*b* with the D65 white point and the sRGB transfer curve.
#include "shell/tonal_palette.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tallyvane {
namespace {

constexpr double kWhiteX = 0.95047;
constexpr double kWhiteY = 1.0;
constexpr double kWhiteZ = 1.08883;
// The cube of this, about 0.008856, is where labCurve changes from its straight line to the cube
// root; both pieces give 6/29 there, so the curve has no jump.
constexpr double kDelta = 6.0 / 29.0;

struct Linear {
    double red, green, blue;
};

[[nodiscard]] double toLinear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A negative input takes the linear branch, which keeps pow from returning NaN. The clamp must
// come before the cast, since a value outside 0 to 255 would not fit the byte.
[[nodiscard]] std::uint8_t fromLinear(double linear) {
    const double c = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
}

// At t = 0 the line gives 4/29, which lchOf turns into lightness 116 * 4/29 - 16 = 0, so black
// comes out as exactly 0.
[[nodiscard]] double labCurve(double t) {
    return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29.0;
}

[[nodiscard]] double labCurveInverse(double t) {
    return t > kDelta ? t * t * t : 3 * kDelta * kDelta * (t - 4.0 / 29.0);
}

// The channels are left unclamped on purpose: inGamut recognises a colour that sRGB cannot show by
// values outside 0 to 1.
[[nodiscard]] Linear linearOf(const Lch& colour) {
    const double radians = colour.hue * std::numbers::pi / 180.0;
    const double a = colour.chroma * std::cos(radians);
    const double b = colour.chroma * std::sin(radians);
    const double fy = (colour.lightness + 16) / 116;
    const double x = kWhiteX * labCurveInverse(fy + a / 500);
    const double y = kWhiteY * labCurveInverse(fy);
    const double z = kWhiteZ * labCurveInverse(fy - b / 200);
    return {3.2404542 * x - 1.5371385 * y - 0.4985314 * z, -0.9692660 * x + 1.8760108 * y + 0.0415560 * z,
            0.0556434 * x - 0.2040259 * y + 1.0572252 * z};
}

[[nodiscard]] bool inGamut(const Linear& colour) {
    // The rounded matrix gives white a red of about 1.00000006, which a strict limit of 1 would
    // refuse.
    constexpr double kSlack = 1e-7;
    const auto fits = [](double c) { return c >= -kSlack && c <= 1 + kSlack; };
    return fits(colour.red) && fits(colour.green) && fits(colour.blue);
}

}  // namespace

// The casts keep the low eight bits of each shift: 0x099FD5 becomes 9, 159, 213, and anything
// above 24 bits is dropped.
Rgb rgbFromHex(unsigned value) {
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
}

Lch lchOf(Rgb colour) {
    const double r = toLinear(colour.red);
    const double g = toLinear(colour.green);
    const double b = toLinear(colour.blue);
    const double fx = labCurve((0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / kWhiteX);
    const double fy = labCurve((0.2126729 * r + 0.7151522 * g + 0.0721750 * b) / kWhiteY);
    const double fz = labCurve((0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / kWhiteZ);
    const double a = 500 * (fx - fy);
    const double bStar = 200 * (fy - fz);
    double hue = std::atan2(bStar, a) * 180.0 / std::numbers::pi;
    // atan2 returns -180 to 180 degrees, so -90 becomes 270 to stay in the range of Lch.
    if (hue < 0) hue += 360;
    return {116 * fy - 16, std::hypot(a, bStar), hue};
}

TonalPalette::TonalPalette(Rgb source, double chroma) : hue_(lchOf(source).hue), chroma_(chroma) {}

Rgb TonalPalette::tone(double lightness) const {
    lightness = std::clamp(lightness, 0.0, 100.0);
    Lch wanted{lightness, chroma_, hue_};
    if (!inGamut(linearOf(wanted))) {
        // The highest chroma that sRGB shows at this tone and hue; chroma 0 (grey) always fits.
        double low = 0;
        double high = chroma_;
        // Each step halves the gap between a chroma that fits and one that does not; after 30
        // steps it is chroma_ / 2^30, far below one colour step.
        for (int step = 0; step < 30; ++step) {
            const double middle = (low + high) / 2;
            (inGamut(linearOf({lightness, middle, hue_})) ? low : high) = middle;
        }
        // `low` is the side that fits, so clamping hardly alters the colour and the hue is kept.
        wanted.chroma = low;
    }
    const Linear linear = linearOf(wanted);
    return {fromLinear(linear.red), fromLinear(linear.green), fromLinear(linear.blue)};
}

}  // namespace tallyvane
