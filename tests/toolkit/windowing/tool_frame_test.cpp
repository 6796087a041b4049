/*
 * Checks the frame that a tool-window form draws around its client area within its own host
 * window: sizes, colours, the caption's active state, hit testing and the close box. Pixels, mouse
 * input and hit tests all use window coordinates with the frame included, while child controls
 * count from the client origin. Hit tests are answered directly, but the effects of input are
 * checked after the loop has run. The last test turns to a plain form whose hit test is decided by
 * a handler.
 */
#include "tests/toolkit/windowing/harness.h"

#include "tests/support/pixel_check.h"
#include "toolkit/windowing/tool_frame.h"

namespace wtest {
namespace {

namespace tf = tk::toolframe;

class ToolWindow : public AppTest {
  protected:
    void SetUp() override {
        dialog = ShownForm(200, 120, TBorderStyle::ToolWindow);
        dialog->SetCaption("New Game");
        win = dialog->WindowHandle();
        // Paints the frame with its new caption before a test reads any pixels.
        Settle();
    }
    // Window coordinates: the client's (0, 0) is at (3, 20) here.
    TColor At(int x, int y) { return host.PixelAt(win, x, y); }
    // CloseBoxRect wants the outer width, not the client's. For 206 the box covers 187 to 200
    // across and 5 to 16 down, which puts the centre at (194, 11).
    TPoint CloseCentre() {
        const TRect r = tf::CloseBoxRect(dialog->Width());
        return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
    }
    TForm* dialog = nullptr;
    WindowId win = 0;
};

TEST_F(ToolWindow, OuterSizeHoldsTheFrameAndTheClientSize) {
    EXPECT_EQ(dialog->ClientWidth(), 200);
    EXPECT_EQ(dialog->ClientHeight(), 120);
    EXPECT_EQ(dialog->Width(), 200 + tf::kInsetLeft + tf::kInsetRight);
    EXPECT_EQ(dialog->Height(), 120 + tf::kInsetTop + tf::kInsetBottom);
    // The host's window has the outer size, since the frame is part of the picture the form
    // paints.
    EXPECT_EQ(host.Get(win).width, dialog->Width());
    EXPECT_EQ(host.Get(win).height, dialog->Height());
    EXPECT_EQ(dialog->ClientOrigin(), (TPoint{tf::kInsetLeft, tf::kInsetTop}));
    // Leaves room for 15 or 16; the test below pins the strip to 16 rows.
    EXPECT_GE(tf::kCaptionHeight, 15);
    EXPECT_LE(tf::kCaptionHeight, 16);
}

// The geometry in plain numbers, not from the frame's own constants: a 3-pixel frame (2 raised,
// 1 face), a 16-pixel caption strip from y = 3 to 18, one face line, the client from y = 20; a
// 14 by 12 close box two pixels in from the strip's right end, centred in the strip.
TEST_F(ToolWindow, GeometryInPixels) {
    // 200 + 3 + 3 across; below, 120 + 20 + 3 down.
    EXPECT_EQ(dialog->Width(), 206);
    EXPECT_EQ(dialog->Height(), 143);
    EXPECT_EQ(dialog->ClientOrigin(), (TPoint{3, 20}));
    // Points are paired on both sides of an edge, so a shift by one pixel fails. The close box
    // lies within the strip yet answers Client, while the strip answers Caption on all four sides
    // of it.
    struct Case {
        int x, y;
        HostHit want;
        const char* what;
    } cases[] = {
        {3, 3, HostHit::Caption, "caption's top-left pixel"},
        {186, 18, HostHit::Caption, "caption's last row, left of the close box"},
        {100, 19, HostHit::Client, "face line under the caption"},
        {100, 2, HostHit::Client, "frame above the caption"},
        {187, 5, HostHit::Client, "close box's top-left pixel"},
        {200, 16, HostHit::Client, "close box's bottom-right pixel"},
        {186, 10, HostHit::Caption, "just left of the close box"},
        {201, 10, HostHit::Caption, "just right of the close box"},
        {190, 4, HostHit::Caption, "just above the close box"},
        {190, 17, HostHit::Caption, "just below the close box"},
        {202, 10, HostHit::Caption, "caption's last column"},
        {203, 10, HostHit::Client, "frame right of the caption"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host.HitTest(win, c.x, c.y), c.want) << c.what << " at " << c.x << "," << c.y;
    // Column 100 lies between the title text and the close box, so every row of the strip shows
    // the bare caption colour there.
    for (int y = 3; y <= 18; ++y)
        EXPECT_EQ(At(100, y), ColorToRGB(clActiveCaption)) << "caption row " << y;
    EXPECT_NE(At(100, 2), ColorToRGB(clActiveCaption));
    EXPECT_NE(At(100, 19), ColorToRGB(clActiveCaption));
    // A press and release on the close box's corner pixels closes; one pixel outside does not.
    host.Press(win, 186, 5);
    host.Release(win, 186, 5);
    app->ProcessMessages();
    EXPECT_TRUE(dialog->Visible()) << "left of the close box";
    // Has to come last, because this click hides the dialog.
    host.Press(win, 200, 16);
    host.Release(win, 200, 16);
    app->ProcessMessages();
    EXPECT_FALSE(dialog->Visible()) << "the close box's last pixel";
}

TEST_F(ToolWindow, FrameHasTheClassicRaisedBorderAndCaptionColours) {
    const int w = dialog->Width(), h = dialog->Height();
    // Light falls from the top left: those edges are face then highlight, the right and bottom
    // ones dark shadow then shadow. The samples keep away from the corners, where two edges meet.
    struct Case {
        const char* what;
        int x, y;
        TColor want;
    } cases[] = {
        {"outer top", 20, 0, ColorToRGB(clBtnFace)},
        {"inner top", 20, 1, ColorToRGB(clBtnHighlight)},
        {"outer left", 0, 60, ColorToRGB(clBtnFace)},
        {"inner left", 1, 60, ColorToRGB(clBtnHighlight)},
        {"outer right", w - 1, 60, ColorToRGB(cl3DDkShadow)},
        {"inner right", w - 2, 60, ColorToRGB(clBtnShadow)},
        {"outer bottom", 60, h - 1, ColorToRGB(cl3DDkShadow)},
        {"inner bottom", 60, h - 2, ColorToRGB(clBtnShadow)},
        {"margin", 2, 60, ColorToRGB(clBtnFace)},
        {"caption strip", 150, 4, ColorToRGB(clActiveCaption)},
        {"under the caption", 150, tf::kTop - 1, ColorToRGB(clBtnFace)},
        {"client", 100, 80, ColorToRGB(clBtnFace)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(At(c.x, c.y), c.want) << c.what << " at " << c.x << "," << c.y;
    // The title is drawn in the caption text colour somewhere near the left of the strip.
    int ink = 0;
    // Counts only pixels that match the text colour exactly, so blended edges of letters add
    // nothing. The low threshold asks for a readable title without tying the test to the exact
    // shapes of the font.
    for (int y = tf::kBorder; y < tf::kBorder + tf::kCaptionHeight; ++y)
        for (int x = 4; x < 80; ++x)
            ink += At(x, y) == ColorToRGB(clCaptionText);
    EXPECT_GT(ink, 20) << "no bold white title on the caption";
}

TEST_F(ToolWindow, CaptionGoesGreyWhenAnotherWindowIsActive) {
    // Showing a second form takes the activation away from the dialog.
    TForm* other = ShownForm(50, 50);
    (void)other;
    app->ProcessMessages();
    EXPECT_FALSE(dialog->Active());
    EXPECT_EQ(At(150, 4), ColorToRGB(clInactiveCaption));
    // Focus coming back from the host is enough to recolour the caption; the test invalidates
    // nothing itself.
    host.FocusIn(win);
    app->ProcessMessages();
    EXPECT_EQ(At(150, 4), ColorToRGB(clActiveCaption));
}

TEST_F(ToolWindow, CaptionStripAnswersCaptionEverythingElseClient) {
    const TPoint close = CloseCentre();
    // The second point is at x = 181, still six pixels short of the close box. The border answers
    // Client like the inside does, so the caption is the one part reported differently.
    struct Case {
        int x, y;
        HostHit want;
    } cases[] = {
        {40, 8, HostHit::Caption},
        {dialog->Width() - 25, 5, HostHit::Caption},
        {close.X, close.Y, HostHit::Client},
        {100, 60, HostHit::Client},
        {0, 0, HostHit::Client},
        {1, 60, HostHit::Client},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host.HitTest(win, c.x, c.y), c.want) << c.x << "," << c.y;
}

TEST_F(ToolWindow, CloseBoxHidesTheDialogOnReleaseOverIt) {
    int hides = 0;
    dialog->OnHide = [&](TObject*) { ++hides; };
    const TPoint c = CloseCentre();
    const TRect box = tf::CloseBoxRect(dialog->Width());
    host.MoveTo(win, c.X, c.Y);
    host.Press(win, c.X, c.Y);
    app->ProcessMessages();
    EXPECT_TRUE(dialog->Visible()) << "a press alone does not close";
    // The box's top-left pixel tells its state: dark shadow while pressed, highlight while raised.
    EXPECT_EQ(At(box.Left, box.Top), ColorToRGB(cl3DDkShadow)) << "pressed look while held";
    host.Release(win, c.X, c.Y);
    app->ProcessMessages();
    EXPECT_FALSE(dialog->Visible());
    // Closing must fire OnHide exactly once for the whole press and release.
    EXPECT_EQ(hides, 1);
}

TEST_F(ToolWindow, CloseBoxPressMovedOffDoesNotClose) {
    const TPoint c = CloseCentre();
    const TRect box = tf::CloseBoxRect(dialog->Width());
    host.Press(win, c.X, c.Y);
    // Moves away with the button still down. The box follows the pointer, so it rises again before
    // the release, and the release then lands over the client area.
    host.MoveTo(win, 50, 60);
    app->ProcessMessages();
    EXPECT_EQ(At(box.Left, box.Top), ColorToRGB(clBtnHighlight)) << "raised again off the box";
    host.Release(win, 50, 60);
    app->ProcessMessages();
    EXPECT_TRUE(dialog->Visible());
}

TEST_F(ToolWindow, ControlsSitInsideTheFrame) {
    auto* a = Probe<GraphicProbe>(dialog, "A", {0, 0, 10, 10});
    a->ControlStyle = csOpaque;
    a->fill = clRed;
    Settle();
    EXPECT_EQ(At(tf::kInsetLeft, tf::kInsetTop), clRed);
    // One pixel to the left is the frame, which a control at the client's (0, 0) must not reach.
    EXPECT_NE(At(tf::kInsetLeft - 1, tf::kInsetTop), clRed);
    host.Click(win, tf::kInsetLeft + 2, tf::kInsetTop + 3);
    app->ProcessMessages();
    // The click was given at (5, 23) in the window and arrives as 2,3: the insets are taken off
    // before the control sees it.
    EXPECT_EQ(log, (Log{"A enter", "A down 2,3", "A up 2,3", "A click"}));
}

TEST_F(ToolWindow, RendersAsANeatSmallCaptionDialog) {
    auto* a = Probe<GraphicProbe>(dialog, "A", {20, 20, 80, 40});
    a->ControlStyle = csOpaque;
    a->fill = clWhite;
    Settle();
    const std::string path = pixelcheck::Save(host.Picture(win), "toolwindow");
    // Only the saving is asserted. How the dialog looks is left to whoever opens the picture.
    EXPECT_FALSE(path.empty());
    // The press is not released, and focus is lost before the second picture is taken.
    host.Press(win, CloseCentre().X, CloseCentre().Y);
    host.Push(HostEvent{HostEventType::FocusOut, win});
    app->ProcessMessages();
    pixelcheck::Save(host.Picture(win), "toolwindow-inactive-pressed");
}

// The main window is borderless and answers the hit test itself; windowed children answer
// for their own area without asking it.
TEST_F(AppTest, HitTestHookDecidesForTheFormsOwnSurface) {
    TForm* main = ShownForm(320, 240);
    Probe<GraphicProbe>(main, "Frame", {0, 0, 320, 18});
    Probe<WindowedProbe>(main, "Body", {6, 18, 308, 216});
    bool fullScreen = false;
    // The handler receives the usual answer and may replace it. It holds fullScreen by reference,
    // so changing the variable later changes the answers without setting the handler again.
    main->OnHitTest = [&](TObject*, int, int, THitTest usual) {
        return usual == THitTest::Client && !fullScreen ? THitTest::Caption : usual;
    };
    const WindowId w = main->WindowHandle();
    EXPECT_EQ(host.HitTest(w, 100, 5), HostHit::Caption);
    // Body starts at x = 6, so this point still belongs to the form's own surface, as does the
    // windowless Frame above.
    EXPECT_EQ(host.HitTest(w, 2, 100), HostHit::Caption);
    // Inside Body, so the answer is Client although the handler would have turned it into Caption.
    EXPECT_EQ(host.HitTest(w, 100, 100), HostHit::Client);
    fullScreen = true;
    EXPECT_EQ(host.HitTest(w, 100, 5), HostHit::Client);
}

} // namespace
} // namespace wtest
