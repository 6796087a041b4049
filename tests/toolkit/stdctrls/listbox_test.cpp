#include "tests/toolkit/stdctrls/stdctrls_fixture.h"

#include "toolkit/stdctrls/checkbox.h"
#include "toolkit/stdctrls/listbox.h"

using namespace tk;
using namespace stdctrls_test;

namespace {

constexpr std::uint16_t kEnter = 13, kPageUp = 33, kPageDown = 34, kEnd = 35, kHome = 36,
                        kLeft = 37, kUp = 38, kDown = 40;
constexpr int kX = 6, kY = 8; // the list's place on the form

std::vector<std::string> LevelNames() {
    std::vector<std::string> names;
    for (const char* group : {"Tutorial", "Easy", "Normal", "Hard"})
        for (int i = 1; i <= 5; ++i)
            names.push_back(std::string(group) + " - Level " + std::to_string(i));
    return names;
}

class ListBoxTest : public FormTest {
  protected:
    ListBoxTest() {
        list = new TListBox(form);
        list->SetParent(form);
        list->SetBounds(kX, kY, 127, 158);
        TFont f;
        f.Name = "Arial";
        f.Height = 11;
        list->SetFont(f);
        list->SetItemHeight(14);
        list->SetItems(LevelNames());
        list->OnClick = [this](TObject* sender) {
            EXPECT_EQ(sender, list);
            ++clicks;
        };
        form->OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState) {
            formKeys.push_back(key);
        };
        Show();
    }
    // The middle of a visible row, in form pixels.
    TPoint Row(int row) const { return {kX + 40, kY + 2 + row * 14 + 7}; }
    // A point of the scroll bar, in form pixels, from the list's own coordinates.
    TPoint Bar(int x, int y) const { return {kX + x, kY + y}; }

    TListBox* list;
    int clicks = 0;
    std::vector<std::uint16_t> formKeys;
};

TEST_F(ListBoxTest, ShowsWholeRowsBesideAScrollBar) {
    EXPECT_EQ(list->VisibleRows(), 11);
    EXPECT_TRUE(list->ScrollBarVisible());
    EXPECT_EQ(list->ItemRect(0), (TRect{2, 2, 109, 16}));
    EXPECT_EQ(list->ItemRect(10), (TRect{2, 142, 109, 156}));
    EXPECT_TRUE(list->ItemRect(11).IsEmpty());
    EXPECT_EQ(list->ItemAtPos(50, 2), 0);
    EXPECT_EQ(list->ItemAtPos(50, 155), 10);
    EXPECT_EQ(list->ItemAtPos(50, 1), -1);   // the border
    EXPECT_EQ(list->ItemAtPos(110, 50), -1); // the bar
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_TRUE(list->Focused()); // the only tab stop
}

TEST_F(ListBoxTest, KeysMoveTheSelectionAndKeepItInView) {
    struct Case {
        int index, top;
        std::uint16_t key;
        int wantIndex, wantTop, wantClicks;
    };
    const Case cases[] = {
        {-1, 0, kDown, 0, 0, 1},   {-1, 5, kDown, 5, 5, 1},     {-1, 3, kUp, 3, 3, 1},
        {0, 0, kUp, 0, 0, 0},      {0, 0, kDown, 1, 0, 1},      {10, 0, kDown, 11, 1, 1},
        {11, 1, kUp, 10, 1, 1},    {5, 5, kUp, 4, 4, 1},        {0, 0, kEnd, 19, 9, 1},
        {19, 9, kHome, 0, 0, 1},   {0, 0, kHome, 0, 0, 0},      {19, 9, kEnd, 19, 9, 0},
        {19, 9, kDown, 19, 9, 0},  {0, 0, kPageDown, 10, 0, 1}, {10, 0, kPageDown, 19, 9, 1},
        {19, 9, kPageUp, 9, 9, 1}, {9, 9, kPageUp, 0, 0, 1},    {-1, 0, kEnd, 19, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "from " << c.index << " top " << c.top << " key " << c.key);
        list->SetTopIndex(c.top);
        list->SetItemIndex(c.index);
        ASSERT_EQ(list->TopIndex(), c.top);
        clicks = 0;
        formKeys.clear();
        Key(c.key);
        EXPECT_EQ(list->ItemIndex(), c.wantIndex);
        EXPECT_EQ(list->TopIndex(), c.wantTop);
        EXPECT_EQ(clicks, c.wantClicks);
        EXPECT_TRUE(formKeys.empty()); // the list used the key
    }
}

