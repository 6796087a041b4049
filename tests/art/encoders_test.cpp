// The file encoders against the toolkit's own decoder, and the sound container.
#include "tools/artgen/bmp_write.h"
#include "tools/artgen/wav_write.h"

#include "toolkit/draw/bmp_decode.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Odd widths exercise the row padding; colours chosen per depth.
void Paint(tk::TBitmap& b, int colours) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            // With 2 colours the index is the parity of x + y, a checkerboard, so a shifted or
            // swapped pixel shows up.
            const int i = (x * 7 + y * 3) % colours;
            b.ScanLine(y)[x] = tk::ColorToPixel(tk::RGB(i * 13 % 256, i * 29 % 256, i * 71 % 256));
        }
}

TEST(Encoders, BmpRoundTripsThroughTheToolkitDecoder) {
    struct Case {
        int bits, colours, w, h;
    };
    for (const Case c :
         {Case{1, 2, 13, 5}, Case{4, 16, 7, 9}, Case{8, 200, 11, 6}, Case{24, 1000, 5, 3}}) {
        SCOPED_TRACE(c.bits);
        tk::TBitmap b(c.w, c.h);
        Paint(b, c.colours);
        const std::vector<std::uint8_t> file = artgen::EncodeBmp(b, c.bits);
        // A palette entry takes 4 bytes, so 1 bit needs 8 bytes, 8 bits need 1024 and 24 bits need
        // none.
        const std::size_t palette = c.bits == 24 ? 0 : 4u << c.bits;
        // Rows are padded to whole 4-byte words: 13 pixels at 1 bit take 4 bytes, 11 at 8 bits
        // take 12, and 5 at 24 bits take 16 rather than 15.
        const std::size_t stride = (std::size_t(c.w) * std::size_t(c.bits) + 31) / 32 * 4;
        // The 54 bytes are the 14-byte file header and the 40-byte info header.
        EXPECT_EQ(file.size(), 54 + palette + stride * std::size_t(c.h));
        tk::TBitmap back;
        tk::DecodeBmp(file, "test", back);
        ASSERT_EQ(back.Width(), c.w);
        ASSERT_EQ(back.Height(), c.h);
        // The top byte of a pixel is no part of its colour, so it is masked off on both sides.
        for (int i = 0; i < c.w * c.h; ++i)
            ASSERT_EQ(back.Pixels()[i] & 0xFFFFFF, b.Pixels()[i] & 0xFFFFFF) << "pixel " << i;
    }
}

TEST(Encoders, BmpKeepsAFixedPaletteOrder) {
    tk::TBitmap b(2, 1);
    b.ScanLine(0)[0] = tk::ColorToPixel(tk::clWhite);
    b.ScanLine(0)[1] = tk::ColorToPixel(tk::clBlack);
    // White is the first pixel met, so an encoder numbering colours as it finds them would get
    // this order wrong.
    const auto file = artgen::EncodeBmp(b, 1, {tk::clBlack, tk::clWhite});
    EXPECT_EQ(file[54], 0);    // entry 0 black
    EXPECT_EQ(file[58], 255);  // entry 1 white
    EXPECT_EQ(file[62], 0x80); // first pixel white (index 1), second black
}

TEST(Encoders, BmpRefusesWhatDoesNotFit) {
    tk::TBitmap b(8, 8);
    Paint(b, 64); // more than 16 colours
    EXPECT_THROW(artgen::EncodeBmp(b, 4), std::runtime_error);
    EXPECT_THROW(artgen::EncodeBmp(b, 8, {tk::clBlack}), std::runtime_error)
        << "pixel outside the palette";
    EXPECT_THROW(artgen::EncodeBmp(b, 16), std::runtime_error);
}

TEST(Encoders, WavHeaderAndPadding) {
    const std::vector<std::uint8_t> odd(3, 128);
    const auto w = artgen::EncodeWav(odd);
    // The 44-byte header is followed by 3 samples and one pad byte, because RIFF chunks end on an
    // even offset.
    ASSERT_EQ(w.size(), 44u + 3 + 1);
    EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF");
    // Two low bytes are enough for so small a file: 48 bytes in all, less the 8 of the RIFF tag
    // and size, gives 40.
    EXPECT_EQ(w[4] | w[5] << 8, int(w.size()) - 8);
    EXPECT_EQ(w[24] | w[25] << 8, 11025);
    EXPECT_EQ(w[32], 1); // block align
    EXPECT_EQ(w[34], 8); // bits
    EXPECT_EQ(w[40], 3); // data length excludes the pad byte
}

} // namespace
