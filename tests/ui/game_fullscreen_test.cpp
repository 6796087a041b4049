// The full-screen mode's states and transitions, on a display that grants the 320 by 240
// mode and on one that refuses it.
#include "tests/ui/ui_fixture.h"

#include "controls/ZeImage.h"

#include <algorithm>

namespace uitest {
namespace {

// Drives the main window into and out of the 320 by 240 mode through its buttons, a loss of focus,
// a restore and the end of the program, then compares what the form believes with what the
// simulated host recorded. SetUp parks the window at (100, 50), and the tests end in one of two
// checks, full screen or normal at a given position. The form's FullScreen flag and the host's
// display mode are looked at separately, because they differ while the program is away. An input
// call queues events, so a Pump, or a helper that pumps, has to run before anything is checked.
class FullScreen : public UiFixture {
  protected:
    // The drag moves the window off the origin. Full screen puts it at (0, 0), so a saved position
    // of (100, 50) can't be mistaken for one that was never restored.
    void SetUp() override {
        UiFixture::SetUp();
        ShowMain();
        host.FocusIn(Win(frmGame));
        Pump();
        host.DragWindow(Win(frmGame), 100, 50);
        Pump();
    }

    // Asks the host for the native window's place and not the form for its own, so a move that
    // never reached the host shows up.
    tk::TPoint HostPos(const tk::TForm* f) const {
        const auto& w = host.Get(Win(f));
        return {w.left, w.top};
    }
    // Leaves frmGame->FullScreen to the caller: after a deactivation the display is normal while
    // the flag is still true, and this check has to hold there too.
    void ExpectNormalAt(int left, int top) {
        EXPECT_FALSE(host.InFullScreen());
        EXPECT_EQ(HostPos(frmGame), (tk::TPoint{left, top}));
        EXPECT_EQ(frmGame->FormStyle(), tk::TFormStyle::Normal);
        for (const tk::TForm* d :
             {static_cast<tk::TForm*>(frmAbout), static_cast<tk::TForm*>(frmConfig),
              static_cast<tk::TForm*>(frmNew)})
            EXPECT_EQ(d->FormStyle(), tk::TFormStyle::Normal);
    }
    // Needs flag, host mode, position, screen size and window levels to agree. The dialogs are
    // checked through FormStyle and not through the host, so the check also works for a dialog
    // that has not been shown yet.
    void ExpectFullScreen() {
        EXPECT_TRUE(frmGame->FullScreen);
        EXPECT_TRUE(host.InFullScreen());
        EXPECT_EQ(host.FullScreenBpp(), 16);
        EXPECT_EQ(HostPos(frmGame), (tk::TPoint{0, 0}));
        EXPECT_EQ(tk::Screen->Width(), 320);
        EXPECT_EQ(tk::Screen->Height(), 240);
        EXPECT_TRUE(host.Get(Win(frmGame)).stayOnTop);
        for (const tk::TForm* d :
             {static_cast<tk::TForm*>(frmAbout), static_cast<tk::TForm*>(frmConfig),
              static_cast<tk::TForm*>(frmNew)})
            EXPECT_EQ(d->FormStyle(), tk::TFormStyle::StayOnTop);
    }
    // Deactivation counts once the focus has stood with the other program a moment.
    void AnotherProgramTakesTheFocus() {
        host.ActivateOtherProgram();
        Pump();
        Wait(1000);
    }
};

TEST_F(FullScreen, ButtonTogglesIntoFullScreenAndBackToTheSavedPosition) {
    ClickControl(frmGame->btnMaxi);
    ExpectFullScreen();
    // The position is saved on the way in, so it must still read (100, 50) here although the
    // window itself now stands at (0, 0).
    EXPECT_EQ(frmGame->SavedLeft, 100);
    EXPECT_EQ(frmGame->SavedTop, 50);
    ClickControl(frmGame->btnMaxi);
    EXPECT_FALSE(frmGame->FullScreen);
    ExpectNormalAt(100, 50);
    // The point (150, 8) lies in the 18 pixel high title strip. A Caption answer means the window
    // manager would start a drag there.
    EXPECT_EQ(host.HitTest(Win(frmGame), 150, 8), tk::HostHit::Caption) << "draggable again";
}

// A click that arrives in the same batch of events as the end of a window-manager drag must
// save the position the drag left, not the one before it.
TEST_F(FullScreen, ClickRightAfterADragSavesTheDraggedPosition) {
    host.DragWindow(Win(frmGame), 150, 70);
    ClickControl(frmGame->btnMaxi); // one pass for the drag and the click
    ExpectFullScreen();
    EXPECT_EQ(frmGame->SavedLeft, 150);
    EXPECT_EQ(frmGame->SavedTop, 70);
    ClickControl(frmGame->btnMaxi);
    ExpectNormalAt(150, 70);
}

TEST_F(FullScreen, AllFourWindowsGoOnTopInTheirOrderAndBackToNormalInTheSameOrder) {
    // Give every dialog its native window, so the host sees each change.
    for (tk::TForm* d : {static_cast<tk::TForm*>(frmAbout), static_cast<tk::TForm*>(frmConfig),
                         static_cast<tk::TForm*>(frmNew)}) {
        // Show followed by a close through the host leaves the dialog hidden. Pumping after both
        // steps lets the form handle them before the next dialog opens.
        d->Show();
        Pump();
        host.Close(Win(d));
        Pump();
        ASSERT_FALSE(d->Visible());
    }
    // An open dialog disables the main window, and a disabled window takes no clicks, so both
    // button presses below depend on this.
    ASSERT_TRUE(frmGame->Enabled());
    const std::vector<std::pair<tk::WindowId, bool>> on = {
        {Win(frmGame), true}, {Win(frmAbout), true}, {Win(frmConfig), true}, {Win(frmNew), true}};
    const std::vector<std::pair<tk::WindowId, bool>> off = {{Win(frmGame), false},
                                                            {Win(frmAbout), false},
                                                            {Win(frmConfig), false},
                                                            {Win(frmNew), false}};
    // Showing the dialogs may have added entries to the log, so the comparison starts from its
    // present length.
    const std::size_t before = host.StayOnTopLog().size();
    ClickControl(frmGame->btnMaxi);
    std::vector<std::pair<tk::WindowId, bool>> log(
        host.StayOnTopLog().begin() + std::ptrdiff_t(before), host.StayOnTopLog().end());
    EXPECT_EQ(log, on);
    ClickControl(frmGame->btnMaxi);
    // Skips the older entries and the four of the first press, which were compared with the list
    // just above. What remains belongs to the second press alone.
    log.assign(host.StayOnTopLog().begin() + std::ptrdiff_t(before) + 4, host.StayOnTopLog().end());
    EXPECT_EQ(log, off);
}

TEST_F(FullScreen, RefusedModeChangesNothingAndASecondPressTriesAgain) {
    host.SetFullScreenGranted(false);
    ClickControl(frmGame->btnMaxi);
    EXPECT_FALSE(frmGame->FullScreen);
    ExpectNormalAt(100, 50);
    EXPECT_EQ(host.HitTest(Win(frmGame), 150, 8), tk::HostHit::Caption);
    // Counts attempts, granted or not. One here and two after the next press show that a refusal
    // is not remembered: the second press asks the display again.
    EXPECT_EQ(host.FullScreenRequests(), 1);
    host.SetFullScreenGranted(true);
    ClickControl(frmGame->btnMaxi);
    EXPECT_EQ(host.FullScreenRequests(), 2);
    ExpectFullScreen();
}

TEST_F(FullScreen, DialogOpenedInFullScreenIsCentredOnTheSmallScreenAndAboveTheMainWindow) {
    ClickControl(frmGame->btnMaxi);
    ClickControl(frmGame->btnAbout);
    ASSERT_TRUE(frmAbout->Visible());
    // The halves are integer divisions, so an odd remainder rounds down: a dialog 201 wide would
    // stand at (320 - 201) / 2 = 59.
    EXPECT_EQ(HostPos(frmAbout),
              (tk::TPoint{(320 - frmAbout->Width()) / 2, (240 - frmAbout->Height()) / 2}));
    const auto z = host.ZOrder();
    const auto main = std::find(z.begin(), z.end(), Win(frmGame));
    const auto about = std::find(z.begin(), z.end(), Win(frmAbout));
    ASSERT_NE(about, z.end());
    // The order runs from bottom to top, so a later iterator means a higher window. Were the main
    // window absent, its iterator would be the end and this comparison would fail as well.
    EXPECT_GT(about, main) << "the dialog lies above";
    EXPECT_TRUE(host.Get(Win(frmAbout)).stayOnTop);
}

TEST_F(FullScreen, AnotherProgramActivatedLeavesFullScreenAndRestoreEntersItAgain) {
    ClickControl(frmGame->btnMaxi);
    AnotherProgramTakesTheFocus();
    EXPECT_TRUE(frmGame->FullScreen) << "away from full screen, still chosen";
    ExpectNormalAt(100, 50);
    // Leaving is more than a mode change: the program is minimised too, and that is what gives
    // Restore something to undo.
    EXPECT_TRUE(host.MinimizedAll());
    host.Restore();
    Pump();
    ExpectFullScreen();
}

// X says at once that another program has the focus: full screen is left in the same pass,
// not a moment later with the game still covering the other program.
TEST_F(FullScreen, AnotherProgramKnownToHaveTheFocusIsLeftForAtOnce) {
    ClickControl(frmGame->btnMaxi);
    host.ActivateOtherProgram();
    Pump();
    ExpectNormalAt(100, 50);
    EXPECT_TRUE(host.MinimizedAll());
}

// The window manager iconifies the game in full screen with nothing else open: the focus goes
// to nobody (openbox's own window), and the game leaves full screen as its minimise button
// does; restored, it is in full screen again.
TEST_F(FullScreen, IconifiedByTheWindowManagerLeavesFullScreenAsAMinimiseDoes) {
    ClickControl(frmGame->btnMaxi);
    host.Minimize();
    Pump();
    Wait(300);
    Wait(300);
    EXPECT_TRUE(frmGame->FullScreen) << "still chosen";
    ExpectNormalAt(100, 50);
    host.Restore();
    Pump();
    ExpectFullScreen();
}

TEST_F(FullScreen, RestoreOnADisplayThatNowRefusesEndsInNormalMode) {
    ClickControl(frmGame->btnMaxi);
    AnotherProgramTakesTheFocus();
    // The refusal is set after the first entry succeeded, so it is the re-entry on Restore that
    // meets it.
    host.SetFullScreenGranted(false);
    host.Restore();
    Pump();
    // Unlike the deactivation itself, a refused return drops the choice, so flag and display agree
    // again and the next button press would mean entering.
    EXPECT_FALSE(frmGame->FullScreen);
    ExpectNormalAt(100, 50);
    EXPECT_EQ(host.HitTest(Win(frmGame), 150, 8), tk::HostHit::Caption);
}

TEST_F(FullScreen, MinimiseButtonInFullScreenGoesAwayAndRestoreReturns) {
    ClickControl(frmGame->btnMaxi);
    ClickControl(frmGame->btnMini);
    EXPECT_TRUE(frmGame->FullScreen);
    // The minimise button must end in the same state as a loss of focus: normal mode at the saved
    // place, with the flag kept for the return.
    ExpectNormalAt(100, 50);
    EXPECT_TRUE(host.MinimizedAll());
    host.Restore();
    Pump();
    ExpectFullScreen();
    ClickControl(frmGame->btnMaxi);
    // A second entry through Restore must not overwrite the saved position with the (0, 0) of full
    // screen, or the window would end up in the corner here.
    ExpectNormalAt(100, 50);
}

TEST_F(FullScreen, AnotherProgramActivatedInNormalModeChangesNothing) {
    AnotherProgramTakesTheFocus();
    EXPECT_FALSE(host.MinimizedAll());
    ExpectNormalAt(100, 50);
    // Zero requests show that the display was left alone altogether, not switched and switched
    // back.
    EXPECT_EQ(host.FullScreenRequests(), 0);
}

TEST_F(FullScreen, FocusMovingToOurOwnDialogIsNoDeactivation) {
    ClickControl(frmGame->btnMaxi);
    ClickControl(frmGame->btnConfig);
    ASSERT_TRUE(frmConfig->Visible());
    EXPECT_FALSE(host.MinimizedAll());
    ExpectFullScreen();
}

TEST_F(FullScreen, APlayingLevelKeepsRunningThroughTheSwitches) {
    PlayLevel(1);
    // Read after the level is playing, so the intro does not count. Five ticks in each mode must
    // take exactly 10, which also shows that the two switches neither stop the clock nor add
    // ticks.
    const int time = Game->TimeLeft;
    ClickControl(frmGame->btnMaxi);
    Ticks(5);
    ClickControl(frmGame->btnMaxi);
    Ticks(5);
    EXPECT_EQ(Game->TimeLeft, time - 10);
    EXPECT_EQ(Game->State, gsPlaying);
}

TEST_F(FullScreen, ProgramEndingOutsideTheCloseButtonStillGivesTheDisplayBack) {
    ClickControl(frmGame->btnMaxi);
    ASSERT_TRUE(host.InFullScreen());
    host.Quit();
    Pump();
    ASSERT_TRUE(app->Terminated());
    // Shut down inside the test, because the display is given back during the shutdown and the
    // host must be asked afterwards.
    ShutDown();
    EXPECT_FALSE(host.InFullScreen());
}

} // namespace
} // namespace uitest
