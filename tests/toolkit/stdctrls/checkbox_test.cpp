#include "tests/toolkit/stdctrls/stdctrls_fixture.h"

#include "toolkit/stdctrls/checkbox.h"
#include "toolkit/stdctrls/label.h"
#include "toolkit/stdctrls/paint_box.h"

using namespace tk;
using namespace stdctrls_test;

namespace {

constexpr std::uint16_t kSpace = 32, kEnter = 13;
constexpr int kX = 25, kY = 33; // cbox1 of the Configure dialog, 13 x 17

class CheckBoxTest : public FormTest {
  protected:
    CheckBoxTest() {
        form->SetColor(RGB(90, 90, 90));
        box = new TCheckBox(form);
        box->SetParent(form);
        box->SetBounds(kX, kY, 13, 17);
        box->OnClick = [this](TObject*) { ++clicks; };
        Show();
    }
    TCheckBox* box;
    int clicks = 0;
};

TEST_F(CheckBoxTest, ClicksAndSpaceFlipIt) {
    EXPECT_FALSE(box->Checked());
    EXPECT_TRUE(box->Focused());
    struct Step {
        const char* what;
        bool wantChecked;
        int wantClicks;
    };
    const Step steps[] = {
        {"click", true, 1},          {"click", false, 2},
        {"space", true, 3},          {"space", false, 4},
        {"enter", false, 4},         {"right click", false, 4},
        {"click on strip", true, 5}, {"press, leave, release", true, 5},
    };
    for (const Step& s : steps) {
        const std::string what = s.what;
        if (what == "click") Click(kX + 6, kY + 8);
        if (what == "space") Key(kSpace);
        if (what == "enter") Key(kEnter);
        if (what == "right click") Click(kX + 6, kY + 8, HostButton::Right);
        if (what == "click on strip") Click(kX + 6, kY); // above the square, still the control
        if (what == "press, leave, release") {
            Press(kX + 6, kY + 8);
            MoveTo(kX + 40, kY + 8);
            Release(kX + 40, kY + 8);
        }
        EXPECT_EQ(box->Checked(), s.wantChecked) << what;
        EXPECT_EQ(clicks, s.wantClicks) << what;
    }
}

TEST_F(CheckBoxTest, SettingCheckedByCodeRaisesNothing) {
    box->SetChecked(true);
    box->SetChecked(true);
    box->SetChecked(false);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(box->Checked());
}

TEST_F(CheckBoxTest, AClickOnItsLabelCanFlipIt) {
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetBounds(45, 35, 50, 13);
    label->SetCaption("Play sounds");
    label->OnClick = [this](TObject*) { box->SetChecked(!box->Checked()); };
    Show();
    Click(50, 40);
    EXPECT_TRUE(box->Checked());
    Click(50, 40);
    EXPECT_FALSE(box->Checked());
}

// The classic square: 13 x 13, centred in the 17-pixel height, sunken, white, black tick.
TEST_F(CheckBoxTest, DrawsTheClassicSquare) {
    const TColor back = RGB(90, 90, 90), shadow = RGB(128, 128, 128), dark = clBlack,
                 light = RGB(223, 223, 223);
    const int top = kY + 2;
    auto* other = new TCheckBox(form); // holds the focus, so no dots around the square
    other->SetParent(form);
    other->SetBounds(100, 100, 13, 17);
    other->SetFocus();
    struct Probe {
        int x, y; // in the square
        TColor want;
    };
    const Probe unchecked[] = {
        {0, 0, shadow},   {11, 0, shadow}, {0, 11, shadow},  {12, 0, clWhite}, {12, 12, clWhite},
        {0, 12, clWhite}, {1, 1, dark},    {10, 1, dark},    {11, 11, light},  {1, 11, light},
        {2, 2, clWhite},  {6, 6, clWhite}, {10, 10, clWhite}};
    for (const Probe& p : unchecked)
        EXPECT_EQ(Pixel(kX + p.x, top + p.y), p.want) << p.x << "," << p.y;
    EXPECT_EQ(Pixel(kX + 6, kY), back); // the strips above and below show the parent
    EXPECT_EQ(Pixel(kX + 6, kY + 16), back);

    box->SetChecked(true);
    // The tick: its left arm, its foot and the top of its long arm; white where it is not.
    for (TPoint p : {TPoint{3, 5}, TPoint{3, 7}, TPoint{5, 9}, TPoint{9, 3}, TPoint{5, 7}})
        EXPECT_EQ(Pixel(kX + p.X, top + p.Y), clBlack) << p.X << "," << p.Y;
    for (TPoint p : {TPoint{3, 3}, TPoint{9, 9}, TPoint{4, 4}, TPoint{2, 2}})
        EXPECT_EQ(Pixel(kX + p.X, top + p.Y), clWhite) << p.X << "," << p.Y;
}

// On the dialogs' brushed metal: the strips above and below the square show the picture
// beneath, after every change of state, never a flat box of the form's colour.
TEST_F(CheckBoxTest, ThePictureBeneathShowsAroundTheSquare) {
    auto* back = new TPaintBox(form);
    back->SetParent(form);
    back->SetBounds(0, 0, 240, 200);
    back->OnPaint = [back](TObject*) {
        for (int y = 0; y < back->Height(); ++y)
            for (int x = 0; x < back->Width(); ++x)
                back->Canvas().SetPixel(x, y, PatternAt(x, y));
    };
    auto* other = new TCheckBox(form); // holds the focus, so no dots around the square
    other->SetParent(form);
    other->SetBounds(100, 100, 13, 17);
    other->SetFocus();
    for (const bool checked : {false, true, false}) {
        box->SetChecked(checked);
        for (int y : {kY, kY + 1, kY + 15, kY + 16})
            for (int x = kX; x < kX + 13; ++x)
                ASSERT_EQ(Pixel(x, y), PatternAt(x, y)) << x << "," << y << " checked " << checked;
        EXPECT_EQ(Pixel(kX + 2, kY + 4), clWhite) << "the square is still drawn";
    }
}

TEST_F(CheckBoxTest, FocusDotsFrameTheSquare) {
    const TColor back = RGB(90, 90, 90), inverted = back ^ 0xFFFFFFu;
    ASSERT_TRUE(box->Focused());
    EXPECT_EQ(Pixel(kX + 0, kY + 0), inverted);
    EXPECT_EQ(Pixel(kX + 1, kY + 0), back);
    EXPECT_EQ(Pixel(kX + 12, kY + 16), inverted);
    EXPECT_EQ(Pixel(kX, kY + 2), RGB(128, 128, 128)); // the square itself is left alone
    auto* other = new TCheckBox(form);
    other->SetParent(form);
    other->SetBounds(100, 100, 13, 17);
    other->SetFocus();
    EXPECT_EQ(Pixel(kX + 0, kY + 0), back);
}

} // namespace
