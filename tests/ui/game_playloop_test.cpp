// The play loop on the simulated clock: intro pacing, time, HUD, redraws, wins and losses.
#include "tests/ui/ui_fixture.h"

#include "controls/ZeImage.h"
#include "toolkit/stdctrls/paint_box.h"

namespace uitest {
namespace {

class PlayLoop : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        ShowMain();
    }

    // Whether the last pass presented any part of the board view.
    bool BoardPresented() const {
        // Goes through every rectangle in the host's present log. Sharing any area with the board
        // counts, so a redraw of the displays alone gives false. The log grows until it is
        // cleared, so the answer covers everything since then.
        const tk::TRect board = Rect(frmGame->pboxGame);
        for (const auto& present : host.Get(Win(frmGame)).presents)
            for (const tk::TRect& r : present)
                if (!r.Intersect(board).IsEmpty()) return true;
        return false;
    }
    // Clears the log first, so that only this tick's output is judged. Each call uses up a real
    // tick and moves the level on.
    bool TickPresentsBoard() {
        host.ClearPresentLog();
        Tick();
        return BoardPresented();
    }

    // Compares the displays with the game's present values and not with fixed numbers, so it fits
    // any level; the calls come after a tick, when the displays have caught up.
    void ExpectHud() const {
        EXPECT_EQ(frmGame->digiTime->Value(), Game->TimeLeft);
        EXPECT_EQ(frmGame->digiPercent->Value(), Game->Percent());
        EXPECT_EQ(frmGame->digiCur1->Value(), Game->GetStock(1));
        EXPECT_EQ(frmGame->digiCur2->Value(), Game->GetStock(2));
        EXPECT_EQ(frmGame->digiCur3->Value(), Game->GetStock(3));
        EXPECT_EQ(frmGame->digiCur4->Value(), Game->GetStock(4));
    }

    // Aims with the pointer, turns with the right button and stamps with the left one.
    void StampByMouse(int piece, int column, int row) {
        // Cells are 20 pixels apart: column 4, row 4 is aimed at through board point (80, 80).
        const tk::TPoint p = BoardPoint(20 * column, 20 * row);
        MoveClient(frmGame, p.X, p.Y);
        // Each right click turns to another piece. The loop ends only when the wanted one comes
        // up, so the piece must be one the game can reach, from 1 to 4.
        while (Game->Shape != piece)
            ClickClient(frmGame, p.X, p.Y, tk::HostButton::Right);
        ClickClient(frmGame, p.X, p.Y);
    }

    // A piece of 0 with no stones is the answer when no stamp is found; callers check stones
    // before using the rest.
    struct Stamp {
        int piece = 0, column = 0, row = 0, stones = 0;
    };
    // The allowed stamp that wears down the most stones.
    static Stamp Greedy() {
        Stamp best;
        for (int piece = 1; piece <= 4; ++piece) {
            if (Game->GetStock(piece) <= 0) continue;
            // A piece covers two columns and two rows, so positions stop at 7 for the second cell
            // to stay within column or row 8.
            for (int c = 1; c <= 7; ++c)
                for (int r = 1; r <= 7; ++r) {
                    // A stamp is allowed only where the piece's elbow falls on a cell that is not
                    // empty.
                    if (Game->CellAt(c + ShapeElbow[piece][0], r + ShapeElbow[piece][1]).Value == 0)
                        continue;
                    int stones = 0;
                    // The four mask entries run down the columns: i / 2 is the column step and i %
                    // 2 the row step, so i = 2 is the cell to the right of the corner. A cell adds
                    // one when the mask covers it and its value lies from 1 to 6.
                    for (int i = 0; i < 4; ++i) {
                        const std::uint8_t v = Game->CellAt(c + i / 2, r + i % 2).Value;
                        stones += ShapeMask[piece][i] && v >= 1 && v <= 6;
                    }
                    // The strict comparison keeps the first of equal stamps, which makes the play
                    // repeatable, and lets no stamp with zero stones replace the empty answer.
                    if (stones > best.stones) best = {piece, c, r, stones};
                }
        }
        return best;
    }

    void ClearBoard() {
        for (auto& column : Game->Board)
            for (Cell& cell : column)
                cell = {0, 0, 0};
    }
};

