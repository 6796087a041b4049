// The main window's frame: where it starts, which of its parts drag it, and its buttons.
#include "tests/ui/ui_fixture.h"

#include "controls/ZeImage.h"
#include "toolkit/stdctrls/stdctrls.h"

namespace uitest {
namespace {

// Checks the main window through a simulated host: its first position for several screen sizes,
// the answer to a hit test at chosen points, and its minimise, full-screen and close buttons. The
// first two are parameterised, with each row of a table giving the input and the expected result.
// Window state is read from both the form and the host, which have to agree. Tests that drag the
// window or press the mouse directly call Pump afterwards, so that the form has handled the event
// before it is checked.
struct StartScreen {
    int width, height, left, top;
};

class StartPosition : public UiFixture, public ::testing::WithParamInterface<StartScreen> {
  protected:
    void SetUp() override {
        // The start position is worked out from the screen, so the size has to be known before the
        // base SetUp creates the window.
        host.SetScreenSize(GetParam().width, GetParam().height);
        UiFixture::SetUp();
    }
};

TEST_P(StartPosition, WindowStartsAtAThirdOfTheFreeScreen) {
    ShowMain();
    EXPECT_EQ(frmGame->Left(), GetParam().left);
    EXPECT_EQ(frmGame->Top(), GetParam().top);
    EXPECT_EQ(frmGame->SavedLeft, GetParam().left);
    EXPECT_EQ(frmGame->SavedTop, GetParam().top);
    const auto& w = host.Get(Win(frmGame));
    EXPECT_EQ(w.left, GetParam().left);
    EXPECT_EQ(w.top, GetParam().top);
    EXPECT_EQ(w.width, 320);
    EXPECT_EQ(w.height, 240);
    EXPECT_EQ(w.title, "Tessivo");
}

// Each position is (screen - window) / 3 in whole numbers, for a window of 320 by 240. For 1024 by
// 768 that is 704 / 3 = 234 and 528 / 3 = 176. A screen smaller than the window gives a negative
// position, rounded towards zero: -20 / 3 = -6 and -40 / 3 = -13.
INSTANTIATE_TEST_SUITE_P(Screens, StartPosition,
                         ::testing::Values(StartScreen{1024, 768, 234, 176},
                                           StartScreen{800, 600, 160, 120},
                                           StartScreen{321, 241, 0, 0},
                                           StartScreen{300, 200, -6, -13}));

// A point in window coordinates, with the answer expected in normal mode. Full screen needs no
// field, since no point drags there.
struct Spot {
    const char* what;
    int x, y;
    bool dragsInNormalMode;
};

// Several points sit right at a border: at nearly the same height, column 313 still belongs to the
// close button while 314 is already frame. The body's corners, (6, 18) and (313, 233), are inside
// and must not drag. When the layout moves, these points have to move with it.
const Spot kSpots[] = {
    {"title grip, left", 10, 8, true},
    {"title label", 45, 8, true},
    {"title grip, middle", 150, 8, true},
    {"title plain, before buttons", 264, 8, true},
    {"top-left corner", 2, 2, true},
    {"top-right corner outline", 314, 8, true},
    {"top-right corner", 318, 2, true},
    {"left edge", 2, 120, true},
    {"right edge", 317, 120, true},
    {"bottom edge", 160, 237, true},
    {"bottom-left corner", 3, 238, true},
    {"bottom-right corner", 318, 238, true},
    {"minimise button", 275, 9, false},
    {"full-screen button", 290, 9, false},
    {"close button", 305, 9, false},
    {"close button's last column", 313, 9, false},
    {"board", 92, 104, false},
    {"time digits", 60, 220, false},
    {"New button", 268, 105, false},
    {"logo", 260, 40, false},
    {"body's top-left", 6, 18, false},
    {"body's bottom-right", 313, 233, false},
};

class HitTest : public UiFixture, public ::testing::WithParamInterface<Spot> {};

TEST_P(HitTest, FrameDragsInNormalModeOnlyAndThePanelsNever) {
    ShowMain();
    const Spot& s = GetParam();
    const tk::HostHit normal = s.dragsInNormalMode ? tk::HostHit::Caption : tk::HostHit::Client;
    EXPECT_EQ(host.HitTest(Win(frmGame), s.x, s.y), normal) << s.what << ", normal mode";
    // One test covers both modes at the same point, so a full-screen answer left over from normal
    // mode would show.
    ClickControl(frmGame->btnMaxi);
    ASSERT_TRUE(frmGame->FullScreen);
    EXPECT_EQ(host.HitTest(Win(frmGame), s.x, s.y), tk::HostHit::Client)
        << s.what << ", full screen";
}

INSTANTIATE_TEST_SUITE_P(Spots, HitTest, ::testing::ValuesIn(kSpots));

using Chrome = UiFixture;

// Calls the handler directly with each possible answer of the toolkit. In normal mode Client
// becomes Caption, and Nowhere and Caption pass through; in full screen all three come back
// unchanged.
TEST_F(Chrome, FrameHitTestTurnsOnlyClientAnswersIntoCaption) {
    const tk::THitTest usual[] = {tk::THitTest::Nowhere, tk::THitTest::Client,
                                  tk::THitTest::Caption};
    const tk::THitTest normal[] = {tk::THitTest::Nowhere, tk::THitTest::Caption,
                                   tk::THitTest::Caption};
    for (int i = 0; i < 3; ++i) {
        // Only the flag is set, without the button, so the display never really changes mode.
        frmGame->FullScreen = false;
        EXPECT_EQ(frmGame->FrameHitTest(frmGame, 0, 0, usual[i]), normal[i]);
        frmGame->FullScreen = true;
        EXPECT_EQ(frmGame->FrameHitTest(frmGame, 0, 0, usual[i]), usual[i]);
    }
    frmGame->FullScreen = false;
}

// Closing from full screen has to do both: leave that mode and end the program.
TEST_F(Chrome, CloseButtonEndsTheProgramWithTheDisplayBack) {
    ShowMain();
    ClickControl(frmGame->btnMaxi);
    ASSERT_TRUE(host.InFullScreen());
    ClickControl(frmGame->btnClose);
    EXPECT_FALSE(host.InFullScreen());
    EXPECT_TRUE(app->Terminated());
    EXPECT_FALSE(frmGame->Visible());
}

TEST_F(Chrome, CloseButtonInNormalModeEndsTheProgramWherever) {
    ShowMain();
    // The two numbers are the new left and top, not a distance.
    host.DragWindow(Win(frmGame), 100, 50);
    Pump();
    ClickControl(frmGame->btnClose);
    EXPECT_TRUE(app->Terminated());
    EXPECT_FALSE(host.InFullScreen());
}

TEST_F(Chrome, MinimiseInNormalModeKeepsTheDraggedPositionThroughRestore) {
    ShowMain();
    host.DragWindow(Win(frmGame), 100, 50);
    Pump();
    ClickControl(frmGame->btnMini);
    EXPECT_TRUE(host.MinimizedAll());
    EXPECT_EQ(host.Get(Win(frmGame)).left, 100);
    EXPECT_EQ(host.Get(Win(frmGame)).top, 50);
    host.Restore();
    Pump();
    EXPECT_FALSE(frmGame->FullScreen);
    EXPECT_FALSE(host.InFullScreen());
    EXPECT_EQ(frmGame->Left(), 100);
    EXPECT_EQ(frmGame->Top(), 50);
    // Counts requests rather than looking at the final state, so even a brief switch to full
    // screen during the restore would be caught.
    EXPECT_EQ(host.FullScreenRequests(), 0);
}

TEST_F(Chrome, WindowButtonsShowTheirPressedLookWhileHeld) {
    ShowMain();
    const tk::TPoint c = Centre(frmGame->btnMaxi);
    host.MoveTo(Win(frmGame), c.X, c.Y);
    // Press and release are sent separately, unlike in ClickControl, to look at the button between
    // the two.
    host.Press(Win(frmGame), c.X, c.Y);
    Pump();
    EXPECT_EQ(frmGame->btnMaxi->Look(), TPressLook::Pressed);
    EXPECT_FALSE(frmGame->FullScreen) << "the click fires on release";
    host.Release(Win(frmGame), c.X, c.Y);
    Pump();
    EXPECT_TRUE(frmGame->FullScreen);
}

} // namespace
} // namespace uitest
