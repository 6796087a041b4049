// What the plain label and the shadowed label share: a one-line caption in a font, aligned
// in the control's box, on a filled or a see-through background, optionally sized to its text.
#pragma once

#include "toolkit/stdctrls/control_font.h"
#include "toolkit/windowing/controls.h"

#include <string>

namespace tk {

enum class TAlignment : std::uint8_t { Left, Center, Right };

class TCustomLabel : public TGraphicControl {
  public:
    explicit TCustomLabel(TComponent* owner);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& s);
    const TFont& Font() const { return font_.Get(*this); }
    void SetFont(const TFont& f);
    bool ParentFont() const { return font_.ParentFont(); }
    void SetParentFont(bool v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    // Sized to its text: Width and Height follow the caption and font; the left edge stays.
    // A size given while auto-sized is remembered and taken up when AutoSize is switched
    // off, so the order in which a layout sets the two does not matter.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    // See-through: nothing is filled, the parent shows between the letters; otherwise the
    // box is filled with Color.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);

    void SetBounds(int left, int top, int width, int height) override;
    void SetParent(TWinControl* p) override;
    void Paint() override;

  protected:
    // The extra room the text needs beyond its own measure (the shadow's offset).
    virtual TPoint Extra() const { return {}; }
    // Draws the caption with the text's top-left at (x, y); brush and font are set up.
    virtual void DrawCaption(TCanvas& c, int x, int y);
    void Changed(); // re-sizes when auto-sized, then repaints

  private:
    void AdjustSize();
    std::string caption_;
    TControlFont font_;
    TAlignment alignment_ = TAlignment::Left;
    bool autoSize_ = true;
    bool transparent_ = false;
    bool sizeGiven_ = false; // a size was asked for, kept in givenWidth_/givenHeight_
    int givenWidth_ = 0, givenHeight_ = 0;
    bool adjusting_ = false; // the label is sizing itself, not being given a size
};

} // namespace tk
