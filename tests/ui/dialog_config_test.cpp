// The Configure dialog: sound and stone set, taking effect only on OK.
#include "tests/ui/dialog_fixture.h"

#include "toolkit/stdctrls/paint_box.h"
#include "ui/dialog_parts.h"

namespace uitest {
namespace {

// Drives the Configure dialog by clicks and keys and checks what its choices do to the running
// game. Sound is judged by the SoundOn flag and the cues a key press leaves, the stone set by
// comparing pixels of the board with the set's own sheet, and the clock by the main form's Clock.
// The tests open the dialog, change controls and leave it, then open it again, because the second
// showing tells what the dialog takes to be in force. A second fixture starts the program at each
// device scale and saves pictures of the clock notes.
constexpr std::uint16_t kRight = 39;

class Configure : public DialogFixture {
  protected:
    // Level 4 chosen in the New Game dialog and played past its intro, so the board shows
    // stones (one in the corner cell 8, 8, away from the cursor) and the list keeps it.
    void PlayLevelFour() {
        // Row 3 is level 4, as the list counts from 0. The asserts below leave only this helper
        // when they fail, and the calling test carries on.
        OpenNew();
        ClickLevelRow(3);
        ClickControl(frmNew->btnOK);
        Ticks(4);
        ASSERT_EQ(Game->State, gsPlaying);
        ASSERT_EQ(Game->CellAt(8, 8).Value, 1);
    }

    // Pixels of board cell (8, 8) that differ from stone "A" of the given set's sheet, where
    // the mask makes the stone opaque.
    int CornerStoneMismatches(int set) const {
        // A sheet has one row of stones for each value and one column for each frame. Value 1
        // therefore starts at line StoneSize, and x from 0 reads frame 0. The cell's top left
        // corner on the board is at (140, 140).
        const auto sprites = Sheet("SPRITES" + std::to_string(set));
        const auto masks = Sheet("MASKS");
        int bad = 0;
        for (int y = 0; y < StoneSize; ++y)
            for (int x = 0; x < StoneSize; ++x) {
                // A mask pixel of 0 is opaque, and any other value lets the background through,
                // which belongs to neither set.
                if (masks->ScanLine(StoneSize + y)[x] != 0)
                    continue; // see-through: the background shows
                const tk::TColor want = tk::PixelToColor(sprites->ScanLine(StoneSize + y)[x]);
                bad += BoardPixel(140 + x, 140 + y) != want;
            }
        return bad;
    }

    // Any text but "OK" and "Cancel" means the close box, so a misspelt name would click that
    // without complaint. The asserts end this helper only, not the test that called it.
    void Leave(const char* how) {
        const std::string h = how;
        if (h == "OK")
            ClickControl(frmConfig->btnOK);
        else if (h == "Cancel")
            ClickControl(frmConfig->btnCancel);
        else
            ClickCloseBox(frmConfig);
        ASSERT_FALSE(frmConfig->Visible());
        ASSERT_TRUE(frmGame->Enabled());
    }

