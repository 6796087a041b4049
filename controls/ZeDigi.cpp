#include "controls/ZeDigi.h"

#include "controls/draw_now.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kCells = 11;

// Glyph cell per position, left to right. A value the positions cannot hold is shown as the
// nearest one they can: all nines above, 0 below (the strip has no minus sign). A read-out
// that stops at its end says "at least this much"; keeping the low digits would turn 10000
// into what looks like zero time left.
std::vector<int> GlyphCells(std::int32_t value, int count) {
    std::vector<int> cells(std::size_t(count), 0);
    if (count <= 0) return cells;
    std::int64_t v = std::max<std::int64_t>(value, 0);
    std::int64_t limit = 1;
    for (int i = 0; i < count && limit <= v; ++i)
        limit *= 10;
    if (v >= limit) v = limit - 1;
    for (int i = count - 1; i >= 0; --i) {
        cells[std::size_t(i)] = 1 + int(v % 10);
        v /= 10;
    }
    for (int i = 0; i < count - 1 && cells[std::size_t(i)] == 1; ++i)
        cells[std::size_t(i)] = 0;
    return cells;
}

} // namespace

TZeDigi::TZeDigi(tk::TComponent* owner) : tk::TGraphicControl(owner) {
    ControlStyle = tk::csOpaque;
    SetBounds(Left(), Top(), digitCount_ * glyphWidth_, 16);
}

void TZeDigi::SetDigits(const tk::TBitmap& strip) {
    if (&strip != &digits_) digits_.Assign(strip);
    glyphWidth_ = digits_.Width() / kCells;
    UpdateSize();
    DrawDigits();
}

void TZeDigi::SetDigitCount(std::int16_t n) {
    // A negative count has no meaning for a read-out: it is no positions at all.
    n = std::max<std::int16_t>(n, 0);
    if (n == digitCount_) return;
    digitCount_ = n;
    UpdateSize();
    DrawDigits();
}

void TZeDigi::SetValue(std::int32_t v) {
    // The play loop sets every display on every tick: unchanged numbers must cost nothing.
    if (v == value_) return;
    value_ = v;
    DrawDigits();
}

void TZeDigi::UpdateSize() {
    SetBounds(Left(), Top(), digitCount_ * glyphWidth_, digits_.Height());
}

void TZeDigi::Paint() {
    DrawDigits();
}

void TZeDigi::DrawDigits() {
    glyphWidth_ = digits_.Width() / kCells;
    const int wanted = digitCount_ * glyphWidth_;
    if (Width() != wanted) SetBounds(Left(), Top(), wanted, Height());
    if (!CanDrawNow(*this)) return;

    tk::TCanvas& canvas = Canvas();
    tk::TCopyModeGuard mode(canvas);
    canvas.CopyMode = tk::TCopyMode::Copy;

    // Rows below the strip have no glyph to copy; the control is opaque, so they get the
    // background instead of whatever was left there.
    const int rows = std::min(Height(), digits_.Height());
    if (rows < Height()) {
        canvas.Brush.Color = tk::ColorToRGB(Color());
        canvas.Brush.Style = tk::TBrushStyle::Solid;
        canvas.FillRect({0, rows, Width(), Height()});
    }
    if (rows <= 0 || glyphWidth_ <= 0) return;

    const std::vector<int> cells = GlyphCells(value_, digitCount_);
    for (int i = 0; i < digitCount_; ++i) {
        const int g = cells[std::size_t(i)];
        canvas.CopyRect(tk::Bounds(i * glyphWidth_, 0, glyphWidth_, rows), digits_,
                        tk::Bounds(g * glyphWidth_, 0, glyphWidth_, rows));
    }
}