TEST_F(PlayLoop, IntroStepsEvery100msThenTimeFallsFromTheFourthStepAndTheLoopGoesTo10ms) {
    StartLevel(1);
    EXPECT_EQ(Game->State, gsIntro);
    EXPECT_EQ(Game->TimeLeft, 5000);
    // Waits of 99 and then 1 ms pin the tick to exactly 100 ms: the step count must still be 5
    // after the first and 4 after the second.
    Wait(99);
    EXPECT_EQ(Game->AnimTick, 5) << "no tick before 100 ms";
    Wait(1);
    EXPECT_EQ(Game->AnimTick, 4);
    Ticks(2);
    EXPECT_EQ(Game->State, gsIntro);
    EXPECT_EQ(Game->TimeLeft, 5000) << "the intro's time does not run";
    Tick();
    EXPECT_EQ(Game->State, gsPlaying);
    EXPECT_EQ(Game->TimeLeft, 4999) << "first drop on the tick of the fourth step";
    // The change to gsPlaying does not shorten the interval at once. The next tick still comes
    // after 100 ms and takes one unit, 4999 to 4998, and only then is the interval 10 ms.
    EXPECT_EQ(frmGame->timer1->Interval(), 100u);
    Wait(99);
    EXPECT_EQ(Game->TimeLeft, 4999);
    Wait(1);
    EXPECT_EQ(Game->TimeLeft, 4998);
    EXPECT_EQ(frmGame->timer1->Interval(), 10u);
    Wait(9);
    EXPECT_EQ(Game->TimeLeft, 4998);
    Wait(1);
    EXPECT_EQ(Game->TimeLeft, 4997);
    EXPECT_EQ(frmGame->gaugeTime->Progress(), 4997);
    ExpectHud();
}

TEST_F(PlayLoop, ANewLevelStartsItsIntroAt100msAgain) {
    PlayLevel(1);
    Ticks(3);
    // Without this the test would prove nothing: the interval must have left 100 ms for the new
    // level to bring it back.
    ASSERT_EQ(frmGame->timer1->Interval(), 10u);
    StartLevel(2);
    EXPECT_EQ(frmGame->timer1->Interval(), 100u);
    // An interval left over from the level before would have ticked within these 10 ms.
    Wait(10);
    EXPECT_EQ(Game->AnimTick, 5);
    Wait(90);
    EXPECT_EQ(Game->AnimTick, 4);
}

TEST_F(PlayLoop, LevelOneIsWonByMouseWithTheHudInStepOnEveryTick) {
    PlayLevel(1);
    int stamps = 0;
    while (Game->State == gsPlaying) {
        const Stamp s = Greedy();
        // Also keeps the test from hanging: with nothing found the piece is 0, and StampByMouse
        // would turn for ever looking for it.
        ASSERT_GT(s.stones, 0) << "the greedy player is stuck";
        const int stock = Game->GetStock(s.piece);
        StampByMouse(s.piece, s.column, s.row);
        ASSERT_EQ(Game->State, gsChanging);
        EXPECT_EQ(Game->GetStock(s.piece), stock - 1);
        ++stamps;
        // The animation takes nine ticks. After the ninth the game is playing again, won or lost,
        // and that decides whether the loop goes on.
        for (int i = 0; i < 9; ++i) {
            Tick();
            ExpectHud();
        }
    }
    EXPECT_EQ(Game->State, gsWon) << "after " << stamps << " stamps";
    EXPECT_TRUE(Game->BoardCleared());
    EXPECT_EQ(frmGame->digiPercent->Value(), 100);
    // Time stands still once the level is over; the banner dissolves in, one step a tick.
    const int time = Game->TimeLeft;
    int compositions = 0;
    while (BannerActive()) {
        ASSERT_TRUE(TickPresentsBoard());
        ++compositions;
        // A limit well above the 101 steps expected, so that a banner that never finished would
        // fail the test instead of hanging it.
        ASSERT_LT(compositions, 200);
    }
    EXPECT_EQ(compositions, 101);
    // The aim of the last stamp was recorded while the animation and the banner kept the
    // picture busy; the first tick after them reports it. Then the board stays still.
    Tick();
    EXPECT_FALSE(TickPresentsBoard());
    EXPECT_FALSE(TickPresentsBoard());
    EXPECT_EQ(Game->TimeLeft, time);
    EXPECT_EQ(Game->State, gsWon);
}

