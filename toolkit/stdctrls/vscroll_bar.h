// The geometry and look of a classic vertical scroll bar, for a control that draws one inside
// itself (the list box). Plain data: the owning control feeds it mouse positions and draws it.
#pragma once

#include "toolkit/draw/graphics.h"

#include <cstdint>

namespace tk {

enum class TScrollPart : std::uint8_t { None, LineUp, LineDown, PageUp, PageDown, Thumb };

class TVScrollBar {
  public:
    static constexpr int kWidth = 16;
    static constexpr int kMinThumb = 8;

    // The bar's box in the owner's coordinates.
    void SetBounds(const TRect& r) { box_ = r; }
    const TRect& BoundsRect() const { return box_; }
    // Positions run from 0 to max; page is how many positions one view shows.
    void SetRange(int max, int page);
    int Max() const { return max_; }
    int Page() const { return page_; }
    int Position() const { return pos_; }
    void SetPosition(int p); // clamped into 0..Max

    TRect UpButton() const;
    TRect DownButton() const;
    TRect Track() const; // between the buttons
    TRect Thumb() const; // empty when there is nothing to scroll or no room
    TScrollPart HitTest(int x, int y) const;
    // The position whose thumb would start at thumbTop (owner coordinates), for dragging.
    int PositionForThumbTop(int thumbTop) const;

    // pressed is the part held down with the pointer still over it; PageUp and PageDown
    // darken the track between the thumb and the button.
    void Paint(TCanvas& c, TScrollPart pressed) const;

  private:
    TRect box_{};
    int max_ = 0, page_ = 1, pos_ = 0;
};

} // namespace tk
