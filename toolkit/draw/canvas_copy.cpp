#include "toolkit/draw/graphics.h"

#include "toolkit/draw/device_layer.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tk {

namespace {

enum class Op { Copy, And, Or, Keyed };

Op OpFor(TCopyMode m) {
    switch (m) {
    case TCopyMode::And:
        return Op::And;
    case TCopyMode::Or:
        return Op::Or;
    case TCopyMode::Copy:
        break;
    }
    return Op::Copy;
}

// One row of n pixels; the hot path of every composition, so no per-pixel dispatch. The
// rows never overlap (a copy onto the same bitmap goes through a snapshot), which lets the
// compiler vectorise the loops.
void RowOp(TPixel* __restrict d, const TPixel* __restrict s, int n, Op op, TPixel key) {
    switch (op) {
    case Op::Copy:
        std::memcpy(d, s, std::size_t(n) * sizeof(TPixel));
        break;
    case Op::And:
        for (int i = 0; i < n; ++i)
            d[i] &= s[i];
        break;
    case Op::Or:
        for (int i = 0; i < n; ++i)
            d[i] |= s[i];
        break;
    case Op::Keyed:
        // Branch-free, so it vectorises: a keyed pixel writes back what was there.
        for (int i = 0; i < n; ++i)
            d[i] = (s[i] & 0x00FFFFFFu) != key ? s[i] : d[i];
        break;
    }
}

void ApplyOp(TPixel& d, TPixel s, Op op, TPixel key) {
    switch (op) {
    case Op::Copy:
        d = s;
        break;
    case Op::And:
        d &= s;
        break;
    case Op::Or:
        d |= s;
        break;
    case Op::Keyed:
        if ((s & 0x00FFFFFFu) != key) d = s;
        break;
    }
}

// Nearest source index for destination index i of n, mapping pixel centres.
int MapIndex(int i, int n, int srcStart, int srcLen) {
    return srcStart + int(((2LL * i + 1) * srcLen) / (2LL * n));
}

// dest is in target pixels. Source pixels outside the source leave the target unchanged.
void Blit(TBitmap& target, const TRect& clip, const TRect& dest, const TBitmap& source,
          const TRect& src, Op op, TPixel key) {
    if (dest.IsEmpty() || src.IsEmpty() || source.Empty()) return;
    const TRect visible = clip.Intersect(dest);
    if (visible.IsEmpty()) return;
    if (&source == &target) {
        // Copying a bitmap onto itself: work from a snapshot so overlapping areas read
        // the old pixels, as a copy between two bitmaps would.
        TBitmap snapshot;
        snapshot.Assign(source);
        Blit(target, clip, dest, snapshot, src, op, key);
        return;
    }
    const int sw = source.Width(), sh = source.Height();
    if (dest.Width() == src.Width() && dest.Height() == src.Height()) {
        const int dx = src.Left - dest.Left, dy = src.Top - dest.Top;
        const TRect r = visible.Intersect(TRect{0, 0, sw, sh}.Offset(-dx, -dy));
        if (r.IsEmpty()) return;
        for (int y = r.Top; y < r.Bottom; ++y)
            RowOp(target.ScanLine(y) + r.Left, source.ScanLine(y + dy) + r.Left + dx, r.Width(), op,
                  key);
        if (TDeviceLayer* layer = target.DeviceLayer()) {
            if (op != Op::Keyed) {
                layer->Touch(r);
            } else {
                // Only what the picture covers: text under its keyed-out pixels stays sharp.
                for (int y = r.Top; y < r.Bottom; ++y) {
                    const TPixel* s = source.ScanLine(y + dy) + dx;
                    for (int x = r.Left; x < r.Right; ++x)
                        if ((s[x] & 0x00FFFFFFu) != key) layer->TouchPixel(x, y);
                }
            }
        }
        return;
    }
    std::vector<int> xs(std::size_t(visible.Width()));
    for (int x = visible.Left; x < visible.Right; ++x)
        xs[std::size_t(x - visible.Left)] =
            MapIndex(x - dest.Left, dest.Width(), src.Left, src.Width());
    for (int y = visible.Top; y < visible.Bottom; ++y) {
        const int sy = MapIndex(y - dest.Top, dest.Height(), src.Top, src.Height());
        if (sy < 0 || sy >= sh) continue;
        const TPixel* s = source.ScanLine(sy);
        TPixel* d = target.ScanLine(y) + visible.Left;
        TDeviceLayer* layer = target.DeviceLayer();
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const int sx = xs[i];
            if (sx < 0 || sx >= sw) continue;
            ApplyOp(d[i], s[sx], op, key);
            if (layer && (op != Op::Keyed || (s[sx] & 0x00FFFFFFu) != key))
                layer->TouchPixel(visible.Left + int(i), y);
        }
    }
}

} // namespace

void TCanvas::CopyRect(const TRect& dest, const TBitmap& source, const TRect& src) {
    if (!target_) return;
    Blit(*target_, ClipRect(), dest.Offset(origin_.X, origin_.Y), source, src, OpFor(CopyMode), 0);
}

// A transparent picture is keyed; an opaque one is copied with the canvas's copy mode.
void TCanvas::Draw(int x, int y, const TBitmap& picture) {
    StretchDraw(Bounds(x, y, picture.Width(), picture.Height()), picture);
}

void TCanvas::StretchDraw(const TRect& r, const TBitmap& picture) {
    if (!target_ || picture.Empty()) return;
    const Op op = picture.Transparent ? Op::Keyed : OpFor(CopyMode);
    const TPixel key = picture.Transparent ? ColorToPixel(picture.TransparentColor()) : 0;
    Blit(*target_, ClipRect(), r.Offset(origin_.X, origin_.Y), picture,
         {0, 0, picture.Width(), picture.Height()}, op, key);
}

} // namespace tk
