// The desktop's icons as committed under packaging/icons, read back with the tests' own PNG
// reader.
#include "tests/art/resource_files.h"
#include "tests/support/png_read.h"
#include "tools/artgen/desktop_icons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string IconPath(const fs::path& root, int size) {
    const std::string n = std::to_string(size);
    return (root / "hicolor" / (n + "x" + n) / "apps" / "tessivo.png").string();
}

// Decodes a committed icon with the tests' own reader; fails the test on anything but RGBA.
artgen::RgbaImage LoadPng(const std::vector<std::uint8_t>& f) {
    const pngtest::PngPicture d = pngtest::DecodePng(f);
    if (!d.Ok() || d.channels != 4) {
        ADD_FAILURE() << (d.Ok() ? std::string("not RGBA") : d.error);
        return {};
    }
    return {d.width, d.height, d.bytes};
}

const std::uint8_t* At(const artgen::RgbaImage& img, int x, int y) {
    return &img.rgba[(std::size_t(y) * std::size_t(img.width) + std::size_t(x)) * 4];
}

TEST(DesktopIcons, ArtgenReproducesTheCommittedIcons) {
    const fs::path out = fs::temp_directory_path() / ("artgen-icons-" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string cmd =
        std::string("LSAN_OPTIONS=suppressions=" TESSIVO_SOURCE_DIR "/tests/art/lsan.supp \"") +
        TESSIVO_ARTGEN + "\" --icons \"" + out.string() + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const fs::path committed = fs::path(TESSIVO_SOURCE_DIR) / "packaging" / "icons";
    std::size_t drawn = 0;
    for (const auto& e : fs::recursive_directory_iterator(out))
        if (e.is_regular_file()) {
            ++drawn;
            const fs::path rel = fs::relative(e.path(), out);
            // Pixels, not bytes: another zlib may compress the same picture differently.
            const pngtest::PngPicture fresh =
                pngtest::DecodePng(arttest::ReadFile(e.path().string()));
            const pngtest::PngPicture kept =
                pngtest::DecodePng(arttest::ReadFile((committed / rel).string()));
            ASSERT_TRUE(fresh.Ok()) << rel << ": " << fresh.error;
            EXPECT_TRUE(kept.Ok() && kept.width == fresh.width && kept.height == fresh.height &&
                        kept.channels == fresh.channels && kept.bytes == fresh.bytes)
                << rel << " differs from the committed file (or is not committed); rerun artgen";
        }
    for (const auto& e : fs::recursive_directory_iterator(committed)) {
        if (e.is_regular_file()) {
            EXPECT_TRUE(fs::exists(out / fs::relative(e.path(), committed)))
                << e.path() << " is committed but artgen no longer draws it";
        }
    }
    fs::remove_all(out);
    EXPECT_EQ(drawn, artgen::kDesktopIconSizes.size());
}

// The shape every size must keep: the top-left quarter see-through, the other three solid
// with a grey block centred in each and a green rim along the outer edge.
TEST(DesktopIcons, EverySizeIsThePieceOnAGreenPlate) {
    for (const int size : artgen::kDesktopIconSizes) {
        SCOPED_TRACE(size);
        const artgen::RgbaImage img = LoadPng(arttest::ReadFile(
            IconPath(fs::path(TESSIVO_SOURCE_DIR) / "packaging" / "icons", size)));
        ASSERT_EQ(img.width, size);
        ASSERT_EQ(img.height, size);
        const int q = size / 2, corner = size / 8; // rounded corners may let the desktop through
        int rim = 0, partial = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const std::uint8_t* p = At(img, x, y);
                if (x < q && y < q) {
                    EXPECT_EQ(p[3], 0) << x << "," << y;
                    continue;
                }
                const bool nearCorner =
                    (std::min(x, size - 1 - x) < corner || (x >= q && x - q < corner)) &&
                    (std::min(y, size - 1 - y) < corner || (y >= q && y - q < corner));
                if (!nearCorner) {
                    EXPECT_EQ(p[3], 255) << x << "," << y;
                }
                partial += p[3] > 0 && p[3] < 255;
                const bool onEdge = x == size - 1 || y == size - 1;
                rim += onEdge && p[3] == 255 && p[1] > p[0] + 80 && p[1] > p[2] + 80;
            }
        EXPECT_GT(rim, size) << "a green rim along the right and bottom edges";
        if (size <= 64) {
            EXPECT_EQ(partial, 0) << "the pixel-art sizes have no half-see-through pixels";
        }
        for (const auto& [cx, cy] : {std::pair{1, 0}, {0, 1}, {1, 1}}) {
            SCOPED_TRACE(testing::Message() << "quarter " << cx << "," << cy);
            // The X crosses at the block's centre; above it, on the same column, the grey face.
            const int x = cx * q + q / 2;
            const std::uint8_t* mid = At(img, x, cy * q + q / 2);
            EXPECT_LT(std::max({mid[0], mid[1], mid[2]}), 80) << "dark ink";
            bool face = false;
            for (int y = cy * q; y < cy * q + q / 2; ++y) {
                const std::uint8_t* p = At(img, x, y);
                face = face || (std::abs(p[0] - p[2]) < 12 && p[1] > 130 && p[1] < 200);
            }
            EXPECT_TRUE(face) << "a grey face";
        }
    }
}

// The window's icon and the desktop's at the sizes they share: the same picture, up to the
// 16-colour reduction MAINICON goes through.
TEST(DesktopIcons, SmallSizesMatchTheWindowIcon) {
    const arttest::IconFile ico = arttest::LoadIconFile("MAINICON.ico");
    ASSERT_EQ(ico.entries.size(), 2u);
    for (const arttest::IconEntry& e : ico.entries) {
        SCOPED_TRACE(e.width);
        const artgen::RgbaImage img = artgen::MakeDesktopIcon(e.width);
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x) {
                const std::size_t i = std::size_t(y * e.width + x);
                const std::uint8_t* p = At(img, x, y);
                ASSERT_EQ(p[3] == 0, bool(e.transparent[i])) << x << "," << y;
                if (e.transparent[i]) continue;
                EXPECT_NEAR(p[0], tk::GetRValue(e.pixels[i]), 24) << x << "," << y;
                EXPECT_NEAR(p[1], tk::GetGValue(e.pixels[i]), 24) << x << "," << y;
                EXPECT_NEAR(p[2], tk::GetBValue(e.pixels[i]), 24) << x << "," << y;
            }
    }
}

TEST(DesktopIcons, OnlyTheFittedSizesAreDrawn) {
    for (const int size : {0, 20, 96, 512})
        EXPECT_THROW(artgen::MakeDesktopIcon(size), std::invalid_argument) << size;
}

} // namespace
