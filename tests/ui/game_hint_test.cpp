// The hint key: the solver's answer on the board, found away from the play loop.
#include "tests/ui/ui_fixture.h"

#include "controls/ZeBitmap.h"
#include "solver/hint.h"
#include "ui/formGameHint.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace uitest {
namespace {

constexpr std::uint16_t kH = 72, kEnter = 13;

class Hint : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        SoundOn = true;
        ShowMain();
    }

    // Runs the loop until the hint's answer has been taken, with a generous bound on real time
    // for the search's own thread (the sanitizer build is slow).
    void AwaitAnswer() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (frmGame->HintEngine().Busy()) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "no answer";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Wait(10);
        }
    }

    // The board as it would be drawn without any mark.
    std::unique_ptr<tk::TBitmap> PlainBoard() {
        auto buffer = std::make_unique<tk::TBitmap>(BoardPixels, BoardPixels);
        auto shown = std::make_unique<tk::TBitmap>(BoardPixels, BoardPixels);
        ComposeBoard(*buffer, shown->Canvas());
        return shown;
    }
    int PixelsDifferingFromPlain() {
        const auto plain = PlainBoard();
        const tk::TRect r = Rect(frmGame->pboxGame);
        int differ = 0;
        for (int y = 0; y < BoardPixels; ++y)
            for (int x = 0; x < BoardPixels; ++x) {
                const tk::TPoint p = ToWindow(frmGame, r.Left + x, r.Top + y);
                if (host.PixelAt(Win(frmGame), p.X, p.Y) != plain->Canvas().GetPixel(x, y))
                    ++differ;
            }
        return differ;
    }
};

TEST_F(Hint, WinnablePositionMovesCursorAndPieceWithoutStamping) {
    PlayLevel(12);
    const HintAnswer wanted = AskHint(*Game);
    ASSERT_EQ(wanted.verdict, HintVerdict::Winnable);
    const PositionKey before = KeyOf(*Game);
    TakeCues();
    KeyTo(frmGame, kH);
    AwaitAnswer();
    EXPECT_EQ(Game->CursorX, wanted.next.column);
    EXPECT_EQ(Game->CursorY, wanted.next.row);
    EXPECT_EQ(Game->Shape, wanted.next.piece);
    TZeBitmap* indicators[] = {frmGame->picCur1, frmGame->picCur2, frmGame->picCur3,
                               frmGame->picCur4};
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(indicators[p - 1]->WhichPic(), p == wanted.next.piece ? 2 : 1) << p;
    EXPECT_TRUE(KeyOf(*Game) == before);
    EXPECT_EQ(Game->State, gsPlaying);
    EXPECT_TRUE(TakeCues().empty());
    EXPECT_FALSE(frmGame->HintEngine().Mark(*Game));
    // The board shows the cursor where the hint put it, tick or no tick.
    EXPECT_EQ(PixelsDifferingFromPlain(), 0);
    // Following the hint is a stamp the game takes.
    KeyTo(frmGame, kEnter);
    EXPECT_EQ(Game->State, gsChanging);
}

TEST_F(Hint, HardLevelFourIsShownLostWithTheBadMoveCueEvenWithThePlayTimerAtRest) {
    PlayLevel(19);
    frmGame->timer1->SetEnabled(false);
    TakeCues();
    KeyTo(frmGame, kH);
    AwaitAnswer();
    EXPECT_EQ(TakeCues(), std::vector<int>{3});
    EXPECT_EQ(frmGame->HintEngine().Mark(*Game), HintMark::Lost);
    EXPECT_GT(PixelsDifferingFromPlain(), 200);
    SaveShot(frmGame, "hint-cannot-be-won.png");
    // A stamp changes the position: the mark goes with it.
    frmGame->timer1->SetEnabled(true);
    Game->SetCursorX(3); // piece 1's elbow, (4, 3), holds a stone
    Game->SetCursorY(2);
    KeyTo(frmGame, kEnter);
    ASSERT_EQ(Game->State, gsChanging);
    Tick();
    EXPECT_FALSE(frmGame->HintEngine().Mark(*Game));
    EXPECT_EQ(PixelsDifferingFromPlain(), 0);
}

TEST_F(Hint, UnknownIsShownWithoutACue) {
    PlayLevel(19);
    ++Game->Stock[3];                    // slack: no quick proof of loss, and a win to search for
    frmGame->HintEngine().TimeBound = 0; // the time is spent at the first look
    TakeCues();
    KeyTo(frmGame, kH);
    AwaitAnswer();
    EXPECT_TRUE(TakeCues().empty());
    EXPECT_EQ(frmGame->HintEngine().Mark(*Game), HintMark::Unknown);
    EXPECT_GT(PixelsDifferingFromPlain(), 200);
    SaveShot(frmGame, "hint-too-deep-to-tell.png");
    // A new level starts without it.
    StartLevel(19);
    EXPECT_FALSE(frmGame->HintEngine().Mark(*Game));
}

