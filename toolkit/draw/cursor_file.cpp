/*
 * Turns .cur and .ico data into a TCursorImage, and an icon further into a drawable TBitmap.
 * ReadDirectory checks the header and lists the entries, the caller picks one, and DecodeImage
 * decodes the bitmap at its offset and settles which pixels are transparent. Cursors take the
 * first entry, icons the one whose directory width suits the requested size. LoadIconPicture then
 * replaces the mask by a key colour, since a TBitmap marks transparency by colour.
 */
#include "toolkit/draw/cursor_file.h"

#include "toolkit/draw/dib_decode.h"
#include "toolkit/draw/resources.h"

#include <unordered_set>
#include <vector>

namespace tk {

namespace {

struct DirEntry {
    int width = 0; // from the directory; 0 there means 256
    int hotX = 0, hotY = 0;
    std::uint32_t offset = 0;
};

// Never returns an empty list: a count of zero fails here, so callers may use the first entry
// unchecked. A directory cut short throws from the reader.
std::vector<DirEntry> ReadDirectory(const ByteReader& in, std::uint16_t wantType) {
    if (in.U16(0) != 0 || in.U16(2) != wantType)
        in.Fail(wantType == 2 ? "not a cursor file" : "not an icon file");
    const std::uint16_t count = in.U16(4);
    if (count == 0) in.Fail("no images");
    std::vector<DirEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        // Entries of 16 bytes follow the 6-byte header, so the second one starts at 22.
        const std::size_t at = 6 + i * 16;
        DirEntry e;
        e.width = in.U8(at) == 0 ? 256 : in.U8(at);
        e.hotX = in.U16(at + 4);
        e.hotY = in.U16(at + 6);
        e.offset = in.U32(at + 12);
        entries.push_back(e);
    }
    return entries;
}

TCursorImage DecodeImage(const ByteReader& in, const DirEntry& e) {
    // PNG data is told apart by the first two bytes of its signature; a DIB starts with its header
    // size instead.
    if (in.Has(e.offset, 4) && in.U8(e.offset) == 0x89 && in.U8(e.offset + 1) == 'P')
        in.Fail("PNG-compressed images are not supported");
    TDibImage dib = DecodeDib(in, e.offset, kPixelsFollowPalette, true);
    TCursorImage out;
    out.Width = dib.Width;
    out.Height = dib.Height;
    out.Transparent = std::move(dib.Mask);
    // 32-bit images carry their own alpha; older ones leave it 0 everywhere and rely on the
    // AND mask alone.
    bool anyAlpha = false;
    for (std::uint8_t a : dib.Alpha)
        anyAlpha = anyAlpha || a != 0;
    // A single nonzero alpha byte makes alpha replace the AND mask for the whole image. The result
    // is still on or off: 127 becomes transparent, 128 opaque.
    if (anyAlpha)
        for (std::size_t i = 0; i < dib.Alpha.size(); ++i)
            out.Transparent[i] = dib.Alpha[i] < 128 ? 1 : 0;
    // A masked pixel shows nothing; its colour bits would mean "invert the screen", which a
    // colour cursor cannot do, so they are dropped.
    for (std::size_t i = 0; i < dib.Pixels.size(); ++i)
        if (out.Transparent[i]) dib.Pixels[i] = 0;
    out.Pixels = std::move(dib.Pixels);
    out.HotX = e.hotX;
    out.HotY = e.hotY;
    // Compared with the decoded size, not the directory's width, which may disagree with it.
    if (out.HotX >= out.Width || out.HotY >= out.Height) in.Fail("hot spot outside the cursor");
    return out;
}

} // namespace

TCursorImage DecodeCursor(std::span<const std::uint8_t> data, const std::string& name) {
    const ByteReader in(data, name);
    const std::vector<DirEntry> entries = ReadDirectory(in, 2);
    return DecodeImage(in, entries.front());
}

TCursorImage DecodeIcon(std::span<const std::uint8_t> data, const std::string& name, int size) {
    const ByteReader in(data, name);
    std::vector<DirEntry> entries = ReadDirectory(in, 1);
    // In an icon these two fields hold colour planes and bits per pixel. Left in place, a 32-bit
    // icon 32 pixels high would have hotY 32 and be rejected by DecodeImage.
    for (DirEntry& e : entries)
        e.hotX = e.hotY = 0;
    const DirEntry* best = nullptr;
    auto better = [size](const DirEntry& a, const DirEntry& b) {
        // Exact first, then the smallest larger one, then the largest smaller one.
        auto rank = [size](const DirEntry& e) {
            if (e.width == size) return 0;
            return e.width > size ? 1 : 2;
        };
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        // For size 32, widths 48 and 64 give 48, while 16 and 24 give 24.
        return rank(a) == 1 ? a.width < b.width : a.width > b.width;
    };
    // Only a strictly better entry takes over, so among equal widths the first in the directory
    // wins.
    for (const DirEntry& e : entries)
        if (!best || better(e, *best)) best = &e;
    return DecodeImage(in, *best);
}

TCursorImage LoadCursorResource(const std::string& name) {
    return DecodeCursor(FindResource(TResourceKind::Cursor, name), name);
}

TCursorImage LoadIconResource(const std::string& name, int size) {
    return DecodeIcon(FindResource(TResourceKind::Icon, name), name, size);
}

namespace {

// Any key the icon's opaque pixels never use; a fixed one could eat a real colour.
TPixel UnusedKey(const TCursorImage& icon) {
    std::unordered_set<TPixel> used;
    for (std::size_t i = 0; i < icon.Pixels.size(); ++i)
        if (i >= icon.Transparent.size() || !icon.Transparent[i])
            used.insert(icon.Pixels[i] & 0x00FFFFFFu);
    TPixel key = ColorToPixel(RGB(255, 0, 255));
    // Counts upwards from magenta, 0xFF00FF then 0xFF0100, and wraps from 0xFFFFFF to 0, so the
    // search can reach every 24-bit value.
    while (used.count(key))
        key = (key + 1) & 0x00FFFFFFu;
    return key;
}

} // namespace

std::unique_ptr<TBitmap> LoadIconPicture(const std::string& name, int size) {
    const TCursorImage icon = LoadIconResource(name, size);
    const TPixel key = UnusedKey(icon);
    std::vector<TPixel> pixels(icon.Pixels);
    pixels.resize(std::size_t(icon.Width) * std::size_t(icon.Height), key);
    // The top byte is dropped because keyed drawing compares just the low 24 bits with the key.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] =
            (i < icon.Transparent.size() && icon.Transparent[i]) ? key : (pixels[i] & 0x00FFFFFFu);
    auto b = std::make_unique<TBitmap>();
    b->SetPixels(icon.Width, icon.Height, std::move(pixels));
    b->Transparent = true;
    // Fixed mode goes with the explicit colour set below.
    b->TransparentMode = TTransparentMode::Fixed;
    b->TransparentColorValue = PixelToColor(key);
    return b;
}

} // namespace tk
