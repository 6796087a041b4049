#include "controls/ZeBackground.h"

#include <algorithm>

namespace {

constexpr int kMaxTile = 128;
constexpr int kFaceTint = 10;

int Hold(int v) {
    return std::clamp(v, 0, 255);
}

// A side above 128 is cut; an empty side gives a whole tile.
int TileSide(int pictureSide) {
    return pictureSide <= 0 || pictureSide > kMaxTile ? kMaxTile : pictureSide;
}

} // namespace

TZeTints MakeTints(tk::TColor face) {
    const tk::TColor rgb = tk::ColorToRGB(face);
    TZeTints t{};
    t[0] = rgb;
    for (int i = 1; i <= 20; ++i) {
        const int d = 3 * (i - kFaceTint);
        t[std::size_t(i)] = tk::RGB(Hold(tk::GetRValue(rgb) + d), Hold(tk::GetGValue(rgb) + d),
                                    Hold(tk::GetBValue(rgb) + d));
    }
    return t;
}

int TintIndex(int red) {
    return std::clamp(red / 12, 1, 20);
}

TZeBackground::TZeBackground(tk::TComponent* owner)
    : tk::TGraphicControl(owner), tints_(MakeTints(tk::clBtnFace)) {
    // Default style on purpose: not opaque. Like every control it keeps the mouse from press
    // to release, so a press on the background released over a button gives that button no click.
    ControlStyle = 0;
    SetBounds(Left(), Top(), 50, 50);
}

void TZeBackground::SetPicture(const tk::TBitmap& p) {
    if (&p != &picture_) picture_.Assign(p);
    BuildTile();
    if (Showing()) Repaint();
}

void TZeBackground::BuildTile() {
    const int w = TileSide(picture_.Width()), h = TileSide(picture_.Height());
    tile_.SetSize(w, h);
    const int pw = picture_.Width(), ph = picture_.Height();
    // Pixels the picture does not have (an empty picture) take the plain face: the dialog
    // then looks as it would without a texture rather than dark.
    const tk::TPixel face = tk::ColorToPixel(tints_[kFaceTint]);
    for (int y = 0; y < h; ++y) {
        tk::TPixel* out = tile_.ScanLine(y);
        const tk::TPixel* in = y < ph ? picture_.ScanLine(y) : nullptr;
        for (int x = 0; x < w; ++x) {
            if (in == nullptr || x >= pw) {
                out[x] = face;
                continue;
            }
            const int red = int((in[x] >> 16) & 0xFF);
            out[x] = tk::ColorToPixel(tints_[std::size_t(TintIndex(red))]);
        }
    }
}

void TZeBackground::Paint() {
    if (tile_.Empty()) BuildTile();
    const int w = Width(), h = Height();
    if (w <= 0 || h <= 0) return;
    backBuffer_.SetSize(w, h);

    const int tw = tile_.Width(), th = tile_.Height();
    const tk::TRect whole{0, 0, tw, th};
    tk::TCanvas& bb = backBuffer_.Canvas();
    bb.CopyMode = tk::TCopyMode::Copy;
    // Always from (0, 0): whole tiles at the top-left, cut at the right and bottom edges.
    for (int y = 0; y < h; y += th)
        for (int x = 0; x < w; x += tw)
            bb.CopyRect(tk::Bounds(x, y, tw, th), tile_, whole);

    tk::TCanvas& canvas = Canvas();
    tk::TCopyModeGuard mode(canvas);
    canvas.CopyMode = tk::TCopyMode::Copy;
    canvas.CopyRect({0, 0, w, h}, backBuffer_, {0, 0, w, h});
}
