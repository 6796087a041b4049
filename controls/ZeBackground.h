// A texture tiled from the top-left corner, recoloured to shades of the button face.
#pragma once

#include "toolkit/windowing/controls.h"

#include <array>

// Tints[i] for i in 1..20 is the face plus 3 * (i - 10) per channel, held within 0..255;
// entry 0 holds the face itself and is never looked up.
using TZeTints = std::array<tk::TColor, 21>;
TZeTints MakeTints(tk::TColor face);
// The tint index for a texture pixel's red value: red div 12, held within 1..20 (a texture
// darker or lighter than the table goes on to the darkest or lightest shade).
int TintIndex(int red);

class TZeBackground : public tk::TGraphicControl {
  public:
    explicit TZeBackground(tk::TComponent* owner);

    // Only the red channel of the texture is used.
    const tk::TBitmap& Picture() const { return picture_; }
    void SetPicture(const tk::TBitmap& p); // recolours it and repaints now

    const TZeTints& Tints() const { return tints_; }
    const tk::TBitmap& Tile() const { return tile_; }

    void Paint() override;

  private:
    void BuildTile();

    tk::TBitmap picture_;
    tk::TBitmap tile_;
    tk::TBitmap backBuffer_;
    TZeTints tints_{}; // read once: a later change of the system colours does not reach it
};
