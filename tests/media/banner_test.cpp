/*
 * Checks the dissolve that copies an end-of-game banner, cross by cross at random places, from its
 * source picture into a red keyed buffer that is then laid over the board. A test sets the game
 * state, calls ResetBanner and then composes; each composition runs one step and lowers
 * BannerCount. The game, the count, the banner buffer and the random generator are shared state,
 * so the order of setup, seeding and composing matters. Expected pictures are rebuilt by hand and
 * compared pixel by pixel.
 */
#include "tests/media/media_fixture.h"
#include "tests/support/pixel_check.h"

#include "media/banner_cross.h"
#include "model/unitRandom.h"

#include <string>

using namespace mediatest;
using pixelcheck::SamePixels;

namespace {

class Banner : public MediaTest {
  protected:
    tk::TBitmap buffer{BoardPixels, BoardPixels};
    tk::TBitmap screen{BoardPixels, BoardPixels};

    void Compose() { ComposeBoard(buffer, screen.Canvas()); }

    // Every pixel of the buffer is either the source's or still the untouched red.
    // Returns how many differ from the source.
    static int Unreached(const tk::TBitmap& source) {
        int n = 0;
        for (int y = 0; y < BannerHeight; ++y)
            for (int x = 0; x < BannerWidth; ++x) {
                const tk::TPixel got = At(*BannerBuffer, x, y);
                // A source pixel that is itself red equals the untouched buffer and is not
                // counted, so the result covers lettering only.
                if (got == At(source, x, y)) continue;
                EXPECT_EQ(got, kRed) << "at " << x << "," << y;
                ++n;
            }
        return n;
    }
};

} // namespace

TEST(BannerCross, CopiesTheFivePointsThatLieInside) {
    struct Case {
        // Column and row of the cross's centre, and how many of its five points fall inside the
        // banner.
        int c, d, copied;
    };
    // At (0, 10) the left point would be at x = -1, which leaves 4. At (149, 39) both the right
    // and the lower point fall outside, which leaves 3.
    const Case cases[] = {
        {10, 10, 5}, {0, 10, 4},  {149, 10, 4}, {10, 0, 4},   {10, 39, 4},
        {0, 0, 3},   {149, 0, 3}, {0, 39, 3},   {149, 39, 3},
    };
    // Every source pixel gets its own value, for example 1000 + 1 * 150 + 2 = 1152 at (2, 1), so a
    // copy from the wrong place cannot pass as right.
    tk::TBitmap source(BannerWidth, BannerHeight);
    for (int y = 0; y < BannerHeight; ++y)
        for (int x = 0; x < BannerWidth; ++x)
            source.ScanLine(y)[x] = tk::TPixel(1000 + y * 150 + x);
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.c) + "," + std::to_string(k.d));
        tk::TBitmap buffer(BannerWidth, BannerHeight);
        pixelcheck::Fill(buffer, tk::clRed);
        EXPECT_EQ(CopyBannerCross(source, buffer, k.c, k.d), k.copied);
        int changed = 0;
        for (int y = 0; y < BannerHeight; ++y)
            for (int x = 0; x < BannerWidth; ++x) {
                // The centre satisfies both halves of the condition but is counted once, so a
                // whole cross gives 5 and not 6.
                const bool inCross =
                    (x == k.c && std::abs(y - k.d) <= 1) || (y == k.d && std::abs(x - k.c) <= 1);
                const tk::TPixel want = inCross ? source.ScanLine(y)[x] : kRed;
                EXPECT_EQ(At(buffer, x, y), want) << x << "," << y;
                changed += inCross;
            }
        // Ties the shape worked out here to the table, so that a wrong entry cannot agree with the
        // returned count unnoticed.
        EXPECT_EQ(changed, k.copied);
    }
}

TEST_F(Banner, ResetMakesAKeyedRedBuffer) {
    // Wrong colour and wrong count first, so the values checked below can only come from the
    // reset.
    pixelcheck::Fill(*BannerBuffer, tk::RGB(0, 0, 255));
    BannerCount = 3;
    ResetBanner();
    EXPECT_EQ(BannerCount, BannerStartCount);
    EXPECT_TRUE(BannerBuffer->Transparent);
    EXPECT_EQ(BannerBuffer->TransparentMode, tk::TTransparentMode::Fixed);
    EXPECT_EQ(BannerBuffer->TransparentColor(), tk::clRed);
    for (int y = 0; y < BannerHeight; ++y)
        for (int x = 0; x < BannerWidth; ++x)
            ASSERT_EQ(At(*BannerBuffer, x, y), kRed);
}

// 250, 249, ... 150 crosses, then none: active before each of the first 101 compositions.
TEST_F(Banner, ActiveForTheFirst101Compositions) {
    for (uint8_t state : {gsWon, gsLost}) {
        PlayLevel(1);
        game.State = state;
        ResetBanner();
        for (int step = 0; step < 101; ++step) {
            ASSERT_TRUE(BannerActive()) << "before composition " << step + 1;
            // Read before composing: at step 100 the count is still 250 - 100 = 150, and the
            // composition after it takes the count straight to 0, not to 149.
            ASSERT_EQ(BannerCount, BannerStartCount - step);
            Compose();
        }
        EXPECT_FALSE(BannerActive());
        EXPECT_EQ(BannerCount, 0);
        // One composition too many must leave the count at 0 and not carry it below.
        Compose();
        EXPECT_EQ(BannerCount, 0);
        EXPECT_FALSE(BannerActive());
    }
}

