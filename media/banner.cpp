/*
 * Dissolves an end banner into view by copying small crosses of pixels at random places from the
 * finished picture into BannerBuffer. ResetBanner fills that buffer with the red key colour, so
 * spots not yet copied stay see-through when DrawBanner draws it. BannerCount carries the progress
 * between calls, and ResetBanner needs the buffer that LoadMedia creates.
 */
#include "media/banner_cross.h"
#include "media/unitMultimedia.h"

#include "model/unitGame.h"
#include "model/unitRandom.h"

namespace {

bool GameOver(uint8_t state) {
    return state == gsWon || state == gsLost;
}

void CopyPoint(const tk::TBitmap& source, tk::TBitmap& buffer, int x, int y, int& copied) {
    if (x < 0 || y < 0 || x >= source.Width() || y >= source.Height() || x >= buffer.Width() ||
        y >= buffer.Height())
        return;
    buffer.ScanLine(y)[x] = source.ScanLine(y)[x];
    ++copied;
}

} // namespace

// Near an edge the cross is cut short: at (0, 0) of a banner only the centre, right and lower
// points exist, so 3 is returned.
int CopyBannerCross(const tk::TBitmap& source, tk::TBitmap& buffer, int c, int d) {
    int copied = 0;
    CopyPoint(source, buffer, c, d, copied);
    CopyPoint(source, buffer, c + 1, d, copied);
    CopyPoint(source, buffer, c - 1, d, copied);
    CopyPoint(source, buffer, c, d + 1, copied);
    CopyPoint(source, buffer, c, d - 1, copied);
    return copied;
}

void ResetBanner() {
    BannerCount = BannerStartCount;
    tk::TCanvas& c = BannerBuffer->Canvas();
    c.Brush.Color = tk::clRed;
    c.Brush.Style = tk::TBrushStyle::Solid;
    c.FillRect(tk::Bounds(0, 0, BannerBuffer->Width(), BannerBuffer->Height()));
    BannerBuffer->TransparentMode = tk::TTransparentMode::Fixed;
    BannerBuffer->TransparentColorValue = tk::clRed;
    BannerBuffer->Transparent = true;
}

void DrawBanner(int X, int Y, tk::TCanvas& target) {
    const tk::TBitmap* source = nullptr;
    if (Game->State == gsLost) source = Banners[BannerGameOver].get();
    if (Game->State == gsWon) source = Banners[BannerWellDone].get();
    if (source) {
        const int w = BannerBuffer->Width(), h = BannerBuffer->Height();
        for (int32_t i = 0; i < BannerCount; ++i) {
            const int c = Random(w); // c before d: one generator, a fixed order of draws
            const int d = Random(h);
            CopyBannerCross(*source, *BannerBuffer, c, d);
        }
    }
    // Steps run with 250 down to 150 crosses, 101 in all; the next value, 149, becomes 0. Later
    // calls go from 0 to -1 and back to 0, copying nothing more.
    --BannerCount;
    if (BannerCount < BannerLastCount) BannerCount = 0;
    target.Draw(X, Y, *BannerBuffer);
}

bool BannerActive() {
    return GameOver(Game->State) && BannerCount != 0;
}
