/*
 * Intersects and joins half-open rectangles, treating one without area as empty.
 */
#include "toolkit/draw/graphics.h"

#include <algorithm>

namespace tk {

TRect TRect::Intersect(const TRect& r) const {
    TRect out{std::max(Left, r.Left), std::max(Top, r.Top), std::min(Right, r.Right),
              std::min(Bottom, r.Bottom)};
    // Rectangles that miss each other give crossed edges; an empty result becomes all zeros
    // instead.
    if (out.IsEmpty()) return {};
    return out;
}

TRect TRect::Union(const TRect& r) const {
    if (r.IsEmpty()) return *this;
    if (IsEmpty()) return r;
    return {std::min(Left, r.Left), std::min(Top, r.Top), std::max(Right, r.Right),
            std::max(Bottom, r.Bottom)};
}

} // namespace tk
