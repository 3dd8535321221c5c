/*
 * Draws icons and flags straight onto a Raster in final pixels, back to front, with no finer
 * sketch in between. Icons start on a transparent square and are built from overlapping simple
 * shapes in one colour, so their joins vanish. Flags start as a white field that Stripes or single
 * shapes paint over, and get their frame last. The shared colours are opaque, which lets shapes
 * overlap without darker seams.
 */
#include "tools/art/SettingsArt.h"

#include <cmath>
#include <numbers>

namespace art {
namespace {

constexpr Rgba kWhiteFlag{250, 250, 250, 255};
constexpr Rgba kRed{210, 40, 50, 255};
constexpr Rgba kBlue{30, 60, 150, 255};
constexpr Rgba kYellow{250, 200, 30, 255};
constexpr Rgba kGreen{20, 140, 70, 255};
constexpr Rgba kBlack{30, 30, 30, 255};
constexpr int kFlagW = 96, kFlagH = 64;

// Paints equal stripes in list order, stacked downwards when `across` is true and side by side
// otherwise. A colour listed twice gives a stripe of double width. An empty list paints nothing,
// and the division by n is never reached.
void Stripes(Raster& r, bool across, std::initializer_list<Rgba> colours) {
    const int n = static_cast<int>(colours.size());
    int i = 0;
    for (Rgba c : colours) {
        if (across) {
            // The extra pixel covers what integer division drops: three stripes of 64 rows start
            // at 0, 21 and 42 and are 22 high, so the last ends at 64. Neighbours overlap by at
            // most a pixel, and the later colour wins. When the size divides evenly, the last
            // stripe asks for one pixel beyond the picture.
            r.FillRect(0, i * kFlagH / n, kFlagW, kFlagH / n + 1, c);
        } else {
            r.FillRect(i * kFlagW / n, 0, kFlagW / n + 1, kFlagH, c);
        }
        ++i;
    }
}

// At s = 1 the gem is 40 wide and runs from 18 above cy to 24 below. The lighter crown is a
// four-sided shape split into two triangles along one diagonal.
void OneGem(Raster& r, float cx, float cy, float s) {
    r.FillTriangle(cx - 20 * s, cy - 4 * s, cx + 20 * s, cy - 4 * s, cx, cy + 24 * s, Rgba{40, 170, 220, 255});
    r.FillTriangle(cx - 12 * s, cy - 18 * s, cx + 12 * s, cy - 18 * s, cx + 20 * s, cy - 4 * s, Rgba{90, 210, 250, 255});
    r.FillTriangle(cx - 12 * s, cy - 18 * s, cx - 20 * s, cy - 4 * s, cx + 20 * s, cy - 4 * s, Rgba{90, 210, 250, 255});
}

}  // namespace

Raster Gear() {
    Raster r(96, 96);
    const Rgba steel{110, 120, 140, 255};
    // Eight spokes, 45 degrees apart, start at the centre and stick out of the disc as teeth. With
    // their round ends they reach 38 + 9 = 47 pixels, just inside the 48 available.
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float a = tooth * std::numbers::pi_v<float> / 4;
        r.FillCapsule(48, 48, 48 + 38 * std::cos(a), 48 + 38 * std::sin(a), 9, steel);
    }
    r.FillCircle(48, 48, 30, steel);
    // The hub is a light disc painted on top, not a transparent hole.
    r.FillCircle(48, 48, 12, Rgba{235, 235, 240, 255});
    return r;
}

Raster Speaker() {
    Raster r(96, 96);
    const Rgba ink{60, 60, 80, 255};
    r.FillRect(16, 36, 18, 24, ink);
    r.FillTriangle(30, 48, 56, 18, 56, 78, ink);
    r.FillCapsule(66, 34, 72, 48, 4, ink);
    r.FillCapsule(72, 48, 66, 62, 4, ink);
    return r;
}

Raster PinIcon() {
    Raster r(96, 96);
    r.FillCircle(48, 36, 24, kRed);
    // At y 46 the disc is still about 21.8 pixels wide on each side, so the triangle's corners, 20
    // out, stay inside it and the outline has no step.
    r.FillTriangle(28, 46, 68, 46, 48, 86, kRed);
    r.FillCircle(48, 36, 10, kWhiteFlag);
    return r;
}

Raster DroppingIcon() {
    Raster r(96, 96);
    const Rgba brown{130, 85, 50, 255};
    r.FillEllipse(48, 74, 34, 12, brown);
    r.FillEllipse(48, 58, 24, 10, brown);
    r.FillEllipse(48, 42, 14, 9, brown);
    r.FillCircle(50, 30, 6, brown);
    return r;
}

