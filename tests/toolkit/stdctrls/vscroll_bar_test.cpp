#include "toolkit/stdctrls/vscroll_bar.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

// The New Game list: 20 items, 11 rows, the bar inside a 2-pixel border of a 127 x 158 box.
TVScrollBar LevelListBar() {
    TVScrollBar b;
    b.SetBounds({109, 2, 125, 156});
    b.SetRange(9, 11);
    return b;
}

TEST(VScrollBarTest, PartsShareTheBarFromTopToBottom) {
    TVScrollBar b = LevelListBar();
    EXPECT_EQ(b.UpButton(), (TRect{109, 2, 125, 18}));
    EXPECT_EQ(b.DownButton(), (TRect{109, 140, 125, 156}));
    EXPECT_EQ(b.Track(), (TRect{109, 18, 125, 140}));
    // The thumb shows the page's share of all positions, and runs the whole track.
    EXPECT_EQ(b.Thumb().Height(), 122 * 11 / 20);
    EXPECT_EQ(b.Thumb().Top, 18);
    b.SetPosition(9);
    EXPECT_EQ(b.Thumb().Bottom, 140);
    b.SetPosition(50);
    EXPECT_EQ(b.Position(), 9);
    b.SetPosition(-3);
    EXPECT_EQ(b.Position(), 0);
}

// Exact while the track has a pixel per position; beyond that, within one pixel's worth.
TEST(VScrollBarTest, DraggingTheThumbToWhereItIsKeepsThePosition) {
    for (int max : {1, 9, 100, 5000}) {
        TVScrollBar b;
        b.SetBounds({0, 0, 16, 154});
        b.SetRange(max, 11);
        const int room = b.Track().Height() - b.Thumb().Height();
        const int slack = max <= room ? 0 : (max + room - 1) / room;
        for (int p = 0; p <= max; p += std::max(1, max / 50)) {
            b.SetPosition(p);
            EXPECT_NEAR(b.PositionForThumbTop(b.Thumb().Top), p, slack) << "max " << max;
        }
        EXPECT_EQ(b.PositionForThumbTop(-1000), 0);
        EXPECT_EQ(b.PositionForThumbTop(1000), max);
        EXPECT_GE(b.Thumb().Height(), TVScrollBar::kMinThumb);
    }
}

TEST(VScrollBarTest, HitTestNamesThePartUnderThePoint) {
    TVScrollBar b = LevelListBar();
    b.SetPosition(4); // thumb in the middle
    const TRect t = b.Thumb();
    struct Case {
        int x, y;
        TScrollPart want;
    };
    for (const Case& c :
         {Case{109, 2, TScrollPart::LineUp}, Case{124, 17, TScrollPart::LineUp},
          Case{115, 18, TScrollPart::PageUp}, Case{115, t.Top - 1, TScrollPart::PageUp},
          Case{115, t.Top, TScrollPart::Thumb}, Case{115, t.Bottom - 1, TScrollPart::Thumb},
          Case{115, t.Bottom, TScrollPart::PageDown}, Case{115, 139, TScrollPart::PageDown},
          Case{115, 140, TScrollPart::LineDown}, Case{115, 155, TScrollPart::LineDown},
          Case{108, 50, TScrollPart::None}, Case{125, 50, TScrollPart::None},
          Case{115, 156, TScrollPart::None}})
        EXPECT_EQ(b.HitTest(c.x, c.y), c.want) << c.x << "," << c.y;
}

TEST(VScrollBarTest, NothingToScrollOrNoRoomMeansNoThumb) {
    TVScrollBar b;
    b.SetBounds({0, 0, 16, 154});
    b.SetRange(0, 11);
    EXPECT_TRUE(b.Thumb().IsEmpty());
    EXPECT_EQ(b.HitTest(8, 70), TScrollPart::None);
    // Shorter than two buttons: they share the height and leave no track.
    b.SetBounds({0, 0, 16, 20});
    b.SetRange(5, 1);
    EXPECT_EQ(b.UpButton().Height(), 10);
    EXPECT_EQ(b.DownButton().Top, 10);
    EXPECT_TRUE(b.Thumb().IsEmpty());
    EXPECT_EQ(b.PositionForThumbTop(3), b.Position());
}

} // namespace
