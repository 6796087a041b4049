#include "toolkit/windowing/dirty_region.h"

namespace tk {

namespace {

long long Area(const TRect& r) {
    return r.IsEmpty() ? 0 : (long long)r.Width() * r.Height();
}

// Merging pays when the bounding box is not much more than the two parts: a few
// overlapping or touching rectangles (a row of digit cells) become one copy.
bool WorthMerging(const TRect& a, const TRect& b) {
    const TRect u = a.Union(b);
    const long long parts = Area(a) + Area(b) - Area(a.Intersect(b));
    return Area(u) * 4 <= parts * 5 + 64;
}

} // namespace

void DirtyRegion::Add(const TRect& added) {
    if (added.IsEmpty()) return;
    TRect r = added;
    for (;;) {
        bool grew = false;
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            const TRect& e = rects_[i];
            if (e.Contains(r)) return;
            if (r.Contains(e) || WorthMerging(e, r)) {
                r = r.Union(e);
                rects_.erase(rects_.begin() + std::ptrdiff_t(i));
                grew = true;
                break;
            }
        }
        // The grown box may now swallow or sit beside others: look again.
        if (!grew) break;
    }
    rects_.push_back(r);
    if (rects_.size() > kMaxRects) {
        const TRect all = Bounds();
        rects_.assign(1, all);
    }
}

TRect DirtyRegion::Bounds() const {
    TRect b{};
    for (const TRect& r : rects_)
        b = b.Union(r);
    return b;
}

} // namespace tk