Raster PrivacyShield() {
    Raster r(96, 96);
    const Rgba shield{250, 250, 250, 255};
    r.FillRoundedRect(18, 10, 60, 44, 10, shield);
    // Starts 8 pixels above the block's foot, so the taper takes over where the lower corners
    // begin to round.
    r.FillTriangle(18, 46, 78, 46, 48, 88, shield);
    r.FillCapsule(34, 50, 44, 60, 5, kBlue);
    r.FillCapsule(44, 60, 62, 36, 5, kBlue);
    return r;
}

Raster SliderKnob() {
    Raster r(64, 64);
    r.FillCircle(32, 32, 30, Rgba{90, 90, 110, 255});
    r.FillCircle(32, 32, 25, kWhiteFlag);
    return r;
}

Raster CheckMark() {
    Raster r(96, 96);
    const Rgba green{60, 180, 80, 255};
    r.FillCapsule(18, 50, 40, 74, 9, green);
    r.FillCapsule(40, 74, 80, 24, 9, green);
    return r;
}

// Three adds one gem above the pair that two draws. The else belongs to the second test, so
// anything below two, zero included, gives one large gem, and anything above three gives three.
Raster Gems(int count) {
    Raster r(96, 96);
    if (count >= 3) OneGem(r, 48, 30, 0.8f);
    if (count >= 2) {
        OneGem(r, 28, 58, 0.8f);
        OneGem(r, 68, 58, 0.8f);
    } else {
        OneGem(r, 48, 46, 1.6f);
    }
    return r;
}

// The column must match exactly, case included; an unknown one returns a plain white flag with the
// frame.
Raster Flag(std::string_view column) {
    Raster r(kFlagW, kFlagH, kWhiteFlag);
    if (column == "EN") {
        Stripes(r, false, {kBlue});
        // The white diagonals go first, then the white cross, then a red cross half as wide, which
        // leaves 4 white pixels on each side of it.
        r.FillCapsule(0, 0, kFlagW, kFlagH, 6, kWhiteFlag);
        r.FillCapsule(kFlagW, 0, 0, kFlagH, 6, kWhiteFlag);
        r.FillRect(0, 24, kFlagW, 16, kWhiteFlag);
        r.FillRect(40, 0, 16, kFlagH, kWhiteFlag);
        r.FillRect(0, 28, kFlagW, 8, kRed);
        r.FillRect(44, 0, 8, kFlagH, kRed);
    } else if (column == "SP") {
        Stripes(r, true, {kRed, kYellow, kYellow, kRed});
    } else if (column == "FR") {
        Stripes(r, false, {kBlue, kWhiteFlag, kRed});
    } else if (column == "pt_BR") {
        Stripes(r, false, {kGreen});
        r.FillTriangle(8, 32, 48, 6, 88, 32, kYellow);
        r.FillTriangle(8, 32, 48, 58, 88, 32, kYellow);
        r.FillCircle(48, 32, 14, kBlue);
    } else if (column == "RU") {
        Stripes(r, true, {kWhiteFlag, kBlue, kRed});
    } else if (column == "CN_Simplified") {
        Stripes(r, false, {kRed});
        r.FillCircle(20, 18, 9, kYellow);
        // The two upper dots sit at x 36 and the two lower ones at 38.
        for (float y : {8.f, 16.f, 26.f, 34.f}) r.FillCircle(y < 20 ? 36 : 38, y, 3, kYellow);
    } else if (column == "CN_Taiwan") {
        Stripes(r, false, {kRed});
        r.FillRect(0, 0, 48, 32, kBlue);
        r.FillCircle(24, 16, 9, kWhiteFlag);
    } else if (column == "JPN") {
        r.FillCircle(48, 32, 18, kRed);
    } else if (column == "GER") {
        Stripes(r, true, {kBlack, kRed, kYellow});
    } else if (column == "ITA") {
        Stripes(r, false, {kGreen, kWhiteFlag, kRed});
    } else if (column == "KOR") {
        r.FillCircle(48, 32, 16, kBlue);
        r.FillEllipse(48, 24, 16, 8, kRed);
        for (float x : {14.f, 82.f}) {
            r.FillRect(static_cast<int>(x) - 6, 12, 12, 4, kBlack);
            r.FillRect(static_cast<int>(x) - 6, 48, 12, 4, kBlack);
        }
    } else if (column == "THAI") {
        Stripes(r, true, {kRed, kWhiteFlag, kBlue, kBlue, kWhiteFlag, kRed});
    } else if (column == "CA") {
        Stripes(r, true, {kYellow, kRed, kYellow, kRed, kYellow, kRed, kYellow, kRed, kYellow});
    }
    // Last, so that no stripe covers the frame.
    r.Border(2, Rgba{60, 60, 60, 255});
    return r;
}

}  // namespace art
