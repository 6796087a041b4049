#include "toolkit/stdctrls/bevel.h"

#include "toolkit/stdctrls/draw_3d.h"

namespace tk {

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) {}

void TBevel::SetShape(TBevelShape s) {
    if (s == shape_) return;
    shape_ = s;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle s) {
    if (s == style_) return;
    style_ = s;
    Invalidate();
}

void TBevel::Paint() {
    TCanvas& c = Canvas();
    const int w = Width(), h = Height();
    // Lowered: the light falls from the top-left onto a groove, so its near side is in shadow.
    const bool lowered = style_ == TBevelStyle::Lowered;
    const TColor first = lowered ? clBtnShadow : clBtnHighlight;
    const TColor second = lowered ? clBtnHighlight : clBtnShadow;
    switch (shape_) {
    case TBevelShape::Box:
        Frame3D(c, {0, 0, w, h}, first, second);
        break;
    case TBevelShape::Frame:
        // Etched: a rectangle in the first colour, then one in the second offset by a pixel.
        Frame3D(c, {0, 0, w - 1, h - 1}, first, first);
        Frame3D(c, {1, 1, w, h}, second, second);
        break;
    case TBevelShape::TopLine:
        HLine(c, 0, w, 0, first);
        HLine(c, 0, w, 1, second);
        break;
    case TBevelShape::BottomLine:
        HLine(c, 0, w, h - 2, first);
        HLine(c, 0, w, h - 1, second);
        break;
    case TBevelShape::LeftLine:
        VLine(c, 0, 0, h, first);
        VLine(c, 1, 0, h, second);
        break;
    case TBevelShape::RightLine:
        VLine(c, w - 2, 0, h, first);
        VLine(c, w - 1, 0, h, second);
        break;
    case TBevelShape::Spacer:
        break;
    }
}

} // namespace tk
