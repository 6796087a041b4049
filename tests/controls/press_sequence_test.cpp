// The picture button and the push button follow one hover/press rule; both are driven here
// through host mouse events, and their looks are read back from the pixels.
#include "controls/ZeButton.h"
#include "controls/ZeImage.h"
#include "tests/controls/fixtures.h"
#include "tests/controls/harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using tk::HostButton;

constexpr tk::TRect kArea = {40, 30, 92, 55}; // 52 x 25
// The first two points are inside kArea, the third is outside it but still within the harness's
// default 320 x 240 client area.
constexpr tk::TPoint kIn = {60, 40}, kIn2 = {80, 50}, kOut = {200, 150};

// One control under test: how to make it and how to read its look off the screen.
struct Subject {
    std::string name;
    // The control is created with the form as its owner, so the returned pointer is for use only
    // and must not outlive the harness.
    std::function<tk::TControl*(tk::TForm&)> make;
    std::function<TPressLook(Harness&)> look;
};

// The three plate colours must differ from one another, because ImageLook tells the looks apart by
// a single pixel.
const tk::TColor kNormal = tk::RGB(200, 180, 140), kHover = tk::RGB(230, 215, 180),
                 kPressed = tk::RGB(150, 130, 100);

TPressLook ImageLook(Harness& h) {
    const tk::TColor c = h.Pixel(kArea.Left + 10, kArea.Top + 8);
    if (c == kPressed) return TPressLook::Pressed;
    if (c == kHover) return TPressLook::Hover;
    // Any colour other than the three is recorded as a failure, yet Normal is still returned so
    // that the caller can go on.
    EXPECT_EQ(c, kNormal);
    return TPressLook::Normal;
}

// Reads the look from two pixels, as the normal and pressed button share one face colour. The
// pixel near the left edge decides between them: light when normal, dark when pressed. Hover has
// its own pair of shades. The 5 and 10 must match what the tests pass to SetCGreen and SetCBlue,
// or the computed shades will not be those on the screen.
TPressLook ButtonLook(Harness& h) {
    const TZeButtonShades s = ComputeButtonShades(tk::clBtnFace, 0, 5, 10);
    const tk::TColor face = h.Pixel(kArea.Left + 4, kArea.Top + 12);
    const tk::TColor left = h.Pixel(kArea.Left + 1, kArea.Top + 12);
    if (face == s.HotFaceColor && left == s.HotLightColor) return TPressLook::Hover;
    if (face == s.FaceColor && left == s.DarkColor) return TPressLook::Pressed;
    EXPECT_EQ(face, s.FaceColor);
    EXPECT_EQ(left, s.LightColor);
    return TPressLook::Normal;
}

std::vector<Subject> Subjects() {
    return {
        {"TZeImage",
         [](tk::TForm& f) -> tk::TControl* {
             auto* img = new TZeImage(&f);
             img->SetParent(&f);
             img->SetBounds(kArea.Left, kArea.Top, kArea.Width(), kArea.Height());
             img->SetPicture1(*fixtures::Plate(52, 25, kNormal));
             img->SetPicture2(*fixtures::Plate(52, 25, kHover));
             img->SetPicture3(*fixtures::Plate(52, 25, kPressed));
             return img;
         },
         ImageLook},
        {"TZeButton",
         [](tk::TForm& f) -> tk::TControl* {
             auto* btn = new TZeButton(&f);
             btn->SetParent(&f);
             btn->SetBounds(kArea.Left, kArea.Top, kArea.Width(), kArea.Height());
             btn->SetCGreen(5);
             btn->SetCBlue(10);
             return btn;
         },
         ButtonLook},
    };
}

// DoubleDown is a press the host reports with a click count of 2, the way the second press of a
// double click arrives.
enum class Act { Move, Down, Up, DoubleDown };
// The action is carried out first and the look and click count are checked after it. The count
// runs over the whole sequence and is not per step. For Move the button is only a filler, since
// the test does not pass it on.
struct Step {
    Act act;
    tk::TPoint at;
    HostButton button;
    TPressLook look; // afterwards
    int clicks;      // in total, afterwards
};
struct Sequence {
    std::string name;
    std::vector<Step> steps;
};

constexpr auto L = HostButton::Left, R = HostButton::Right, M = HostButton::Middle;
constexpr auto N = TPressLook::Normal, H = TPressLook::Hover, P = TPressLook::Pressed;

// Each sequence assumes the pointer starts off the control with no button held and no clicks
// counted. The third one shows the less obvious rule: after press and move off, coming back with
// the button still down gives Hover, not Pressed, and releasing there still makes a click. In the
// double click the total stays at 1 during the second press and becomes 2 on its release.
const std::vector<Sequence> kSequences = {
    {"hover, press, release over it",
     {{Act::Move, kIn, L, H, 0},
      {Act::Down, kIn, L, P, 0},
      {Act::Up, kIn, L, H, 1},
      {Act::Move, kOut, L, N, 1}}},
    {"press, move off, release elsewhere",
     {{Act::Move, kIn, L, H, 0},
      {Act::Down, kIn, L, P, 0},
      {Act::Move, kIn2, L, P, 0},
      {Act::Move, kOut, L, N, 0},
      {Act::Up, kOut, L, N, 0}}},
    {"press, move off and back, release",
     {{Act::Move, kIn, L, H, 0},
      {Act::Down, kIn, L, P, 0},
      {Act::Move, kOut, L, N, 0},
      {Act::Move, kIn2, L, H, 0},
      {Act::Up, kIn2, L, H, 1}}},
    {"right button",
     {{Act::Move, kIn, L, H, 0}, {Act::Down, kIn, R, P, 0}, {Act::Up, kIn, R, H, 1}}},
    {"middle button",
     {{Act::Move, kIn, L, H, 0}, {Act::Down, kIn, M, P, 0}, {Act::Up, kIn, M, H, 1}}},
    {"double click gives two clicks",
     {{Act::Move, kIn, L, H, 0},
      {Act::Down, kIn, L, P, 0},
      {Act::Up, kIn, L, H, 1},
      {Act::DoubleDown, kIn, L, P, 1},
      {Act::Up, kIn, L, H, 2}}},
    {"a release without a press here is nobody's",
     {{Act::Move, kIn, L, H, 0}, {Act::Up, kIn, L, H, 0}}},
};