TEST_F(ListBoxTest, OtherKeysGoOnToTheForm) {
    list->SetItemIndex(3);
    Key(kLeft);
    Key(kEnter);
    EXPECT_EQ(formKeys, (std::vector<std::uint16_t>{kLeft, kEnter}));
    EXPECT_EQ(list->ItemIndex(), 3);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListBoxTest, SettingItemIndexByCodeScrollsButRaisesNothing) {
    struct Case {
        int set, wantIndex, wantTop;
    };
    for (const Case& c : {Case{15, 15, 5}, Case{19, 19, 9}, Case{12, 12, 9}, Case{2, 2, 2},
                          Case{-1, -1, 2}, Case{20, -1, 2}, Case{-7, -1, 2}}) {
        list->SetItemIndex(c.set);
        EXPECT_EQ(list->ItemIndex(), c.wantIndex) << c.set;
        EXPECT_EQ(list->TopIndex(), c.wantTop) << c.set;
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListBoxTest, AClickSelectsTheRowUnderThePointer) {
    Click(Row(3).X, Row(3).Y);
    EXPECT_EQ(list->ItemIndex(), 3);
    EXPECT_EQ(clicks, 1);
    Click(Row(3).X, Row(3).Y); // the same row again: no change, no OnClick
    EXPECT_EQ(clicks, 1);
    list->SetTopIndex(5);
    Click(Row(0).X, Row(0).Y);
    EXPECT_EQ(list->ItemIndex(), 5);
    EXPECT_EQ(clicks, 2);
    Click(kX, Row(2).Y); // the border
    Click(Row(2).X, Row(2).Y, HostButton::Right);
    EXPECT_EQ(list->ItemIndex(), 5);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ListBoxTest, DraggingCarriesTheSelectionAndScrollsPastTheEdge) {
    Press(Row(1).X, Row(1).Y);
    MoveTo(Row(4).X, Row(4).Y);
    EXPECT_EQ(list->ItemIndex(), 4);
    MoveTo(Row(4).X, kY + 200); // below the list: one more row each move, scrolling
    EXPECT_EQ(list->ItemIndex(), 11);
    EXPECT_EQ(list->TopIndex(), 1);
    Wait(400); // and on while held there
    EXPECT_EQ(list->ItemIndex(), 12);
    Release(Row(4).X, kY + 200);
    Wait(1000);
    EXPECT_EQ(list->ItemIndex(), 12);
    EXPECT_EQ(clicks, 4); // 1, 4, 11, 12
}

TEST_F(ListBoxTest, WheelScrollsThreeRowsAndLeavesTheSelection) {
    list->SetItemIndex(2);
    struct Case {
        int top, notches, wantTop;
    };
    for (const Case& c : {Case{0, -1, 3}, Case{3, -1, 6}, Case{0, -5, 9}, Case{9, 1, 6},
                          Case{1, 1, 0}, Case{0, 1, 0}}) {
        list->SetTopIndex(c.top);
        Wheel(Row(5).X, Row(5).Y, c.notches);
        EXPECT_EQ(list->TopIndex(), c.wantTop) << c.top << " by " << c.notches;
    }
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListBoxTest, ScrollBarArrowsAndTrackScroll) {
    const TVScrollBar& bar = list->ScrollBar();
    const int bx = (bar.BoundsRect().Left + bar.BoundsRect().Right) / 2;
    struct Case {
        int top;
        TScrollPart part;
        int wantTop;
    };
    for (const Case& c : {Case{0, TScrollPart::LineDown, 1}, Case{1, TScrollPart::LineUp, 0},
                          Case{0, TScrollPart::LineUp, 0}, Case{9, TScrollPart::LineDown, 9},
                          Case{0, TScrollPart::PageDown, 9}, Case{9, TScrollPart::PageUp, 0}}) {
        list->SetTopIndex(c.top);
        int y = 0;
        switch (c.part) {
        case TScrollPart::LineUp:
            y = bar.UpButton().Top + 3;
            break;
        case TScrollPart::LineDown:
            y = bar.DownButton().Top + 3;
            break;
        case TScrollPart::PageUp:
            y = bar.Thumb().Top - 2;
            break;
        default:
            y = bar.Thumb().Bottom + 2;
            break;
        }
        const TPoint p = Bar(bx, y);
        Click(p.X, p.Y);
        EXPECT_EQ(list->TopIndex(), c.wantTop) << c.top;
    }
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListBoxTest, HeldArrowRepeatsAfterAPause) {
    const TVScrollBar& bar = list->ScrollBar();
    const TPoint down = Bar(bar.DownButton().Left + 8, bar.DownButton().Top + 8);
    Press(down.X, down.Y);
    EXPECT_EQ(list->TopIndex(), 1);
    Wait(399);
    EXPECT_EQ(list->TopIndex(), 1);
    Wait(1);
    EXPECT_EQ(list->TopIndex(), 2);
    Wait(50);
    EXPECT_EQ(list->TopIndex(), 3);
    MoveTo(down.X - 40, down.Y); // off the arrow: the repeat holds still
    Wait(50);
    EXPECT_EQ(list->TopIndex(), 3);
    MoveTo(down.X, down.Y);
    Wait(50);
    EXPECT_EQ(list->TopIndex(), 4);
    Release(down.X, down.Y);
    Wait(500);
    EXPECT_EQ(list->TopIndex(), 4);
}

// Hiding the form takes the mouse away with no release: the list must not scroll on.
TEST_F(ListBoxTest, HeldArrowStopsWhenTheFormIsHidden) {
    const TVScrollBar& bar = list->ScrollBar();
    const TPoint down = Bar(bar.DownButton().Left + 8, bar.DownButton().Top + 8);
    Press(down.X, down.Y);
    Wait(450);
    const int top = list->TopIndex();
    form->Hide();
    Wait(50);
    Wait(500);
    EXPECT_LE(list->TopIndex(), top + 1);
    form->Show();
    Wait(500);
    EXPECT_LE(list->TopIndex(), top + 1);
}

TEST_F(ListBoxTest, HeldTrackPagesUntilTheThumbReachesThePointer) {
    // A long list, so that paging takes several steps.
    std::vector<std::string> many(100, "x");
    list->SetItems(many);
    const TVScrollBar& bar = list->ScrollBar();
    const TPoint p = Bar(bar.Track().Left + 8, bar.Track().Bottom - 30);
    Press(p.X, p.Y);
    EXPECT_EQ(list->TopIndex(), 11);
    for (int i = 0; i < 40; ++i)
        Wait(50);
    // Stopped with the thumb over the pointer, not at the end.
    EXPECT_LT(list->TopIndex(), 89);
    const TRect t = list->ScrollBar().Thumb();
    EXPECT_LE(t.Top + kY, p.Y);
    EXPECT_GT(t.Bottom + kY, p.Y);
    Release(p.X, p.Y);
}

TEST_F(ListBoxTest, DraggingTheThumbScrolls) {
    const TVScrollBar& bar = list->ScrollBar();
    const TRect t = bar.Thumb();
    const TPoint grab = Bar(t.Left + 8, t.Top + 5);
    Press(grab.X, grab.Y);
    MoveTo(grab.X, grab.Y + (bar.Track().Height() - t.Height()));
    EXPECT_EQ(list->TopIndex(), 9);
    MoveTo(grab.X + 60, grab.Y + 500); // far off the bar, still held
    EXPECT_EQ(list->TopIndex(), 9);
    MoveTo(grab.X, grab.Y + (bar.Track().Height() - t.Height()) / 2);
    EXPECT_NEAR(list->TopIndex(), 4, 1);
    MoveTo(grab.X, grab.Y);
    EXPECT_EQ(list->TopIndex(), 0);
    Release(grab.X, grab.Y);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListBoxTest, FewItemsNeedNoBar) {
    list->SetItems({"one", "two", "three"});
    EXPECT_FALSE(list->ScrollBarVisible());
    EXPECT_EQ(list->ItemRect(0).Right, 125);
    Wheel(Row(1).X, Row(1).Y, -1);
    EXPECT_EQ(list->TopIndex(), 0);
    Click(Row(5).X, Row(5).Y); // below the last item
    EXPECT_EQ(list->ItemIndex(), -1);
    Key(kEnd);
    EXPECT_EQ(list->ItemIndex(), 2);
}

TEST_F(ListBoxTest, EmptyListIgnoresKeysAndClicks) {
    list->SetItemIndex(4);
    list->ClearItems();
    EXPECT_EQ(list->ItemIndex(), -1);
    for (std::uint16_t k : {kDown, kUp, kHome, kEnd, kPageDown, kPageUp})
        Key(k);
    Click(Row(0).X, Row(0).Y);
    Wheel(Row(0).X, Row(0).Y, -3);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(formKeys.size(), 6u); // unused, so the form had them
}

// Classic colours: navy selection with white text, dots on the focused row, sunken border.
TEST_F(ListBoxTest, LooksClassic) {
    constexpr TColor navy = RGB(0, 0, 128);
    list->SetItemIndex(1);
    const int rowTop = kY + 2 + 14;
    EXPECT_EQ(Pixel(kX + 2, rowTop), navy ^ 0xFFFFFFu); // a dot of the focus rectangle
    EXPECT_EQ(Pixel(kX + 3, rowTop), navy);
    EXPECT_EQ(Pixel(kX + 100, rowTop + 7), navy);
    int light = 0; // text in the highlight text colour, blended at its edges
    for (int y = rowTop + 1; y < rowTop + 13; ++y)
        for (int x = kX + 3; x < kX + 80; ++x) {
            const TColor p = Pixel(x, y);
            light += GetRValue(p) > 200 && GetGValue(p) > 200 && GetBValue(p) > 200;
        }
    EXPECT_GT(light, 20);
    EXPECT_EQ(Pixel(kX + 50, kY + 2 + 7), clWhite); // an unselected row's background, no text there

    // Another control takes the focus: the dots go, the selection stays.
    auto* box = new TCheckBox(form);
    box->SetParent(form);
    box->SetBounds(150, 10, 13, 17);
    box->SetFocus();
    EXPECT_EQ(Pixel(kX + 2, rowTop), navy);

    // The border: shadow and dark shadow outside-in at the top-left, highlight and light at
    // the bottom-right.
    EXPECT_EQ(Pixel(kX, kY + 50), RGB(128, 128, 128));
    EXPECT_EQ(Pixel(kX + 1, kY + 50), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(kX + 126, kY + 50), RGB(255, 255, 255));
    EXPECT_EQ(Pixel(kX + 125, kY + 50), RGB(223, 223, 223));
    EXPECT_EQ(Pixel(kX + 50, kY + 157), RGB(255, 255, 255));
}

TEST_F(ListBoxTest, ArrowButtonLooksPressedWhileHeld) {
    const TVScrollBar& bar = list->ScrollBar();
    const TRect up = bar.UpButton();
    // The triangle's tip: the middle column of the 7-wide glyph, centred in the button.
    const int tipX = kX + up.Left + (up.Width() - 7) / 2 + 3,
              tipY = kY + up.Top + (up.Height() - 4) / 2;
    EXPECT_EQ(Pixel(tipX, tipY), clBlack);
    EXPECT_EQ(Pixel(tipX, tipY - 1), RGB(192, 192, 192));
    EXPECT_EQ(Pixel(kX + up.Left, kY + up.Top), RGB(223, 223, 223)); // raised
    list->SetTopIndex(3);
    Press(kX + up.Left + 8, kY + up.Top + 8);
    EXPECT_EQ(Pixel(tipX + 1, tipY + 1), clBlack);                   // pushed in by a pixel
    EXPECT_EQ(Pixel(kX + up.Left, kY + up.Top), RGB(128, 128, 128)); // flat
    Release(kX + up.Left + 8, kY + up.Top + 8);
    EXPECT_EQ(Pixel(tipX, tipY), clBlack);
}

} // namespace

