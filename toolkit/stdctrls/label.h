// The stock text label: sized to its text unless told otherwise; clicks anywhere in its box
// raise OnClick.
#pragma once

#include "toolkit/stdctrls/custom_label.h"

namespace tk {

class TLabel : public TCustomLabel {
  public:
    using TCustomLabel::TCustomLabel;
};

} // namespace tk
