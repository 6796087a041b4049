// A picture button: normal, hover and pressed pictures, and a click on release.
#pragma once

#include "controls/press_state.h"
#include "toolkit/windowing/controls.h"

class TZeImage : public TPressable<tk::TGraphicControl> {
  public:
    explicit TZeImage(tk::TComponent* owner);

    // Each setter copies the picture and shows the look now in force.
    const tk::TBitmap& Picture1() const { return pictures_[0]; } // normal
    void SetPicture1(const tk::TBitmap& p) { SetPicture(0, p); }
    const tk::TBitmap& Picture2() const { return pictures_[1]; } // pointer over it
    void SetPicture2(const tk::TBitmap& p) { SetPicture(1, p); }
    const tk::TBitmap& Picture3() const { return pictures_[2]; } // button held on it
    void SetPicture3(const tk::TBitmap& p) { SetPicture(2, p); }

    void DrawImage();
    void Paint() override;

  protected:
    void DrawLook() override { DrawImage(); }

  private:
    void SetPicture(int i, const tk::TBitmap& p);

    tk::TBitmap pictures_[3];
};
