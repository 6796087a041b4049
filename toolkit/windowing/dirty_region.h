// The rectangles of a window that changed since it was last presented. Kept short: a
// rectangle inside a pending one is dropped, and close neighbours are merged when the merged
// box wastes little, so a present never copies much more than what really changed.
#pragma once

#include "toolkit/draw/graphics.h"

#include <vector>

namespace tk {

class DirtyRegion {
  public:
    // Rectangles beyond this many are folded into their bounding box.
    static constexpr std::size_t kMaxRects = 16;

    void Add(const TRect& r);
    void Clear() { rects_.clear(); }
    bool Empty() const { return rects_.empty(); }
    const std::vector<TRect>& Rects() const { return rects_; }
    TRect Bounds() const;

  private:
    std::vector<TRect> rects_;
};

} // namespace tk
