// The command buttons NEW, CONFIG and ABOUT: black capitals on a beige plate inside a black
// border, in three looks: raised and textured, lit up and plain, sunken.
#include "tools/artgen/prng.h"
#include "tools/artgen/quantize.h"
#include "tools/artgen/window_common.h"
#include "tools/artgen/window_parts.h"

#include <string>

namespace artgen::win {

namespace {

constexpr int kW = 52, kH = 16;

enum class Look { Raised, Lit, Pressed };

// Paints from back to front: plate, grain, bevel, inner edge, then the word. The order matters,
// because the inner edge blends with pixels already there and the letters must cover the grain.
std::unique_ptr<tk::TBitmap> Button(const std::string& word, Look look, int textHeight) {
    auto b = NewBitmap(kW, kH, tk::clBlack);
    // Right and Bottom are exclusive, so the plate spans x 1 to 50 and y 1 to 14 and leaves a
    // one-pixel border.
    const tk::TRect plate{1, 1, kW - 1, kH - 1};
    const tk::TColor base = look == Look::Lit       ? tk::RGB(240, 226, 192)
                            : look == Look::Pressed ? tk::RGB(188, 166, 126)
                                                    : tk::RGB(216, 196, 158);
    Fill(*b, plate, base);
    // The mottle seed mixes in the word's length and first letter, so the three words get
    // different grain that is the same on each run.
    if (look == Look::Raised) {
        // Sandstone grain: soft mottling with a few darker flecks.
        const Noise mottle(0xB077011ull + word.size() * 131u + std::uint64_t(word[0]), 16);
        // This seed is fixed, so the flecks, about 7 pixels in 100, fall on the same spots of each
        // raised button.
        Prng fleck(0xF1EC5ull);
        for (int y = plate.Top; y < plate.Bottom; ++y)
            for (int x = plate.Left; x < plate.Right; ++x) {
                double f = 0.93 + 0.14 * mottle.Fractal(x * 0.35, y * 0.35, 2);
                if (fleck.Below(100) < 7) f *= 0.9;
                Put(*b, x, y, Scale(base, f));
            }
    }
    const bool sunk = look == Look::Pressed;
    const tk::TColor light = Lift(base, 34), dark = Scale(base, 0.66);
    // Swapping the two edge colours is what makes the pressed plate look sunken.
    Bevel(*b, plate, sunk ? dark : light, sunk ? light : dark);
    if (!sunk) {
        // One pixel inside the plate, the top and bottom rows move halfway to the edge colours,
        // which softens the bevel.
        const tk::TRect in{plate.Left + 1, plate.Top + 1, plate.Right - 1, plate.Bottom - 1};
        for (int x = in.Left; x < in.Right - 1; ++x)
            Put(*b, x, in.Top, Mix(At(*b, x, in.Top), light, 0.5));
        for (int x = in.Left; x < in.Right; ++x)
            Put(*b, x, in.Bottom - 1, Mix(At(*b, x, in.Bottom - 1), dark, 0.5));
    }
    // The pressed word shifts one pixel right and down along with the plate.
    const int o = sunk ? 1 : 0;
    const Coverage cov = TextCoverage(kW, kH, word, textHeight, true, kW / 2.0, kH / 2.0, 1);
    PaintCoverage(*b, cov, o, o, tk::RGB(16, 10, 4));
    return b;
}

} // namespace

std::vector<Picture> CommandButtonPictures() {
    const std::string words[] = {"NEW", "CONFIG", "ABOUT"};
    // One letter size for all three, the widest word deciding.
    const int textHeight = FitTextHeight("CONFIG", true, kW - 10, 11);
    std::vector<Picture> out;
    for (const std::string& w : words) {
        const std::string name = "BTN" + w;
        // Restarts for each word, so the order of the looks fixes the names: BTNNEW1 is raised,
        // BTNNEW2 lit and BTNNEW3 pressed.
        int i = 1;
        for (Look look : {Look::Raised, Look::Lit, Look::Pressed}) {
            auto b = Button(w, look, textHeight);
            // Must come before MakePicture: 256 colours are what an 8-bit palette can hold.
            Quantize(*b, 256);
            out.push_back(MakePicture(name + std::to_string(i++), std::move(b), 8));
        }
    }
    return out;
}

} // namespace artgen::win
