// A picture on a form: drawn at the top-left of its box, or stretched to the box; with
// Transparent set, the pixels in the picture's key colour let the parent show through.
#pragma once

#include "toolkit/windowing/controls.h"

#include <string>

namespace tk {

class TImage : public TGraphicControl {
  public:
    explicit TImage(TComponent* owner);

    // The image owns its picture; setting one copies it (size, pixels, key rule).
    const TBitmap& Picture() const { return picture_; }
    void SetPicture(const TBitmap& b);
    // Loads a bitmap resource into the picture; throws EResourceError naming it.
    void LoadPicture(const std::string& resourceName);

    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);
    // The key is the picture's bottom-left pixel, unless the picture carries a fixed key.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    // Sized to its picture whenever the picture changes.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);

    void Paint() override;

  private:
    void PictureChanged();
    TBitmap picture_;
    bool stretch_ = false;
    bool transparent_ = false;
    bool autoSize_ = false;
};

} // namespace tk