TEST_F(PlayLoop, LevelIsLostWhenItsTimeRunsOutAndTheClockThenStands) {
    PlayLevel(1);
    // The count is capped above the level's 5000 units, so a clock that stood still would end the
    // loop too.
    int ticks = 0;
    while (Game->State == gsPlaying && ticks < 6000) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(Game->State, gsLost);
    // The intro's last step has already taken one of the 5000 units, and each tick takes one more,
    // which leaves 4999.
    EXPECT_EQ(ticks, 4999);
    EXPECT_EQ(Game->TimeLeft, 0);
    EXPECT_EQ(frmGame->digiTime->Value(), 0);
    EXPECT_EQ(frmGame->gaugeTime->Progress(), 0);
    EXPECT_EQ(frmGame->gaugeTime->LitBoxes(), 0);
    Ticks(5);
    EXPECT_EQ(Game->State, gsLost);
    EXPECT_EQ(frmGame->gaugeTime->Progress(), 0);
}

// A stamp that finishes the board is judged on the tick its animation ends, won even when the
// stock or the time ran out with it.
struct LastStamp {
    const char* name;
    int stock;    // of piece 1, the only piece left
    int timeLeft; // when the stamp is made
    // One stamp takes 1 off the stone: 1 becomes 0 and the board is clear, 2 becomes 1 and a stone
    // remains.
    std::uint8_t stone;
    std::uint8_t state; // when the animation is over
};

class PlayLoopLastStamp : public PlayLoop, public ::testing::WithParamInterface<LastStamp> {};

TEST_P(PlayLoopLastStamp, EndIsJudgedWhenTheAnimationEnds) {
    const LastStamp& p = GetParam();
    PlayLevel(1);
    // The board, stock and time are replaced only after PlayLevel, since starting the level sets
    // them up itself.
    ClearBoard();
    Game->CellAt(5, 5).Value = p.stone; // the elbow of piece 1 at (4, 4)
    Game->Stock[1] = p.stock;
    Game->Stock[2] = Game->Stock[3] = Game->Stock[4] = 0;
    Game->TimeLeft = p.timeLeft;
    frmGame->gaugeTime->SetMaxValue(p.timeLeft);
    frmGame->gaugeTime->SetProgress(p.timeLeft);
    // Takes a unit before the stamp. With timeLeft 4 the stamp is made at 3, so the time is gone
    // on the third of the nine animation ticks, and the state must still be gsChanging after the
    // eighth.
    Tick();
    ASSERT_EQ(Game->State, gsPlaying);
    StampByMouse(1, 4, 4);
    ASSERT_EQ(Game->State, gsChanging);
    Ticks(8);
    EXPECT_EQ(Game->State, gsChanging) << "no end check during the animation";
    Tick();
    EXPECT_EQ(Game->State, p.state);
}

// The two cases with stone 1 are won although stock or time runs out. With stone 2 the level is
// lost if either is used up, and goes on if both are left.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayLoopLastStamp,
    ::testing::Values(LastStamp{"StockRunsOutOnTheClearingStamp", 1, 500, 1, gsWon},
                      LastStamp{"TimeRunsOutDuringTheClearingStamp", 5, 4, 1, gsWon},
                      LastStamp{"StockRunsOutWithAStoneLeft", 1, 500, 2, gsLost},
                      LastStamp{"TimeRunsOutWithAStoneLeft", 5, 4, 2, gsLost},
                      LastStamp{"StockAndTimeLeft", 5, 500, 2, gsPlaying}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayLoop, BoardIsRecomposedOnlyWhenTheTickNeedsIt) {
    StartLevel(1);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(TickPresentsBoard()) << "intro tick " << i + 1;
    // The first playing tick reports the change FormCreate's setters recorded.
    EXPECT_TRUE(TickPresentsBoard());
    EXPECT_FALSE(TickPresentsBoard()) << "playing, nothing changed";
    EXPECT_FALSE(TickPresentsBoard());

    const tk::TPoint p = BoardPoint(20 * 3, 20 * 3);
    MoveClient(frmGame, p.X, p.Y);
    EXPECT_TRUE(TickPresentsBoard()) << "the cursor moved";
    EXPECT_FALSE(TickPresentsBoard());
    ClickClient(frmGame, p.X, p.Y, tk::HostButton::Right);
    EXPECT_TRUE(TickPresentsBoard()) << "the piece turned";

    // The right click left another piece in hand. The tick after this call reports the change back
    // to piece 1, so nothing is waiting when the animation ends and the last tick can be a quiet
    // one.
    Game->SetShape(1);
    Tick();
    ClickClient(frmGame, p.X, p.Y); // piece 1 at (3, 3): its elbow (4, 4) holds a stone
    ASSERT_EQ(Game->State, gsChanging);
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(TickPresentsBoard()) << "animation tick " << i + 1;
    EXPECT_EQ(Game->State, gsPlaying);
    EXPECT_FALSE(TickPresentsBoard());
}