    void ExpectChoices(bool sound, bool set1, bool set2) const {
        EXPECT_EQ(frmConfig->cbox1->Checked(), sound);
        EXPECT_EQ(frmConfig->rbtn1->Checked(), set1);
        EXPECT_EQ(frmConfig->rbtn2->Checked(), set2);
    }
};

// Relies on a program just started: nothing has been confirmed yet, so the controls show the
// starting values.
TEST_F(Configure, FirstShowingHasSoundOffAndSetOne) {
    OpenConfig();
    ASSERT_TRUE(frmConfig->Visible());
    ExpectChoices(false, true, false);
    EXPECT_FALSE(SoundOn);
    SaveShot(frmConfig, "dialog-config.png");
}

TEST_F(Configure, TextAndSamplesWorkTheirControls) {
    OpenConfig();
    // The caption works the box as a toggle: the first click ticks it and the second clears it.
    // The pictures select their radio button instead.
    ClickControl(frmConfig->lblSound);
    EXPECT_TRUE(frmConfig->cbox1->Checked());
    ClickControl(frmConfig->lblSound);
    EXPECT_FALSE(frmConfig->cbox1->Checked());
    ClickControl(frmConfig->img2);
    ExpectChoices(false, false, true);
    ClickControl(frmConfig->img1);
    ExpectChoices(false, true, false);
    ClickControl(frmConfig->cbox1);
    ClickControl(frmConfig->rbtn2);
    ExpectChoices(true, false, true);
    EXPECT_FALSE(SoundOn) << "nothing takes effect before OK";
}

TEST_F(Configure, CancelOrCloseBoxPutsEveryControlBack) {
    for (const char* how : {"Cancel", "close box"}) {
        SCOPED_TRACE(how);
        // The first round ends with sound on and set 2 in force, so the program is started afresh
        // to give the second round the same beginning.
        ShutDown();
        StartUp();
        ShowMain();
        PlayLevelFour();
        OpenConfig();
        ClickControl(frmConfig->lblSound);
        ClickControl(frmConfig->img2);
        Leave(how);
        EXPECT_FALSE(SoundOn);
        EXPECT_EQ(CornerStoneMismatches(1), 0);
        // Drops the cues recorded so far, so that the empty check speaks for the next key press
        // alone.
        TakeCues();
        KeyTo(frmGame, kRight);
        EXPECT_TRUE(TakeCues().empty()) << "a cue played with sound still off";
        OpenConfig();
        ExpectChoices(false, true, false);

        // With sound and set 2 in force, a cancelled switch back keeps them.
        ClickControl(frmConfig->lblSound);
        ClickControl(frmConfig->img2);
        Leave("OK");
        // From here the values in force differ from the starting ones. A cancel that merely reset
        // the controls to sound off and set 1 would pass the first half and fail this one.
        OpenConfig();
        ClickControl(frmConfig->lblSound);
        ClickControl(frmConfig->img1);
        Leave(how);
        EXPECT_TRUE(SoundOn);
        EXPECT_EQ(CornerStoneMismatches(2), 0);
        OpenConfig();
        ExpectChoices(true, false, true);
        Leave(how);
    }
}

TEST_F(Configure, OkTurnsSoundOnAndShowsSetTwoAtOnce) {
    PlayLevelFour();
    ASSERT_EQ(CornerStoneMismatches(1), 0);
    // If the sets looked alike in this cell, the check for set 2 below would hold even without a
    // redraw.
    ASSERT_GT(CornerStoneMismatches(2), 0) << "the two sets should look different";
    OpenConfig();
    ClickControl(frmConfig->lblSound);
    ClickControl(frmConfig->img2);
    Leave("OK");
    EXPECT_TRUE(SoundOn);
    EXPECT_EQ(CornerStoneMismatches(2), 0) << "the board was not redrawn in set 2";

    // The flag alone would not show that sound works; the cue does.
    KeyTo(frmGame, kRight);
    EXPECT_EQ(TakeCues(), std::vector<int>{int(cueMove)});

    // The preview takes the new set when it is next painted, on the next showing.
    OpenNew();
    // The expected pixels below are worked out for level 4, so the list must still have row 3
    // selected.
    ASSERT_EQ(frmNew->lboxLevel->ItemIndex(), 3);
    const auto sheet = Sheet("MINISPRITES2");
    int bad = 0;
    for (int y = 0; y < 98; ++y)
        for (int x = 0; x < 98; ++x) {
            const tk::TRect r = Rect(frmNew->imgPreview);
            const tk::TPoint p = ToWindow(frmNew, r.Left + x, r.Top + y);
            // Counts the differing pixels over the whole 98 by 98 area, so a failure gives one
            // number and not thousands of messages.
            bad += host.PixelAt(Win(frmNew), p.X, p.Y) !=
                   ExpectedPreviewPixel(&Level(4), *sheet, x, y);
        }
    EXPECT_EQ(bad, 0);
    ClickControl(frmNew->btnCancel);

    // And back: the next OK shows set 1 again, and the dialog remembers what is in force.
    OpenConfig();
    ExpectChoices(true, false, true);
    ClickControl(frmConfig->img1);
    Leave("OK");
    EXPECT_EQ(CornerStoneMismatches(1), 0);
    OpenConfig();
    // Only the stone set was switched back; sound stays on from the first OK.
    ExpectChoices(true, true, false);
}

TEST_F(Configure, OkWithoutAChangeLeavesTheBoardAsItWas) {
    PlayLevelFour();
    OpenConfig();
    Leave("OK");
    EXPECT_FALSE(SoundOn);
    EXPECT_EQ(CornerStoneMismatches(1), 0);
    const auto set1 = Sheet("SPRITES1");
    for (int v = 0; v < StoneValues; ++v)
        for (int f = 0; f < StoneFrames; ++f) {
            // Compares the stones in memory with the sheet, pixel by pixel: value 2, frame 1
            // starts at x = StoneSize, y = 2 * StoneSize. The assert stops at the first wrong
            // pixel.
            const tk::TBitmap& s = *Sprites[StoneIndex(v, f)];
            for (int y = 0; y < StoneSize; ++y)
                for (int x = 0; x < StoneSize; ++x)
                    ASSERT_EQ(s.ScanLine(y)[x],
                              set1->ScanLine(StoneSize * v + y)[StoneSize * f + x])
                        << "value " << v << " frame " << f;
        }
}

TEST_F(Configure, TheClockIsChosenByItsButtonOrItsNameAndTakesEffectOnOk) {
    OpenConfig();
    EXPECT_EQ(frmConfig->ChosenClock(), ClockMode::Original) << "the game as written";
    // The labels and buttons are indexed in the order of ClockMode: 0 is Original, 1 Relaxed and 2
    // Off.
    ClickControl(frmConfig->lblClock[2]);
    EXPECT_EQ(frmConfig->ChosenClock(), ClockMode::Off);
    ClickControl(frmConfig->rbtnClock[1]);
    EXPECT_EQ(frmConfig->ChosenClock(), ClockMode::Relaxed);
    ExpectChoices(false, true, false); // a group of its own: the stones keep their choice
    EXPECT_EQ(frmGame->Clock, ClockMode::Original) << "nothing changes before OK";
    Leave("OK");
    EXPECT_EQ(frmGame->Clock, ClockMode::Relaxed);

    OpenConfig();
    EXPECT_EQ(frmConfig->ChosenClock(), ClockMode::Relaxed);
    ClickControl(frmConfig->lblClock[0]);
    // A stone set is changed along with the clock, so the cancel below has to put back two groups
    // at once.
    ClickControl(frmConfig->img2);
    ExpectChoices(false, false, true);
    EXPECT_EQ(frmConfig->ChosenClock(), ClockMode::Original);
    Leave("Cancel");
    EXPECT_EQ(frmConfig->ChosenClock(), ClockMode::Relaxed) << "Cancel puts it back";
    EXPECT_EQ(frmGame->Clock, ClockMode::Relaxed);
    ExpectChoices(false, true, false);
}

TEST_F(Configure, TheArrowsMoveWithinTheClocksAndTabReachesThem) {
    OpenConfig();
    ClickControl(frmConfig->rbtnClock[0]);
    // The arrow keys act on the focused button, so the presses below mean nothing unless the click
    // gave it the focus.
    ASSERT_TRUE(frmConfig->rbtnClock[0]->Focused());
    KeyTo(frmConfig, kRight);
    EXPECT_EQ(frmConfig->ChosenClock(), ClockMode::Relaxed);
    // Starting from index 0, three presses go to 1, to 2 and back to 0.
    KeyTo(frmConfig, kRight);
    KeyTo(frmConfig, kRight);
    EXPECT_EQ(frmConfig->ChosenClock(), ClockMode::Original) << "round the three";
    ExpectChoices(false, true, false);
    ClickControl(frmConfig->rbtn2);
    // Tab lands on button 0, which is the chosen clock at this point.
    KeyTo(frmConfig, 9); // Tab
    EXPECT_TRUE(frmConfig->rbtnClock[0]->Focused()) << "from the stones to the clock";
}

// The clock's column at both scales, with each clock's note: the pictures a player sees.
class ConfigureScaled : public DialogFixture, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        // The scale is set before StartUp so that the program starts under it. The base SetUp is
        // not called, so starting and showing the main window are done here.
        host.SetDeviceScale(GetParam());
        StartUp();
        ShowMain();
    }
};

