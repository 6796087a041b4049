// Cursor and icon files: a decoded image is consistent, anything else is EResourceError.
#include "toolkit/draw/cursor_file.h"
#include "toolkit/draw/resources.h"

#include <cstdint>
#include <cstdlib>

namespace {
void Check(const tk::TCursorImage& c) {
    // Both sides are widened before they are multiplied, so large ones do not overflow int. A
    // negative side wraps to a huge count, but the sign tests below abort on it before the sizes
    // matter.
    const std::size_t n = std::size_t(c.Width) * std::size_t(c.Height);
    if (c.Width <= 0 || c.Height <= 0 || c.Pixels.size() != n || c.Transparent.size() != n ||
        c.HotX < 0 || c.HotY < 0 || c.HotX >= c.Width || c.HotY >= c.Height)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Check(tk::DecodeCursor({data, size}, "FUZZ"));
    } catch (const tk::EResourceError&) {
    }
    // Kept apart from the cursor attempt, so that input the cursor reader rejects still reaches
    // the icon reader.
    try {
        Check(tk::DecodeIcon({data, size}, "FUZZ", 32));
    } catch (const tk::EResourceError&) {
    }
    return 0;
}
