/*
 * Each setter stores its value and then draws through DrawPicture, as Paint does, so a change
 * shows at once whenever CanDrawNow allows it.
 */
#include "controls/ZeBitmap.h"

#include "controls/draw_now.h"

TZeBitmap::TZeBitmap(tk::TComponent* owner) : tk::TGraphicControl(owner) {
    ControlStyle = tk::csOpaque;
    picture1_.Transparent = true;
    picture2_.Transparent = true;
    SetBounds(Left(), Top(), 50, 50);
}

void TZeBitmap::Take(tk::TBitmap& own, const tk::TBitmap& given) {
    // Handing the control its own picture skips the copy. The flag is set after Assign so that the
    // given picture's setting cannot win.
    if (&given != &own) own.Assign(given);
    own.Transparent = true;
}

void TZeBitmap::SetPicture1(const tk::TBitmap& p) {
    Take(picture1_, p);
    DrawPicture();
}

void TZeBitmap::SetPicture2(const tk::TBitmap& p) {
    Take(picture2_, p);
    DrawPicture();
}

void TZeBitmap::SetWhichPic(std::uint8_t n) {
    whichPic_ = n;
    DrawPicture();
}

void TZeBitmap::Paint() {
    DrawPicture();
}

void TZeBitmap::DrawPicture() {
    if (!CanDrawNow(*this)) return;
    const tk::TBitmap& pic = whichPic_ == 1 ? picture1_ : picture2_;
    if (pic.Empty()) return;
    Canvas().Draw(0, 0, pic);
}
