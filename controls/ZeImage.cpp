#include "ZeImage.h"

#include "DrawNow.h"

TZeImage::TZeImage(tk::TComponent* owner) : tk::TGraphicControl(owner) {
    ControlStyle = tk::csOpaque;
    SetBounds(Left(), Top(), 16, 16);
}

void TZeImage::SetPicture(int i, const tk::TBitmap& p) {
    if (&p != &pictures_[i]) pictures_[i].Assign(p);
    DrawImage();
}

void TZeImage::MouseEnter() {
    tk::TGraphicControl::MouseEnter();
    press_.Enter();
    DrawImage();
}

void TZeImage::MouseLeave() {
    tk::TGraphicControl::MouseLeave();
    press_.Leave();
    DrawImage();
}

void TZeImage::MouseDown(tk::TMouseButton b, tk::TShiftState s, int x, int y) {
    tk::TGraphicControl::MouseDown(b, s, x, y);
    press_.Down();
    DrawImage();
}

void TZeImage::MouseUp(tk::TMouseButton b, tk::TShiftState s, int x, int y) {
    // Not the base handling: it raises the toolkit's own click on a left release, and this
    // control raises its click on every release over itself. Only the mouse-up event is kept.
    // The press was ours (it holds the mouse), so a release elsewhere still lands here.
    const bool over = ClientRect().Contains(x, y);
    if (OnMouseUp) OnMouseUp(this, b, s, x, y);
    press_.Up();
    DrawImage();
    // A copy: the handler may reassign OnClick while it runs.
    if (!over) return;
    if (tk::TNotifyEvent click = OnClick) click(this);
}

void TZeImage::Paint() {
    DrawImage();
}

void TZeImage::DrawImage() {
    if (!CanDrawNow(*this)) return;
    const tk::TBitmap& pic = pictures_[int(press_.Look())];
    if (pic.Empty()) return;
    // Drawn as it is: the button's pictures carry no see-through colour.
    tk::TCanvas& canvas = Canvas();
    tk::TCopyModeGuard mode(canvas);
    canvas.CopyMode = tk::TCopyMode::Copy;
    canvas.CopyRect(tk::Bounds(0, 0, pic.Width(), pic.Height()), pic,
                    tk::Bounds(0, 0, pic.Width(), pic.Height()));
}
