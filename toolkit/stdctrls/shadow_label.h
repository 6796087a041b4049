// A label whose caption casts a hard shadow: the text drawn once in the shadow colour,
// offset by ShadowSize pixels, then again in the font colour. See-through and of fixed size
// unless told otherwise.
#pragma once

#include "toolkit/stdctrls/custom_label.h"

namespace tk {

// Where the shadow falls, seen from the text.
enum class TShadowPosition : std::uint8_t { LeftTop, LeftBottom, RightBottom, RightTop };

class TShadowLabel : public TCustomLabel {
  public:
    explicit TShadowLabel(TComponent* owner);

    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor c);
    int ShadowSize() const { return shadowSize_; }
    void SetShadowSize(int n); // 0 draws no shadow; negative counts as 0
    TShadowPosition ShadowPos() const { return shadowPos_; }
    void SetShadowPos(TShadowPosition p);

  protected:
    TPoint Extra() const override { return {shadowSize_, shadowSize_}; }
    void DrawCaption(TCanvas& c, int x, int y) override;

  private:
    TColor shadowColor_ = clBlack;
    int shadowSize_ = 1;
    TShadowPosition shadowPos_ = TShadowPosition::RightBottom;
};

} // namespace tk