TEST_F(Hint, AnAnswerForAPositionThePlayerHasLeftIsDropped) {
    PlayLevel(19);
    KeyTo(frmGame, kH);  // the answer is picked up only by a later tick of the hint's timer
    Game->SetCursorX(3); // piece 1's elbow, (4, 3), holds a stone
    Game->SetCursorY(2);
    KeyTo(frmGame, kEnter);
    ASSERT_EQ(Game->State, gsChanging);
    TakeCues();
    AwaitAnswer();
    EXPECT_TRUE(TakeCues().empty());
    EXPECT_FALSE(frmGame->HintEngine().Mark(*Game));
}

TEST_F(Hint, AskingAgainAfterAStampReplacesTheSearchUnderWay) {
    PlayLevel(19);
    ++Game->Stock[3];   // slack: no quick proof of loss, and a win some 10,000 positions deep
    KeyTo(frmGame, kH); // a search of some milliseconds
    Game->SetCursorX(3);
    Game->SetCursorY(2);
    KeyTo(frmGame, kEnter);
    Ticks(10);
    ASSERT_EQ(Game->State, gsPlaying);
    frmGame->HintEngine().TimeBound = 0; // the new question: no time to answer it
    KeyTo(frmGame, kH);
    TakeCues();
    AwaitAnswer();
    EXPECT_TRUE(TakeCues().empty());
    EXPECT_EQ(frmGame->HintEngine().Mark(*Game), HintMark::Unknown);
}

TEST_F(Hint, ShowsItIsThinkingOnceAnAnswerTakesATenthOfASecond) {
    // The search's clock holds it at its first look until the test lets it go, and stands
    // still: however long a loaded machine takes meanwhile, the deadline is not spent.
    std::atomic<int> reads{0};
    std::atomic<bool> go{false};
    const auto frozen = std::chrono::steady_clock::now();
    frmGame->HintEngine().WallClock = [&] {
        if (reads++ > 0)
            while (!go)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return frozen;
    };
    PlayLevel(12);
    frmGame->timer1->SetEnabled(false);
    KeyTo(frmGame, kH);
    Wait(90);
    EXPECT_FALSE(frmGame->HintEngine().Mark(*Game));
    EXPECT_EQ(PixelsDifferingFromPlain(), 0);
    Wait(20);
    EXPECT_EQ(frmGame->HintEngine().Mark(*Game), HintMark::Thinking);
    EXPECT_GT(PixelsDifferingFromPlain(), 100);
    SaveShot(frmGame, "hint-thinking.png");
    go = true;
    AwaitAnswer();
    // A winnable answer takes the mark away with it.
    EXPECT_FALSE(frmGame->HintEngine().Mark(*Game));
    EXPECT_EQ(PixelsDifferingFromPlain(), 0);
}

TEST_F(Hint, TheVerdictLeavesTheBoardAfterOneAndAHalfSeconds) {
    PlayLevel(19);
    frmGame->timer1->SetEnabled(false); // the hint redraws the board itself
    KeyTo(frmGame, kH);
    AwaitAnswer();
    ASSERT_EQ(frmGame->HintEngine().Mark(*Game), HintMark::Lost);
    Wait(1400);
    EXPECT_EQ(frmGame->HintEngine().Mark(*Game), HintMark::Lost);
    EXPECT_GT(PixelsDifferingFromPlain(), 200);
    Wait(150);
    EXPECT_FALSE(frmGame->HintEngine().Mark(*Game));
    EXPECT_EQ(PixelsDifferingFromPlain(), 0);
}

TEST_F(Hint, TooLittleTimeLeftIsShownAsTheReason) {
    // "Tutorial - Level 2" needs more than one stamp; eight ticks do not see the first one out.
    PlayLevel(2);
    frmGame->timer1->SetEnabled(false);
    Game->TimeLeft = 8;
    TakeCues();
    KeyTo(frmGame, kH);
    AwaitAnswer();
    EXPECT_EQ(TakeCues(), std::vector<int>{3});
    EXPECT_EQ(frmGame->HintEngine().Mark(*Game), HintMark::OutOfTime);
    EXPECT_GT(PixelsDifferingFromPlain(), 200);
    SaveShot(frmGame, "hint-not-in-the-time-left.png");
    // With the clock off the same board is winnable.
    Wait(1500);
    frmGame->Clock = ClockMode::Off;
    KeyTo(frmGame, kH);
    AwaitAnswer();
    EXPECT_FALSE(frmGame->HintEngine().Mark(*Game));
}

TEST_F(Hint, IgnoredWhenNoLevelPlaysAndAfterTheEnd) {
    KeyTo(frmGame, kH);
    EXPECT_FALSE(frmGame->HintEngine().Busy());
    PlayLevel(2);
    Game->TimeLeft = 1;
    Tick();
    ASSERT_EQ(Game->State, gsLost);
    KeyTo(frmGame, kH);
    EXPECT_FALSE(frmGame->HintEngine().Busy());
}

} // namespace
} // namespace uitest
