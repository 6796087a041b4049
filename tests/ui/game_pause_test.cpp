// Pause: the keys, How to play and a minimise stop a running level where it stands, under a
// cover over the board, until the player resumes it.
#include "tests/ui/ui_fixture.h"

#include "controls/ZeImage.h"
#include "toolkit/stdctrls/listbox.h"

#include <cstring>

namespace uitest {
namespace {

constexpr std::uint16_t kP = 80, kPauseKey = 19, kEnter = 13, kEscape = 27, kRight = 39;

class Pause : public UiFixture {
  protected:
    // The window has to be shown first: the cases compare pixels the host has presented and send
    // keys to the form.
    void SetUp() override {
        UiFixture::SetUp();
        ShowMain();
    }
    // The board as last presented.
    std::vector<tk::TColor> BoardPixels() const {
        // Rect is relative to the form, so every pixel is shifted by the place where ToWindow puts
        // the form's own (0, 0) before the host is asked for it.
        const tk::TRect r = Rect(frmGame->pboxGame);
        const tk::TPoint o = ToWindow(frmGame, 0, 0);
        std::vector<tk::TColor> px;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                px.push_back(host.PixelAt(Win(frmGame), x + o.X, y + o.Y));
        return px;
    }
    // A level stands still: many ticks change neither its time, its animation nor its board.
    void ExpectStandsStill() {
        // Call this with the level already paused. The game is copied by value, so the later
        // checks compare against a snapshot and not the live object; the picture is taken now as
        // well, which means the cover itself must stay unchanged.
        const TGame before = *Game;
        const auto picture = BoardPixels();
        const int gauge = frmGame->gaugeTime->Progress();
        Ticks(300);
        EXPECT_EQ(Game->TimeLeft, before.TimeLeft);
        EXPECT_EQ(Game->State, before.State);
        EXPECT_EQ(Game->AnimTick, before.AnimTick);
        EXPECT_EQ(std::memcmp(Game->Board, before.Board, sizeof before.Board), 0);
        EXPECT_EQ(frmGame->gaugeTime->Progress(), gauge);
        EXPECT_EQ(BoardPixels(), picture);
    }
};

// The parameter is the key code, so each case below runs once with P and once with the Pause key.
class PauseKey : public Pause, public ::testing::WithParamInterface<std::uint16_t> {};

TEST_P(PauseKey, PausesARunningLevelAndResumesIt) {
    PlayLevel(1);
    Ticks(5);
    const int time = Game->TimeLeft;
    KeyTo(frmGame, GetParam());
    EXPECT_TRUE(frmGame->Paused);
    ExpectStandsStill();
    KeyTo(frmGame, GetParam());
    EXPECT_FALSE(frmGame->Paused);
    Tick();
    // Exactly one unit is gone, although 300 ticks passed during the pause: none of them is made
    // up for afterwards.
    EXPECT_EQ(Game->TimeLeft, time - 1) << "the level goes on from where it stood";
}

TEST_P(PauseKey, AHeldKeyPausesOnceAndItsRepeatsChangeNothing) {
    PlayLevel(1);
    // The key goes down here without its release, which follows only after the repeats.
    host.KeyDown(Win(frmGame), GetParam());
    Pump();
    ASSERT_TRUE(frmGame->Paused);
    for (int i = 0; i < 5; ++i) {
        // The third argument marks the press as a repeat. If repeats toggled the pause, the first
        // one would already resume the level, so the state is checked inside the loop and not just
        // after it.
        host.KeyDown(Win(frmGame), GetParam(), true);
        Wait(50);
        EXPECT_TRUE(frmGame->Paused) << "repeat " << i;
    }
    host.KeyUp(Win(frmGame), GetParam());
    Pump();
    KeyTo(frmGame, GetParam());
    EXPECT_FALSE(frmGame->Paused) << "the next press resumes";
}

INSTANTIATE_TEST_SUITE_P(PAndPause, PauseKey, ::testing::Values(kP, kPauseKey),
                         [](const auto& info) { return info.param == kP ? "P" : "Pause"; });

TEST_F(Pause, AStampsAnimationAndTheIntroStandStillToo) {
    StartLevel(1);
    // One of the intro's four steps is taken before the pause; the three ticks after the resume
    // complete it.
    Tick();
    KeyTo(frmGame, kP);
    ASSERT_EQ(Game->State, gsIntro);
    ExpectStandsStill();
    KeyTo(frmGame, kP);
    Ticks(3);
    ASSERT_EQ(Game->State, gsPlaying);

    Game->SetCursorX(3);
    Game->SetCursorY(3);
    KeyTo(frmGame, kEnter);
    // Four ticks before the pause and four after it make eight, so the stamp is still dissolving;
    // the ninth ends it. Ticks counted during the pause would have finished it early.
    Ticks(4);
    ASSERT_EQ(Game->State, gsChanging);
    KeyTo(frmGame, kP);
    ExpectStandsStill();
    KeyTo(frmGame, kP);
    Ticks(4);
    EXPECT_EQ(Game->State, gsChanging) << "the dissolve keeps its nine ticks";
    Tick();
    EXPECT_EQ(Game->State, gsPlaying);
}

TEST_F(Pause, TheCoverShowsNothingOfThePositionAndGoesWithTheResume) {
    PlayLevel(1);
    // Taken before the pause, so that the cover can be shown to differ from the running board.
    const auto playing = BoardPixels();
    KeyTo(frmGame, kP);
    const auto coverOne = BoardPixels();
    EXPECT_NE(coverOne, playing);
    SaveShot(frmGame, "game_paused.png");
    KeyTo(frmGame, kP);
    Tick();
    EXPECT_NE(BoardPixels(), coverOne) << "the board is back";

    // A different level, cursor column and pause key. Equality of every pixel with the first cover
    // shows that none of these comes through.
    PlayLevel(17);
    Game->SetCursorX(6);
    KeyTo(frmGame, kPauseKey);
    EXPECT_EQ(BoardPixels(), coverOne) << "another level, another cursor: the same cover";
}

TEST_F(Pause, WhilePausedTheBoardTakesNoInputButTheDialogsAndHelpStillOpen) {
    PlayLevel(1);
    Game->SetCursorX(3);
    Game->SetCursorY(3);
    KeyTo(frmGame, kP);
    // Drops the cues recorded so far, so that the check below sees only what the refused input
    // might have caused.
    host.ClearCues();
    const TGame before = *Game;
    for (std::uint16_t key : {kRight, kEnter, std::uint16_t(17), std::uint16_t('3'),
                              std::uint16_t('H'), std::uint16_t(16)})
        KeyTo(frmGame, key);
    // Cells are 20 pixels apart, so this point belongs to cell (5, 5). The cursor stands at (3,
    // 3), and a pointer move that got through would show in both coordinates.
    const tk::TPoint p = BoardPoint(100, 100);
    MoveClient(frmGame, p.X, p.Y);
    ClickClient(frmGame, p.X, p.Y, tk::HostButton::Right);
    ClickClient(frmGame, p.X, p.Y);
    EXPECT_EQ(Game->CursorX, before.CursorX);
    EXPECT_EQ(Game->CursorY, before.CursorY);
    EXPECT_EQ(Game->Shape, before.Shape);
    EXPECT_EQ(Game->State, gsPlaying);
    EXPECT_EQ(std::memcmp(Game->Stock, before.Stock, sizeof before.Stock), 0);
    EXPECT_FALSE(frmGame->LevelHelped) << "no hint under the cover";
    EXPECT_TRUE(TakeCues().empty());

    KeyTo(frmGame, 113); // F2
    ASSERT_TRUE(frmNew->Visible());
    // Closing the dialog without a choice must not resume the level; only the second visit, which
    // starts a level, ends the pause.
    KeyTo(frmNew, kEscape);
    EXPECT_TRUE(frmGame->Paused) << "a cancelled New Game leaves the pause";
    KeyTo(frmGame, 113);
    frmNew->lboxLevel->SetItemIndex(0);
    KeyTo(frmNew, kEnter);
    EXPECT_FALSE(frmGame->Paused) << "a new level starts unpaused";
    EXPECT_EQ(Game->State, gsIntro);
}

TEST_F(Pause, OutsideARunningLevelThereIsNothingToPause) {
    KeyTo(frmGame, kP);
    EXPECT_FALSE(frmGame->Paused) << "no level yet";
    PlayLevel(1);
    // One unit left makes the next tick the losing one, without playing the level down.
    Game->TimeLeft = 1;
    Tick();
    ASSERT_EQ(Game->State, gsLost);
    KeyTo(frmGame, kP);
    EXPECT_FALSE(frmGame->Paused);
    // The banner of the lost level may still be dissolving in, and it needs the loop's ticks, so a
    // loop that is not at rest is accepted for as long as the banner is active.
    EXPECT_TRUE(frmGame->PlayLoopAtRest() || BannerActive());
}

// A pause with a hundredth of a second left: a minute later the level is still to be played.
TEST_F(Pause, APauseNeverCostsTheLevelAndTheLoopSleepsThroughIt) {
    PlayLevel(1);
    Game->TimeLeft = 1;
    KeyTo(frmGame, kP);
    EXPECT_TRUE(frmGame->PlayLoopAtRest());
    // Nothing else to wake for: the loop sleeps until the next event, a minute away.
    const std::uint64_t from = host.NowMs();
    tk::HostEvent expose;
    expose.type = tk::HostEventType::Exposed;
    expose.window = Win(frmGame);
    host.PushAt(from + 60000, expose);
    // Handles one message and moves the simulated clock to it. A timer still set would be due
    // sooner, and the clock would then stand short of the full minute.
    app->HandleMessage();
    EXPECT_EQ(host.NowMs(), from + 60000) << "no wake-up while paused";
    EXPECT_EQ(Game->State, gsPlaying);
    EXPECT_EQ(Game->TimeLeft, 1);
    KeyTo(frmGame, kP);
    EXPECT_FALSE(frmGame->PlayLoopAtRest());
    Tick();
    EXPECT_EQ(Game->State, gsLost) << "resumed, the last hundredth runs out";
}

TEST_F(Pause, HowToPlayPausesAndTheLevelStaysPausedAfterIt) {
    PlayLevel(1);
    const int time = Game->TimeLeft;
    KeyTo(frmGame, 112); // F1
    ASSERT_TRUE(frmGame->frmHelp->Visible());
    EXPECT_TRUE(frmGame->Paused);
    Ticks(200);
    KeyTo(frmGame->frmHelp, kEscape);
    // The first 200 ticks ran with the help open, these run with it closed: neither showing nor
    // closing it may let the time fall.
    Ticks(200);
    EXPECT_EQ(Game->TimeLeft, time);
    EXPECT_TRUE(frmGame->Paused);
    KeyTo(frmGame, kP);
    Tick();
    EXPECT_EQ(Game->TimeLeft, time - 1);
}

// The original's dialogs keep the clock running behind them, as they always have.
TEST_F(Pause, NewGameConfigureAndAboutKeepTheClockRunning) {
    PlayLevel(1);
    for (TZeImage* button : {frmGame->btnNew, frmGame->btnConfig, frmGame->btnAbout}) {
        // Read anew for each button, because the round before has used up ten ticks of the same
        // level.
        const int time = Game->TimeLeft;
        ClickControl(button);
        Ticks(10);
        EXPECT_EQ(Game->TimeLeft, time - 10);
        EXPECT_FALSE(frmGame->Paused);
        // The casts give the list one element type. Escape goes to whichever dialog is open.
        for (tk::TForm* f : {static_cast<tk::TForm*>(frmNew), static_cast<tk::TForm*>(frmConfig),
                             static_cast<tk::TForm*>(frmAbout)})
            if (f->Visible()) KeyTo(f, kEscape);
        // Covers About still being open after Escape; the main window is disabled behind an open
        // dialog and would not take the next button's click.
        if (frmAbout->Visible()) frmAbout->Close();
        Pump();
    }
}

struct Minimise {
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing;
    // the fixture and the host are handed in for the same reason.
    void (*how)(Pause&, tk::HeadlessHost&);
};

// The helpers are public because the lambdas that call them stand outside the class. Their
// downcast from Pause holds since the test of this suite passes itself.
class PauseOnMinimise : public Pause, public ::testing::WithParamInterface<Minimise> {
  public:
    void ClickMini() { ClickControl(frmGame->btnMini); }
    void FullScreenThenAway() {
        ClickControl(frmGame->btnMaxi);
        // A failed ASSERT leaves only this helper, not the test that called it; the checks there
        // then report the missing minimise.
        ASSERT_TRUE(frmGame->FullScreen);
        host.ActivateOtherProgram();
        Pump();
        Wait(1000);
    }
};

TEST_P(PauseOnMinimise, TheLevelWaitsAndComesBackPaused) {
    PlayLevel(1);
    const int time = Game->TimeLeft;
    GetParam().how(*this, host);
    Pump();
    EXPECT_TRUE(host.MinimizedAll());
    EXPECT_TRUE(frmGame->Paused);
    // 500 ticks while minimised and 100 more after the restore: the time must be the same after
    // both, so coming back does not resume the level by itself.
    Ticks(500);
    host.Restore();
    Pump();
    Ticks(100);
    EXPECT_TRUE(frmGame->Paused) << "the player resumes it";
    EXPECT_EQ(Game->TimeLeft, time);
    EXPECT_EQ(Game->State, gsPlaying);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, PauseOnMinimise,
    ::testing::Values(
        Minimise{"TheGamesButton",
                 [](Pause& t, tk::HeadlessHost&) { static_cast<PauseOnMinimise&>(t).ClickMini(); }},
        Minimise{"TheWindowManager", [](Pause&, tk::HeadlessHost& h) { h.Minimize(); }},
        Minimise{"LeavingFullScreenForAnotherProgram",
                 [](Pause& t, tk::HeadlessHost&) {
                     static_cast<PauseOnMinimise&>(t).FullScreenThenAway();
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace uitest
