/*
 * Checks the push button's colour arithmetic on its own, then its drawing by reading pixels back
 * from a form's buffer. The shade table calls ComputeButtonShades directly. The other tests share
 * a fixture that puts one button on a harness form and translates button coordinates into form
 * coordinates. Expected pixels are taken from the button's own Shades, so the drawing tests check
 * where each shade goes and the table checks what the shades are. Changes made through Invalidate
 * need a Pump before pixels are read, while mouse input and the step setters are expected to show
 * at once.
 */
#include "controls/ZeBackground.h"
#include "controls/ZeButton.h"
#include "tests/controls/fixtures.h"
#include "tests/controls/harness.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// The rows pin one rule per channel: the face is base plus step, held within 32 to 223, and light
// and dark lie 32 above and below it. The hot face is the face plus 16, held again at 223, with
// its own 32 either way. Green in the first row is 192 + 5 = 197, giving 229 and 165, then hot 213
// with 245 and 181. The limits keep every light and dark value within 0 to 255.
TEST(ZeButtonShades, ComputedFromColourAndSteps) {
    const auto G = [](int r, int g, int b) { return tk::RGB(r, g, b); };
    const struct {
        const char* name;
        tk::TColor base;
        int r, g, b;
        TZeButtonShades want; // face, light, dark, hot face, hot light, hot dark
    } cases[] = {
        {"classic grey, dialog steps",
         tk::clBtnFace,
         0,
         5,
         10,
         {G(192, 197, 202), G(224, 229, 234), G(160, 165, 170), G(208, 213, 218), G(240, 245, 250),
          G(176, 181, 186)}},
        {"classic grey, no steps",
         tk::RGB(192, 192, 192),
         0,
         0,
         0,
         {G(192, 192, 192), G(224, 224, 224), G(160, 160, 160), G(208, 208, 208), G(240, 240, 240),
          G(176, 176, 176)}},
        {"white: held at 223, hover equals normal",
         tk::clWhite,
         0,
         0,
         0,
         {G(223, 223, 223), G(255, 255, 255), G(191, 191, 191), G(223, 223, 223), G(255, 255, 255),
          G(191, 191, 191)}},
        {"black: held at 32",
         tk::clBlack,
         0,
         0,
         0,
         {G(32, 32, 32), G(64, 64, 64), G(0, 0, 0), G(48, 48, 48), G(80, 80, 80), G(16, 16, 16)}},
        {"steps far out of range do not wrap",
         tk::RGB(100, 100, 100),
         INT_MAX,
         INT_MIN,
         5,
         {G(223, 32, 105), G(255, 64, 137), G(191, 0, 73), G(223, 48, 121), G(255, 80, 153),
          G(191, 16, 89)}},
        {"channel between 207 and 223",
         tk::RGB(215, 100, 0),
         0,
         0,
         0,
         {G(215, 100, 32), G(247, 132, 64), G(183, 68, 0), G(223, 116, 48), G(255, 148, 80),
          G(191, 84, 16)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComputeButtonShades(c.base, c.r, c.g, c.b), c.want) << c.name;
}

// Puts one button at a fixed spot that is neither the form's origin nor square, so a mix-up of
// form and button coordinates or of width and height shows up as a wrong pixel. W and H repeat the
// button's default size, which the Defaults test checks; the fixture never sets them.
struct ButtonFixture : ::testing::Test {
    Harness h;
    TZeButton* btn = nullptr;
    static constexpr int X = 20, Y = 30, W = 75, H = 25;

    // The button needs its parent before it can appear in the form's buffer. The closing Pump
    // finishes the first paint, so a test may read pixels straight away.
    void SetUp() override {
        btn = new TZeButton(&h.Form());
        btn->SetParent(&h.Form());
        btn->SetLeft(X);
        btn->SetTop(Y);
        h.Pump();
    }
    // Takes button coordinates, so (0, 0) is the button's top-left pixel and (W - 1, H - 1) its
    // bottom-right one.
    tk::TColor At(int x, int y) { return h.Pixel(X + x, Y + y); }
    // One character per pixel along a row of the button: 'K' black, 'L' light, 'D' dark,
    // 'F' face, '?' anything else, for the given three colours.
    std::string Row(int y, tk::TColor light, tk::TColor dark, tk::TColor face) {
        std::string s;
        for (int x = 0; x < W; ++x) {
            const tk::TColor c = At(x, y);
            // The tests run in order and the first match wins, so black is reported as 'K' even if
            // one of the given shades were black too.
            s += c == tk::clBlack ? 'K'
                 : c == light     ? 'L'
                 : c == dark      ? 'D'
                 : c == face      ? 'F'
                                  : '?';
        }
        return s;
    }
    // Bounding box of caption ink: pixels inside the bevel that are not the face colour.
    tk::TRect Ink(tk::TColor face) {
        // Starts inside out, so the first ink pixel sets all four edges. With no ink it stays at
        // Left = W and Right = 0, which the caption test rules out with IsEmpty before using the
        // result.
        tk::TRect r{W, H, 0, 0};
        // Starting 3 pixels in skips the black outline and the bevel line, which are not the face
        // colour either and would otherwise count as ink.
        for (int y = 3; y < H - 3; ++y)
            for (int x = 3; x < W - 3; ++x)
                if (At(x, y) != face) {
                    r.Left = std::min(r.Left, x);
                    r.Top = std::min(r.Top, y);
                    // Right and Bottom are exclusive, hence the + 1: a single ink pixel at x = 10
                    // gives Left 10 and Right 11.
                    r.Right = std::max(r.Right, x + 1);
                    r.Bottom = std::max(r.Bottom, y + 1);
                }
        return r;
    }
};

TEST_F(ButtonFixture, Defaults) {
    EXPECT_EQ(btn->Width(), 75);
    EXPECT_EQ(btn->Height(), 25);
    EXPECT_EQ(btn->Style(), zbsRect);
    EXPECT_EQ(btn->Radius(), 20);
    EXPECT_EQ(btn->Color(), tk::clBtnFace);
    EXPECT_EQ(btn->CRed(), 0);
    EXPECT_EQ(btn->Caption(), "");
    EXPECT_TRUE(btn->ControlStyle & tk::csOpaque);
    EXPECT_EQ(btn->Shades(), ComputeButtonShades(tk::clBtnFace, 0, 0, 0));
}

// Values outside the limits move to the nearer one instead of being refused: 3 becomes 5 and 150
// becomes 100. Both limits are accepted as they are.
TEST_F(ButtonFixture, RadiusIsHeldWithinFiveToHundred) {
    const struct {
        int given, kept;
    } cases[] = {{3, 5}, {150, 100}, {5, 5}, {100, 100}, {15, 15}, {INT_MIN, 5}};
    for (auto c : cases) {
        btn->SetRadius(c.given);
        EXPECT_EQ(btn->Radius(), c.kept) << c.given;
    }
}

TEST_F(ButtonFixture, SquareStylePixelRows) {
    // The strings describe a black outline one pixel wide with a bevel line inside it. The dark
    // side owns the top-right bevel pixel, so row 1 is one black, 72 light, one dark and one
    // black, 75 in all. In the bottom row the light side keeps the left pixel.
    const TZeButtonShades s = btn->Shades();
    const std::string black(W, 'K');
    const std::string top = "K" + std::string(W - 3, 'L') + "DK";
    const std::string middle = "KL" + std::string(W - 4, 'F') + "DK";
    const std::string bottom = "KL" + std::string(W - 3, 'D') + "K";
    EXPECT_EQ(Row(0, s.LightColor, s.DarkColor, s.FaceColor), black);
    EXPECT_EQ(Row(1, s.LightColor, s.DarkColor, s.FaceColor), top);
    for (int y = 2; y <= H - 3; ++y)
        EXPECT_EQ(Row(y, s.LightColor, s.DarkColor, s.FaceColor), middle) << y;
    EXPECT_EQ(Row(H - 2, s.LightColor, s.DarkColor, s.FaceColor), bottom);
    EXPECT_EQ(Row(H - 1, s.LightColor, s.DarkColor, s.FaceColor), black);

    // Pressed: dark top-left, face bottom-right.
    h.Move(X + 30, Y + 12);
    // The Move comes first so the pointer is over the button when it goes down, and no Pump
    // follows because the pressed look is expected at once.
    h.Down(X + 30, Y + 12);
    // The light and dark arguments are swapped here, so 'L' now stands for the dark shade along
    // the top. The last two columns are cut off and left unchecked.
    EXPECT_EQ(Row(1, s.DarkColor, s.LightColor, s.FaceColor).substr(0, W - 2),
              "K" + std::string(W - 3, 'L'));
    EXPECT_EQ(Row(12, s.DarkColor, s.LightColor, s.FaceColor),
              "KL" + std::string(W - 3, 'F') + "K");
    // The pointer is still over the button after the release, so the hot shades are expected next,
    // not the normal ones. The bevel is the right way round again, which is why the same three
    // strings are reused.
    h.Up(X + 30, Y + 12);
    // Hover.
    EXPECT_EQ(Row(1, s.HotLightColor, s.HotDarkColor, s.HotFaceColor), top);
    EXPECT_EQ(Row(12, s.HotLightColor, s.HotDarkColor, s.HotFaceColor), middle);
    EXPECT_EQ(Row(H - 2, s.HotLightColor, s.HotDarkColor, s.HotFaceColor), bottom);
}

TEST_F(ButtonFixture, RoundStyleOutlineBevelAndParentColourCorners) {
    // Pure blue is none of the button's shades, so a blue corner pixel can only come from the
    // form's colour.
    h.Form().SetColor(tk::RGB(0, 0, 255));
    btn->SetStyle(zbsRoundRect);
    btn->SetRadius(15);
    btn->Invalidate();
    h.Pump();
    const TZeButtonShades s = btn->Shades();
    EXPECT_EQ(At(0, 0), tk::RGB(0, 0, 255)); // outside the rounded outline
    EXPECT_EQ(At(W - 1, H - 1), tk::RGB(0, 0, 255));
    EXPECT_EQ(At(W / 2, 0), tk::clBlack);
    EXPECT_EQ(At(W / 2, H - 1), tk::clBlack);
    EXPECT_EQ(At(0, H / 2), tk::clBlack);
    EXPECT_EQ(At(W - 1, H / 2), tk::clBlack);
    EXPECT_EQ(At(W / 2, 1), s.LightColor);
    EXPECT_EQ(At(1, H / 2), s.LightColor);
    EXPECT_EQ(At(W / 2, H - 2), s.DarkColor);
    EXPECT_EQ(At(W - 2, H / 2), s.DarkColor);
    EXPECT_EQ(At(W / 2, H / 2), s.FaceColor);
}

// The dialogs put the button on a textured background: the corners still show the
// parent's colour, not the texture, after a repaint and after drawing at once on hover.
TEST_F(ButtonFixture, RoundCornersShowTheParentColourOverATexture) {
    h.Form().SetColor(tk::RGB(0, 0, 255));
    auto* bg = new TZeBackground(&h.Form());
    bg->SetParent(&h.Form());
    bg->SetBounds(0, 0, 320, 240);
    bg->SetPicture(*fixtures::GreyTexture(32, 32, {60, 120, 180}));
    btn->SetStyle(zbsRoundRect);
    btn->SetRadius(15);
    h.Pump();
    // Without this the corner checks would prove nothing: if the texture were missing, the form's
    // blue would show everywhere around the button.
    ASSERT_NE(h.Pixel(X - 1, Y - 1), tk::RGB(0, 0, 255)) << "the texture lies around the button";
    // The rounds build on each other. The pointer is never moved away, so the last round repaints
    // a button that is still hovered.
    for (const char* when : {"painted", "hovered", "repainted"}) {
        if (std::string(when) == "hovered") h.Move(X + W / 2, Y + H / 2);
        if (std::string(when) == "repainted") btn->Invalidate();
        h.Pump();
        EXPECT_EQ(At(0, 0), tk::RGB(0, 0, 255)) << when;
        EXPECT_EQ(At(W - 1, 0), tk::RGB(0, 0, 255)) << when;
        EXPECT_EQ(At(0, H - 1), tk::RGB(0, 0, 255)) << when;
        EXPECT_EQ(At(W - 1, H - 1), tk::RGB(0, 0, 255)) << when;
        EXPECT_EQ(At(W / 2, 0), tk::clBlack) << when;
    }
}

TEST_F(ButtonFixture, ColourIsTheButtonsOwnNotTheBackground) {
    h.Form().SetColor(tk::RGB(0, 0, 255));
    btn->SetStyle(zbsRoundRect);
    btn->SetColor(tk::RGB(100, 40, 40));
    EXPECT_EQ(btn->Color(), tk::RGB(100, 40, 40));
    // The qualified call reads the base class's colour, which still follows the form. The round
    // style uses that one for its corners, while the button's own Color feeds the face.
    EXPECT_EQ(btn->tk::TControl::Color(), tk::RGB(0, 0, 255));
    btn->Invalidate();
    h.Pump();
    EXPECT_EQ(At(0, 0), tk::RGB(0, 0, 255));
    // All three channels lie within 32 to 223 and the steps are zero, so the face equals the given
    // colour exactly.
    EXPECT_EQ(At(W / 2, H / 2), tk::RGB(100, 40, 40));
}

TEST_F(ButtonFixture, StepsRecomputeTheShades) {
    btn->SetCRed(-50);
    btn->SetCGreen(5);
    btn->SetCBlue(300);
    EXPECT_EQ(btn->Shades(), ComputeButtonShades(tk::clBtnFace, -50, 5, 300));
    // The red channel is 192 - 50 = 142, green is 192 + 5 = 197, and blue is 192 + 300 = 492, held
    // at 223. No Pump comes before the read, so each setter has to redraw by itself.
    EXPECT_EQ(At(W / 2, H / 2), tk::RGB(142, 197, 223));
}

TEST_F(ButtonFixture, CaptionIsCentredAndShiftedWhenPressed) {
    tk::TFont f;
    f.Name = "MS Sans Serif";
    f.Height = 11;
    f.Color = tk::clWindowText;
    btn->SetFont(f);
    btn->SetCaption("Cancel");
    const TZeButtonShades s = btn->Shades();

    // The probe only measures text in the same font; nothing is drawn with it. The expected box is
    // then worked out separately from the button's own layout.
    tk::TCanvas probe(&h.Form().Buffer());
    probe.Font.Assign(f);
    const int tw = probe.TextWidth("Cancel"), th = probe.TextHeight("Cancel");
    ASSERT_GT(tw, 0);
    const tk::TRect normal = Ink(s.FaceColor);
    ASSERT_FALSE(normal.IsEmpty());
    const tk::TRect box = tk::Bounds((W - tw) / 2, (H - th) / 2, tw, th);
    // The ink only has to lie inside the text box, not fill it, because glyphs rarely touch every
    // edge of their cell.
    EXPECT_TRUE(box.Contains(normal))
        << normal.Left << "," << normal.Top << " " << normal.Right << "," << normal.Bottom;

    h.Move(X + 10, Y + 10);
    h.Down(X + 10, Y + 10);
    // The pressed button keeps the normal face colour, so the same background is used to find the
    // ink, now one pixel right and down. After the release the face is hot, and searching with the
    // normal colour would count the whole face as ink.
    EXPECT_EQ(Ink(s.FaceColor), normal.Offset(1, 1));
    h.Up(X + 10, Y + 10);
    EXPECT_EQ(Ink(s.HotFaceColor), normal);
}

TEST_F(ButtonFixture, FontIsCopiedAndOwnFontChangesNothing) {
    tk::TFont f;
    f.Height = 13;
    btn->SetFont(f);
    f.Height = 30;
    EXPECT_EQ(btn->Font().Height, 13);

    const tk::TRect area = tk::Bounds(X, Y, W, H);
    // Red is painted straight into the buffer as a marker. It survives only if setting an equal
    // font triggers no drawing.
    h.Mark(area, tk::clRed);
    btn->SetFont(btn->Font());
    EXPECT_TRUE(h.AllAre(area, tk::clRed));
}

} // namespace
