// A check box without a caption: a click or the space bar flips it and raises OnClick.
#pragma once

#include "toolkit/stdctrls/check_control.h"

namespace tk {

class TCheckBox : public TCheckControl {
  public:
    using TCheckControl::TCheckControl;
    void Click() override; // flips, then OnClick

  protected:
    int GlyphSize() const override;
    void DrawGlyph(TCanvas& c, int x, int y) override;
};

} // namespace tk
