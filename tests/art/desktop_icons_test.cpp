// The desktop's icons as committed under packaging/icons, read back with zlib (not with
// artgen's own code), and the compressor and PNG writer they are made with.
#include "deflate.h"
#include "desktop_icons.h"
#include "pngrgba.h"
#include "resource_files.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string IconPath(const fs::path& root, int size) {
    const std::string n = std::to_string(size);
    return (root / "hicolor" / (n + "x" + n) / "apps" / "tessivo.png").string();
}

std::uint32_t Be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& z, std::size_t expected) {
    std::vector<std::uint8_t> raw(expected + 1); // one spare byte shows an overlong stream
    uLongf n = uLongf(raw.size());
    const int rc = uncompress(raw.data(), &n, z.data(), uLong(z.size()));
    if (rc != Z_OK) throw std::runtime_error("zlib says " + std::to_string(rc));
    raw.resize(n);
    return raw;
}

// Decodes an 8-bit RGBA PNG; fails the test (and returns an empty picture) on anything else.
artgen::RgbaImage LoadPng(const std::vector<std::uint8_t>& f) {
    static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (f.size() < 8 || !std::equal(sig, sig + 8, f.begin())) {
        ADD_FAILURE() << "not a PNG";
        return {};
    }
    artgen::RgbaImage img;
    std::vector<std::uint8_t> idat;
    bool ended = false;
    for (std::size_t at = 8; at + 12 <= f.size() && !ended;) {
        const std::uint32_t len = Be32(f, at);
        const std::string type(f.begin() + std::ptrdiff_t(at + 4), f.begin() + std::ptrdiff_t(at + 8));
        if (at + 12 + len > f.size()) break;
        const std::uint8_t* body = f.data() + at + 8;
        if (crc32(crc32(0, nullptr, 0), f.data() + at + 4, uInt(len + 4)) != Be32(f, at + 8 + len)) {
            ADD_FAILURE() << type << " chunk has a bad CRC";
            return {};
        }
        if (type == "IHDR") {
            img.width = int(Be32(f, at + 8));
            img.height = int(Be32(f, at + 12));
            if (body[8] != 8 || body[9] != 6 || body[12] != 0) {
                ADD_FAILURE() << "not 8-bit RGBA without interlace";
                return {};
            }
        } else if (type == "IDAT") {
            idat.insert(idat.end(), body, body + len);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + len;
    }
    if (!ended || img.width <= 0 || img.height <= 0) {
        ADD_FAILURE() << "truncated PNG";
        return {};
    }
    const std::size_t stride = std::size_t(img.width) * 4;
    const std::vector<std::uint8_t> raw = Inflate(idat, (stride + 1) * std::size_t(img.height));
    if (raw.size() != (stride + 1) * std::size_t(img.height)) {
        ADD_FAILURE() << "image data of the wrong length";
        return {};
    }
    img.rgba.resize(stride * std::size_t(img.height));
    for (std::size_t y = 0; y < std::size_t(img.height); ++y) {
        const std::uint8_t filter = raw[y * (stride + 1)];
        const std::uint8_t* in = &raw[y * (stride + 1) + 1];
        std::uint8_t* out = &img.rgba[y * stride];
        const std::uint8_t* above = y > 0 ? out - stride : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= 4 ? out[i - 4] : 0, b = above ? above[i] : 0,
                      c = i >= 4 && above ? above[i - 4] : 0;
            int pred = 0;
            if (filter == 1) pred = a;
            else if (filter == 2) pred = b;
            else if (filter == 3) pred = (a + b) / 2;
            else if (filter == 4) {
                const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                pred = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            } else if (filter != 0) {
                ADD_FAILURE() << "unknown filter " << int(filter);
                return {};
            }
            out[i] = std::uint8_t(in[i] + pred);
        }
    }
    return img;
}

const std::uint8_t* At(const artgen::RgbaImage& img, int x, int y) {
    return &img.rgba[(std::size_t(y) * std::size_t(img.width) + std::size_t(x)) * 4];
}

