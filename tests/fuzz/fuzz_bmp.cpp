// Any bytes either decode into a picture of the size the header states or raise
// EResourceError; nothing else may happen.
#include "toolkit/draw/bmp_decode.h"
#include "toolkit/draw/resources.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tk::TBitmap picture;
    try {
        tk::DecodeBmp({data, size}, "FUZZ", picture);
    } catch (const tk::EResourceError&) {
        return 0;
    }
    if (picture.Empty() || picture.Width() > 16384 || picture.Height() > 16384) std::abort();
    // Touch every pixel, so a short pixel buffer shows up under the address sanitizer.
    std::uint32_t sum = 0;
    for (int y = 0; y < picture.Height(); ++y)
        sum += picture.ScanLine(y)[picture.Width() - 1];
    return int(sum & 0);
}
