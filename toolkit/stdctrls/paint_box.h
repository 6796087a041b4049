// A blank area whose owner paints it through OnPaint and reads the mouse through the
// ordinary mouse events. A button pressed on it keeps the moves and the release coming
// even when the pointer leaves it.
#pragma once

#include "toolkit/windowing/controls.h"

namespace tk {

class TPaintBox : public TGraphicControl {
  public:
    explicit TPaintBox(TComponent* owner);
    TNotifyEvent OnPaint; // draws on Canvas(), origin at the box
    void Paint() override;
};

} // namespace tk
