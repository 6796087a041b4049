// A picture button: normal, hover and pressed pictures, and a click on release.
#pragma once

#include "PressState.h"
#include "toolkit/controls.h"

class TZeImage : public tk::TGraphicControl {
  public:
    explicit TZeImage(tk::TComponent* owner);

    // Each setter copies the picture and shows the look now in force.
    const tk::TBitmap& Picture1() const { return pictures_[0]; } // normal
    void SetPicture1(const tk::TBitmap& p) { SetPicture(0, p); }
    const tk::TBitmap& Picture2() const { return pictures_[1]; } // pointer over it
    void SetPicture2(const tk::TBitmap& p) { SetPicture(1, p); }
    const tk::TBitmap& Picture3() const { return pictures_[2]; } // button held on it
    void SetPicture3(const tk::TBitmap& p) { SetPicture(2, p); }

    TPressLook Look() const { return press_.Look(); }

    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(tk::TMouseButton b, tk::TShiftState s, int x, int y) override;
    void MouseUp(tk::TMouseButton b, tk::TShiftState s, int x, int y) override;

    void DrawImage();
    void Paint() override;

  private:
    void SetPicture(int i, const tk::TBitmap& p);

    tk::TBitmap pictures_[3];
    TPressState press_;
};
