/*
 * Draws a captioned push button whose bevel colours all derive from one base colour plus a signed
 * offset per channel. A colour or offset change goes through SetColor, which recomputes the cached
 * shades before drawing; the other setters store their value and draw directly. DrawButton is the
 * single drawing path, for Paint as well: it picks colours from the press look, draws the square
 * or round body, then puts the caption on top.
 */
#include "controls/ZeButton.h"

#include "controls/draw_now.h"

#include <algorithm>

namespace {

tk::TColor Shade(int r, int g, int b, int d) {
    return tk::RGB(r + d, g + d, b + d);
}

} // namespace

TZeButtonShades ComputeButtonShades(tk::TColor base, std::int32_t cRed, std::int32_t cGreen,
                                    std::int32_t cBlue) {
    const tk::TColor rgb = tk::ColorToRGB(base);
    // 64-bit sums: a step near the 32-bit limit must not wrap to the other end.
    auto hold = [](std::int64_t v) { return int(std::clamp<std::int64_t>(v, 32, 223)); };
    // Holding each channel within 32..223 leaves room for the steps of 32 either way: 223 + 32 =
    // 255 and 32 - 32 = 0.
    int r = hold(std::int64_t(tk::GetRValue(rgb)) + cRed);
    int g = hold(std::int64_t(tk::GetGValue(rgb)) + cGreen);
    int b = hold(std::int64_t(tk::GetBValue(rgb)) + cBlue);
    TZeButtonShades s;
    s.FaceColor = Shade(r, g, b, 0);
    s.DarkColor = Shade(r, g, b, -32);
    s.LightColor = Shade(r, g, b, 32);
    // The hover set goes up by 48, so channels are capped again at 207 (207 + 48 = 255). A channel
    // held at 223 thus gets a hover face of 207 + 16 = 223, the same as its normal face.
    r = std::min(r, 207);
    g = std::min(g, 207);
    b = std::min(b, 207);
    s.HotFaceColor = Shade(r, g, b, 16);
    s.HotDarkColor = Shade(r, g, b, -16);
    s.HotLightColor = Shade(r, g, b, 48);
    return s;
}

TZeButton::TZeButton(tk::TComponent* owner) : TPressable(owner) {
    ControlStyle = tk::csOpaque;
    SetBounds(Left(), Top(), 75, 25);
    ComputeShades(tk::clBtnFace);
}

void TZeButton::ComputeShades(tk::TColor c) {
    // Keeps the colour as given, without the offsets, so that recomputing after an offset change
    // does not add them twice.
    color_ = c;
    shades_ = ComputeButtonShades(c, cRed_, cGreen_, cBlue_);
}

void TZeButton::SetColor(tk::TColor c) {
    ComputeShades(c);
    DrawButton();
}

void TZeButton::SetCRed(std::int32_t n) {
    cRed_ = n;
    SetColor(color_);
}

void TZeButton::SetCGreen(std::int32_t n) {
    cGreen_ = n;
    SetColor(color_);
}

void TZeButton::SetCBlue(std::int32_t n) {
    cBlue_ = n;
    SetColor(color_);
}

void TZeButton::SetFont(const tk::TFont& f) {
    if (&f == &font_) return;
    font_.Assign(f);
    DrawButton();
}

void TZeButton::SetCaption(const std::string& s) {
    caption_ = s;
    DrawButton();
}

void TZeButton::SetStyle(TZeButtonStyle s) {
    style_ = s;
    DrawButton();
}

void TZeButton::SetRadius(std::int32_t n) {
    // The lower limit of 5 keeps the innermost corner size in DrawRound, radius - 4, at 1 or more.
    radius_ = std::clamp<std::int32_t>(n, 5, 100);
    DrawButton();
}

void TZeButton::Paint() {
    DrawButton();
}

void TZeButton::DrawSquare(tk::TCanvas& c, tk::TColor face, tk::TColor topLeft,
                           tk::TColor bottomRight) {
    const int w = Width(), h = Height();
    c.Brush.Color = tk::clBlack;
    c.FillRect({0, 0, w, h});
    c.Brush.Color = face;
    c.FillRect({1, 1, w - 1, h - 1});
    c.Pen.Width = 1;
    c.Pen.Color = topLeft;
    c.MoveTo(1, h - 2);
    c.LineTo(1, 1);
    c.LineTo(w - 2, 1);
    c.Pen.Color = bottomRight;
    c.LineTo(w - 2, h - 2);
    c.LineTo(1, h - 2);
}

void TZeButton::DrawRound(tk::TCanvas& c, tk::TColor face, tk::TColor topLeft,
                          tk::TColor bottomRight) {
    const int w = Width(), h = Height(), r = radius_;
    // The corners outside the outline show the control's own (parent) colour, not what lies
    // beneath: the button is opaque and covers its whole rectangle.
    c.Brush.Color = tk::ColorToRGB(tk::TControl::Color());
    c.FillRect({0, 0, w, h});
    c.Pen.Width = 1;
    c.Brush.Color = face;
    c.Pen.Color = tk::clBlack;
    c.RoundRect(0, 0, w, h, r, r);
    // Each outline overlaps the one before: the dark one, a pixel further down and right, leaves
    // the light one showing only at the top and left, and the face-coloured one then hides the
    // dark one's top and left.
    c.Pen.Color = topLeft;
    c.RoundRect(1, 1, w - 2, h - 2, r - 2, r - 2);
    c.Pen.Color = bottomRight;
    c.RoundRect(2, 2, w - 1, h - 1, r - 2, r - 2);
    c.Pen.Color = face;
    c.RoundRect(2, 2, w - 2, h - 2, r - 4, r - 4);
}

void TZeButton::DrawButton() {
    if (!CanDrawNow(*this)) return;
    tk::TColor face = shades_.FaceColor, topLeft = shades_.LightColor,
               bottomRight = shades_.DarkColor;
    int shift = 0;
    switch (Look()) {
    case TPressLook::Pressed:
        topLeft = shades_.DarkColor;
        bottomRight = shades_.FaceColor;
        shift = 1;
        break;
    case TPressLook::Hover:
        face = shades_.HotFaceColor;
        topLeft = shades_.HotLightColor;
        bottomRight = shades_.HotDarkColor;
        break;
    case TPressLook::Normal:
        break;
    }

    tk::TCanvas& c = Canvas();
    tk::TCopyModeGuard mode(c);
    c.CopyMode = tk::TCopyMode::Copy;
    c.Brush.Style = tk::TBrushStyle::Solid;
    if (style_ == zbsRoundRect)
        DrawRound(c, face, topLeft, bottomRight);
    else
        DrawSquare(c, face, topLeft, bottomRight);

    // The font must be in place before the caption is measured. With a width of 75 and a text
    // width of 35 the caption starts at 20, or at 21 while pressed.
    c.Font.Assign(font_);
    c.Brush.Color = face;
    const int tw = c.TextWidth(caption_), th = c.TextHeight(caption_);
    c.TextOut(shift + (Width() - tw) / 2, shift + (Height() - th) / 2, caption_);
}