// Runs the seven sequences on both controls, 14 runs in all. Each run gets a new harness, so no
// hover, press or count is carried from one to the next.
TEST(PressSequence, LooksAndClicksThroughHostEvents) {
    for (const Subject& subject : Subjects()) {
        for (const Sequence& seq : kSequences) {
            Harness h;
            tk::TControl* c = subject.make(h.Form());
            int clicks = 0;
            c->OnClick = [&](tk::TObject* sender) {
                EXPECT_EQ(sender, c);
                ++clicks;
            };
            // Puts the pointer at a known place off the control, which the first step of each
            // sequence relies on.
            h.Move(kOut.X, kOut.Y);
            h.Pump();
            // An assertion rather than an expectation: if the starting look is wrong, the steps
            // after it would only add misleading failures.
            ASSERT_EQ(subject.look(h), N) << subject.name;
            int i = 0;
            for (const Step& s : seq.steps) {
                switch (s.act) {
                case Act::Move:
                    h.Move(s.at.X, s.at.Y);
                    break;
                case Act::Down:
                    h.Down(s.at.X, s.at.Y, s.button);
                    break;
                case Act::DoubleDown:
                    h.Down(s.at.X, s.at.Y, s.button, 2);
                    break;
                case Act::Up:
                    h.Up(s.at.X, s.at.Y, s.button);
                    break;
                }
                // Failures here do not stop the sequence; the step index in the message, counted
                // from 0, tells which row of the table went wrong.
                EXPECT_EQ(subject.look(h), s.look)
                    << subject.name << ": " << seq.name << ", step " << i;
                EXPECT_EQ(clicks, s.clicks) << subject.name << ": " << seq.name << ", step " << i;
                ++i;
            }
        }
    }
}

TEST(PressSequence, APressOnAnotherPictureButtonKeepsTheMouseFromThisOne) {
    // The button pressed holds the mouse: the other neither hovers nor clicks until it is up.
    Harness h;
    auto* a = new TZeImage(&h.Form());
    auto* b = new TZeImage(&h.Form());
    int clicksA = 0, clicksB = 0;
    for (auto* img : {a, b}) {
        img->SetParent(&h.Form());
        img->SetPicture1(*fixtures::Plate(52, 16, kNormal));
        img->SetPicture2(*fixtures::Plate(52, 16, kHover));
        img->SetPicture3(*fixtures::Plate(52, 16, kPressed));
    }
    // The buttons stand one above the other: a covers y 79 to 94 and b covers 102 to 117. The
    // pointer at (250, 85) is therefore on a, and at (250, 108) on b.
    a->SetBounds(236, 79, 52, 16);
    b->SetBounds(236, 102, 52, 16);
    a->OnClick = [&](tk::TObject*) { ++clicksA; };
    b->OnClick = [&](tk::TObject*) { ++clicksB; };
    h.Pump();
    h.Move(250, 85);
    h.Down(250, 85);
    EXPECT_EQ(a->Look(), TPressLook::Pressed);
    h.Move(250, 108);
    EXPECT_EQ(a->Look(), TPressLook::Normal);
    EXPECT_EQ(b->Look(), TPressLook::Normal);
    // Released over b, but the press began on a, so neither may count a click. No move follows, so
    // the hover on b has to come from the release itself.
    h.Up(250, 108);
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 0);
    EXPECT_EQ(b->Look(), TPressLook::Hover)
        << "the hover follows the pointer again once the button is up";
}

TEST(PressSequence, DisabledButtonTakesNoPressButLooksTheSame) {
    Harness h;
    auto* btn = new TZeButton(&h.Form());
    btn->SetParent(&h.Form());
    btn->SetBounds(kArea.Left, kArea.Top, kArea.Width(), kArea.Height());
    btn->SetCGreen(5);
    btn->SetCBlue(10);
    int clicks = 0;
    btn->OnClick = [&](tk::TObject*) { ++clicks; };
    btn->SetEnabled(false);
    h.Pump();
    EXPECT_EQ(ButtonLook(h), TPressLook::Normal);
    // The pointer rests on the button and clicks there, so the normal look at the end shows that a
    // disabled button does not hover either.
    h.Move(kIn.X, kIn.Y);
    h.Click(kIn.X, kIn.Y);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ButtonLook(h), TPressLook::Normal);
}

TEST(PressSequence, ClickHandlerMayReplaceItself) {
    Harness h;
    auto* img = new TZeImage(&h.Form());
    img->SetParent(&h.Form());
    img->SetBounds(kArea.Left, kArea.Top, 52, 16);
    int first = 0, second = 0;
    img->OnClick = [&](tk::TObject*) {
        ++first;
        // The handler replaces OnClick while it is itself being called through it. The assignment
        // comes last because it may destroy the running closure, whose captures must not be used
        // after that. The first click therefore raises only first, and the second click reaches
        // the new handler and raises only second.
        img->OnClick = [&](tk::TObject*) { ++second; };
    };
    h.Pump();
    h.Move(kIn.X, kIn.Y);
    h.Click(kIn.X, kIn.Y);
    h.Click(kIn.X, kIn.Y);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

} // namespace
