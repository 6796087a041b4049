/*
 * Turns the icon's separate transparency flags into one key colour, so a plain bitmap can carry
 * them. The key is picked by scanning the opaque pixels first. Only then is it painted over the
 * flagged ones, and the caller owns the result.
 */
#include "app/programIcon.h"

#include "toolkit/cursorimage.h"

#include <unordered_set>
#include <vector>

namespace {

constexpr int kIconSize = 32;

// Any key the icon's opaque pixels never use; a hard-coded one could eat a real colour.
tk::TPixel UnusedColour(const tk::TCursorImage& icon) {
    std::unordered_set<tk::TPixel> used;
    // Pixels past the end of the flags count as opaque, so their colours are avoided too.
    for (std::size_t i = 0; i < icon.Pixels.size(); ++i)
        if (i >= icon.Transparent.size() || !icon.Transparent[i])
            used.insert(icon.Pixels[i] & 0x00FFFFFFu);
    tk::TPixel key = tk::ColorToPixel(tk::RGB(255, 0, 255));
    // If 0xFF00FF is taken, 0xFF0100 is tried next, wrapping to 0 after 0xFFFFFF.
    while (used.count(key))
        key = (key + 1) & 0x00FFFFFFu;
    return key;
}

} // namespace

std::unique_ptr<tk::TBitmap> LoadProgramIcon() {
    const tk::TCursorImage icon = tk::LoadIconResource("MAINICON", kIconSize);
    const tk::TPixel key = UnusedColour(icon);
    std::vector<tk::TPixel> pixels(icon.Pixels);
    // Pixels missing from a short list become see-through.
    pixels.resize(std::size_t(icon.Width) * std::size_t(icon.Height), key);
    for (std::size_t i = 0; i < pixels.size() && i < icon.Transparent.size(); ++i)
        if (icon.Transparent[i]) pixels[i] = key;
    auto b = std::make_unique<tk::TBitmap>();
    b->SetPixels(icon.Width, icon.Height, std::move(pixels));
    b->Transparent = true;
    b->TransparentMode = tk::TTransparentMode::Fixed;
    b->TransparentColorValue = tk::PixelToColor(key);
    return b;
}
