// Text with no system font at all: fontconfig is pointed at a configuration that knows no
// font directory, before anything asks it for one.
#include "toolkit/draw/graphics.h"
#include "toolkit/draw/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace tk;

namespace {

const bool kNoFonts = [] {
    setenv("FONTCONFIG_FILE", NO_FONTS_CONF, 1);
    return true;
}();

TFont Arial(int height, bool bold = false) {
    TFont f;
    f.Name = "Arial";
    f.Height = height;
    f.Style = bold ? TFontStyles(TFontStyle::Bold) : 0;
    return f;
}

} // namespace

// The line is said once a run, so the run must be one that has drawn no text yet: a fresh copy
// of this program that runs only this test, whatever the others here have drawn already.
TEST(FallbackFont, SaysOnceOnStderrThatNoSystemFontWasFound) {
    ASSERT_TRUE(kNoFonts);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            testing::internal::CaptureStderr();
            MeasureText(Arial(11), "Play sounds");
            MeasureText(Arial(11, true), "Sounds:");
            RenderText(Arial(11), "Play sounds", 4);
            const std::string err = testing::internal::GetCapturedStderr();
            const bool once = std::count(err.begin(), err.end(), '\n') == 1;
            std::fputs(err.c_str(), stderr); // the parent matches it
            std::_Exit(once ? 0 : 1);
        },
        testing::ExitedWithCode(0), "no system font found");
}

TEST(FallbackFont, MeasuresLikeTheInstalledLiberationSans) {
    EXPECT_TRUE(ResolveFontFile("Arial", false, false).empty())
        << "the fixture should hide every font";
    // The widths the installed Liberation Sans gives: the built-in copy keeps every layout.
    EXPECT_EQ(MeasureText(Arial(11), "Play sounds").Width, 59);
    EXPECT_EQ(MeasureText(Arial(11), "Play sounds").Height, 13);
    EXPECT_EQ(MeasureText(Arial(11), "Sounds:").Width, 40);
    EXPECT_EQ(MeasureText(Arial(11, true), "Sounds:").Width, 45);
}

TEST(FallbackFont, CaptionsShowInk) {
    TBitmap b(80, 20);
    TCanvas& c = b.Canvas();
    c.Brush.Style = TBrushStyle::Clear;
    c.Font = Arial(11, true);
    c.Font.Color = clBlack;
    c.TextOut(2, 2, "Stones:");
    int dark = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 80; ++x)
            if (GetRValue(c.GetPixel(x, y)) < 64) ++dark;
    EXPECT_GT(dark, 40);
}
