/*
 * Tests two controls on a live form: a panel, for its fill, its child and its answer to hit tests,
 * and a paint box, for drawing through OnPaint and for mouse events. Each test builds its
 * controls, attaches the handlers, calls Show and only then reads pixels or sends input, both in
 * form coordinates. Right and bottom edges are exclusive, so probes are placed on the last pixel
 * inside an edge and just past it.
 */
#include "tests/toolkit/stdctrls/stdctrls_fixture.h"

#include "toolkit/stdctrls/label.h"
#include "toolkit/stdctrls/paint_box.h"
#include "toolkit/stdctrls/panel.h"

using namespace tk;
using namespace stdctrls_test;

namespace {

using PanelTest = FormTest;

TEST_F(PanelTest, FillsItsColourAndCarriesItsChildren) {
    form->SetColor(clWhite);
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(6, 18, 100, 50);
    panel->SetColor(clBlack);
    auto* box = new TPaintBox(form);
    box->SetParent(panel);
    box->SetBounds(10, 10, 5, 5);
    box->OnPaint = [box](TObject*) {
        box->Canvas().Brush.Color = clRed;
        box->Canvas().FillRect(box->ClientRect());
    };
    Show();
    EXPECT_EQ(Pixel(6, 18), clBlack);
    // The panel spans x 6 to 105 and y 18 to 67, since 6 + 100 and 18 + 50 are the first
    // coordinates past it. This is its last pixel; the next probe is one column outside.
    EXPECT_EQ(Pixel(105, 67), clBlack);
    EXPECT_EQ(Pixel(106, 18), clWhite);
    EXPECT_EQ(Pixel(16, 28), clRed); // child at panel (10, 10)
    // The 5 x 5 box ends at (20, 32) on the form, so this is the panel again.
    EXPECT_EQ(Pixel(21, 33), clBlack);
    panel->SetColor(clSilver);
    EXPECT_EQ(Pixel(50, 50), clSilver);
}

// A borderless window dragged by its surface: the panel keeps its area for the mouse.
TEST_F(PanelTest, AnswersTheHitTestAsClient) {
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(6, 18, 100, 50);
    auto* title = new TLabel(form); // windowless: part of the draggable surface
    title->SetParent(form);
    title->SetBounds(120, 2, 60, 14);
    // The form turns its own client area into caption. Points over the panel must still come back
    // as Client, whereas the label has no window of its own and its point (125, 5) is answered by
    // the form.
    form->OnHitTest = [](TObject*, int, int, THitTest usual) {
        return usual == THitTest::Client ? THitTest::Caption : usual;
    };
    Show();
    struct Case {
        int x, y;
        HostHit want;
    };
    for (const Case& c : {Case{6, 18, HostHit::Client}, Case{105, 67, HostHit::Client},
                          Case{50, 40, HostHit::Client}, Case{5, 18, HostHit::Caption},
                          Case{106, 40, HostHit::Caption}, Case{125, 5, HostHit::Caption},
                          Case{0, 0, HostHit::Caption}})
        EXPECT_EQ(host.HitTest(win, c.x, c.y), c.want) << c.x << "," << c.y;
}

using PaintBoxTest = FormTest;

TEST_F(PaintBoxTest, PaintsThroughOnPaintAtItsOwnOrigin) {
    auto* box = new TPaintBox(form);
    box->SetParent(form);
    box->SetBounds(12, 24, 160, 160);
    int paints = 0;
    box->OnPaint = [&](TObject* sender) {
        EXPECT_EQ(sender, box);
        ++paints;
        box->Canvas().SetPixel(0, 0, clRed);
        box->Canvas().SetPixel(159, 159, clRed);
        box->Canvas().SetPixel(160, 160, clRed); // outside: clipped away
    };
    form->SetColor(clWhite);
    Show();
    EXPECT_GE(paints, 1);
    EXPECT_EQ(Pixel(12, 24), clRed);
    EXPECT_EQ(Pixel(171, 183), clRed);
    EXPECT_EQ(Pixel(172, 184), clWhite);
    // Showing may paint more than once, so the exact check counts from here: one Invalidate
    // followed by Pump must add a single paint.
    const int before = paints;
    box->Invalidate();
    Pump();
    EXPECT_EQ(paints, before + 1);
}

// The board follows the pointer while a button is held, even off the board.
TEST_F(PaintBoxTest, KeepsTheMouseWhileAButtonIsHeld) {
    auto* box = new TPaintBox(form);
    box->SetParent(form);
    box->SetBounds(12, 24, 160, 160);
    std::vector<TPoint> moves;
    std::vector<TPoint> ups;
    box->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { moves.push_back({x, y}); };
    box->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        ups.push_back({x, y});
    };
    box->SetCursor(1);
    Show();
    EXPECT_EQ(box->Cursor(), 1);

    Press(50, 50);
    MoveTo(2, 200);   // off the box, held
    MoveTo(230, 10);  // further off
    Release(230, 10); // the release still comes
    ASSERT_FALSE(moves.empty());
    // Handlers get box coordinates, which may be negative or exceed the box while the button is
    // held: (230, 10) on the form is (218, -14), and (2, 200) is (-10, 176).
    EXPECT_EQ(moves.back(), (TPoint{230 - 12, 10 - 24}));
    EXPECT_NE(std::find(moves.begin(), moves.end(), TPoint{2 - 12, 200 - 24}), moves.end());
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0], (TPoint{218, -14}));

    // With no button held, moves off the box are not its business.
    moves.clear();
    // The box ends before x 172 and y 184, so this point is outside it.
    MoveTo(200, 190);
    EXPECT_TRUE(moves.empty());
}

} // namespace
