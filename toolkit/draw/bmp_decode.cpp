/*
 * Checks the signature and header size of a BMP resource, has DecodeDib read the image that
 * follows the 14-byte file header, and moves the pixels into the bitmap.
 */
#include "toolkit/draw/bmp_decode.h"

#include "toolkit/draw/dib_decode.h"

namespace tk {

void DecodeBmp(std::span<const std::uint8_t> data, const std::string& name, TBitmap& picture) {
    const ByteReader in(data, name);
    if (!in.Has(0, 14 + 40)) in.Fail("truncated");
    if (in.U8(0) != 'B' || in.U8(1) != 'M') in.Fail("not a BMP file");
    const std::uint32_t pixelsAt = in.U32(10);
    // Pixel data cannot begin inside the 54 header bytes.
    if (pixelsAt < 14 + 40) in.Fail("bad pixel data offset");
    TDibImage img = DecodeDib(in, 14, pixelsAt, false);
    picture.SetPixels(img.Width, img.Height, std::move(img.Pixels));
}

} // namespace tk
