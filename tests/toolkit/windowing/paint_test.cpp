/*
 * Drives the toolkit's painting against a headless host. A test builds probe controls on a shown
 * form, settles it, changes or invalidates something and runs the loop, then compares three
 * records: the rectangles presented to the host, the order and number of control paints, and the
 * pixels on the host's side. Drawing lands in the form's buffer first and reaches the host only
 * with a present, so a test that reads host pixels must run the loop before it looks.
 */
#include "tests/toolkit/windowing/harness.h"

namespace wtest {
namespace {

class Painting : public AppTest {
  protected:
    void SetUp() override {
        form = ShownForm(320, 240);
        form->SetColor(clBlack);
        win = form->WindowHandle();
        // Showing the form presents it too. Settling here leaves that out, so a test without a
        // Settle of its own still counts presents from zero.
        Settle();
    }
    // Each outer entry is one present; the inner vector holds the rectangles it carried.
    const std::vector<std::vector<TRect>>& Presents() { return host.Get(win).presents; }
    TForm* form = nullptr;
    WindowId win = 0;
};

TEST_F(Painting, ShowingPresentsTheWholeWindowOnce) {
    TForm* f = app->CreateForm<TForm>();
    f->SetClientSize(50, 40);
    f->SetColor(clRed);
    f->Show();
    app->ProcessMessages();
    // A form of its own is used because the fixture's form has already been shown and settled.
    // Nothing settles this one, so its very first present is still in the list.
    const auto& presents = host.Get(f->WindowHandle()).presents;
    ASSERT_EQ(presents.size(), 1u) << "the first picture is there before the window maps";
    EXPECT_EQ(presents[0], (std::vector<TRect>{{0, 0, 50, 40}}));
    // Right and bottom are exclusive: in a 50 by 40 window, (49, 39) is the last pixel.
    EXPECT_EQ(host.PixelAt(f->WindowHandle(), 49, 39), clRed);
}

TEST_F(Painting, OnlyChangedRectanglesReachTheHost) {
    auto* a = Probe<GraphicProbe>(form, "A", {10, 10, 50, 24});
    auto* b = Probe<GraphicProbe>(form, "B", {200, 100, 240, 114});
    a->ControlStyle = b->ControlStyle = csOpaque;
    a->fill = clRed;
    b->fill = clWhite;
    Settle();
    a->Invalidate();
    b->Invalidate();
    a->Invalidate(); // twice in one pass is one paint
    app->ProcessMessages();
    ASSERT_EQ(Presents().size(), 1u);
    // Two separate rectangles in a single present, not one box around both, which would also carry
    // the untouched area between them.
    EXPECT_EQ(Presents()[0], (std::vector<TRect>{{10, 10, 50, 24}, {200, 100, 240, 114}}));
    // Settle's own pass paints once and this pass once more: settling empties the presents but not
    // the paint counters.
    EXPECT_EQ(a->paints, 2);
    app->ProcessMessages();
    EXPECT_EQ(Presents().size(), 1u) << "nothing changed, nothing presented";
}

TEST_F(Painting, DrawingAtOnceOutsideAPassIsPresented) {
    auto* digits = Probe<GraphicProbe>(form, "D", {39, 196, 79, 210});
    Settle();
    TCanvas& c = digits->Canvas();
    c.Brush.Color = clWhite;
    c.FillRect({0, 0, 5, 5});
    // The control's (0, 0) is the form's (39, 196), and the buffer is indexed by row first, then
    // column.
    EXPECT_EQ(PixelToColor(form->Buffer().ScanLine(196)[39]), clWhite)
        << "written into the buffer at once";
    EXPECT_EQ(host.PixelAt(win, 39, 196), clBlack) << "not on screen before the pass ends";
    app->ProcessMessages();
    ASSERT_EQ(Presents().size(), 1u);
    // The whole 40 by 14 control is presented, although only 5 by 5 pixels were drawn.
    EXPECT_EQ(Presents()[0], (std::vector<TRect>{{39, 196, 79, 210}}));
    // The pass presents the drawing as it stands. Had it repainted this area, the form's black
    // would have covered the white.
    EXPECT_EQ(host.PixelAt(win, 39, 196), clWhite);
    // Six pixels into the control, just past the 5-pixel fill but inside the presented rectangle.
    EXPECT_EQ(host.PixelAt(win, 45, 196), clBlack);
}

TEST_F(Painting, ControlCanvasIsClippedToTheControlAndItsParents) {
    auto* panel = Probe<WindowedProbe>(form, "P", {100, 100, 140, 140});
    auto* inner = Probe<GraphicProbe>(panel, "I", {30, 30, 60, 60}); // sticks out of the panel
    Settle();
    // In form coordinates the control spans 130 to 159 and the panel ends at 139, so 130 to 139 is
    // all that may be drawn on, both across and down.
    TCanvas& c = inner->Canvas();
    c.Brush.Color = clRed;
    // Overshoots on every side, so that clipping alone decides where the red stops.
    c.FillRect({-100, -100, 200, 200});
    const TBitmap& buf = form->Buffer();
    auto at = [&](int x, int y) { return PixelToColor(buf.ScanLine(y)[x]); };
    EXPECT_EQ(at(130, 130), clRed);
    EXPECT_EQ(at(139, 139), clRed);
    EXPECT_NE(at(140, 139), clRed) << "beyond the panel";
    EXPECT_NE(at(129, 130), clRed) << "beyond the control";
}

TEST_F(Painting, PaintOrderIsParentFirstThenWindowlessThenWindowed) {
    auto* w1 = Probe<WindowedProbe>(form, "W1", {0, 0, 100, 100});
    auto* g1 = Probe<GraphicProbe>(form, "G1", {0, 0, 100, 100});
    auto* w2 = Probe<WindowedProbe>(form, "W2", {50, 50, 100, 100});
    auto* g2 = Probe<GraphicProbe>(form, "G2", {0, 0, 100, 100});
    auto* c1 = Probe<GraphicProbe>(w1, "C1", {0, 0, 10, 10});
    w1->paintLog = g1->paintLog = w2->paintLog = g2->paintLog = c1->paintLog = true;
    Settle();
    form->Invalidate();
    app->ProcessMessages();
    // W1 was created first but still paints after both windowless siblings. C1 follows its parent
    // at once, before W2, so a windowed control finishes its own children before the next sibling
    // starts.
    EXPECT_EQ(log, (Log{"G1 paint", "G2 paint", "W1 paint", "C1 paint", "W2 paint"}));
}

TEST_F(Painting, NonOpaqueControlGetsWhatLiesBeneathRepaintedFirst) {
    auto* back = Probe<GraphicProbe>(form, "Back", {0, 0, 100, 100});
    auto* see = Probe<GraphicProbe>(form, "See", {10, 10, 30, 30}); // not opaque
    auto* solid = Probe<GraphicProbe>(form, "Solid", {50, 50, 70, 70});
    solid->ControlStyle = csOpaque;
    auto* above = Probe<GraphicProbe>(form, "Above", {60, 60, 80, 80});
    back->paintLog = see->paintLog = solid->paintLog = above->paintLog = true;
    Settle();
    // See overlaps Back only; Solid starts at 50 and Above at 60, so neither may turn up in the
    // log.
    see->Invalidate();
    app->ProcessMessages();
    EXPECT_EQ(log, (Log{"Back paint", "See paint"}));
    // There is no Settle between the two halves, so the log has to be emptied by hand.
    log.clear();
    // Above shares the pixels from 60 to 69 with Solid and must be painted again, or Solid would
    // cover that corner of it.
    solid->Invalidate();
    app->ProcessMessages();
    EXPECT_EQ(log, (Log{"Solid paint", "Above paint"}))
        << "opaque: nothing beneath, but what lies above";
}

// Windowed or not, a control without csOpaque is see-through: the pass paints what lies
// beneath it first and never fills it; an opaque one covers itself, so nothing beneath is
// repainted. Added after the windowed one, Back still lies beneath it.
TEST_F(Painting, SeeThroughAndOpaqueControlsWindowedOrNot) {
    struct Case {
        const char* name;
        bool windowed, opaque;
    } cases[] = {{"windowless see-through", false, false},
                 {"windowless opaque", false, true},
                 {"windowed see-through", true, false},
                 {"windowed opaque", true, true}};
    for (const Case& k : cases)
        for (const bool now : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (now ? ", Repaint" : ", Invalidate"));
            TForm* f = ShownForm(100, 100);
            f->SetColor(clBlack);
            const WindowId w = f->WindowHandle();
            // Creation order matters among windowless controls, so Back must be made before a
            // windowless C but may come after a windowed one. The lambda lets both orders share
            // one setup.
            auto makeBack = [&] {
                auto* b = Probe<GraphicProbe>(f, "Back", {0, 0, 60, 60});
                b->ControlStyle = csOpaque;
                b->fill = clRed;
                b->paintLog = true;
                return b;
            };
            GraphicProbe* back = k.windowed ? nullptr : makeBack();
            if (k.windowed)
                Probe<WindowedProbe>(f, "C", {10, 10, 30, 30})->paintLog = true;
            else
                Probe<GraphicProbe>(f, "C", {10, 10, 30, 30})->paintLog = true;
            // Picks up C as the child added last. This holds only while a windowed case makes its
            // Back further down.
            TControl* c = f->Controls().back();
            c->SetColor(clSilver); // a fill by the pass would show it
            if (k.opaque) c->ControlStyle |= csOpaque;
            if (k.windowed) back = makeBack();
            Settle();
            // C draws nothing visible of its own, so even the opaque cases show Back's red after
            // the first full paint.
            EXPECT_EQ(host.PixelAt(w, 20, 20), clRed) << "shown: what lies beneath, no fill";

            back->fill = RGB(0, 160, 0); // changed beneath without telling anyone
            if (now)
                c->Repaint();
            else
                c->Invalidate();
            // Needed after Repaint as well: that paints into the buffer, and the pass brings it to
            // the host. The log shows that C is not painted a second time.
            app->ProcessMessages();
            if (k.opaque) {
                EXPECT_EQ(log, (Log{"C paint"}));
                EXPECT_EQ(host.PixelAt(w, 20, 20), clRed) << "nothing beneath repainted";
            } else {
                EXPECT_EQ(log, (Log{"Back paint", "C paint"}));
                EXPECT_EQ(host.PixelAt(w, 20, 20), RGB(0, 160, 0)) << "beneath repainted, no fill";
            }
            // Inside Back but outside C: Back's repaint is clipped to C's rectangle, so its new
            // green must not show here.
            EXPECT_EQ(host.PixelAt(w, 40, 40), clRed) << "only the control's rectangle";
            delete f;
            log.clear();
        }
}

// The disabled look of a control, and of what a disabled container holds, shows at once.
TEST_F(Painting, EnablingOrDisablingRepaints) {
    auto* panel = Probe<WindowedProbe>(form, "P", {10, 10, 60, 60});
    auto* inner = Probe<GraphicProbe>(panel, "I", {5, 5, 20, 20});
    auto* lone = Probe<GraphicProbe>(form, "L", {100, 10, 120, 30});
    Settle();
    struct Step {
        TControl* target;
        bool enabled;
        // Paints caused by this step alone. Switching the panel counts for inner as well, while
        // lone lies outside it and stays at 0.
        int wantPanel, wantInner, wantLone;
    } steps[] = {
        {lone, false, 0, 0, 1}, {lone, false, 0, 0, 0}, // no change, no paint
        {lone, true, 0, 0, 1},  {panel, false, 1, 1, 0}, {panel, true, 1, 1, 0},
    };
    for (const Step& s : steps) {
        // Cleared before each step because the counters add up, while the enabled states carry
        // over from one step to the next.
        panel->paints = inner->paints = lone->paints = 0;
        s.target->SetEnabled(s.enabled);
        app->ProcessMessages();
        EXPECT_EQ(panel->paints, s.wantPanel) << s.target->Name << " " << s.enabled;
        EXPECT_EQ(inner->paints, s.wantInner) << s.target->Name << " " << s.enabled;
        EXPECT_EQ(lone->paints, s.wantLone) << s.target->Name << " " << s.enabled;
    }
}

TEST_F(Painting, HidingOrMovingAControlRepaintsWhereItWas) {
    auto* a = Probe<GraphicProbe>(form, "A", {10, 10, 30, 30});
    a->ControlStyle = csOpaque;
    a->fill = clRed;
    Settle();
    EXPECT_EQ(host.PixelAt(win, 15, 15), clRed);
    // SetBounds takes a width and a height, where the probe's rectangle gave right and bottom: the
    // size stays 20 by 20 and only the place changes.
    a->SetBounds(100, 10, 20, 20);
    app->ProcessMessages();
    EXPECT_EQ(host.PixelAt(win, 15, 15), clBlack);
    EXPECT_EQ(host.PixelAt(win, 105, 15), clRed);
    a->Hide();
    app->ProcessMessages();
    EXPECT_EQ(host.PixelAt(win, 105, 15), clBlack);
}

TEST_F(Painting, RepaintPaintsNowWithoutWaitingForThePass) {
    auto* a = Probe<GraphicProbe>(form, "A", {10, 10, 30, 30});
    a->ControlStyle = csOpaque;
    Settle();
    a->paints = 0;
    a->Repaint();
    EXPECT_EQ(a->paints, 1);
    app->ProcessMessages();
    // Repaint leaves nothing to paint for the pass, which still has to present the result once.
    EXPECT_EQ(a->paints, 1);
    EXPECT_EQ(Presents().size(), 1u);
}

TEST_F(Painting, AlignClientFillsTheParentsClientArea) {
    TForm* dialog = ShownForm(200, 150, TBorderStyle::ToolWindow);
    auto* bg = Probe<GraphicProbe>(dialog, "Bg", {0, 0, 50, 50});
    bg->SetAlign(TAlign::Client);
    // Aligning takes effect at once, without a pass, and in client coordinates, so the tool
    // window's frame does not shift it.
    EXPECT_EQ(bg->BoundsRect(), (TRect{0, 0, 200, 150}));
    auto* top = Probe<WindowedProbe>(dialog, "Top", {0, 0, 10, 20});
    top->SetAlign(TAlign::Top);
    EXPECT_EQ(top->BoundsRect(), (TRect{0, 0, 200, 20}));
    // Top keeps its height of 20 and Client takes the rest, even though bg was aligned first.
    EXPECT_EQ(bg->BoundsRect(), (TRect{0, 20, 200, 150}));
    dialog->SetClientSize(100, 100);
    EXPECT_EQ(bg->BoundsRect(), (TRect{0, 20, 100, 100}));
}

TEST_F(Painting, ExposedWindowIsPresentedWhole) {
    // No control has changed here; the expose alone must bring back the whole window.
    host.Expose(win);
    app->ProcessMessages();
    ASSERT_EQ(Presents().size(), 1u);
    EXPECT_EQ(Presents()[0], (std::vector<TRect>{{0, 0, 320, 240}}));
}

} // namespace
} // namespace wtest
