/*
 * Flips the state before the inherited Click runs, so code called from there reads the new value.
 */
#include "toolkit/stdctrls/checkbox.h"

#include "toolkit/stdctrls/button_glyphs.h"

namespace tk {

void TCheckBox::Click() {
    SetChecked(!Checked());
    TCheckControl::Click();
}

int TCheckBox::GlyphSize() const {
    return kCheckBoxSize;
}

void TCheckBox::DrawGlyph(TCanvas& c, int x, int y) {
    DrawCheckBoxGlyph(c, x, y, Checked(), Enabled());
}

} // namespace tk
