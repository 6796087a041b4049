// The windows' pictures, one producer per subject; WindowPictures() gathers them.
#pragma once

#include "tools/artgen/artgen.h"

#include <vector>

namespace artgen::win {

std::vector<Picture> DigitPictures();         // the digit strip of the counters
std::vector<Picture> FramePictures();         // the main window's frame pieces and window buttons
std::vector<Picture> GameBackPictures();      // the main window's wooden body
std::vector<Picture> HudPictures();           // piece indicators and the time and percent icons
std::vector<Picture> CommandButtonPictures(); // NEW, CONFIG, ABOUT
std::vector<Picture> SplashPictures();        // the splash
std::vector<Picture> DialogPictures();        // background tile and dialog icons
std::vector<Picture> StoneSamplePictures();   // the Configure dialog's stone sets

} // namespace artgen::win
