// A self-painted push button: black outline, face and one-pixel bevel, square or rounded.
#pragma once

#include "controls/press_state.h"
#include "toolkit/windowing/controls.h"

#include <cstdint>
#include <string>

enum TZeButtonStyle : std::uint8_t { zbsRect = 0, zbsRoundRect = 1 };

// The six colours of the three looks, derived from one base colour and three channel steps.
struct TZeButtonShades {
    tk::TColor FaceColor = 0, LightColor = 0, DarkColor = 0;
    tk::TColor HotFaceColor = 0, HotLightColor = 0, HotDarkColor = 0;
    friend bool operator==(const TZeButtonShades&, const TZeButtonShades&) = default;
};
// Each channel plus its step is held within 32..223 so the +-32 shades stay in 0..255, and
// within ..207 for the hover shades (+48).
TZeButtonShades ComputeButtonShades(tk::TColor base, std::int32_t cRed, std::int32_t cGreen,
                                    std::int32_t cBlue);

class TZeButton : public TPressable<tk::TCustomControl> {
  public:
    explicit TZeButton(tk::TComponent* owner);

    // The base colour of the shades; the corners outside the rounded outline keep the
    // control's own (parent) colour, TControl::Color.
    tk::TColor Color() const { return color_; }
    void SetColor(tk::TColor c) override; // recomputes the shades even for an equal colour
    std::int32_t CRed() const { return cRed_; }
    void SetCRed(std::int32_t n);
    std::int32_t CGreen() const { return cGreen_; }
    void SetCGreen(std::int32_t n);
    std::int32_t CBlue() const { return cBlue_; }
    void SetCBlue(std::int32_t n);

    const tk::TFont& Font() const { return font_; }
    void SetFont(const tk::TFont& f); // copies the attributes
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& s);
    TZeButtonStyle Style() const { return style_; }
    void SetStyle(TZeButtonStyle s);
    std::int32_t Radius() const { return radius_; }
    void SetRadius(std::int32_t n); // held within 5..100

    const TZeButtonShades& Shades() const { return shades_; }
    void DrawButton();
    void Paint() override;

  protected:
    void DrawLook() override { DrawButton(); }

  private:
    void ComputeShades(tk::TColor c);
    void DrawSquare(tk::TCanvas& c, tk::TColor face, tk::TColor topLeft, tk::TColor bottomRight);
    void DrawRound(tk::TCanvas& c, tk::TColor face, tk::TColor topLeft, tk::TColor bottomRight);

    tk::TColor color_ = tk::clBtnFace;
    std::int32_t cRed_ = 0, cGreen_ = 0, cBlue_ = 0;
    tk::TFont font_;
    std::string caption_;
    TZeButtonStyle style_ = zbsRect;
    std::int32_t radius_ = 20;
    TZeButtonShades shades_;
};
