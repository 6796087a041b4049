// The main window as it is created: every control in its place and painting order, and the
// state FormCreate leaves behind.
#include "tests/ui/ui_fixture.h"

#include "controls/ZeBitmap.h"
#include "controls/ZeImage.h"
#include "toolkit/stdctrls/stdctrls.h"

#include <algorithm>

namespace uitest {
namespace {

using GameLayout = UiFixture;

// One expected control. The name only labels a failure through SCOPED_TRACE, the pointer is
// compared by identity, and the four numbers go to tk::Bounds as left, top, width and height, not
// as right and bottom edges.
struct Place {
    const char* name;
    const tk::TControl* control;
    int left, top, width, height;
};

TEST_F(GameLayout, BodyControlsSitWhereTheLayoutPutsThemInPaintingOrder) {
    TfrmGame& f = *frmGame;
    // The order of the rows is part of the test: row i must be child i of panel2, so a control
    // added to the panel needs its row at the place where it paints.
    const Place body[] = {
        {"imgBack", f.imgBack, 0, 0, 308, 216},
        {"digiTime", f.digiTime, 39, 196, 40, 14},
        {"digiPercent", f.digiPercent, 125, 196, 40, 14},
        {"gaugeTime", f.gaugeTime, 8, 178, 157, 5},
        {"digiCur4", f.digiCur4, 179, 169, 30, 14},
        {"digiCur3", f.digiCur3, 179, 115, 30, 14},
        {"digiCur2", f.digiCur2, 179, 61, 30, 14},
        {"digiCur1", f.digiCur1, 179, 7, 30, 14},
        {"picCur1", f.picCur1, 183, 26, 23, 23},
        {"picCur2", f.picCur2, 183, 80, 23, 23},
        {"picCur3", f.picCur3, 183, 134, 23, 23},
        {"picCur4", f.picCur4, 183, 188, 23, 23},
        {"pboxGame", f.pboxGame, 6, 6, 160, 160},
        {"btnAbout", f.btnAbout, 236, 125, 52, 16},
        {"btnConfig", f.btnConfig, 236, 102, 52, 16},
        {"btnNew", f.btnNew, 236, 79, 52, 16},
        {"Image1", f.Image1, 21, 194, 14, 18},
        {"Image2", f.Image2, 107, 194, 14, 18},
        {"RxLabel1", f.RxLabel1, 217, 170, 90, 13},
        {"RxLabel2", f.RxLabel2, 217, 181, 90, 13},
        {"RxLabel3", f.RxLabel3, 217, 39, 90, 13},
    };
    // Stops the test when the counts differ, because the loop below indexes the child list by
    // table position and would read past the end of a shorter one.
    ASSERT_EQ(f.panel2->Controls().size(), std::size(body));
    for (std::size_t i = 0; i < std::size(body); ++i) {
        const Place& p = body[i];
        SCOPED_TRACE(p.name);
        EXPECT_EQ(f.panel2->Controls()[i], p.control) << "painting order";
        EXPECT_EQ(p.control->BoundsRect(), tk::Bounds(p.left, p.top, p.width, p.height));
    }
    EXPECT_EQ(f.panel2->BoundsRect(), tk::Bounds(6, 18, 308, 216));
    // Rect answers in the form's coordinates: the board's own (6, 6) plus the panel's (6, 18)
    // gives (12, 24).
    EXPECT_EQ(Rect(f.pboxGame), tk::Bounds(12, 24, 160, 160));
}

TEST_F(GameLayout, FramePiecesTitleAndButtonPanelSitWhereTheLayoutPutsThem) {
    TfrmGame& f = *frmGame;
    // As with the body, row i must be child i, here of the form itself. img3 ends at 16 + 60 = 76
    // while img4 begins at 75, so their relative order decides which of them shows in the shared
    // column.
    const Place frame[] = {
        {"img8", f.img8, 298, 212, 22, 28}, {"img10", f.img10, 0, 212, 22, 28},
        {"img1", f.img1, 0, 0, 6, 22},      {"img2", f.img2, 6, 0, 10, 18},
        {"img4", f.img4, 75, 0, 187, 18},   {"img6", f.img6, 314, 0, 6, 22},
        {"img3", f.img3, 16, 0, 60, 18},    {"img5", f.img5, 262, 0, 5, 18},
        {"img11", f.img11, 0, 18, 6, 194},  {"img7", f.img7, 314, 18, 6, 194},
        {"img9", f.img9, 22, 234, 276, 6},  {"Label1", f.Label1, 16, 2, 60, 14},
    };
    const auto& kids = f.Controls();
    for (std::size_t i = 0; i < std::size(frame); ++i) {
        SCOPED_TRACE(frame[i].name);
        // The number of children is not compared here, so each index is checked before it is used;
        // children after the twelve rows are left unchecked.
        ASSERT_LT(i, kids.size());
        EXPECT_EQ(kids[i], frame[i].control) << "painting order";
        EXPECT_EQ(frame[i].control->BoundsRect(),
                  tk::Bounds(frame[i].left, frame[i].top, frame[i].width, frame[i].height));
    }
    EXPECT_FALSE(f.img1->Stretch());
    EXPECT_FALSE(f.img6->Stretch());
    for (const tk::TImage* i :
         {f.img2, f.img3, f.img4, f.img5, f.img7, f.img8, f.img9, f.img10, f.img11})
        EXPECT_TRUE(i->Stretch());
    // The title row joins up here: img5 ends at 262 + 5 = 267, where the panel starts, and the
    // panel ends at 267 + 47 = 314, where img6 starts.
    EXPECT_EQ(f.panel1->BoundsRect(), tk::Bounds(267, 0, 47, 18));
    EXPECT_EQ(f.btnMini->BoundsRect(), tk::Bounds(0, 0, 16, 18));
    EXPECT_EQ(f.btnMaxi->BoundsRect(), tk::Bounds(16, 0, 16, 18));
    EXPECT_EQ(f.btnClose->BoundsRect(), tk::Bounds(32, 0, 16, 18));
    EXPECT_EQ(f.Label1->Caption(), "Tessivo");
    // The pieces fill the client area exactly: img6 ends at 314 + 6 = 320 and the lower corners at
    // 212 + 28 = 240.
    EXPECT_EQ(f.ClientWidth(), 320);
    EXPECT_EQ(f.ClientHeight(), 240);
    EXPECT_EQ(f.Caption(), "Tessivo");
}

TEST_F(GameLayout, FormCreateLeavesTheGameIdleWithCursorAndPieceOne) {
    // ShowMain is not called in this test, so the values are those left by creation alone and not
    // by showing the window.
    EXPECT_EQ(Game->CursorX, 1);
    EXPECT_EQ(Game->CursorY, 1);
    EXPECT_EQ(Game->Shape, 1);
    EXPECT_EQ(Game->State, gsIdle);
    // An ASSERT, since the two lines after it go through the buffer.
    ASSERT_TRUE(frmGame->BoardBuffer);
    EXPECT_EQ(frmGame->BoardBuffer->Width(), 160);
    EXPECT_EQ(frmGame->BoardBuffer->Height(), 160);
    EXPECT_FALSE(frmGame->timer1->Enabled());
    EXPECT_EQ(frmGame->timer1->Interval(), 10u);
    EXPECT_FALSE(frmGame->FullScreen);
    // Piece 1 is in hand, and its picture is the one that differs: 2 against 1 for the other
    // three.
    EXPECT_EQ(frmGame->picCur1->WhichPic(), 2);
    for (const TZeBitmap* p : {frmGame->picCur2, frmGame->picCur3, frmGame->picCur4})
        EXPECT_EQ(p->WhichPic(), 1);
    // Progress equal to the maximum is a full gauge, which lights 39 boxes.
    EXPECT_EQ(frmGame->gaugeTime->MaxValue(), 500);
    EXPECT_EQ(frmGame->gaugeTime->Progress(), 500);
    EXPECT_EQ(frmGame->gaugeTime->LitBoxes(), 39);
}

TEST_F(GameLayout, IdleBoardShowsTheBareBackgroundAndNoTimerTicks) {
    ShowMain();
    const tk::TPoint o = BoardPoint(0, 0);
    // Compares the whole 160 by 160 view with the background bitmap. The mask drops the top byte
    // of the bitmap's pixel, so just the 24 colour bits count, and the ASSERT ends the test at the
    // first wrong pixel instead of reporting thousands.
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x)
            ASSERT_EQ(tk::ColorToPixel(host.PixelAt(Win(frmGame), o.X + x, o.Y + y)),
                      Background->ScanLine(y)[x] & 0xFFFFFFu)
                << x << "," << y;
    // A timer running at its 10 ms interval would have ticked a hundred times by the end of this
    // wait.
    Wait(1000);
    EXPECT_EQ(Game->State, gsIdle);
    EXPECT_EQ(Game->TimeLeft, 0);
}

TEST_F(GameLayout, GameCursorShowsOverTheBoardOnly) {
    ShowMain();
    ASSERT_EQ(frmGame->pboxGame->Cursor(), crGameCursor);
    const auto& shapes = host.Cursors();
    // Must hold before the first entry is taken below; its id is then what the host has to report
    // as the current cursor.
    ASSERT_EQ(shapes.size(), 1u) << "GAMECURSOR registered with the host";
    const auto& [id, shape] = *shapes.begin();
    EXPECT_EQ(shape.width, 32);
    EXPECT_EQ(shape.hotX, 16);
    EXPECT_EQ(shape.hotY, 16);
    const tk::TPoint board = BoardPoint(80, 80);
    MoveClient(frmGame, board.X, board.Y);
    EXPECT_EQ(host.CurrentCursor(), id);
    // The board spans 12 to 171 across the form, so x = 250 is well outside it. Coming straight
    // from the board, the move also shows that the cursor is given up again.
    MoveClient(frmGame, 250, 60); // the logo, beside the board
    EXPECT_EQ(host.CurrentCursor(), 0u);
}

} // namespace
} // namespace uitest
