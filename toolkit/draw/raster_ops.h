// Row-level pixel work shared by the canvas units. Internal to the toolkit's drawing half.
#pragma once

#include "toolkit/draw/device_layer.h"
#include "toolkit/draw/graphics.h"

#include <algorithm>

namespace tk::raster {

// Fills [x0, x1) of row y with p; the caller has clipped the span.
inline void FillSpan(TBitmap& b, int y, int x0, int x1, TPixel p) {
    if (x1 <= x0) return;
    TPixel* row = b.ScanLine(y);
    std::fill(row + x0, row + x1, p);
    if (TDeviceLayer* d = b.DeviceLayer()) d->TouchSpan(y, x0, x1);
}

// Fills r (target pixels) within clip.
inline void FillClipped(TBitmap& b, const TRect& clip, const TRect& r, TPixel p) {
    const TRect c = clip.Intersect(r);
    for (int y = c.Top; y < c.Bottom; ++y)
        FillSpan(b, y, c.Left, c.Right, p);
}

inline void PlotClipped(TBitmap& b, const TRect& clip, int x, int y, TPixel p) {
    if (!clip.Contains(x, y)) return;
    b.ScanLine(y)[x] = p;
    if (TDeviceLayer* d = b.DeviceLayer()) d->TouchPixel(x, y);
}

// A colour that draws nothing: clNone.
inline bool IsNoColor(TColor c) {
    return c == clNone;
}

} // namespace tk::raster
