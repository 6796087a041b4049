// The stone sheets: lettered, bevelled tiles and their dissolve frames, the masks that cut
// them out, and the small stones of the level preview.
#include "tools/artgen/dissolve.h"
#include "tools/artgen/media.h"
#include "tools/artgen/mini_font.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/prng.h"
#include "tools/artgen/quantize.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

constexpr int kValues = 8;
constexpr tk::TColor kHole = tk::clBlack; // OR-ed over the AND-ed background: leaves it as is

// Light falls from the top left: +1 lit, -1 shaded, by which side of the anti-diagonal.
double Side(int x, int y, int size) {
    return x + y < size - 1 ? 1.0 : -1.0;
}

// The intact stone, corners included (they are cut when the frames are made).
std::unique_ptr<tk::TBitmap> PaintTile(const StoneLook& look, std::uint64_t seed) {
    auto owned = std::make_unique<tk::TBitmap>(kStone, kStone);
    tk::TBitmap& tile = *owned;
    Prng rng(seed);
    const Rgb face = ToRgb(look.face), white{255, 255, 255};
    for (int y = 0; y < kStone; ++y)
        for (int x = 0; x < kStone; ++x) {
            const int d = std::min({x, y, kStone - 1 - x, kStone - 1 - y});
            // a gentle dome: lighter towards the top left of the face
            Rgb c = Times(face, 1.06 - 0.10 * (x + 1.3 * y) / (2.3 * kStone));
            const double grain = rng.Unit() - 0.5;
            if (look.granite) {
                c = Times(c, 1.0 + 0.16 * grain);
                if (rng.Unit() < 0.10) c = Times(c, 0.80);
                if (rng.Unit() < 0.06) c = Mix(c, white, 0.35);
            } else {
                c = Times(c, 1.0 + 0.035 * grain);
            }
            const double side = Side(x, y, kStone);
            if (d == 0) c = side > 0 ? Mix(face, white, 0.62) : Times(face, 0.50);
            if (d == 1) c = side > 0 ? Mix(c, white, 0.30) : Times(c, 0.72);
            tile.ScanLine(y)[x] = tk::ColorToPixel(ToColor(c));
        }

    // The letter, engraved: a light lip below and right of a dark cut.
    const char text[2] = {look.letter, 0};
    const Coverage ink = TextInk(text, 15, tk::TFontStyles(tk::TFontStyle::Bold), 1, 0);
    const int ox = (kStone - ink.width + 1) / 2, oy = (kStone - ink.height + 1) / 2;
    const Rgb lip = Mix(face, white, 0.55), dark = ToRgb(look.ink);
    for (int pass = 0; pass < 2; ++pass)
        for (int y = 0; y < ink.height; ++y)
            for (int x = 0; x < ink.width; ++x) {
                const int tx = ox + x + (pass == 0), ty = oy + y + (pass == 0);
                // steepen the edge ramp: dark, crisp strokes without jaggies
                const double crisp = std::clamp((ink.At(x, y) - 0.12) / 0.70, 0.0, 1.0);
                const double a = crisp * (pass == 0 ? 0.55 : 1.0);
                if (a <= 0 || tx < 2 || ty < 2 || tx > kStone - 3 || ty > kStone - 3) continue;
                const Rgb under = ToRgb(tk::PixelToColor(tile.ScanLine(ty)[tx]));
                tile.ScanLine(ty)[tx] =
                    tk::ColorToPixel(ToColor(Mix(under, pass == 0 ? lip : dark, a)));
            }
    // Pure black means "hole" in these sheets; the tile itself never uses it.
    for (int i = 0; i < kStone * kStone; ++i)
        if ((tile.Pixels()[i] & 0xFFFFFF) == 0) tile.Pixels()[i] = 0x010101;
    return owned;
}

} // namespace

Picture MakeSprites(const std::string& name, const StoneSet& set) {
    auto sheet = Blank(kFrames * kStone, kValues * kStone, kHole);
    const DissolvePattern& holes = Dissolve();
    for (int v = 1; v < kValues; ++v) {
        const auto tile = PaintTile(set[std::size_t(v - 1)], 0x70CE + std::uint64_t(v));
        for (int f = 0; f < kFrames; ++f)
            for (int y = 0; y < kStone; ++y)
                for (int x = 0; x < kStone; ++x)
                    sheet->ScanLine(v * kStone + y)[f * kStone + x] =
                        holes.Gone(f, x, y) ? tk::ColorToPixel(kHole) : tile->ScanLine(y)[x];
    }
    Quantize(*sheet, 256);
    return {name, std::move(sheet), 8, {}};
}

Picture MakeMasks() {
    auto sheet = Blank(kFrames * kStone, kValues * kStone, tk::clWhite);
    const DissolvePattern& holes = Dissolve();
    for (int v = 1; v < kValues; ++v)
        for (int f = 0; f < kFrames; ++f)
            for (int y = 0; y < kStone; ++y)
                for (int x = 0; x < kStone; ++x)
                    if (!holes.Gone(f, x, y))
                        Set(*sheet, f * kStone + x, v * kStone + y, tk::clBlack);
    return {"MASKS", std::move(sheet), 1, {tk::clBlack, tk::clWhite}};
}

Picture MakeMiniSprites(const std::string& name, const StoneSet& set) {
    constexpr int kMini = 12;
    auto sheet = Blank(kMini, kValues * kMini, tk::clRed);
    const Rgb white{255, 255, 255};
    for (int v = 1; v < kValues; ++v) {
        const StoneLook& look = set[std::size_t(v - 1)];
        const Rgb face = ToRgb(look.face);
        Prng rng(0x313131 + std::uint64_t(v));
        const int top = v * kMini;
        for (int y = 0; y < kMini; ++y)
            for (int x = 0; x < kMini; ++x) {
                const bool corner = (x == 0 || x == kMini - 1) && (y == 0 || y == kMini - 1);
                if (corner) continue; // stays pure red: the key
                const int d = std::min({x, y, kMini - 1 - x, kMini - 1 - y});
                Rgb c = Times(face, 1.04 - 0.08 * (x + y) / (2.0 * kMini));
                if (look.granite) c = Times(c, 1.0 + 0.14 * (rng.Unit() - 0.5));
                if (d == 0) c = Side(x, y, kMini) > 0 ? Mix(face, white, 0.55) : Times(face, 0.55);
                Set(*sheet, x, top + y, ToColor(c));
            }
        const auto glyph = MiniGlyph(look.letter);
        for (int r = 0; r < 7; ++r)
            for (int col = 0; col < 5; ++col)
                if (glyph[std::size_t(r)] & (0x10 >> col))
                    Set(*sheet, 3 + col + 1, top + 2 + r, look.ink);
    }
    Quantize(*sheet, 256);
    return {name, std::move(sheet), 8, {}};
}

} // namespace artgen
