// A plain windowed container filled with its Color. Being windowed, it answers the hit test
// for its own area, so a form that drags by its surface keeps the panel's contents clickable.
#pragma once

#include "toolkit/windowing/controls.h"

namespace tk {

class TPanel : public TCustomControl {
  public:
    explicit TPanel(TComponent* owner);
    void SetColor(TColor c) override;
    void Paint() override;
};

} // namespace tk
