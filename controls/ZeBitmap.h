// An indicator showing one of two keyed pictures, chosen by a number.
#pragma once

#include "toolkit/windowing/controls.h"

#include <cstdint>

class TZeBitmap : public tk::TGraphicControl {
  public:
    explicit TZeBitmap(tk::TComponent* owner);

    // The copies stay transparent whatever the given picture says; the key rule is copied.
    const tk::TBitmap& Picture1() const { return picture1_; } // WhichPic 1
    void SetPicture1(const tk::TBitmap& p);
    const tk::TBitmap& Picture2() const { return picture2_; } // any other WhichPic
    void SetPicture2(const tk::TBitmap& p);
    std::uint8_t WhichPic() const { return whichPic_; }
    void SetWhichPic(std::uint8_t n); // draws even when unchanged

    // Draws the chosen picture over what the area shows now, its key colour left out. The
    // area is not cleared first: the control cannot know what lies beneath it, and the game's
    // two pictures of an indicator share one shape, so nothing of the old one stays visible.
    void DrawPicture();
    void Paint() override;

  private:
    static void Take(tk::TBitmap& own, const tk::TBitmap& given);

    tk::TBitmap picture1_;
    tk::TBitmap picture2_;
    std::uint8_t whichPic_ = 1;
};
