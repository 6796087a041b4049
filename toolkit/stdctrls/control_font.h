// The font of a stock control: its form's font until the control is given one of its own,
// as a freshly dropped label writes in the dialog's font.
#pragma once

#include "toolkit/draw/graphics.h"

namespace tk {

class TControl;

class TControlFont {
  public:
    const TFont& Get(const TControl& owner) const;
    void Set(const TFont& f) {
        font_ = f;
        parent_ = false;
    }
    bool ParentFont() const { return parent_; }
    void SetParentFont(bool v) { parent_ = v; }

  private:
    TFont font_;
    bool parent_ = true;
};

} // namespace tk
