// The main window as a player sees it, rendered on the headless host and saved as a PNG for
// people to look at (ui-shots/, or $TESSIVO_UI_SHOTS). The checks are on the frame's pixels.
#include "tests/ui/ui_fixture.h"

#include "controls/ZeImage.h"
#include "toolkit/stdctrls/stdctrls.h"

namespace uitest {
namespace {

using Screenshot = UiFixture;

tk::TColor Rgb(int r, int g, int b) {
    return tk::RGB(r, g, b);
}

TEST_F(Screenshot, FrameIsDrawnInItsPaletteAroundTheBody) {
    ShowMain();
    const tk::WindowId w = Win(frmGame);
    const tk::TColor black = Rgb(0, 0, 0), highlight = Rgb(227, 219, 207),
                     face = Rgb(190, 172, 146), shadow = Rgb(107, 90, 65),
                     lowerTitle = Rgb(163, 137, 101);
    // Title strip from the top: black, highlight, face ... lower title row, black.
    EXPECT_EQ(host.PixelAt(w, 100, 0), black);
    EXPECT_EQ(host.PixelAt(w, 100, 1), highlight);
    EXPECT_EQ(host.PixelAt(w, 20, 8), face) << "plain section";
    EXPECT_EQ(host.PixelAt(w, 100, 16), lowerTitle);
    EXPECT_EQ(host.PixelAt(w, 100, 17), black);
    // Left edge from x = 0: black, highlight, face, face, shadow, black.
    const tk::TColor edge[] = {black, highlight, face, face, shadow, black};
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(host.PixelAt(w, x, 120), edge[x]) << "left edge x " << x;
    // The panel cuts btnClose's last column: x = 314 shows the corner piece, not the button.
    for (int y = 0; y < 18; ++y)
        EXPECT_EQ(tk::ColorToPixel(host.PixelAt(w, 314, y)),
                  frmGame->img6->Picture().ScanLine(y)[0] & 0xFFFFFFu)
            << "y " << y;
    EXPECT_EQ(tk::ColorToPixel(host.PixelAt(w, 313, 9)),
              frmGame->btnClose->Picture1().ScanLine(9)[14] & 0xFFFFFFu);
    // The title's dark letters lie on the plain section.
    int ink = 0;
    for (int y = 2; y < 16; ++y)
        for (int x = 16; x < 76; ++x) {
            const tk::TColor c = host.PixelAt(w, x, y);
            ink += tk::GetRValue(c) + tk::GetGValue(c) + tk::GetBValue(c) < 240;
        }
    EXPECT_GT(ink, 60);
    SaveShot(frmGame, "main-idle.png");
}

TEST_F(Screenshot, MainWindowMidGame) {
    ShowMain();
    StartLevel(3);
    Ticks(4);
    // A few stamps, each with its animation played out.
    const struct { int piece, column, row; } stamps[] = {{1, 2, 2}, {3, 3, 3}, {4, 4, 4}};
    for (const auto& s : stamps) {
        while (Game->Shape != s.piece)
            KeyTo(frmGame, 17);
        const tk::TPoint p = BoardPoint(20 * s.column, 20 * s.row);
        ClickClient(frmGame, p.X, p.Y);
        Ticks(9);
    }
    Ticks(120);
    // One more stamp caught mid-dissolve, the cursor parked on it.
    while (Game->Shape != 2)
        KeyTo(frmGame, 17);
    const tk::TPoint p = BoardPoint(20 * 5, 20 * 3);
    ClickClient(frmGame, p.X, p.Y);
    ASSERT_EQ(Game->State, gsChanging);
    Ticks(3);
    EXPECT_GT(Game->Percent(), 0);
    EXPECT_LT(Game->TimeLeft, 5000);
    SaveShot(frmGame, "screenshot-main.png");
}

} // namespace
} // namespace uitest
