// The About box: name, version, credit line and the program's icon on the metal.
#include "tests/ui/dialog_fixture.h"

#include "toolkit/draw/cursor_image.h"

namespace uitest {
namespace {

class About : public DialogFixture {
  protected:
    tk::TColor ClientPixel(int x, int y) const {
        const tk::TPoint p = ToWindow(frmAbout, x, y);
        return host.PixelAt(Win(frmAbout), p.X, p.Y);
    }
    static bool Grey(tk::TColor c) {
        return tk::GetRValue(c) == tk::GetGValue(c) && tk::GetGValue(c) == tk::GetBValue(c);
    }
};

TEST_F(About, IconShowsItsImageWithTheMaskedPixelsLeftToTheMetal) {
    OpenAbout();
    ASSERT_TRUE(frmAbout->Visible());
    SaveShot(frmAbout, "dialog-about.png");
    const tk::TCursorImage icon = tk::LoadIconResource("MAINICON", 32);
    ASSERT_EQ(icon.Width, 32);
    int opaque = 0, masked = 0;
    // The box is 31 by 31: the icon's last row and column are not shown.
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 31; ++x) {
            const std::size_t i = std::size_t(y) * 32 + std::size_t(x);
            const tk::TColor got = ClientPixel(10 + x, 10 + y);
            if (icon.Transparent[i]) {
                ++masked;
                EXPECT_TRUE(Grey(got))
                    << "masked pixel " << x << "," << y << " is " << std::hex << got;
            } else {
                ++opaque;
                EXPECT_EQ(got, tk::PixelToColor(icon.Pixels[i])) << x << "," << y;
            }
        }
    EXPECT_GT(opaque, 100);
    EXPECT_GT(masked, 0);
    // Nothing of the icon spills past its box.
    for (int y = 10; y < 41; ++y)
        EXPECT_TRUE(Grey(ClientPixel(41, y))) << "row " << y;
}

TEST_F(About, TextsAreTheGamesOwnOnTheMetal) {
    OpenAbout();
    EXPECT_EQ(frmAbout->Label1->Caption(), "TESSIVO");
    EXPECT_EQ(frmAbout->Label3->Caption(), "Version 1.1");
    EXPECT_FALSE(frmAbout->Label2->Caption().empty());
    // The name is large: taller than 28 pixels, and written in the dark window-text colour.
    EXPECT_GE(frmAbout->Label1->Height(), 28);
    const tk::TRect r = Rect(frmAbout->Label1);
    int ink = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            ink += tk::GetRValue(ClientPixel(x, y)) < 60;
    EXPECT_GT(ink, 300);
    // Every text stays inside the client area.
    for (const tk::TLabel* l : {frmAbout->Label1, frmAbout->Label2, frmAbout->Label3})
        EXPECT_LE(Rect(l).Right, frmAbout->ClientWidth()) << l->Name;
}

} // namespace
} // namespace uitest
