// Readers for the committed resource files, kept independent of the toolkit's decoders so
// a fault in one side cannot hide a fault in the other.
#pragma once

#include "toolkit/draw/graphics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace arttest {

std::string ResourcePath(const std::string& relative); // under the source tree's resources/
std::vector<std::uint8_t> ReadFile(const std::string& path);

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at);
unsigned Le16(const std::vector<std::uint8_t>& b, std::size_t at);

struct BmpFile {
    int width = 0, height = 0, bitsPerPixel = 0;
    std::uint32_t headerSize = 0, compression = 0;
    bool bottomUp = false;
    std::vector<tk::TColor> palette; // as stored, every entry
    std::vector<tk::TColor> pixels;  // top row first
    tk::TColor At(int x, int y) const {
        return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};
// Parses bitmaps/NAME.bmp; fails the calling test (ADD_FAILURE) and returns an empty file on
// anything malformed.
BmpFile LoadBmp(const std::string& name);

struct WavFile {
    unsigned format = 0, channels = 0, blockAlign = 0, bitsPerSample = 0;
    std::uint32_t rate = 0;
    std::vector<std::uint8_t> samples;
};
WavFile LoadWav(const std::string& name);

struct IconEntry {
    int width = 0, height = 0, colourCount = 0;
    unsigned field1 = 0, field2 = 0; // cursor: hot spot; icon: planes, bit count
    int bitsPerPixel = 0;            // from the image's own header
    std::vector<tk::TColor> pixels;  // top row first
    std::vector<bool> transparent;   // the AND mask
};
struct IconFile {
    unsigned type = 0;
    std::vector<IconEntry> entries;
};
IconFile LoadIconFile(const std::string& file);

} // namespace arttest