TEST_F(PlayLoop, CursorChangesMadeDuringTheIntroAreReportedOnTheFirstPlayingTick) {
    StartLevel(1);
    Tick();
    KeyTo(frmGame, 39); // right: the setter records the old column in PrevX
    ASSERT_EQ(Game->CursorX, 2);
    for (int i = 0; i < 3; ++i) {
        Tick();
        EXPECT_EQ(Game->PrevX, 1) << "CursorChanged is not asked during the intro";
    }
    ASSERT_EQ(Game->State, gsPlaying);
    EXPECT_TRUE(TickPresentsBoard());
    // Reporting the change brings PrevX up to CursorX, so the same move is not reported twice.
    EXPECT_EQ(Game->PrevX, 2);
}

TEST_F(PlayLoop, CursorChangesDuringAStampAnimationWaitUntilItEnds) {
    PlayLevel(1);
    Game->SetShape(1);
    Game->SetCursorX(3);
    Game->SetCursorY(3);
    // Reports the setters' changes first; PrevY is then 3, and the only change open during the
    // animation is the key's.
    Tick();
    KeyTo(frmGame, 13);
    ASSERT_EQ(Game->State, gsChanging);
    KeyTo(frmGame, 40); // down, during the animation
    ASSERT_EQ(Game->CursorY, 4);
    // Even the ninth tick, which ends the animation, leaves PrevY at 3; the tick after it presents
    // the board and reports the move.
    for (int i = 0; i < 9; ++i) {
        Tick();
        EXPECT_EQ(Game->PrevY, 3) << "tick " << i + 1;
    }
    EXPECT_TRUE(TickPresentsBoard());
    EXPECT_EQ(Game->PrevY, 4);
}

// The parameter is a value and not a pointer to the form, because parameter lists are built before
// any fixture has run; Pick looks the objects up inside the test.
enum class Dialog { New, Config, About };

class PlayLoopBehindDialog : public PlayLoop, public ::testing::WithParamInterface<Dialog> {
  protected:
    std::pair<TZeImage*, tk::TForm*> Pick() const {
        switch (GetParam()) {
        case Dialog::New:
            return {frmGame->btnNew, frmNew};
        case Dialog::Config:
            return {frmGame->btnConfig, frmConfig};
        case Dialog::About:
            return {frmGame->btnAbout, frmAbout};
        }
        // Not reached with the three values the suite uses; it gives the function a result on
        // every path.
        return {nullptr, nullptr};
    }
};

TEST_P(PlayLoopBehindDialog, LevelKeepsRunningBehindTheDialogAndCanBeLostThere) {
    const auto [button, dialog] = Pick();
    PlayLevel(1);
    const int time = Game->TimeLeft;
    ClickControl(button);
    ASSERT_TRUE(dialog->Visible());
    EXPECT_FALSE(frmGame->Enabled());
    Ticks(10);
    EXPECT_EQ(Game->TimeLeft, time - 10);
    // The disabled main window takes no input.
    const std::uint8_t x = Game->CursorX;
    // Sent straight to the main window's handle. In an enabled window this key moves the cursor
    // one column to the right, so an unchanged CursorX shows that it was refused.
    host.KeyDown(Win(frmGame), 39);
    Pump();
    EXPECT_EQ(Game->CursorX, x);
    // Two units and two ticks: the level ends while the dialog is still open.
    Game->TimeLeft = 2;
    Ticks(2);
    EXPECT_EQ(Game->State, gsLost);
    host.Close(Win(dialog));
    Pump();
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(frmGame->Enabled());
    EXPECT_EQ(Game->State, gsLost) << "closing the dialog changes nothing of the game";
}

std::string DialogName(const ::testing::TestParamInfo<Dialog>& info) {
    // Indexed by the enum's value, so the names must keep the order of Dialog: New is 0, Config 1,
    // About 2.
    static const char* const names[] = {"New", "Config", "About"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Dialogs, PlayLoopBehindDialog,
                         ::testing::Values(Dialog::New, Dialog::Config, Dialog::About), DialogName);

} // namespace
} // namespace uitest
