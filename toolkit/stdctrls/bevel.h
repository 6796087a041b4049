// Etched and bevelled lines and boxes that group or frame other controls. Draws only lines:
// whatever lies beneath shows through everywhere else.
#pragma once

#include "toolkit/windowing/controls.h"

namespace tk {

enum class TBevelShape : std::uint8_t {
    Box,
    Frame,
    TopLine,
    BottomLine,
    LeftLine,
    RightLine,
    Spacer
};
enum class TBevelStyle : std::uint8_t { Lowered, Raised };

class TBevel : public TGraphicControl {
  public:
    explicit TBevel(TComponent* owner);

    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape s);
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle s);

    void Paint() override;

  private:
    TBevelShape shape_ = TBevelShape::Box;
    TBevelStyle style_ = TBevelStyle::Lowered;
};

} // namespace tk
