// The main window's self-drawn frame: a beige raised border with a title strip, cut into the
// pieces the window lays out, and the three window buttons. Every piece is cut from one
// drawing of the whole frame, so the corners join the edges exactly.
#include "tools/artgen/window_common.h"
#include "tools/artgen/window_parts.h"

namespace artgen::win {

namespace {

// The one palette of every frame picture.
constexpr tk::TColor kOutline = tk::RGB(0, 0, 0);
constexpr tk::TColor kHighlight = tk::RGB(227, 219, 207);
constexpr tk::TColor kFace = tk::RGB(190, 172, 146);
constexpr tk::TColor kBottomFace = tk::RGB(189, 170, 143);
constexpr tk::TColor kShadow = tk::RGB(107, 90, 65);
constexpr tk::TColor kLowerTitle = tk::RGB(163, 137, 101);
constexpr tk::TColor kGripDark = tk::RGB(169, 144, 109);
constexpr tk::TColor kGripLight = tk::RGB(211, 198, 179);

const std::vector<tk::TColor>& FramePalette() {
    static const std::vector<tk::TColor> palette{kOutline, kHighlight,  kFace,     kBottomFace,
                                                 kShadow,  kLowerTitle, kGripDark, kGripLight};
    return palette;
}

constexpr int kW = 320, kH = 240;
constexpr tk::TRect kBody{6, 18, 314, 234}; // the play panel covers this

// The frame as a raised border: outlined in black outside and along the body, every edge
// facing up or left lit, every edge facing down or right in shadow.
tk::TColor FramePixel(int x, int y) {
    if (kBody.Contains(x, y)) return kOutline;
    const int outer = std::min(std::min(x, y), std::min(kW - 1 - x, kH - 1 - y));
    const int dx = std::max(std::max(kBody.Left - x, x - (kBody.Right - 1)), 0);
    // The right edge runs up through the title strip, so its black inner line at x = 314 is
    // what shows beside the window buttons.
    const bool rightOfTitle = x >= kBody.Right && y < kBody.Top;
    const int dy = rightOfTitle ? 0 : std::max(std::max(kBody.Top - y, y - (kBody.Bottom - 1)), 0);
    const int inner = std::max(dx, dy) - 1; // 0: touches the body, also diagonally
    if (outer == 0 || inner == 0) return kOutline;
    if (outer == 1) {
        // Bottom and right own the two odd corners, as a drawn bevel would.
        if (y == kH - 2 || x == kW - 2) return kShadow;
        return kHighlight;
    }
    if (inner == 1) {
        if (y < kBody.Top && dy >= dx) return kLowerTitle;    // under the title strip
        if (y >= kBody.Bottom && dy >= dx) return kHighlight; // top of the bottom edge
        return x < kBody.Left ? kShadow : kHighlight;         // inner sides of the edges
    }
    return y >= kBody.Bottom ? kBottomFace : kFace;
}

std::unique_ptr<tk::TBitmap> Cut(const tk::TBitmap& whole, tk::TRect r) {
    auto piece = NewBitmap(r.Width(), r.Height(), kOutline);
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x)
            Put(*piece, x, y, At(whole, r.Left + x, r.Top + y));
    return piece;
}

// The grip: rows 3 to 14 of the title strip in alternating dark and light lines.
std::unique_ptr<tk::TBitmap> Grip(const tk::TBitmap& whole) {
    auto grip = Cut(whole, {16, 0, 32, 18});
    for (int y = 3; y <= 14; ++y)
        for (int x = 0; x < 16; ++x)
            Put(*grip, x, y, (y % 2 == 1) ? kGripDark : kGripLight);
    return grip;
}

enum class Glyph { Bar, Square, Cross };

// A small square button sitting on the title strip. Pressed: sunken, darker, the glyph one
// pixel right and down.
std::unique_ptr<tk::TBitmap> WindowButton(const tk::TBitmap& whole, Glyph glyph, bool pressed) {
    auto b = Cut(whole, {16, 0, 32, 18}); // plain title strip behind the square
    const tk::TRect sq{1, 2, 15, 16};     // 14 by 14
    Frame(*b, sq, kOutline);
    const tk::TRect in{sq.Left + 1, sq.Top + 1, sq.Right - 1, sq.Bottom - 1};
    Fill(*b, in, pressed ? kLowerTitle : kFace);
    if (pressed) {
        Bevel(*b, in, kShadow, kGripDark);
    } else {
        Bevel(*b, in, kHighlight, kShadow);
        Bevel(*b, {in.Left + 1, in.Top + 1, in.Right - 1, in.Bottom - 1}, kGripLight, kGripDark);
        Fill(*b, {in.Left + 2, in.Top + 2, in.Right - 2, in.Bottom - 2}, kFace);
    }
    const int o = pressed ? 1 : 0;
    // Glyph box: 6 by 6 at the square's middle.
    const int gx = 5 + o, gy = 6 + o;
    switch (glyph) {
    case Glyph::Bar:
        Fill(*b, {gx, gy + 4, gx + 6, gy + 6}, kOutline);
        break;
    case Glyph::Square:
        Frame(*b, {gx, gy, gx + 6, gy + 6}, kOutline);
        Fill(*b, {gx, gy, gx + 6, gy + 2}, kOutline); // a window's title bar
        break;
    case Glyph::Cross: {
        // Two pixels thick, five rows, so the cross stays crisp at this size.
        static const char* const kCross[] = {"##..##", ".####.", "..##..", ".####.", "##..##"};
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x)
                if (kCross[y][x] == '#') Put(*b, gx + x, gy + 1 + y, kOutline);
        break;
    }
    }
    return b;
}

} // namespace

std::vector<Picture> FramePictures() {
    tk::TBitmap whole(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            Put(whole, x, y, FramePixel(x, y));

    std::vector<Picture> out;
    auto add = [&out](const char* name, std::unique_ptr<tk::TBitmap> b) {
        out.push_back(MakePicture(name, std::move(b), 4, FramePalette()));
    };
    add("FRAMEBR", Cut(whole, {298, 212, 320, 240}));
    add("FRAMEBL", Cut(whole, {0, 212, 22, 240}));
    add("FRAMETL", Cut(whole, {0, 0, 6, 18}));
    add("FRAMETR", Cut(whole, {314, 0, 320, 18}));
    add("TITLEGRIP", Grip(whole));
    add("TITLEPLAIN", Cut(whole, {16, 0, 32, 18}));
    add("FRAMESIDE", Cut(whole, {0, 100, 6, 122}));
    add("FRAMEBOTTOM", Cut(whole, {100, 234, 116, 240}));
    const std::pair<const char*, Glyph> buttons[] = {
        {"BTNMINI", Glyph::Bar}, {"BTNMAXI", Glyph::Square}, {"BTNCLOSE", Glyph::Cross}};
    for (const auto& [name, glyph] : buttons) {
        const std::string n = name;
        add((n + "1").c_str(), WindowButton(whole, glyph, false));
        add((n + "2").c_str(), WindowButton(whole, glyph, false));
        add((n + "3").c_str(), WindowButton(whole, glyph, true));
    }
    return out;
}

} // namespace artgen::win
