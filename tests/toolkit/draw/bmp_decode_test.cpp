/*
 * Checks DecodeBmp against bitmap files built in memory. Spec describes a small picture by colour
 * indexes, fixtures::MakeBmp turns that into file bytes, and Want paints the expected picture
 * straight from the indexes, bypassing the file format. Good files are compared pixel by pixel,
 * while damaged ones must throw an EResourceError carrying the resource name and leave the
 * target's width as it was. The last test goes through the shared resource registry, so it
 * registers before loading and unregisters at the end.
 */
#include "tests/support/file_fixtures.h"
#include "tests/support/pixel_check.h"
#include "toolkit/draw/bmp_decode.h"
#include "toolkit/draw/resources.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tk;
using fixtures::Bytes;
using fixtures::DibSpec;

namespace {

// A 5 x 3 picture of distinct colours: odd width, so every depth needs row padding.
const std::vector<TColor> kColors = {RGB(255, 0, 0),   RGB(0, 255, 0),  RGB(0, 0, 255),
                                     RGB(255, 255, 0), RGB(10, 20, 30), RGB(200, 100, 50)};

DibSpec Spec(int bpp) {
    DibSpec s;
    s.width = 5;
    s.height = 3;
    s.bpp = bpp;
    // One bit can index just two colours, so that depth uses the first two of kColors and the
    // others use six.
    const unsigned levels = bpp == 1 ? 2 : 6;
    for (int i = 0; i < 15; ++i)
        s.indexes.push_back(unsigned(i * 7 + i / 5) % levels);
    if (bpp <= 8) {
        s.palette.assign(kColors.begin(), kColors.begin() + levels);
    } else {
        // These depths get no palette, so the colours go in directly. The indexes stay filled all
        // the same, because Want looks its colours up through them.
        for (unsigned i : s.indexes)
            s.pixels.push_back(ColorToPixel(kColors[i]));
    }
    return s;
}

std::unique_ptr<TBitmap> Want(const DibSpec& s) {
    auto b = std::make_unique<TBitmap>(s.width, s.height);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            b->ScanLine(y)[x] = ColorToPixel(kColors[s.indexes[std::size_t(y * s.width + x)]]);
    return b;
}

} // namespace

TEST(BmpDecode, EachDepthBottomUpAndTopDown) {
    for (int bpp : {1, 4, 8, 24, 32}) {
        for (bool topDown : {false, true}) {
            DibSpec s = Spec(bpp);
            s.topDown = topDown;
            TBitmap got;
            DecodeBmp(fixtures::MakeBmp(s), "PIC", got);
            EXPECT_TRUE(pixelcheck::SamePixels(
                got, *Want(s), "bmp_" + std::to_string(bpp) + (topDown ? "_topdown" : "")));
        }
    }
}

TEST(BmpDecode, LongerInfoHeadersAreAccepted) {
    // Newer writers emit a 108- or 124-byte header; the first 40 bytes mean the same.
    const DibSpec s = Spec(8);
    Bytes b = fixtures::MakeBmp(s);
    // The 84 zero bytes go in at 54, between the 40-byte header and the palette, and 40 + 84 gives
    // the 124 written at byte 14. The pixel offset at byte 10 must grow by the same 84, or it
    // would no longer point at the rows.
    b.insert(b.begin() + 14 + 40, 84, 0);
    b[14] = 124;
    b[10] = std::uint8_t(b[10] + 84);
    TBitmap got;
    DecodeBmp(b, "PIC", got);
    EXPECT_TRUE(pixelcheck::SamePixels(got, *Want(s), "bmp_v5_header"));
}

TEST(BmpDecode, KeepsTransparencySettings) {
    TBitmap got;
    got.Transparent = true;
    got.TransparentMode = TTransparentMode::Fixed;
    DecodeBmp(fixtures::MakeBmp(Spec(24)), "PIC", got);
    EXPECT_TRUE(got.Transparent);
    EXPECT_EQ(got.TransparentMode, TTransparentMode::Fixed);
}

