// The Configure dialog's samples of the two stone sets: the seven whole stones of each set in
// a row, framed by black lines. The stones are cut from the set's own sprite sheet, so the
// sample always shows exactly what the board will.
#include "tools/artgen/media.h"
#include "tools/artgen/quantize.h"
#include "tools/artgen/window_common.h"
#include "tools/artgen/window_parts.h"

namespace artgen::win {

namespace {

constexpr int kStone = 20, kStones = 7;

std::unique_ptr<tk::TBitmap> Sample(const StoneSet& set) {
    const Picture sheet = MakeSprites("sample", set);
    auto b = NewBitmap(kStones * (kStone + 1) + 1, kStone + 2, tk::clBlack);
    // Sheet rows 1 to 7 are the values A to F and the block; column 0 is the whole stone.
    for (int v = 1; v <= kStones; ++v)
        for (int y = 0; y < kStone; ++y)
            for (int x = 0; x < kStone; ++x)
                Put(*b, 1 + (v - 1) * (kStone + 1) + x, 1 + y, At(*sheet.image, x, v * kStone + y));
    Quantize(*b, 256);
    return b;
}

} // namespace

std::vector<Picture> StoneSamplePictures() {
    std::vector<Picture> out;
    out.push_back(MakePicture("STONES1", Sample(kStoneSet1), 8));
    out.push_back(MakePicture("STONES2", Sample(kStoneSet2), 8));
    return out;
}

} // namespace artgen::win
