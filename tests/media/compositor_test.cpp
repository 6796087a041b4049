/*
 * Checks the composed board picture: background, stones, piece cursor and banner. Each test writes
 * cells, state, shape, cursor place and stock straight into the game, composes into a buffer that
 * is copied to the screen, and compares the result with a picture put together separately. That
 * picture starts from ExpectedStones, and the cursor or banner is laid over it with red as the
 * key. Columns and rows count from 1 and a square is 20 pixels wide.
 */
#include "tests/media/media_fixture.h"
#include "tests/support/pixel_check.h"

#include <string>

using namespace mediatest;
using pixelcheck::SamePixels;

namespace {

class Compositor : public MediaTest {
  protected:
    tk::TBitmap buffer{BoardPixels, BoardPixels};
    tk::TBitmap screen{BoardPixels, BoardPixels}; // stands for the board's paint box

    // Composes, and checks that the screen got exactly the buffer.
    void Compose() {
        ComposeBoard(buffer, screen.Canvas());
        ASSERT_TRUE(SamePixels(screen, buffer, "screen_vs_buffer"));
        // Composing may switch the copy mode while it draws; one left changed would spoil the next
        // drawing on that canvas.
        EXPECT_EQ(screen.Canvas().CopyMode, tk::TCopyMode::Copy);
        EXPECT_EQ(buffer.Canvas().CopyMode, tk::TCopyMode::Copy);
    }

    void Fill(uint8_t value, uint8_t frame) {
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r)
                game.CellAt(c, r) = {value, 0, frame};
    }
};

} // namespace

TEST_F(Compositor, IdleBoardIsTheBareBackground) {
    // Stones in every cell and a white buffer, so both a stone drawn while idle and a pixel left
    // unpainted would show.
    Fill(3, 0);
    game.State = gsIdle;
    pixelcheck::Fill(buffer, tk::clWhite);
    Compose();
    EXPECT_TRUE(SamePixels(screen, *Background, "idle"));
}

TEST_F(Compositor, CornerStonesSitOnTheirSquares) {
    game.State = gsPlaying;
    game.CellAt(1, 1) = {1, 0, 0};
    game.CellAt(8, 8) = {7, 0, 2};
    game.CellAt(3, 5) = {5, 0, 4}; // column 3, row 5: a swapped index would show
    // Column 4, row 1 puts the cursor picture at x = (4 - 1) * 20 = 60, y = 0, clear of the three
    // stones.
    game.SetCursorX(4);
    game.SetCursorY(1);
    Compose();
    auto want = ExpectedStones(game);
    KeyedOver(*want, 60, 0, *PieceCursors[PieceCursorIndex(0, 0)], kRed);
    EXPECT_TRUE(SamePixels(screen, *want, "corners"));
    // and nothing of them outside their squares
    EXPECT_EQ(At(screen, 20, 0), At(*Background, 20, 0));
    // Pixels just outside the corner squares: the first stone ends at 19 and the last begins at (8
    // - 1) * 20 = 140.
    EXPECT_EQ(At(screen, 0, 20), At(*Background, 0, 20));
    EXPECT_EQ(At(screen, 139, 139), At(*Background, 139, 139));
    EXPECT_NE(At(screen, 10, 10), At(*Background, 10, 10));
    EXPECT_NE(At(screen, 150, 150), At(*Background, 150, 150));
}

// The look is valid only with a stone or block under the elbow and stock of the piece left,
// in every state that shows the cursor.
TEST_F(Compositor, CursorLook) {
    struct Case {
        uint8_t state;
        uint8_t elbow; // value of the elbow cell
        int32_t stock;
        int look;
    };
    // Either condition alone is not enough: an empty elbow with 5 in stock gives look 0, and so
    // does a stone under the elbow with none left.
    const Case cases[] = {
        {gsPlaying, 2, 3, 1}, {gsPlaying, 7, 1, 1}, {gsPlaying, 0, 5, 0},  {gsPlaying, 4, 0, 0},
        {gsIntro, 1, 2, 1},   {gsIntro, 0, 2, 0},   {gsChanging, 6, 1, 1}, {gsChanging, 6, 0, 0},
    };
    for (uint8_t shape = 1; shape <= 4; ++shape)
        for (const Case& c : cases) {
            SCOPED_TRACE("shape " + std::to_string(shape) + " state " + std::to_string(c.state) +
                         " elbow " + std::to_string(c.elbow) + " stock " + std::to_string(c.stock));
            Fill(0, 0);
            game.State = c.state;
            game.SetShape(shape);
            game.SetCursorX(3);
            game.SetCursorY(6);
            game.Stock[shape] = c.stock;
            // The elbow's offset from the cursor place depends on the shape. The rest of the board
            // is empty, so only this cell can make the look valid.
            const int ex = 3 + ShapeElbow[shape][0], ey = 6 + ShapeElbow[shape][1];
            game.CellAt(ex, ey) = {c.elbow, 0, 0};
            Compose();
            auto want = ExpectedStones(game);
            // Place (3, 6) becomes pixel (40, 100). Shapes count from 1 but cursor pictures from
            // 0, hence shape - 1.
            KeyedOver(*want, 40, 100, *PieceCursors[PieceCursorIndex(shape - 1, c.look)], kRed);
            EXPECT_TRUE(SamePixels(screen, *want, "look"));
        }
}

TEST_F(Compositor, CursorAtTheLastPlaceCoversTheBottomRightCorner) {
    Fill(0, 0);
    game.State = gsPlaying;
    // The cursor picture covers two squares each way, so 7 is the last place: it starts at (7 - 1)
    // * 20 = 120 and ends at 160, the board's edge.
    game.SetCursorX(7);
    game.SetCursorY(7);
    for (uint8_t shape = 1; shape <= 4; ++shape) {
        game.SetShape(shape);
        Compose();
        // Begins inside out, so the first differing pixel sets the bounds and a board without any
        // cursor cannot match.
        tk::TRect touched{BoardPixels, BoardPixels, 0, 0};
        for (int y = 0; y < BoardPixels; ++y)
            for (int x = 0; x < BoardPixels; ++x)
                if (At(screen, x, y) != At(*Background, x, y))
                    touched = touched.Union(tk::Bounds(x, y, 1, 1));
        EXPECT_EQ(touched, (tk::TRect{120, 120, 160, 160})) << "shape " << int(shape);
    }
}

TEST_F(Compositor, EndedGameShowsNoCursorAndKeepsTheStonesUnderTheBanner) {
    for (uint8_t state : {gsWon, gsLost}) {
        SCOPED_TRACE(int(state));
        PlayLevel(17);
        int blocks = 0;
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r)
                blocks += game.CellAt(c, r).Value == ValueBlock;
        ASSERT_GT(blocks, 0) << "the level should show blocks under the banner";
        game.State = state;
        // Stock is left, so the missing cursor is due to the ended state and not to a used-up
        // piece.
        game.Stock[game.Shape] = 9;
        ResetBanner();
        Compose();
        auto want = ExpectedStones(game);
        // Takes the banner buffer as the composition left it, so the random crosses need not be
        // predicted.
        KeyedOver(*want, BannerX, BannerY, *BannerBuffer, kRed);
        EXPECT_TRUE(SamePixels(screen, *want, "ended"));
    }
}
