/*
 * Shows one of three pictures on a pressable control; picture setters, mouse notices and paint
 * passes all end in the same draw routine.
 */
#include "controls/ZeImage.h"

#include "controls/draw_now.h"

TZeImage::TZeImage(tk::TComponent* owner) : TPressable(owner) {
    ControlStyle = tk::csOpaque;
    SetBounds(Left(), Top(), 16, 16);
}

void TZeImage::SetPicture(int i, const tk::TBitmap& p) {
    if (&p != &pictures_[i]) pictures_[i].Assign(p);
    DrawImage();
}

void TZeImage::Paint() {
    DrawImage();
}

void TZeImage::DrawImage() {
    if (!CanDrawNow(*this)) return;
    // The look's enum value is the array index (Normal 0, Hover 1, Pressed 2), so the two orders
    // must change together.
    const tk::TBitmap& pic = pictures_[int(Look())];
    if (pic.Empty()) return;
    // Drawn as it is: the button's pictures carry no see-through colour.
    tk::TCanvas& canvas = Canvas();
    tk::TCopyModeGuard mode(canvas);
    canvas.CopyMode = tk::TCopyMode::Copy;
    canvas.CopyRect(tk::Bounds(0, 0, pic.Width(), pic.Height()), pic,
                    tk::Bounds(0, 0, pic.Width(), pic.Height()));
}
