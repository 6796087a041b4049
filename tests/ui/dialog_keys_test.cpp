// Enter and Escape in every dialog, F1 and F2 in the main window, and the "How to play"
// window: its frame, its pages, its pictures, and that it behaves as the dialogs do.
#include "tests/ui/dialog_fixture.h"

#include "toolkit/stdctrls/paint_box.h"

#include <algorithm>
#include <tuple>

namespace uitest {
namespace {

// Drives the main window and its dialogs through a simulated host and checks the result in the
// forms, in Game, in the sound cues and in the drawn pixels. The form that gets a key matters:
// KeyToMain sends it to the main window, where F1 and F2 open windows, while KeyTo with a dialog
// tests what that dialog does with it. A parameterized suite covers plain closing, and the other
// tests cover what closing does to the level, the settings and the help page. Opening a dialog
// disables the main window, so each must be closed before the main window is used again.
constexpr std::uint16_t kEnter = 13, kEscape = 27, kLeft = 37, kRight = 39, kF1 = 112, kF2 = 113;

class Keys : public DialogFixture {
  protected:
    TfrmHelp* Help() const { return frmGame->frmHelp; }
    void KeyToMain(std::uint16_t key) { KeyTo(frmGame, key); }
};

// The tuple holds the window to open, 0 to 3, and the key, 0 for Enter and 1 for Escape.
class EveryDialog : public Keys, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// Each dialog, each key: the dialog hides and the main window takes input again.
TEST_P(EveryDialog, EnterAndEscapeCloseIt) {
    const auto [which, keyIndex] = GetParam();
    const std::uint16_t key = keyIndex == 0 ? kEnter : kEscape;
    tk::TForm* dialog = nullptr;
    switch (which) {
    case 0:
        OpenNew();
        dialog = frmNew;
        break;
    case 1:
        OpenConfig();
        dialog = frmConfig;
        break;
    case 2:
        OpenAbout();
        dialog = frmAbout;
        break;
    // Window 3 is the help, opened here by F1 and not by a button.
    default:
        KeyToMain(kF1);
        dialog = Help();
        break;
    }
    // Without this check a dialog that never opened would pass as one that the key had closed.
    ASSERT_TRUE(dialog->Visible());
    EXPECT_FALSE(frmGame->Enabled());
    KeyTo(dialog, key);
    EXPECT_FALSE(dialog->Visible()) << dialog->Caption();
    EXPECT_TRUE(frmGame->Enabled());
}

// Range leaves out its end, so this makes 4 windows times 2 keys, 8 cases. Another dialog needs
// its own case before the default and a wider first range.
INSTANTIATE_TEST_SUITE_P(Dialogs, EveryDialog,
                         ::testing::Combine(::testing::Range(0, 4), ::testing::Range(0, 2)));

TEST_F(Keys, EnterInNewGameStartsTheSelectedLevel) {
    OpenNew();
    ClickLevelRow(2);
    frmNew->lboxLevel->SetFocus(); // the list has the keys, as after a click
    KeyTo(frmNew, 40);             // down: entry 3
    KeyTo(frmNew, kEnter);
    EXPECT_FALSE(frmNew->Visible());
    // Entries count from 0 and levels from 1: row 2 clicked and one step down is entry 3, which is
    // level 4.
    EXPECT_EQ(Game->LevelNo, 4);
    EXPECT_EQ(Game->State, gsIntro);
    EXPECT_TRUE(frmGame->timer1->Enabled());
}

// Enter held in New Game: the level starts, and X's repeats of that Enter, which come to the
// main window once the dialog is gone, try no stamp when the intro is over (a try sounds,
// allowed or not); released and pressed again, Enter is the main window's.
TEST_F(Keys, EnterHeldInNewGameStartsTheLevelAndStampsNothing) {
    SoundOn = true;
    host.SetKeyRepeat({true, 300, 40});
    OpenNew();
    ClickLevelRow(2);
    ASSERT_EQ(host.Focused(), Win(frmNew));
    host.HoldKey(Win(frmNew), kEnter, 3000);
    Pump();
    ASSERT_FALSE(frmNew->Visible());
    // Drops the cues made so far, such as the level's start, so that the count below covers only
    // the time after the dialog closed.
    TakeCues();
    // 310 waits of 10 make 3100, which outlasts the 3000 given to HoldKey.
    for (int t = 0; t < 3100; t += 10)
        Wait(10);
    // The intro must be over by now, or a count of no tries would prove nothing.
    EXPECT_EQ(Game->State, gsPlaying);
    const auto tries = [](const std::vector<int>& cues) {
        return std::count_if(cues.begin(), cues.end(),
                             [](int c) { return c == int(cueChange) || c == int(cueBadMove); });
    };
    EXPECT_EQ(tries(TakeCues()), 0) << "a repeat of New Game's Enter reached the board";
    KeyToMain(kEnter);
    EXPECT_EQ(tries(TakeCues()), 1) << "a fresh Enter tries a stamp";
    SoundOn = false;
}

TEST_F(Keys, EnterInNewGameWithNoSelectionDoesWhatOKDoes) {
    OpenNew();
    KeyTo(frmNew, kEnter);
    EXPECT_FALSE(frmNew->Visible());
    // A generated level also has LevelNo -1, so it takes the idle state and the stopped timer to
    // show that nothing started.
    EXPECT_EQ(Game->LevelNo, -1);
    EXPECT_EQ(Game->State, gsIdle);
    EXPECT_FALSE(frmGame->timer1->Enabled());
}

TEST_F(Keys, EscapeInNewGameIsCancel) {
    PlayLevel(2);
    OpenNew();
    ClickLevelRow(7);
    KeyTo(frmNew, kEscape);
    // PlayLevel started level 2 without selecting it in the list, so the selection to go back to
    // is none.
    EXPECT_EQ(frmNew->lboxLevel->ItemIndex(), -1) << "the selection is put back";
    EXPECT_EQ(Game->LevelNo, 2);
    EXPECT_EQ(Game->State, gsPlaying);
}

TEST_F(Keys, EnterInConfigureAppliesAndEscapeRestores) {
    OpenConfig();
    ClickControl(frmConfig->lblSound);
    ClickControl(frmConfig->img2);
    KeyTo(frmConfig, kEscape);
    EXPECT_FALSE(SoundOn);
    // Opened again to see that the controls went back too, not just SoundOn. The same two clicks
    // then start from the old settings, and this time Enter keeps them.
    OpenConfig();
    EXPECT_FALSE(frmConfig->cbox1->Checked());
    EXPECT_TRUE(frmConfig->rbtn1->Checked());
    ClickControl(frmConfig->lblSound);
    ClickControl(frmConfig->img2);
    KeyTo(frmConfig, kEnter);
    EXPECT_FALSE(frmConfig->Visible());
    EXPECT_TRUE(SoundOn);
    EXPECT_TRUE(frmConfig->rbtn2->Checked());
}

TEST_F(Keys, SpaceStillTicksTheFocusedBoxInConfigure) {
    OpenConfig();
    frmConfig->cbox1->SetFocus();
    KeyTo(frmConfig, 32);
    EXPECT_TRUE(frmConfig->cbox1->Checked());
    EXPECT_TRUE(frmConfig->Visible());
}

TEST_F(Keys, F2ThenEnterPlaysTheLastChosenLevelAgain) {
    OpenNew();
    ClickLevelRow(5);
    ClickControl(frmNew->btnOK);
    Ticks(60);
    const int full = Level(6).time;
    // Some time must have run off, or finding the full time at the end would not show a restart.
    ASSERT_LT(Game->TimeLeft, full);
    ASSERT_EQ(Game->LevelNo, 6);
    KeyToMain(kF2);
    ASSERT_TRUE(frmNew->Visible());
    // No row is clicked this time: the list still has entry 5 selected from the first OK, and that
    // is level 6.
    KeyTo(frmNew, kEnter);
    EXPECT_EQ(Game->LevelNo, 6);
    EXPECT_EQ(Game->State, gsIntro);
    EXPECT_EQ(Game->TimeLeft, full) << "the level starts again from its beginning";
}

TEST_F(Keys, F1WorksInEveryStateAndTheLevelWaitsPausedBehindTheHelp) {
    KeyToMain(kF1);
    EXPECT_TRUE(Help()->Visible());
    KeyTo(Help(), kEscape);
    PlayLevel(3);
    KeyToMain(kF1);
    ASSERT_TRUE(Help()->Visible());
    EXPECT_FALSE(frmGame->Enabled());
    const int before = Game->TimeLeft;
    Ticks(20);
    EXPECT_EQ(Game->TimeLeft, before) << "reading the help costs no time";
    ClickCloseBox(Help());
    EXPECT_FALSE(Help()->Visible());
    EXPECT_TRUE(frmGame->Enabled());
    // Closing the help enables the main window but leaves Paused set, so another 20 ticks take
    // nothing from the clock.
    Ticks(20);
    EXPECT_EQ(Game->TimeLeft, before) << "the level waits for the player to resume it";
    EXPECT_TRUE(frmGame->Paused);
}

TEST_F(Keys, HelpIsAToolWindowCentredLikeTheDialogs) {
    KeyToMain(kF1);
    EXPECT_EQ(Help()->Caption(), "How to play");
    EXPECT_EQ(Help()->BorderStyle(), tk::TBorderStyle::ToolWindow);
    // Centred on a screen of 1024 by 768: a window 300 wide would have its left edge at (1024 -
    // 300) / 2 = 362.
    EXPECT_EQ(Help()->Left(), (1024 - Help()->Width()) / 2);
    EXPECT_EQ(Help()->Top(), (768 - Help()->Height()) / 2);
    EXPECT_LE(Help()->Width(), 320) << "it must fit the full-screen mode's screen";
    EXPECT_LE(Help()->Height(), 240);
}

TEST_F(Keys, HelpStaysAboveTheMainWindowInFullScreen) {
    // Full screen has to be granted before the button asks for it.
    host.SetFullScreenGranted(true);
    ClickControl(frmGame->btnMaxi);
    ASSERT_TRUE(frmGame->FullScreen);
    KeyToMain(kF1);
    EXPECT_EQ(Help()->FormStyle(), tk::TFormStyle::StayOnTop);
    EXPECT_EQ(Help()->Left(), (320 - Help()->Width()) / 2);
    EXPECT_EQ(Help()->Top(), (240 - Help()->Height()) / 2);
    // The help must close first, because the main window is disabled behind it and its button is
    // needed to leave full screen.
    KeyTo(Help(), kEnter);
    ClickControl(frmGame->btnMaxi);
    EXPECT_EQ(Help()->FormStyle(), tk::TFormStyle::Normal);
}

TEST_F(Keys, HelpPagesTurnAndStartAtTheRules) {
    KeyToMain(kF1);
    EXPECT_EQ(Help()->Page, 1);
    SaveShot(Help(), "help-rules.png");
    KeyTo(Help(), kRight);
    EXPECT_EQ(Help()->Page, 2);
    SaveShot(Help(), "help-keys.png");
    ClickControl(Help()->btnPage);
    EXPECT_EQ(Help()->Page, 3);
    SaveShot(Help(), "help-time.png");
    EXPECT_EQ(Help()->btnPage->Caption(), "Levels >");
    KeyTo(Help(), kRight);
    EXPECT_EQ(Help()->Page, 4);
    SaveShot(Help(), "help-levels.png");
    EXPECT_EQ(Help()->btnPage->Caption(), "< Rules");
    // The key and the button differ at the ends: Right stops at page 4 and Left at page 1, while
    // the button goes from 4 round to 1.
    KeyTo(Help(), kRight);
    EXPECT_EQ(Help()->Page, 4) << "the last page";
    ClickControl(Help()->btnPage);
    EXPECT_EQ(Help()->Page, 1) << "round to the rules";
    KeyTo(Help(), kLeft);
    EXPECT_EQ(Help()->Page, 1) << "the first page";
    // Moves to page 2 before closing, so that page 1 at the next showing is a real reset.
    ClickControl(Help()->btnPage);
    KeyTo(Help(), kEscape);
    KeyToMain(kF1);
    EXPECT_EQ(Help()->Page, 1) << "each showing opens on the rules";
}

// The four pieces are the main window's own indicator pictures, red left to the metal.
TEST_F(Keys, HelpShowsTheFourPiecesWithTheIndicatorPictures) {
    KeyToMain(kF1);
    const tk::TRect page = Rect(Help()->pboxPage);
    int matched = 0;
    for (int piece = 1; piece <= 4; ++piece) {
        const auto pic = Sheet("PIECE" + std::to_string(piece) + "B");
        // Find the picture's place: its top-left is where the first non-red pixel matches.
        bool found = false;
        // Only the height is searched for. The scan stops where 23 rows would no longer fit on the
        // page.
        for (int top = page.Top; top < page.Bottom - 23 && !found; ++top) {
            // The columns are fixed: pieces 1 to 4 start 30, 96, 162 and 228 pixels from the
            // page's left edge.
            const int left = page.Left + 30 + (piece - 1) * 66;
            bool all = true;
            for (int y = 0; y < 23 && all; ++y)
                for (int x = 0; x < 23 && all; ++x) {
                    const tk::TColor want = tk::PixelToColor(pic->ScanLine(y)[x]);
                    // Red pixels of the picture are transparent, so whatever the page shows there
                    // is accepted; the scan at the end checks that it is not red.
                    if (want == tk::clRed) continue;
                    const tk::TPoint p = ToWindow(Help(), left + x, top + y);
                    all = host.PixelAt(Win(Help()), p.X, p.Y) == want;
                }
            found = all;
        }
        matched += found;
        EXPECT_TRUE(found) << "piece " << piece;
    }
    EXPECT_EQ(matched, 4);
    // No pure red anywhere: the key colour never shows.
    for (int y = 0; y < Help()->ClientHeight(); ++y)
        for (int x = 0; x < Help()->ClientWidth(); ++x) {
            const tk::TPoint p = ToWindow(Help(), x, y);
            // ASSERT ends the test at the first red pixel, where EXPECT would report each one.
            ASSERT_NE(host.PixelAt(Win(Help()), p.X, p.Y), tk::clRed) << x << "," << y;
        }
}

TEST_F(Keys, KeysInTheMainWindowDoNothingWhileADialogIsOpen) {
    OpenAbout();
    // The key is sent straight to the disabled main window, which must ignore it while About is
    // open.
    KeyToMain(kF2);
    EXPECT_FALSE(frmNew->Visible());
    KeyToMain(kF1);
    EXPECT_FALSE(Help()->Visible());
}

} // namespace
} // namespace uitest
