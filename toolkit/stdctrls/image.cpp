/*
 * Keeps its own copy of a bitmap and draws it at its natural size or stretched to the box.
 * SetPicture and LoadPicture both end in PictureChanged, which fits the box when auto-sizing is on
 * and asks for a repaint.
 */
#include "toolkit/stdctrls/image.h"

namespace tk {

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {}

void TImage::SetPicture(const TBitmap& b) {
    // Passing the image its own Picture() would copy the bitmap onto itself.
    if (&b == &picture_) return;
    picture_.Assign(b);
    PictureChanged();
}

void TImage::LoadPicture(const std::string& resourceName) {
    picture_.LoadFromResourceName(resourceName);
    PictureChanged();
}

void TImage::SetStretch(bool v) {
    if (v == stretch_) return;
    stretch_ = v;
    Invalidate();
}

void TImage::SetTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    Invalidate();
}

void TImage::SetAutoSize(bool v) {
    if (v == autoSize_) return;
    autoSize_ = v;
    // Turning it off keeps the current size.
    if (v) PictureChanged();
}

void TImage::PictureChanged() {
    // An empty picture leaves the box alone instead of shrinking it to nothing.
    if (autoSize_ && !picture_.Empty())
        SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
    Invalidate();
}

void TImage::Paint() {
    if (picture_.Empty()) return;
    // The key rule travels with the picture; whether it applies is the image's choice.
    picture_.Transparent = transparent_;
    TCanvas& c = Canvas();
    if (stretch_)
        c.StretchDraw(ClientRect(), picture_);
    else
        c.Draw(0, 0, picture_);
}

} // namespace tk