TEST_P(ConfigureScaled, EachClocksNoteFitsItsColumn) {
    OpenConfig();
    for (int i = 0; i < ClockModeCount; ++i) {
        ClickControl(frmConfig->lblClock[i]);
        Pump();
        const std::string name = "dialog-config-" + std::string(ClockModeName(ClockMode(i))) +
                                 "-x" + std::to_string(GetParam()) + ".png";
        // The folder comes from the environment if the variable is set and not empty, otherwise it
        // is ui-shots under the working directory. The null test has to come before the look at
        // the first character.
        const char* env = std::getenv("TESSIVO_UI_SHOTS");
        const std::filesystem::path dir = env && *env ? env : "ui-shots";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(host.SaveDevicePicture(Win(frmConfig), (dir / name).string()));
        // Every line of the note fits its box: none is cut at the frame.
        tk::TBitmap measure(1, 1);
        // The one-pixel bitmap serves only to measure text. Its font must be the one the note is
        // painted with, or the widths say nothing about the box. A box 100 wide takes lines up to
        // 98.
        measure.Canvas().Font = dialog::Arial(9);
        for (const std::string& line : TfrmConfig::ClockNote(ClockMode(i)))
            EXPECT_LE(measure.Canvas().TextWidth(line) + 2, frmConfig->pboxClockNote->Width())
                << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ConfigureScaled, ::testing::Values(1, 2));

} // namespace
} // namespace uitest
