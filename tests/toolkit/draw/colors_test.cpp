/*
 * Pins down the number layouts of TColor and TPixel, the conversions between them, and how
 * ColorToRGB resolves system colour references while leaving plain colours and clNone unchanged.
 */
#include "toolkit/draw/graphics.h"

#include <gtest/gtest.h>

using namespace tk;

TEST(Colors, NumbersAreBlueGreenRed) {
    // Red is the lowest byte: 100 + 200 * 256 + 250 * 65536 = 16435300.
    EXPECT_EQ(RGB(100, 200, 250), TColor(16435300));
    EXPECT_EQ(GetRValue(16435300), 100);
    EXPECT_EQ(GetGValue(16435300), 200);
    EXPECT_EQ(GetBValue(16435300), 250);
    // A pixel holds red in the highest of its three colour bytes, the reverse of a TColor, where
    // the same colour is 0x030201.
    EXPECT_EQ(ColorToPixel(RGB(1, 2, 3)), TPixel(0x010203));
    EXPECT_EQ(PixelToColor(0xFF010203u), RGB(1, 2, 3)); // the top byte of a pixel is ignored
}

TEST(Colors, SystemColoursResolveToTheClassicValues) {
    const struct {
        TColor ref, rgb;
    } table[] = {
        {clBtnFace, RGB(192, 192, 192)},         {clBtnShadow, RGB(128, 128, 128)},
        {clHighlight, RGB(0, 0, 128)},           {clHighlightText, RGB(255, 255, 255)},
        {clWindow, RGB(255, 255, 255)},          {clWindowText, RGB(0, 0, 0)},
        {clInactiveCaption, RGB(128, 128, 128)}, {clActiveCaption, RGB(0, 0, 128)},
        {cl3DLight, RGB(223, 223, 223)},         {clBtnHighlight, RGB(255, 255, 255)},
    };
    for (const auto& row : table)
        EXPECT_EQ(ColorToRGB(row.ref), row.rgb) << std::hex << row.ref;
}

TEST(Colors, PlainColoursPassThrough) {
    EXPECT_EQ(ColorToRGB(RGB(17, 51, 85)), RGB(17, 51, 85));
    EXPECT_EQ(ColorToRGB(clNone), clNone);
    EXPECT_EQ(ColorToRGB(0xFF00FFFFu), clBlack); // an unknown system reference
}
