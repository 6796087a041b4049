/*
 * Tests how radio buttons share one choice, through clicks, arrow keys, Tab and calls from code,
 * and how the circle is drawn pixel by pixel. The fixture puts a check box and three radio buttons
 * on a form, checks the first button and shows the window, so each test starts from that state.
 * The buttons' handlers append their index to a shared list, which tells a user's click from a
 * change made by code. Buttons compete only within the same parent and the same GroupIndex.
 */
#include "tests/toolkit/stdctrls/stdctrls_fixture.h"

#include "toolkit/stdctrls/checkbox.h"
#include "toolkit/stdctrls/paint_box.h"
#include "toolkit/stdctrls/panel.h"
#include "toolkit/stdctrls/radio_button.h"

using namespace tk;
using namespace stdctrls_test;

namespace {

constexpr std::uint16_t kTab = 9, kSpace = 32, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

// The Configure dialog's switches: a check box, then two radio buttons, in tab order.
class RadioTest : public FormTest {
  protected:
    // Creation order gives the tab order that the Tab test relies on: the check box first, then
    // the buttons from top to bottom. The buttons stand 25 pixels apart, at y 98, 123 and 148.
    // ClickRadio and the drawing tests repeat these numbers, so a change here must be made there
    // too.
    RadioTest() {
        form->SetColor(RGB(90, 90, 90));
        sound = new TCheckBox(form);
        sound->SetParent(form);
        sound->SetBounds(25, 33, 13, 17);
        for (int i = 0; i < 3; ++i) {
            rb[i] = new TRadioButton(form);
            rb[i]->SetParent(form);
            rb[i]->SetBounds(25, 98 + 25 * i, 13, 17);
            rb[i]->OnClick = [this, i](TObject*) { clicked.push_back(i); };
        }
        // The handlers are already attached, yet this must not add to clicked, since checking by
        // code raises no OnClick.
        rb[0]->SetChecked(true);
        Show();
    }
    // Gives the index of the checked button, or -1 for none. The loop goes on after a hit so that
    // a second checked button is reported. It has to use EXPECT, because gtest's ASSERT macros
    // cannot be used in a function that returns a value.
    int CheckedOne() const {
        int n = -1;
        for (int i = 0; i < 3; ++i)
            if (rb[i]->Checked()) {
                EXPECT_EQ(n, -1) << "two checked";
                n = i;
            }
        return n;
    }
    int FocusedOne() const {
        for (int i = 0; i < 3; ++i)
            if (rb[i]->Focused()) return i;
        return -1;
    }
    // Aims near the middle of the 13 x 17 box: button 2 is clicked at (31, 156).
    void ClickRadio(int i) { Click(25 + 6, 98 + 25 * i + 8); }

