/*
 * Derives every part of the bar on demand from four stored values: the box, the maximum, the page
 * and the position. Painting and hit testing use the same rectangles, so what is drawn is what the
 * mouse meets. Thumb turns a position into pixels and PositionForThumbTop turns pixels back. The
 * setters keep the ranges that this arithmetic divides by and never ask for a repaint, which is
 * left to the owner.
 */
#include "toolkit/stdctrls/vscroll_bar.h"

#include "toolkit/stdctrls/draw_3d.h"

#include <algorithm>

namespace tk {

void TVScrollBar::SetRange(int max, int page) {
    max_ = std::max(0, max);
    page_ = std::max(1, page);
    // Clamps the old position again, since the maximum may have shrunk below it.
    SetPosition(pos_);
}

void TVScrollBar::SetPosition(int p) {
    pos_ = std::clamp(p, 0, max_);
}

// A bar too short for two whole buttons shares its height between them.
static int ButtonHeight(const TRect& box) {
    // A box 20 high gives two buttons of 10 and an empty track.
    return std::min(TVScrollBar::kWidth, box.Height() / 2);
}

TRect TVScrollBar::UpButton() const {
    return {box_.Left, box_.Top, box_.Right, box_.Top + ButtonHeight(box_)};
}

TRect TVScrollBar::DownButton() const {
    return {box_.Left, box_.Bottom - ButtonHeight(box_), box_.Right, box_.Bottom};
}

TRect TVScrollBar::Track() const {
    return {box_.Left, UpButton().Bottom, box_.Right, DownButton().Top};
}

TRect TVScrollBar::Thumb() const {
    const TRect track = Track();
    if (max_ <= 0 || track.Height() < kMinThumb) return {};
    const long long span = (long long)max_ + page_;
    // The thumb takes the page's share of max + page. With max 30, page 10 and a track of 100,
    // that is 100 * 10 / 40 = 25, leaving 75 to travel. The products are 64-bit so that large
    // ranges do not overflow.
    const int h = std::max(kMinThumb, int((long long)track.Height() * page_ / span));
    const int room = track.Height() - h;
    // Adding half the divisor rounds to the nearest pixel: position 10 lands at (750 + 15) / 30 =
    // 25 below the track's top. The early return above rules out a zero max_.
    const int top = track.Top + int(((long long)room * pos_ + max_ / 2) / max_);
    return {track.Left, top, track.Right, top + h};
}

TScrollPart TVScrollBar::HitTest(int x, int y) const {
    if (!box_.Contains(x, y)) return TScrollPart::None;
    if (UpButton().Contains(x, y)) return TScrollPart::LineUp;
    if (DownButton().Contains(x, y)) return TScrollPart::LineDown;
    const TRect thumb = Thumb();
    // With no thumb there is no page up or down, so the bare track answers None.
    if (thumb.IsEmpty()) return TScrollPart::None;
    if (thumb.Contains(x, y)) return TScrollPart::Thumb;
    return y < thumb.Top ? TScrollPart::PageUp : TScrollPart::PageDown;
}

int TVScrollBar::PositionForThumbTop(int thumbTop) const {
    const TRect track = Track(), thumb = Thumb();
    const int room = track.Height() - thumb.Height();
    // A thumb that fills the track has no travel to divide by, so the position stays as it is.
    if (thumb.IsEmpty() || room <= 0) return pos_;
    const int offset = std::clamp(thumbTop - track.Top, 0, room);
    // The inverse of Thumb's rounding: in the same example offset 25 gives (750 + 37) / 75 = 10
    // again.
    return int(((long long)offset * max_ + room / 2) / room);
}

namespace {

// The classic track is a 50% dither of two colours, anchored to the bar so it does not crawl
// when the bar moves.
void Dither(TCanvas& c, const TRect& r, const TRect& anchor, TColor a, TColor b) {
    const TColor ca = ColorToRGB(a), cb = ColorToRGB(b);
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            c.SetPixel(x, y, ((x - anchor.Left + y - anchor.Top) & 1) == 0 ? ca : cb);
}

void Fill(TCanvas& c, const TRect& r, TColor color) {
    c.Brush.Style = TBrushStyle::Solid;
    c.Brush.Color = ColorToRGB(color);
    c.FillRect(r);
}

// A solid triangle, 7 wide at its base and 4 high, centred in r; pointing up or down.
void Arrow(TCanvas& c, const TRect& r, bool up, int shift, TColor color) {
    const int cx = r.Left + (r.Width() - 7) / 2 + shift;
    const int top = r.Top + (r.Height() - 4) / 2 + shift;
    for (int row = 0; row < 4; ++row) {
        // Pixels on each side of the middle column: 0 to 3 downwards for an up arrow, making rows
        // of 1, 3, 5 and 7, and the reverse for a down arrow.
        const int half = up ? row : 3 - row;
        HLine(c, cx + 3 - half, cx + 4 + half, top + row, color);
    }
}

void Button(TCanvas& c, const TRect& r, bool pressed) {
    if (pressed) {
        // Flat while held, as the classic bar does, with the glyph nudged down and right.
        Frame3D(c, r, clBtnShadow, clBtnShadow);
        Fill(c, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, clBtnFace);
    } else {
        // The border is drawn first and yields the rectangle left inside it to fill.
        Fill(c, DrawRaisedBorder(c, r), clBtnFace);
    }
}

} // namespace

void TVScrollBar::Paint(TCanvas& c, TScrollPart pressed) const {
    if (box_.IsEmpty()) return;
    const TRect up = UpButton(), down = DownButton(), track = Track(), thumb = Thumb();
    const bool enabled = max_ > 0;
    Button(c, up, pressed == TScrollPart::LineUp);
    Button(c, down, pressed == TScrollPart::LineDown);
    const TColor glyph = enabled ? cl3DDkShadow : clBtnShadow;
    Arrow(c, up, true, pressed == TScrollPart::LineUp ? 1 : 0, glyph);
    Arrow(c, down, false, pressed == TScrollPart::LineDown ? 1 : 0, glyph);
    if (track.IsEmpty()) return;
    Dither(c, track, box_, clBtnHighlight, clBtnFace);
    if (thumb.IsEmpty()) return;
    // Painted over the normal dither with the same anchor, so the two patterns line up at the
    // thumb.
    if (pressed == TScrollPart::PageUp)
        Dither(c, {track.Left, track.Top, track.Right, thumb.Top}, box_, cl3DDkShadow, clBtnShadow);
    if (pressed == TScrollPart::PageDown)
        Dither(c, {track.Left, thumb.Bottom, track.Right, track.Bottom}, box_, cl3DDkShadow,
               clBtnShadow);
    Fill(c, DrawRaisedBorder(c, thumb), clBtnFace);
}

} // namespace tk
