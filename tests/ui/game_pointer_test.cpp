// The pointer over the board view: which cell it asks for, at the edges, beyond them while a
// button is held, and that the board always ends up showing where the cursor is.
#include "tests/ui/ui_fixture.h"

#include "toolkit/stdctrls/paint_box.h"

namespace uitest {
namespace {

class Pointer : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        SoundOn = true;
        ShowMain();
        PlayLevel(1);
    }
    void MoveOnBoard(int x, int y) {
        const tk::TPoint p = BoardPoint(x, y);
        MoveClient(frmGame, p.X, p.Y);
    }

    // The board view as presented equals a fresh composition of the model.
    ::testing::AssertionResult BoardShowsTheModel() {
        tk::TBitmap buffer(160, 160), expected(160, 160);
        ComposeBoard(buffer, expected.Canvas());
        const tk::TPoint o = BoardPoint(0, 0);
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 160; ++x) {
                const tk::TPixel got =
                    tk::ColorToPixel(host.PixelAt(Win(frmGame), o.X + x, o.Y + y));
                if (got != (expected.ScanLine(y)[x] & 0xFFFFFFu))
                    return ::testing::AssertionFailure()
                           << "board pixel " << x << "," << y << " differs; cursor at "
                           << int(Game->CursorX) << "," << int(Game->CursorY);
            }
        return ::testing::AssertionSuccess();
    }
};

struct Mapping {
    int pixel;
    int cell;
};

// Pointer columns 20c - 8 to 20c + 11 select cell c; the right-most eight ask for 8 and get 7.
TEST_F(Pointer, PixelsOfTheBoardViewMapToCursorCells) {
    const Mapping table[] = {{0, 1},   {31, 1},  {32, 2},  {51, 2},  {52, 3},  {80, 4}, {111, 5},
                             {112, 6}, {131, 6}, {132, 7}, {151, 7}, {152, 7}, {159, 7}};
    for (const Mapping& m : table) {
        MoveOnBoard(m.pixel, 80);
        EXPECT_EQ(Game->CursorX, m.cell) << "x " << m.pixel;
        MoveOnBoard(80, m.pixel);
        EXPECT_EQ(Game->CursorY, m.cell) << "y " << m.pixel;
    }
}

TEST_F(Pointer, WithoutAButtonHeldThePointerBesideTheBoardMovesNothing) {
    MoveOnBoard(80, 80);
    ASSERT_EQ(Game->CursorX, 4);
    MoveOnBoard(-3, 80); // on the well's rim, outside the board view
    MoveOnBoard(200, 80);
    EXPECT_EQ(Game->CursorX, 4);
    EXPECT_EQ(Game->CursorY, 4);
}

TEST_F(Pointer, DraggedFarBeyondTheBoardTheCursorHoldsAtTheEdge) {
    const tk::TPoint start = BoardPoint(80, 80);
    host.Press(Win(frmGame), start.X, start.Y, tk::HostButton::Middle);
    Pump();
    struct Far {
        int x, y, column, row;
    };
    const Far table[] = {{-8, 80, 1, 4},  {-300, 80, 1, 4},   {80, -300, 4, 1}, {600, 80, 7, 4},
                         {80, 600, 4, 7}, {-300, -300, 1, 1}, {600, 600, 7, 7}};
    for (const Far& f : table) {
        MoveOnBoard(f.x, f.y);
        EXPECT_EQ(Game->CursorX, f.column) << f.x << "," << f.y;
        EXPECT_EQ(Game->CursorY, f.row) << f.x << "," << f.y;
    }
    const tk::TPoint far = BoardPoint(600, 600);
    host.Release(Win(frmGame), far.X, far.Y, tk::HostButton::Middle);
    Pump();
    MoveOnBoard(400, 20); // released: the board view lets go of the pointer
    EXPECT_EQ(Game->CursorX, 7);
    EXPECT_EQ(Game->CursorY, 7);
}

TEST_F(Pointer, LeftReleaseAfterADragOffTheBoardStillStampsWhereTheCursorIs) {
    const tk::TPoint start = BoardPoint(80, 80);
    host.Press(Win(frmGame), start.X, start.Y, tk::HostButton::Left);
    Pump();
    MoveOnBoard(50, -200); // cursor (3, 1): piece 1's elbow (4, 2) is empty on level 1
    host.ClearCues();
    const tk::TPoint far = BoardPoint(50, -200);
    host.Release(Win(frmGame), far.X, far.Y, tk::HostButton::Left);
    Pump();
    EXPECT_EQ(TakeCues(), std::vector<int>{int(cueBadMove)});
}

// Several pointer moves can arrive between two ticks. Moves along the right-most columns ask
// for column 8 again and again; none of them may hide the row change made just before.
TEST_F(Pointer, MovesBetweenTwoTicksAlongTheRightEdgeAreAllDrawn) {
    MoveOnBoard(155, 60);
    Tick();
    ASSERT_EQ(Game->CursorX, 7);
    ASSERT_EQ(Game->CursorY, 3);
    EXPECT_TRUE(BoardShowsTheModel());
    MoveOnBoard(155, 80);
    MoveOnBoard(156, 81);
    Tick();
    ASSERT_EQ(Game->CursorY, 4);
    EXPECT_TRUE(BoardShowsTheModel());
}

// The right-most columns ask for column 8: each move there calls both setters again, which
// records the current position as the last one.
TEST_F(Pointer, EveryMoveOverTheRightmostColumnsCallsBothSetters) {
    MoveOnBoard(155, 80);
    Tick();
    ASSERT_EQ(Game->CursorX, 7);
    for (int x : {152, 155, 159}) {
        Game->PrevX = 0; // a marker the setters overwrite
        Game->PrevY = 0;
        MoveOnBoard(x, 80 + (x & 1));
        EXPECT_EQ(Game->CursorX, 7) << x;
        EXPECT_EQ(Game->PrevX, 7) << x;
        EXPECT_EQ(Game->PrevY, 4) << x;
    }
}

TEST_F(Pointer, AKeyAtTheEdgeDoesNotHideAPointerMoveMadeBeforeIt) {
    MoveOnBoard(40, 40);
    Tick();
    ASSERT_EQ(Game->CursorX, 2);
    MoveOnBoard(10, 40);
    KeyTo(frmGame, 37); // already at column 1
    Tick();
    ASSERT_EQ(Game->CursorX, 1);
    EXPECT_TRUE(BoardShowsTheModel());
}

} // namespace
} // namespace uitest
