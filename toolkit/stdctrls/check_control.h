// What the caption-less check box and radio button share: a checked state, a glyph drawn at
// the left and centred vertically in the box, focus by click or Tab, and the space bar acting
// as a click. Nothing but the glyph and the focus dots is drawn: the parent shows around them.
#pragma once

#include "toolkit/windowing/controls.h"

namespace tk {

class TCheckControl : public TCustomControl {
  public:
    explicit TCheckControl(TComponent* owner);

    bool Checked() const { return checked_; }
    // Setting by code raises no OnClick.
    virtual void SetChecked(bool v);

    void Paint() override;
    void MouseDown(TMouseButton b, TShiftState s, int x, int y) override;
    void KeyDown(std::uint16_t& key, TShiftState s) override;
    void DoEnter() override { Invalidate(); }
    void DoExit() override { Invalidate(); }

  protected:
    virtual int GlyphSize() const = 0;
    virtual void DrawGlyph(TCanvas& c, int x, int y) = 0;
    void StoreChecked(bool v); // no side effects beyond the repaint

  private:
    bool checked_ = false;
};

} // namespace tk
