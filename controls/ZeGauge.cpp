#include "controls/ZeGauge.h"

#include "controls/draw_now.h"

#include <algorithm>

TZeGauge::TZeGauge(tk::TComponent* owner) : tk::TGraphicControl(owner) {
    ControlStyle = tk::csOpaque;
    // Color is the background once the parent-colour rule is switched off; until then the
    // parent's colour shows (the time bar sits on a black panel and keeps the rule).
    SetColor(tk::clWindow);
    SetParentColor(true);
    SetBounds(Left(), Top(), boxWidth_ * boxCount_ + 2, 24);
}

void TZeGauge::SetBoxColor(tk::TColor c) {
    if (c == boxColor_) return;
    boxColor_ = c;
    DrawGauge();
}

void TZeGauge::SetBoxCount(std::int32_t n) {
    if (n == boxCount_) return;
    boxCount_ = std::max(n, 1);
    DrawGauge();
}

void TZeGauge::SetBoxWidth(std::int32_t n) {
    if (n == boxWidth_) return;
    boxWidth_ = std::max(n, 3);
    DrawGauge();
}

void TZeGauge::SetMinValue(std::int32_t v) {
    if (v == minValue_) return;
    minValue_ = v;
    DrawGauge();
}

void TZeGauge::SetMaxValue(std::int32_t v) {
    if (v == maxValue_) return;
    maxValue_ = v;
    DrawGauge();
}

void TZeGauge::SetProgress(std::int32_t v) {
    if (v == progress_ || v < minValue_ || v > maxValue_) return;
    progress_ = v;
    DrawGauge();
}

void TZeGauge::StepBy(std::int32_t step) {
    const std::int64_t v = std::int64_t(progress_) + step;
    if (v < minValue_ || v > maxValue_) return;
    // Unlike the setter, a step always redraws, even one that leaves the value as it is.
    progress_ = std::int32_t(v);
    DrawGauge();
}

double TZeGauge::PercentDone() const {
    if (minValue_ == maxValue_) return 0.0;
    return 100.0 * double(std::int64_t(progress_) - minValue_) /
           double(std::int64_t(maxValue_) - minValue_);
}

std::int32_t TZeGauge::LitBoxes() const {
    if (minValue_ == maxValue_) return 0;
    // Integer arithmetic keeps whole results whole (0..300 at 100 is exactly 13 of 39). The
    // product needs 64 bits: up to (2^31 - 1) * (2^32 - 1), which still fits.
    const std::int64_t n = std::int64_t(boxCount_) * (std::int64_t(progress_) - minValue_) /
                           (std::int64_t(maxValue_) - minValue_);
    if (n <= 0) return 0;
    return std::int32_t(std::min<std::int64_t>(n, boxCount_));
}

void TZeGauge::SetEnabled(bool v) {
    const bool changed = v != Enabled();
    tk::TGraphicControl::SetEnabled(v);
    if (changed) DrawGauge();
}

void TZeGauge::Paint() {
    DrawGauge();
}

void TZeGauge::DrawGauge() {
    if (!CanDrawNow(*this)) return;
    const int w = Width(), h = Height();
    const tk::TRect r{0, 0, w, h};

    // Composed off screen so the bar never shows half drawn.
    tk::TBitmap bar(w, h);
    tk::TCanvas& bc = bar.Canvas();
    bc.Brush.Style = tk::TBrushStyle::Solid;
    bc.Brush.Color = tk::ColorToRGB(Color());
    bc.FillRect(r);

    bc.Brush.Color = tk::ColorToRGB(Enabled() ? boxColor_ : tk::clInactiveCaption);
    const std::int64_t lit = LitBoxes();
    for (std::int64_t k = 0; k < lit; ++k) {
        const std::int64_t left = 1 + k * boxWidth_;
        if (left >= w) break; // the rest lies beyond the bitmap
        bc.FillRect({int(left), 1, int(std::min<std::int64_t>(left + boxWidth_ - 2, w)), h - 1});
    }

    tk::TCanvas& canvas = Canvas();
    tk::TCopyModeGuard mode(canvas);
    canvas.CopyMode = tk::TCopyMode::Copy;
    canvas.CopyRect(r, bar, r);
}
