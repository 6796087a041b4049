// A whole number as a row of seven-segment glyphs cut from one horizontal strip.
#pragma once

#include "toolkit/windowing/controls.h"

#include <cstdint>

// The strip holds 11 equal cells: cell 0 the blank glyph, cells 1..10 the digits 0..9. Leading
// zeros show as blanks, the last position never does.
class TZeDigi : public tk::TGraphicControl {
  public:
    explicit TZeDigi(tk::TComponent* owner);

    const tk::TBitmap& Digits() const { return digits_; }
    void SetDigits(const tk::TBitmap& strip); // copies the picture
    std::int16_t DigitCount() const { return digitCount_; }
    void SetDigitCount(std::int16_t n);
    std::int32_t Value() const { return value_; }
    void SetValue(std::int32_t v); // an equal value draws nothing

    int GlyphWidth() const { return glyphWidth_; }

    // Draws every position now, straight onto the control's area.
    void DrawDigits();
    void Paint() override;

  private:
    void UpdateSize();

    tk::TBitmap digits_;
    std::int16_t digitCount_ = 1;
    std::int32_t value_ = 0;
    int glyphWidth_ = 16;
};