TEST(BmpDecode, DamagedFilesThrowNamingTheResource) {
    const Bytes good = fixtures::MakeBmp(Spec(8));
    auto with = [&](std::function<void(Bytes&)> f) {
        Bytes b = good;
        f(b);
        return b;
    };
    // BMP fields are little-endian: 100000 is 0x186A0 and is stored as A0 86 01 00.
    auto set32 = [](Bytes& b, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    };
    // Offsets count from the file start: 10 pixel offset, 14 header size, 18 width, 22 height, 26
    // planes, 28 depth, 30 compression, 46 palette count. Cutting at 60 leaves six palette bytes,
    // an entry and a half. A height of 0x80000000 has no positive counterpart in 32 bits, so it
    // cannot be negated like other top-down heights.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"only the file header", Bytes(good.begin(), good.begin() + 14)},
        {"truncated pixel rows", Bytes(good.begin(), good.end() - 3)},
        {"truncated palette", Bytes(good.begin(), good.begin() + 60)},
        {"wrong magic", with([](Bytes& b) { b[0] = 'X'; })},
        {"core header", with([&](Bytes& b) { set32(b, 14, 12); })},
        {"zero width", with([&](Bytes& b) { set32(b, 18, 0); })},
        {"negative width", with([&](Bytes& b) { set32(b, 18, std::uint32_t(-5)); })},
        {"zero height", with([&](Bytes& b) { set32(b, 22, 0); })},
        {"absurd width", with([&](Bytes& b) { set32(b, 18, 100000); })},
        {"absurd area", with([&](Bytes& b) {
             set32(b, 18, 16000);
             set32(b, 22, 16000);
         })},
        {"most negative height", with([&](Bytes& b) { set32(b, 22, 0x80000000u); })},
        {"two planes", with([](Bytes& b) { b[26] = 2; })},
        {"16 bits per pixel", with([](Bytes& b) { b[28] = 16; })},
        {"run-length compressed", with([&](Bytes& b) { set32(b, 30, 1); })},
        {"palette larger than the depth", with([&](Bytes& b) { set32(b, 46, 257); })},
        {"pixel offset inside the header", with([&](Bytes& b) { set32(b, 10, 20); })},
        {"pixel offset past the end", with([&](Bytes& b) { set32(b, 10, 0xFFFFFFF0u); })},
        {"header size past the end", with([&](Bytes& b) { set32(b, 14, 0xFFFFFFFFu); })},
    };
    for (const auto& c : cases) {
        // Three wide while the good file is five wide, so a resize before the failure shows up in
        // the width check below.
        TBitmap b(3, 3);
        try {
            DecodeBmp(c.bytes, "BROKEN", b);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const EResourceError& e) {
            EXPECT_EQ(e.Name(), "BROKEN") << c.what;
            EXPECT_NE(std::string(e.what()).find("BROKEN"), std::string::npos) << c.what;
        }
        EXPECT_EQ(b.Width(), 3) << c.what << ": a failed decode changed the picture";
    }
}

TEST(BmpDecode, LoadFromResourceNameFindsRegisteredBitmaps) {
    // Static, so the bytes outlive their registration.
    static const Bytes bytes = fixtures::MakeBmp(Spec(4));
    RegisterResource(TResourceKind::Bitmap, "FIXTURE4", bytes);
    TBitmap got;
    got.LoadFromResourceName("FIXTURE4");
    EXPECT_TRUE(pixelcheck::SamePixels(got, *Want(Spec(4)), "bmp_resource"));
    try {
        got.LoadFromResourceName("NOSUCHBITMAP");
        ADD_FAILURE() << "a missing bitmap loaded";
    } catch (const EResourceError& e) {
        EXPECT_EQ(e.Name(), "NOSUCHBITMAP");
    }
    UnregisterResource(TResourceKind::Bitmap, "FIXTURE4");
}