TEST_F(Banner, NeverActiveOutsideAnEndedGame) {
    // The reset leaves the full count in place, so only the game state can make the banner
    // inactive here.
    ResetBanner();
    for (uint8_t state : {gsIdle, gsIntro, gsPlaying, gsChanging}) {
        game.State = state;
        EXPECT_FALSE(BannerActive()) << int(state);
    }
}

// One step draws c then d from the one generator, once per cross: replaying the same draws
// by hand must give the same buffer.
TEST_F(Banner, StepDrawsColumnThenRowForEachCross) {
    PlayLevel(2);
    game.State = gsWon;
    ResetBanner();
    // Seeded last, directly before the composition, so that numbers drawn during the setup cannot
    // shift the sequence.
    RandSeed(99);
    Compose();
    auto stepped = Copy(*BannerBuffer);

    tk::TBitmap replay(BannerWidth, BannerHeight);
    pixelcheck::Fill(replay, tk::clRed);
    RandSeed(99);
    for (int i = 0; i < BannerStartCount; ++i) {
        // Two statements on purpose: as arguments of one call the two draws would have no fixed
        // order, and the column must come first.
        const int c = Random(BannerWidth);
        const int d = Random(BannerHeight);
        CopyBannerCross(*Banners[BannerWellDone], replay, c, d);
    }
    EXPECT_TRUE(SamePixels(*stepped, replay, "replayed_step"));
    // the generator is exactly where the replay left it
    const int next = Random(1 << 20);
    RandSeed(99);
    for (int i = 0; i < 2 * BannerStartCount; ++i)
        Random(i % 2 ? BannerHeight : BannerWidth);
    EXPECT_EQ(Random(1 << 20), next);
}

TEST_F(Banner, FinishedStepsDrawNoRandomNumbers) {
    PlayLevel(1);
    game.State = gsLost;
    ResetBanner();
    // Uses up all the active steps, so the composition below meets a finished dissolve.
    for (int i = 0; i < 101; ++i)
        Compose();
    RandSeed(5);
    Compose();
    const int after = Random(1000);
    // The same seed without a composition: the first number matches only if the finished step drew
    // none.
    RandSeed(5);
    EXPECT_EQ(Random(1000), after);
}

TEST_F(Banner, FullDissolveShowsTheBannerOfTheState) {
    for (uint8_t state : {gsWon, gsLost}) {
        SCOPED_TRACE(int(state));
        const tk::TBitmap& source = *Banners[state == gsWon ? BannerWellDone : BannerGameOver];
        PlayLevel(5);
        game.State = state;
        ResetBanner();
        int lettering = 0;
        for (int y = 0; y < BannerHeight; ++y)
            for (int x = 0; x < BannerWidth; ++x)
                lettering += At(source, x, y) != kRed;
        Compose();
        // Lettering pixels that one step has copied. The ceiling is five points for each of 250
        // crosses, 1250; overlapping crosses, clipped points and red source pixels bring the
        // number down.
        const int reached = lettering - Unreached(source);
        EXPECT_GT(reached, 500);
        EXPECT_LE(reached, 5 * BannerStartCount) << "one step copies at most 250 crosses";
        // Starts at 1 because one composition is already done. The 120 in all exceed the 101
        // active ones, so the dissolve is over when the buffer is examined.
        for (int i = 1; i < 120; ++i)
            Compose();
        EXPECT_LE(Unreached(source), 3)
            << "about one pixel in a thousand dissolves stays unreached";

        // on the board: the banner where it is not red, the stones everywhere else
        auto want = ExpectedStones(game);
        KeyedOver(*want, BannerX, BannerY, *BannerBuffer, kRed);
        EXPECT_TRUE(SamePixels(screen, *want, "dissolved"));
    }
}

TEST_F(Banner, NewGameDuringADissolveStartsOver) {
    PlayLevel(3);
    game.State = gsWon;
    ResetBanner();
    // Stops partway through the dissolve, so the buffer holds lettering that the second reset has
    // to wipe out.
    for (int i = 0; i < 40; ++i)
        Compose();
    ResetBanner();
    EXPECT_TRUE(BannerActive());
    int red = 0;
    for (int y = 0; y < BannerHeight; ++y)
        for (int x = 0; x < BannerWidth; ++x)
            red += At(*BannerBuffer, x, y) == kRed;
    EXPECT_EQ(red, BannerWidth * BannerHeight);
}

// A step outside an ended game copies no pixel, but the count still runs down.
TEST_F(Banner, StepInAnotherStateOnlyCounts) {
    game.State = gsPlaying;
    ResetBanner();
    auto target = Pattern(BoardPixels, BoardPixels);
    // Drawn directly onto a patterned target, so a single written pixel would show against a
    // second, fresh pattern.
    DrawBanner(BannerX, BannerY, target->Canvas());
    EXPECT_EQ(BannerCount, BannerStartCount - 1);
    EXPECT_TRUE(SamePixels(*target, *Pattern(BoardPixels, BoardPixels), "other_state"));
}