    TCheckBox* sound;
    TRadioButton* rb[3];
    std::vector<int> clicked;
};

TEST_F(RadioTest, CheckingOneClearsTheOthers) {
    EXPECT_EQ(CheckedOne(), 0);
    rb[2]->SetChecked(true);
    EXPECT_EQ(CheckedOne(), 2);
    rb[2]->SetChecked(false); // unchecking by code leaves the group without a choice
    EXPECT_EQ(CheckedOne(), -1);
    EXPECT_TRUE(clicked.empty()); // by code: no OnClick

    ClickRadio(1);
    EXPECT_EQ(CheckedOne(), 1);
    ClickRadio(1); // a checked radio button stays checked
    EXPECT_EQ(CheckedOne(), 1);
    ClickRadio(0);
    EXPECT_EQ(CheckedOne(), 0);
    // The second click on button 1 changed nothing but is still reported.
    EXPECT_EQ(clicked, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(FocusedOne(), 0);
}

TEST_F(RadioTest, ArrowKeysMoveTheChoiceRoundTheGroup) {
    struct Case {
        int from;
        std::uint16_t key;
        int want;
    };
    // Down and Right step forward, Up and Left step back, wrapping at both ends: Down from 2 gives
    // 0, and Up from 0 gives 2.
    for (const Case& c : {Case{0, kDown, 1}, Case{1, kRight, 2}, Case{2, kDown, 0}, Case{0, kUp, 2},
                          Case{2, kLeft, 1}, Case{1, kUp, 0}}) {
        rb[c.from]->SetChecked(true);
        rb[c.from]->SetFocus();
        // Drops whatever the set-up recorded, so that the single entry expected below can only
        // come from the key.
        clicked.clear();
        Key(c.key);
        EXPECT_EQ(CheckedOne(), c.want) << c.from << " key " << c.key;
        EXPECT_EQ(FocusedOne(), c.want) << c.from << " key " << c.key;
        EXPECT_EQ(clicked, (std::vector<int>{c.want}));
    }
    // Space on the checked one keeps it and reports the click.
    rb[1]->SetChecked(true);
    rb[1]->SetFocus();
    clicked.clear();
    Key(kSpace);
    EXPECT_EQ(CheckedOne(), 1);
    EXPECT_EQ(clicked, (std::vector<int>{1}));
}

TEST_F(RadioTest, ADisabledButtonIsSkipped) {
    rb[1]->SetEnabled(false);
    rb[0]->SetFocus();
    // The next button down is disabled, so the step lands on 2, which takes the choice. The later
    // click on the disabled button must leave it there.
    Key(kDown);
    EXPECT_EQ(CheckedOne(), 2);
    ClickRadio(1);
    EXPECT_EQ(CheckedOne(), 2);
}

TEST_F(RadioTest, TabEntersTheGroupAtItsChoice) {
    sound->SetFocus();
    Key(kTab);
    EXPECT_EQ(FocusedOne(), 0);
    Key(kTab); // leaves the group: back round to the check box
    EXPECT_TRUE(sound->Focused());
    // The check box holds the focus here, so this changes where the next Tab lands without moving
    // the focus itself.
    rb[2]->SetChecked(true);
    Key(kTab);
    EXPECT_EQ(FocusedOne(), 2);
    EXPECT_EQ(CheckedOne(), 2); // moving the focus chose nothing
    // With no choice every button is a stop.
    rb[2]->SetChecked(false);
    sound->SetFocus();
    Key(kTab);
    EXPECT_EQ(FocusedOne(), 0);
    // Without a choice Tab steps inside the group, from 0 to 1; with one it left the group at
    // once.
    Key(kTab);
    EXPECT_EQ(FocusedOne(), 1);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(RadioTest, EachParentIsAGroupOfItsOwn) {
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(100, 10, 60, 60);
    auto* a = new TRadioButton(form);
    a->SetParent(panel);
    a->SetBounds(5, 5, 13, 17);
    auto* b = new TRadioButton(form);
    b->SetParent(panel);
    b->SetBounds(5, 30, 13, 17);
    a->SetChecked(true);
    // The form's choice is still the fixture's button 0, untouched by the check inside the panel.
    EXPECT_EQ(CheckedOne(), 0);
    b->SetChecked(true);
    EXPECT_FALSE(a->Checked());
    EXPECT_EQ(CheckedOne(), 0);
}

TEST_F(RadioTest, AGroupIndexMakesAGroupOfItsOwnUnderTheSameParent) {
    TRadioButton* other[2];
    for (int i = 0; i < 2; ++i) {
        other[i] = new TRadioButton(form);
        // Set before SetParent, so that the button already belongs to group 1 when it joins the
        // form.
        other[i]->GroupIndex = 1;
        other[i]->SetParent(form);
        other[i]->SetBounds(60, 98 + 25 * i, 13, 17);
    }
    other[0]->SetChecked(true);
    EXPECT_EQ(CheckedOne(), 0) << "the first group keeps its choice";
    rb[1]->SetChecked(true);
    EXPECT_TRUE(other[0]->Checked()) << "and the second keeps its own";
    // The focus goes to the unchecked button of the second group. Up then has to find other[0],
    // not one of the fixture's buttons under the same parent.
    other[1]->SetFocus();
    Key(kUp);
    EXPECT_TRUE(other[0]->Checked());
    EXPECT_FALSE(other[1]->Checked());
    EXPECT_EQ(CheckedOne(), 1) << "the arrows stay within the group";
}

TEST_F(RadioTest, ACheckedNewcomerGivesWay) {
    auto* late = new TRadioButton(form);
    // Checked while it has no parent, so there is no group yet to clear. On joining the form it
    // meets button 0's choice and loses its own.
    late->SetChecked(true);
    late->SetParent(form);
    EXPECT_FALSE(late->Checked());
    EXPECT_EQ(CheckedOne(), 0);
}

// The classic circle: 12 x 12, shadowed top-left, lit bottom-right, white well, black dot.
TEST_F(RadioTest, DrawsTheClassicCircle) {
    const TColor back = RGB(90, 90, 90);
    sound->SetFocus();            // no focus dots round the radio buttons
    // The circle starts two rows below the top of the 17-high box, at (25, 100). Probe coordinates
    // count from there: {4, 0} is read at (29, 100).
    const int x = 25, y = 98 + 2; // rbtn1's circle
    struct Probe {
        int x, y;
        TColor want;
    };
    // Several probes sit on either side of an edge. In the top row x 3 is still background and x 4
    // is shadow. The dot's corner (4, 4) is white while (5, 4) and (4, 5) are black, which pins
    // its rounded shape.
    const Probe probes[] = {
        {0, 0, back},
        {3, 0, back},
        {4, 0, RGB(128, 128, 128)},
        {0, 4, RGB(128, 128, 128)},
        {11, 7, clWhite},
        {7, 11, clWhite},
        {1, 4, clBlack},
        {4, 1, clBlack},
        {10, 7, RGB(223, 223, 223)},
        {11, 11, back},
        {2, 4, clWhite},
        {4, 4, clWhite},
        {5, 4, clBlack},
        {4, 5, clBlack},
        {6, 6, clBlack},
        {3, 5, clWhite},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(Pixel(x + p.x, y + p.y), p.want) << p.x << "," << p.y;
    const int y2 = 98 + 25 + 2; // rbtn2: unchecked, no dot
    EXPECT_EQ(Pixel(x + 5, y2 + 5), clWhite);
    EXPECT_EQ(Pixel(x + 12, y2 + 5), back); // the spare column of the 13-wide box
}

// On the dialogs' brushed metal the picture shows round each circle: in its corners, the
// spare column and the strips, whichever button holds the choice.
TEST_F(RadioTest, ThePictureBeneathShowsRoundTheCircles) {
    auto* back = new TPaintBox(form);
    back->SetParent(form);
    back->SetBounds(0, 0, 240, 200);
    back->OnPaint = [back](TObject*) {
        for (int y = 0; y < back->Height(); ++y)
            for (int x = 0; x < back->Width(); ++x)
                back->Canvas().SetPixel(x, y, PatternAt(x, y));
    };
    sound->SetFocus(); // no focus dots round the radio buttons
    // Two passes put each of the first two buttons through both states; the second also checks the
    // surroundings after the dot has moved.
    for (const int choice : {1, 0}) {
        rb[choice]->SetChecked(true);
        for (int i = 0; i < 2; ++i) {
            const int top = 98 + 25 * i, circle = top + 2;
            // For button 0, top is 98 and the circle takes rows 100 to 111. That leaves rows 98,
            // 99 and 112 to 114 as strips, column 12 as the spare one, and the four corners of the
            // 12 x 12 square outside the curve.
            std::vector<TPoint> around = {
                {0, circle}, {11, circle}, {0, circle + 11}, {11, circle + 11}};
            for (int y = top; y < top + 17; ++y)
                around.push_back({12, y});
            for (int x = 0; x < 13; ++x)
                for (int y : {top, top + 1, top + 14, top + 15, top + 16})
                    around.push_back({x, y});
            for (TPoint p : around)
                ASSERT_EQ(Pixel(25 + p.X, p.Y), PatternAt(25 + p.X, p.Y))
                    << "button " << i << " at " << p.X << "," << p.Y << ", choice " << choice;
            EXPECT_EQ(Pixel(25 + 5, circle + 5), rb[i]->Checked() ? clBlack : clWhite);
        }
    }
}

} // namespace
