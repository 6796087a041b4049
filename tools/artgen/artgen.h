// What each drawing unit of artgen hands to the writer: named pictures and sounds.
#pragma once

#include "toolkit/draw/graphics.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace artgen {

struct Picture {
    std::string name; // resource name, upper-case: resources/bitmaps/NAME.bmp
    std::unique_ptr<tk::TBitmap> image;
    int bitsPerPixel = 8; // 1, 4, 8 or 24 in the file
    // Fixed palette for 1/4/8 bits, in index order (e.g. MASKS: black, white). Empty: built from
    // the picture's own colours, which must then fit (the writer fails loudly if they do not).
    std::vector<tk::TColor> palette;
};

struct Sound {
    std::string name;                  // resources/sounds/NAME.wav
    std::vector<std::uint8_t> samples; // 8-bit unsigned mono at 11,025 samples per second
};

std::vector<Picture> MediaPictures();  // the media bank's sheets and banners
std::vector<Picture> WindowPictures(); // the windows' pictures: main window, frame, splash, dialogs
std::vector<Sound> Sounds();

} // namespace artgen
