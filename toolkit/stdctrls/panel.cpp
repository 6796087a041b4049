/*
 * Fills the client area with the panel's colour through a solid brush, and invalidates the panel
 * when its colour is set.
 */
#include "toolkit/stdctrls/panel.h"

namespace tk {

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
    ControlStyle |= csOpaque;
}

void TPanel::SetColor(TColor c) {
    TCustomControl::SetColor(c);
    Invalidate();
}

void TPanel::Paint() {
    TCanvas& c = Canvas();
    c.Brush.Style = TBrushStyle::Solid;
    c.Brush.Color = ColorToRGB(Color());
    c.FillRect(ClientRect());
}

} // namespace tk
