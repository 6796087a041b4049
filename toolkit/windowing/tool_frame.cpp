#include "toolkit/windowing/tool_frame.h"

#include <algorithm>

namespace tk::toolframe {

namespace {

void Fill(TCanvas& c, const TRect& r, TColor color) {
    c.Brush.Style = TBrushStyle::Solid;
    c.Brush.Color = color;
    c.FillRect(r);
}

// A one-pixel ring: top and left in one colour, bottom and right in the other (the
// bottom-left and top-right corners go to the bottom/right colour, as the classic edge).
void Ring(TCanvas& c, const TRect& r, TColor topLeft, TColor bottomRight) {
    Fill(c, {r.Left, r.Top, r.Right - 1, r.Top + 1}, topLeft);
    Fill(c, {r.Left, r.Top, r.Left + 1, r.Bottom - 1}, topLeft);
    Fill(c, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
    Fill(c, {r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
}

TRect Shrink(const TRect& r, int n) {
    return {r.Left + n, r.Top + n, r.Right - n, r.Bottom - n};
}

void DrawCloseBox(TCanvas& c, const TRect& box, bool pressed) {
    if (pressed) {
        Ring(c, box, cl3DDkShadow, clBtnHighlight);
        Ring(c, Shrink(box, 1), clBtnShadow, cl3DLight);
    } else {
        Ring(c, box, clBtnHighlight, cl3DDkShadow);
        Ring(c, Shrink(box, 1), cl3DLight, clBtnShadow);
    }
    Fill(c, Shrink(box, 2), clBtnFace);
    // The classic cross: 8 by 7, two-pixel strokes, one pixel in from the face; it moves
    // with the pressed face.
    const int shift = pressed ? 1 : 0;
    const int x0 = box.Left + 3 + shift;
    const int y0 = box.Top + 2 + shift;
    for (int i = 0; i < 7; ++i) {
        Fill(c, {x0 + i, y0 + i, x0 + i + 2, y0 + i + 1}, clBlack);
        Fill(c, {x0 + 6 - i, y0 + i, x0 + 8 - i, y0 + i + 1}, clBlack);
    }
}

} // namespace

TRect CaptionRect(int outerWidth) {
    return {kBorder, kBorder, outerWidth - kBorder, kBorder + kCaptionHeight};
}

TRect CloseBoxRect(int outerWidth) {
    const TRect cap = CaptionRect(outerWidth);
    const int top = cap.Top + (kCaptionHeight - kCloseHeight) / 2;
    return Bounds(cap.Right - 2 - kCloseWidth, top, kCloseWidth, kCloseHeight);
}

void DrawToolFrame(TCanvas& c, int w, int h, const FrameLook& look) {
    if (w <= 0 || h <= 0) return;
    const TRect outer{0, 0, w, h};
    Ring(c, outer, clBtnFace, cl3DDkShadow);
    Ring(c, Shrink(outer, 1), clBtnHighlight, clBtnShadow);
    // The face margin around the client area and the line under the caption.
    const TRect in = Shrink(outer, 2);
    Fill(c, {in.Left, in.Top, in.Right, in.Top + 1}, clBtnFace);
    Fill(c, {in.Left, in.Bottom - 1, in.Right, in.Bottom}, clBtnFace);
    Fill(c, {in.Left, in.Top, in.Left + 1, in.Bottom}, clBtnFace);
    Fill(c, {in.Right - 1, in.Top, in.Right, in.Bottom}, clBtnFace);
    const TRect cap = CaptionRect(w);
    Fill(c, {cap.Left, cap.Bottom, cap.Right, cap.Bottom + kCaptionGap}, clBtnFace);

    Fill(c, cap, look.active ? clActiveCaption : clInactiveCaption);
    const TRect close = CloseBoxRect(w);
    if (!look.caption.empty()) {
        // The title never runs under the close box: draw it through a view that ends there.
        TCanvas title(c.Target(), c.Origin(),
                      TRect{cap.Left + 2, cap.Top, close.Left - 2, cap.Bottom}
                          .Offset(c.Origin().X, c.Origin().Y)
                          .Intersect(c.ClipRect()));
        title.Font.Name = "Arial";
        title.Font.Height = 11;
        title.Font.Style = std::uint8_t(TFontStyle::Bold);
        title.Font.Color = look.active ? clCaptionText : clInactiveCaptionText;
        title.Brush.Style = TBrushStyle::Clear;
        const int th = title.TextHeight(look.caption);
        title.TextOut(cap.Left + 2, cap.Top + std::max(0, (kCaptionHeight - th) / 2), look.caption);
    }
    DrawCloseBox(c, close, look.closePressed);
}

} // namespace tk::toolframe
