// The embedding build step, run over a small fixture folder.
#include "builtin_resources.h"
#include "toolkit/draw/bmp_decode.h"
#include "toolkit/draw/resources.h"
#include "toolkit/draw/wave_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

using namespace tk;

namespace {
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
} // namespace

TEST(Embed, EveryFileIsRegisteredByKindAndUpperCaseName) {
    // Registered before main by linking; registering again changes nothing.
    EXPECT_EQ(tessivo::RegisterBuiltinResources(), 2); // notes.txt is not a resource
    const auto bmp = FindResource(TResourceKind::Bitmap, "TINY");
    const auto want = ReadFile(EMBED_FIXTURES "/bitmaps/tiny.bmp");
    ASSERT_EQ(bmp.size(), want.size());
    EXPECT_TRUE(std::equal(bmp.begin(), bmp.end(), want.begin()));
    TBitmap b;
    b.LoadFromResourceName("TINY");
    EXPECT_EQ(b.Canvas().GetPixel(0, 0), clRed);
    EXPECT_EQ(b.Canvas().GetPixel(1, 1), RGB(0, 0, 255));
    EXPECT_EQ(ParseWave(FindResource(TResourceKind::Wave, "BEEP"), "BEEP").Frames(), 9u);
    EXPECT_FALSE(HasResource(TResourceKind::Bitmap, "NOTES"));
}
