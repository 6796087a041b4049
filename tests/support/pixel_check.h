// Pixel comparisons for tests of every layer. On a mismatch both pictures are saved as PNG
// (in $TESSIVO_TEST_OUTPUT, else the working directory) and the first differing pixel is
// named, so a failure can be looked at rather than guessed at.
#pragma once

#include "toolkit/draw/graphics.h"
#include "toolkit/draw/png_write.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace pixelcheck {

inline std::string OutputDir() {
    const char* dir = std::getenv("TESSIVO_TEST_OUTPUT");
    return dir && *dir ? std::string(dir) : std::string(".");
}

inline std::string Rgb(tk::TColor c) {
    std::ostringstream s;
    s << "RGB(" << tk::GetRValue(c) << ", " << tk::GetGValue(c) << ", " << tk::GetBValue(c) << ")";
    return s.str();
}

// Saves picture as <OutputDir>/<name>.png and returns the path.
inline std::string Save(const tk::TBitmap& picture, const std::string& name) {
    const std::string path = OutputDir() + "/" + name + ".png";
    tk::SavePng(picture, path);
    return path;
}

// got and want must match in size and in every pixel (the unused top byte is ignored).
inline ::testing::AssertionResult SamePixels(const tk::TBitmap& got, const tk::TBitmap& want,
                                             const std::string& name) {
    std::ostringstream why;
    if (got.Width() != want.Width() || got.Height() != want.Height()) {
        why << name << ": size " << got.Width() << "x" << got.Height() << ", wanted "
            << want.Width() << "x" << want.Height();
    } else {
        for (int y = 0; y < got.Height() && why.str().empty(); ++y)
            for (int x = 0; x < got.Width(); ++x) {
                const tk::TPixel g = got.ScanLine(y)[x] & 0xFFFFFFu,
                                 w = want.ScanLine(y)[x] & 0xFFFFFFu;
                if (g != w) {
                    why << name << ": first difference at (" << x << ", " << y << "): got "
                        << Rgb(tk::PixelToColor(g)) << ", wanted " << Rgb(tk::PixelToColor(w));
                    break;
                }
            }
    }
    if (why.str().empty()) return ::testing::AssertionSuccess();
    why << "; pictures saved as " << Save(got, name + ".got") << " and "
        << Save(want, name + ".want");
    return ::testing::AssertionFailure() << why.str();
}

// A picture drawn as text, one character per pixel: rows of equal length, and a legend from
// characters to colours. Tables of small pictures read better than loops of SetPixel.
inline std::unique_ptr<tk::TBitmap> FromRows(const std::vector<std::string>& rows,
                                             const std::map<char, tk::TColor>& legend) {
    const int h = int(rows.size());
    const int w = h ? int(rows[0].size()) : 0;
    auto b = std::make_unique<tk::TBitmap>(w, h);
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(int(rows[std::size_t(y)].size()), w) << "row " << y << " has another length";
        for (int x = 0; x < w && x < int(rows[std::size_t(y)].size()); ++x) {
            auto it = legend.find(rows[std::size_t(y)][std::size_t(x)]);
            EXPECT_NE(it, legend.end())
                << "no colour for '" << rows[std::size_t(y)][std::size_t(x)] << "'";
            b->ScanLine(y)[x] = tk::ColorToPixel(it == legend.end() ? tk::clBlack : it->second);
        }
    }
    return b;
}

// The picture as rows of legend characters ('?' for a colour not in the legend): handy for
// EXPECT_EQ on small shapes, whose failure message then shows the shape.
inline std::vector<std::string> ToRows(const tk::TBitmap& b,
                                       const std::map<char, tk::TColor>& legend) {
    std::vector<std::string> rows;
    for (int y = 0; y < b.Height(); ++y) {
        std::string row;
        for (int x = 0; x < b.Width(); ++x) {
            char ch = '?';
            for (const auto& [k, c] : legend)
                if (tk::ColorToPixel(c) == (b.ScanLine(y)[x] & 0xFFFFFFu)) ch = k;
            row += ch;
        }
        rows.push_back(row);
    }
    return rows;
}

inline void Fill(tk::TBitmap& b, tk::TColor c) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            b.ScanLine(y)[x] = tk::ColorToPixel(c);
}

} // namespace pixelcheck
