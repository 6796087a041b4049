/*
 * Holds a checked state and turns mouse, keyboard and focus events into focus changes, clicks and
 * repaints. Derived classes supply the glyph and its size. State changes end in StoreChecked,
 * which repaints only when the value really differs.
 */
#include "toolkit/stdctrls/check_control.h"

#include "toolkit/host/virtual_keys.h"
#include "toolkit/stdctrls/draw_3d.h"

namespace tk {

TCheckControl::TCheckControl(TComponent* owner) : TCustomControl(owner) {
    TabStop = true;
}

void TCheckControl::SetChecked(bool v) {
    StoreChecked(v);
}

void TCheckControl::StoreChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    Invalidate();
}

void TCheckControl::Paint() {
    TCanvas& c = Canvas();
    const int size = GlyphSize();
    const int gy = (Height() - size) / 2;
    DrawGlyph(c, 0, gy);
    if (!Focused()) return;
    // No caption to surround, so the dots frame the box and skip the glyph itself.
    DrawFocusRect(c, ClientRect(), Bounds(0, gy, size, size));
}

void TCheckControl::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    if (b == TMouseButton::Left && CanFocus() && !Focused()) SetFocus();
    TCustomControl::MouseDown(b, s, x, y);
}

void TCheckControl::KeyDown(std::uint16_t& key, TShiftState s) {
    TCustomControl::KeyDown(key, s);
    // Tested after the inherited handler, so a key it has set to 0 is not acted on here.
    if (key == vkSpace && (s & (ssAlt | ssCtrl)) == 0) {
        key = 0;
        Click();
    }
}

} // namespace tk