TEST(DesktopIcons, ArtgenReproducesTheCommittedIcons) {
    const fs::path out = fs::temp_directory_path() / ("artgen-icons-" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string cmd = std::string("LSAN_OPTIONS=suppressions=" TESSIVO_SOURCE_DIR "/tests/art/lsan.supp \"") +
                            TESSIVO_ARTGEN + "\" --icons \"" + out.string() + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const fs::path committed = fs::path(TESSIVO_SOURCE_DIR) / "packaging" / "icons";
    std::size_t drawn = 0;
    for (const auto& e : fs::recursive_directory_iterator(out))
        if (e.is_regular_file()) {
            ++drawn;
            const fs::path rel = fs::relative(e.path(), out);
            EXPECT_TRUE(arttest::ReadFile(e.path().string()) == arttest::ReadFile((committed / rel).string()))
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
        const artgen::RgbaImage img = LoadPng(arttest::ReadFile(IconPath(fs::path(TESSIVO_SOURCE_DIR) / "packaging" / "icons", size)));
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
                const bool nearCorner = (std::min(x, size - 1 - x) < corner || (x >= q && x - q < corner)) &&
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
    for (const int size : {0, 20, 96, 512}) EXPECT_THROW(artgen::MakeDesktopIcon(size), std::invalid_argument) << size;
}

TEST(Deflate, ZlibInflatesWhatItCompresses) {
    std::mt19937 rng(7);
    auto noise = [&](std::size_t n) {
        std::vector<std::uint8_t> v(n);
        for (auto& b : v) b = std::uint8_t(rng());
        return v;
    };
    std::vector<std::uint8_t> farRepeat = noise(40000); // repeats just beyond the window
    farRepeat.insert(farRepeat.end(), farRepeat.begin(), farRepeat.begin() + 5000);
    std::vector<std::uint8_t> mixed;
    for (int i = 0; i < 3000; ++i) {
        const auto chunk = i % 3 ? std::vector<std::uint8_t>(std::size_t(i % 300), std::uint8_t(i)) : noise(std::size_t(i % 17));
        mixed.insert(mixed.end(), chunk.begin(), chunk.end());
    }
    const struct {
        const char* name;
        std::vector<std::uint8_t> data;
    } cases[] = {
        {"empty", {}},
        {"one byte", {0x42}},
        {"every byte value", [] { std::vector<std::uint8_t> v; for (int i = 0; i < 256; ++i) v.push_back(std::uint8_t(i)); return v; }()},
        {"a long run", std::vector<std::uint8_t>(100000, 0xAB)},
        {"noise", noise(70000)},
        {"beyond the window", farRepeat},
        {"runs and noise", mixed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> z = artgen::ZlibCompress(c.data);
        EXPECT_EQ(Inflate(z, c.data.size()), c.data);
    }
    EXPECT_LT(artgen::ZlibCompress(std::vector<std::uint8_t>(100000, 0)).size(), 2000u) << "runs shrink";
}

TEST(PngRgba, RoundTripsThroughAnIndependentReader) {
    artgen::RgbaImage img;
    img.width = 7;
    img.height = 5;
    std::mt19937 rng(3);
    for (int i = 0; i < 7 * 5 * 4; ++i) img.rgba.push_back(i % 9 ? std::uint8_t(rng()) : std::uint8_t(i));
    const artgen::RgbaImage back = LoadPng(artgen::EncodePngRgba(img));
    EXPECT_EQ(back.width, 7);
    EXPECT_EQ(back.height, 5);
    EXPECT_EQ(back.rgba, img.rgba);

    img.rgba.pop_back();
    EXPECT_THROW(artgen::EncodePngRgba(img), std::invalid_argument);
    EXPECT_THROW(artgen::EncodePngRgba(artgen::RgbaImage{}), std::invalid_argument);
}

} // namespace