namespace {

// The tick of a marked row: at the row's right end, in black on white and in white on navy;
// the text and the rest of the row are what they are without it.
TEST_F(ListBoxTest, AMarkedItemCarriesATickInItsRowsColours) {
    constexpr TColor navy = RGB(0, 0, 128);
    const TRect row0 = list->ItemRect(0), row1 = list->ItemRect(1);
    // The tick's right column, top row: 3 pixels in from the row's end, rows centred.
    const auto tickTop = [](const TRect& r) { return kY + r.Top + (r.Height() - 6) / 2; };
    const int tipX = kX + row0.Right - 3 - 1;
    std::vector<TColor> before;
    for (int x = kX + row0.Left; x < kX + row0.Right - 12; ++x)
        before.push_back(Pixel(x, kY + row0.Top + 7));
    EXPECT_EQ(Pixel(tipX, tickTop(row0)), clWhite);

    list->SetItemMarked(0, true);
    list->SetItemMarked(1, true);
    list->SetItemIndex(1);
    EXPECT_TRUE(list->ItemMarked(0));
    EXPECT_FALSE(list->ItemMarked(2));
    EXPECT_FALSE(list->ItemMarked(-1));
    EXPECT_FALSE(list->ItemMarked(99));
    EXPECT_EQ(Pixel(tipX, tickTop(row0)), clBlack);
    EXPECT_EQ(Pixel(tipX - 1, tickTop(row0)), clWhite);
    EXPECT_EQ(Pixel(tipX - 4, tickTop(row0) + 4), clBlack); // the foot of the tick
    EXPECT_EQ(Pixel(tipX, tickTop(row1)), clWhite);
    EXPECT_EQ(Pixel(tipX - 1, tickTop(row1)), navy);
    std::vector<TColor> after;
    for (int x = kX + row0.Left; x < kX + row0.Right - 12; ++x)
        after.push_back(Pixel(x, kY + row0.Top + 7));
    EXPECT_EQ(after, before) << "the entry's text is left as it is";

    list->SetItemMarked(0, false);
    EXPECT_EQ(Pixel(tipX, tickTop(row0)), clWhite);
    list->SetItems(LevelNames());
    EXPECT_FALSE(list->ItemMarked(1)) << "new items come without marks";
}

TEST_F(ListBoxTest, EachKindOfMarkHasItsOwnShapeAtTheRowsEnd) {
    const TRect row = list->ItemRect(0);
    // The 8 by 8 corner at the row's right end, 3 pixels in, as dark (text) or not.
    const auto corner = [&] {
        std::vector<bool> dark;
        for (int y = row.Top + (row.Height() - 8) / 2; y < row.Top + (row.Height() - 8) / 2 + 8;
             ++y)
            for (int x = row.Right - 3 - 8; x < row.Right - 3; ++x)
                dark.push_back(Pixel(kX + x, kY + y) == clBlack);
        return dark;
    };
    const std::vector<bool> none = corner();
    std::vector<std::vector<bool>> seen{none};
    for (TListMark mark : {TListMark::Tick, TListMark::Ring, TListMark::Star}) {
        list->SetItemMark(0, mark);
        EXPECT_EQ(list->ItemMark(0), mark);
        EXPECT_TRUE(list->ItemMarked(0));
        const std::vector<bool> now = corner();
        for (const auto& other : seen)
            EXPECT_NE(now, other) << "mark " << int(mark) << " looks like another";
        seen.push_back(now);
    }
    list->SetItemMark(0, TListMark::None);
    EXPECT_EQ(corner(), none);
    EXPECT_EQ(list->ItemMark(-1), TListMark::None);
}

} // namespace
