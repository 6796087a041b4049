// A radio button without a caption. The radio buttons of one parent with the same GroupIndex
// are one group: checking one clears the others. A click, the space bar or an arrow key onto it
// checks it and raises OnClick; the arrows move the focus and the choice round the group in tab
// order. Tab enters the group at its checked button (any button while none is checked).
#pragma once

#include "toolkit/stdctrls/check_control.h"

#include <vector>

namespace tk {

class TRadioButton : public TCheckControl {
  public:
    explicit TRadioButton(TComponent* owner);
    // Set before SetParent: several groups can then share one parent.
    int GroupIndex = 0;
    void SetChecked(bool v) override;
    void SetParent(TWinControl* p) override;
    void Click() override; // checks, then OnClick
    void KeyDown(std::uint16_t& key, TShiftState s) override;

  protected:
    int GlyphSize() const override;
    void DrawGlyph(TCanvas& c, int x, int y) override;

  private:
    std::vector<TRadioButton*> Group() const; // this one and its siblings, in tab order
    void UpdateTabStops();
};

} // namespace tk
