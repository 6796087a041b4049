// A horizontal bar of separate boxes; the share of the range reached lights boxes from the left.
#pragma once

#include "toolkit/windowing/controls.h"

#include <cstdint>

class TZeGauge : public tk::TGraphicControl {
  public:
    explicit TZeGauge(tk::TComponent* owner);

    tk::TColor BoxColor() const { return boxColor_; }
    void SetBoxColor(tk::TColor c);
    std::int32_t BoxCount() const { return boxCount_; }
    void SetBoxCount(std::int32_t n); // never below 1
    std::int32_t BoxWidth() const { return boxWidth_; }
    void SetBoxWidth(std::int32_t n); // pitch of a slot, never below 3
    std::int32_t MinValue() const { return minValue_; }
    void SetMinValue(std::int32_t v);
    std::int32_t MaxValue() const { return maxValue_; }
    void SetMaxValue(std::int32_t v);
    // Only a value within MinValue..MaxValue is taken; anything else is ignored, not clamped.
    // The range setters leave Progress alone even when it falls outside the new range.
    std::int32_t Progress() const { return progress_; }
    void SetProgress(std::int32_t v);

    void StepBy(std::int32_t step); // a step that would leave the range does nothing
    double PercentDone() const;
    // Boxes lit for the current values, 0..BoxCount.
    std::int32_t LitBoxes() const;

    void SetEnabled(bool v) override; // a disabled gauge lights its boxes in a grey

    void DrawGauge();
    void Paint() override;

  private:
    tk::TColor boxColor_ = tk::clHighlight;
    std::int32_t boxCount_ = 20;
    std::int32_t boxWidth_ = 12;
    std::int32_t minValue_ = 0;
    std::int32_t maxValue_ = 100;
    std::int32_t progress_ = 0;
};
