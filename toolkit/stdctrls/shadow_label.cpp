#include "toolkit/stdctrls/shadow_label.h"

namespace tk {

TShadowLabel::TShadowLabel(TComponent* owner) : TCustomLabel(owner) {
    SetAutoSize(false);
    SetTransparent(true);
}

void TShadowLabel::SetShadowColor(TColor c) {
    if (c == shadowColor_) return;
    shadowColor_ = c;
    Invalidate();
}

void TShadowLabel::SetShadowSize(int n) {
    if (n < 0) n = 0;
    if (n == shadowSize_) return;
    shadowSize_ = n;
    Changed();
}

void TShadowLabel::SetShadowPos(TShadowPosition p) {
    if (p == shadowPos_) return;
    shadowPos_ = p;
    Invalidate();
}

void TShadowLabel::DrawCaption(TCanvas& c, int x, int y) {
    // The text and its shadow together fill a box ShadowSize larger than the text; the
    // alignment placed that box at (x, y). The text takes the corner away from the shadow.
    const int n = shadowSize_;
    const bool left =
        shadowPos_ == TShadowPosition::LeftTop || shadowPos_ == TShadowPosition::LeftBottom;
    const bool top =
        shadowPos_ == TShadowPosition::LeftTop || shadowPos_ == TShadowPosition::RightTop;
    const int tx = x + (left ? n : 0), ty = y + (top ? n : 0);
    const int sx = x + (left ? 0 : n), sy = y + (top ? 0 : n);
    TColor textColor = Enabled() ? c.Font.Color : clBtnShadow;
    if (n > 0) {
        c.Font.Color = ColorToRGB(shadowColor_);
        c.TextOut(sx, sy, Caption());
    }
    c.Font.Color = ColorToRGB(textColor);
    c.TextOut(tx, ty, Caption());
}

} // namespace tk
