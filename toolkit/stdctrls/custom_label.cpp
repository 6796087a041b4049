/*
 * Keeps a caption, its font and its box in step and paints them. Setters that can alter the text's
 * measure go through Changed, while alignment only repaints. Sizing by text happens in SetBounds,
 * which replaces the width and height passed to it as long as autoSize_ is set.
 */
#include "toolkit/stdctrls/custom_label.h"

#include "toolkit/draw/text.h"

namespace tk {

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
    ControlStyle |= csOpaque;
    // Virtual calls made during construction stop at this class, so a derived label's Extra is not
    // counted yet.
    AdjustSize();
}

void TCustomLabel::SetCaption(const std::string& s) {
    if (s == caption_) return;
    caption_ = s;
    Changed();
}

void TCustomLabel::SetFont(const TFont& f) {
    // An equal font is skipped only when the label already has its own: setting the form's very
    // font must still detach the label from the form.
    if (!font_.ParentFont() && f == font_.Get(*this)) return;
    font_.Set(f);
    Changed();
}

void TCustomLabel::SetParentFont(bool v) {
    if (v == font_.ParentFont()) return;
    font_.SetParentFont(v);
    Changed();
}

void TCustomLabel::SetAlignment(TAlignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    Invalidate();
}

void TCustomLabel::SetAutoSize(bool v) {
    if (v == autoSize_) return;
    autoSize_ = v;
    // Changed no longer measures once autoSize_ is false, so the remembered size has to be put
    // back here.
    if (!v && sizeGiven_) TGraphicControl::SetBounds(Left(), Top(), givenWidth_, givenHeight_);
    Changed();
}

void TCustomLabel::SetTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    ControlStyle = v ? (ControlStyle & ~TControlStyle(csOpaque)) : (ControlStyle | csOpaque);
    Invalidate();
}

void TCustomLabel::SetBounds(int left, int top, int width, int height) {
    // A plain move (SetLeft, SetTop) passes the current size on: that is no size asked for.
    if (autoSize_ && !adjusting_ && (width != Width() || height != Height())) {
        // For a label measured at 40 by 13, a request for 100 by 13 is remembered, yet the box
        // stays 40 by 13 for now.
        sizeGiven_ = true;
        givenWidth_ = width;
        givenHeight_ = height;
    }
    if (autoSize_) {
        const TTextSize ext = MeasureText(Font(), caption_);
        width = ext.Width + Extra().X;
        height = ext.Height + Extra().Y;
    }
    TGraphicControl::SetBounds(left, top, width, height);
}

void TCustomLabel::SetParent(TWinControl* p) {
    TGraphicControl::SetParent(p);
    // A parent font may have just come into force.
    if (font_.ParentFont()) AdjustSize();
}

void TCustomLabel::Changed() {
    AdjustSize();
    Invalidate();
}

void TCustomLabel::AdjustSize() {
    if (!autoSize_) return;
    adjusting_ = true;
    SetBounds(Left(), Top(), Width(), Height());
    adjusting_ = false;
}

void TCustomLabel::Paint() {
    TCanvas& c = Canvas();
    if (!transparent_) {
        c.Brush.Style = TBrushStyle::Solid;
        c.Brush.Color = ColorToRGB(Color());
        c.FillRect(ClientRect());
    }
    if (caption_.empty()) return;
    c.Font = Font();
    c.Brush.Style = TBrushStyle::Clear;
    int textWidth = c.TextWidth(caption_) + Extra().X;
    int x = 0;
    switch (alignment_) {
    case TAlignment::Left:
        x = 0;
        break;
    case TAlignment::Center:
        // With a width of 100, text of 60 and an extra of 2, x is 19; text wider than the box
        // gives a negative x and overhangs both sides.
        x = (Width() - textWidth) / 2;
        break;
    case TAlignment::Right:
        x = Width() - textWidth;
        break;
    }
    DrawCaption(c, x, 0);
}

void TCustomLabel::DrawCaption(TCanvas& c, int x, int y) {
    if (!Enabled()) c.Font.Color = clBtnShadow;
    c.Font.Color = ColorToRGB(c.Font.Color);
    c.TextOut(x, y, caption_);
}

} // namespace tk
