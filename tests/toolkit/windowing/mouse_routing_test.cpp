#include "tests/toolkit/windowing/harness.h"

namespace wtest {
namespace {

class MouseRouting : public AppTest {
  protected:
    void SetUp() override {
        form = ShownForm(200, 100);
        win = form->WindowHandle();
    }
    TForm* form = nullptr;
    WindowId win = 0;
};

// A windowed control added first still lies above windowless ones added later; among
// windowless siblings the later one is on top; hidden and disabled ones let the event through.
TEST_F(MouseRouting, PressGoesToTopmostVisibleEnabledControl) {
    auto* panel = Probe<WindowedProbe>(form, "W", {10, 10, 60, 60});
    auto* a = Probe<GraphicProbe>(form, "A", {0, 0, 100, 100});
    auto* b = Probe<GraphicProbe>(form, "B", {50, 0, 150, 100});
    auto* inner = Probe<GraphicProbe>(panel, "I", {0, 0, 20, 20});
    auto* hidden = Probe<GraphicProbe>(form, "H", {120, 0, 200, 100});
    auto* disabled = Probe<GraphicProbe>(form, "D", {140, 0, 200, 100});
    hidden->Hide();
    disabled->SetEnabled(false);
    (void)a;
    (void)b;
    (void)inner;
    Settle();

    struct Case {
        int x, y;
        const char* want;
    } cases[] = {
        {5, 5, "A down 5,5"},   {55, 5, "B down 5,5"},    {30, 30, "W down 20,20"},
        {12, 12, "I down 2,2"}, {55, 55, "W down 45,45"}, {130, 50, "B down 80,50"},
        {160, 50, "form"},
    };
    for (const Case& c : cases) {
        log.clear();
        host.Press(win, c.x, c.y);
        host.Release(win, c.x, c.y);
        app->ProcessMessages();
        std::string got = "form";
        for (const std::string& e : log)
            if (e.find(" down ") != std::string::npos) got = e;
        EXPECT_EQ(got, c.want) << "at " << c.x << "," << c.y;
    }
}

TEST_F(MouseRouting, FormItselfGetsPressesOnItsBareSurface) {
    int downs = 0;
    form->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        ++downs;
        EXPECT_EQ(x, 150);
        EXPECT_EQ(y, 70);
    };
    host.Press(win, 150, 70);
    app->ProcessMessages();
    EXPECT_EQ(downs, 1);
}

// Every kind of control takes the mouse with the press, and keeps it until the last button is
// up: press on one, move over another, release there. The one pressed gets the moves and the
// release (outside itself: no click); the other hears nothing until the buttons are up.
TEST_F(MouseRouting, ThePressedControlKeepsTheMouseWhateverItsKind) {
    const char* const kinds[] = {"windowless", "windowed", "windowless in a panel"};
    auto make = [&](int kind, const char* n, TRect r) -> TControl* {
        Recorder<TGraphicControl>* g = nullptr;
        switch (kind) {
        case 0:
            g = Probe<GraphicProbe>(form, n, r);
            g->logMoves = true;
            return g;
        case 1: {
            auto* w = Probe<WindowedProbe>(form, n, r);
            w->logMoves = true;
            return w;
        }
        default: {
            auto* panel = new TCustomControl(form);
            panel->SetParent(form);
            panel->SetBounds(r.Left, r.Top, r.Width(), r.Height());
            // Owned by the form, as the game's controls are, so it goes with the form.
            g = new GraphicProbe(form, n, log);
            g->SetParent(panel);
            g->SetBounds(0, 0, r.Width(), r.Height());
            g->logMoves = true;
            return panel;
        }
        }
    };
    for (int from = 0; from < 3; ++from)
        for (int to = 0; to < 3; ++to) {
            TControl* a = make(from, "A", {0, 0, 80, 50});
            TControl* b = make(to, "B", {80, 0, 160, 50});
            Settle();
            host.MoveTo(win, 5, 5);
            app->ProcessMessages();
            log.clear();
            host.Press(win, 5, 5);
            host.MoveTo(win, 85, 5);
            host.Press(win, 85, 5, HostButton::Right); // a second button goes to the same control
            host.Release(win, 85, 5);
            host.MoveTo(win, 86, 6);
            host.Release(win, 86, 6, HostButton::Right);
            host.MoveTo(win, 87, 7);
            app->ProcessMessages();
            EXPECT_EQ(log, (Log{"A down 5,5", "A leave", "A move 85,5", "A down 85,5", "A up 85,5",
                                "A move 86,6", "A up 86,6", "B enter", "B move 7,7"}))
                << kinds[from] << " released over " << kinds[to];
            delete a;
            delete b;
            host.MoveTo(win, 190, 90);
            app->ProcessMessages();
        }
}

// A press on the form's bare surface belongs to the form, and one outside every control (the
// frame of a tool window) to nobody: no control hovers or hears the release meanwhile.
TEST_F(MouseRouting, APressOnNoControlGivesTheMouseToNobody) {
    TForm* tool = ShownForm(200, 100, TBorderStyle::ToolWindow);
    const WindowId tw = tool->WindowHandle();
    Probe<GraphicProbe>(tool, "A", {0, 0, 50, 50});
    int formUps = 0;
    tool->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++formUps; };
    Settle();
    const TPoint o = tool->ClientOrigin();
    host.Press(tw, 0, 50); // the left border
    host.MoveTo(tw, o.X + 10, o.Y + 10);
    host.Release(tw, o.X + 10, o.Y + 10);
    app->ProcessMessages();
    EXPECT_EQ(log, (Log{"A enter"})) << "the control hovers only once the buttons are up";
    EXPECT_EQ(formUps, 0);

    log.clear();
    host.Press(tw, o.X + 150, o.Y + 50); // the bare surface
    host.MoveTo(tw, o.X + 10, o.Y + 10);
    host.Release(tw, o.X + 10, o.Y + 10);
    app->ProcessMessages();
    EXPECT_EQ(log, (Log{"A leave", "A enter"}));
    EXPECT_EQ(formUps, 1);
}

// A release with no press on this form (pressed in another window, or on a dialog that closed
// under the pointer) is nobody's.
TEST_F(MouseRouting, AReleaseWithoutItsPressIsDropped) {
    Probe<GraphicProbe>(form, "A", {0, 0, 50, 50});
    Settle();
    host.MoveTo(win, 10, 10);
    host.Push([&] {
        HostEvent ev;
        ev.type = HostEventType::MouseUp;
        ev.window = win;
        ev.x = ev.y = 10;
        ev.shift = hsLeft;
        return ev;
    }());
    app->ProcessMessages();
    EXPECT_EQ(log, (Log{"A enter"}));
}

// The host tells the pointer left the window while a button is held (X does while the drag
// goes on outside): the control keeps the mouse, only its hover ends.
TEST_F(MouseRouting, LeavingTheWindowWhileHeldKeepsTheMouse) {
    auto* a = Probe<GraphicProbe>(form, "A", {0, 0, 50, 50});
    a->logMoves = true;
    Settle();
    host.Press(win, 10, 10);
    host.Leave(win);
    host.MoveTo(win, -30, 10);
    host.Release(win, -30, 10);
    host.MoveTo(win, 10, 10);
    app->ProcessMessages();
    EXPECT_EQ(log, (Log{"A enter", "A down 10,10", "A leave", "A move -30,10", "A up -30,10",
                        "A enter", "A move 10,10"}));
}

TEST_F(MouseRouting, CapturedMovesArriveInTheControlsOwnCoordinatesOutsideIt) {
    auto* a = Probe<GraphicProbe>(form, "A", {50, 20, 100, 70});
    a->logMoves = true;
    Settle();
    host.Press(win, 60, 30);
    host.MoveTo(win, 10, 5);
    host.MoveTo(win, -20, 150); // beyond the window: the host still reports it while held
    host.Release(win, -20, 150);
    app->ProcessMessages();
    EXPECT_EQ(log, (Log{"A enter", "A down 10,10", "A leave", "A move -40,-15", "A move -70,130",
                        "A up -70,130"}));
}

TEST_F(MouseRouting, PressLeaveReturnReleaseClicksOnlyWhenReleasedOnThePressedControl) {
    auto* a = Probe<GraphicProbe>(form, "A", {0, 0, 50, 50});
    Probe<GraphicProbe>(form, "B", {50, 0, 100, 50});
    int clicks = 0;
    a->OnClick = [&](TObject*) { ++clicks; };
    Settle();

    host.MoveTo(win, 10, 10);
    host.Press(win, 10, 10);
    host.MoveTo(win, 60, 10);
    host.MoveTo(win, 20, 10);
    host.Release(win, 20, 10);
    app->ProcessMessages();
    EXPECT_EQ(log, (Log{"A enter", "A down 10,10", "A leave", "A enter", "A up 20,10", "A click"}))
        << "B hears nothing of a mouse A holds";
    EXPECT_EQ(clicks, 1);
}

TEST_F(MouseRouting, AReleaseElsewhereCancelsTheClickForGood) {
    auto* a = Probe<GraphicProbe>(form, "A", {0, 0, 50, 50});
    auto* b = Probe<GraphicProbe>(form, "B", {50, 0, 100, 50});
    int aClicks = 0, bClicks = 0;
    a->OnClick = [&](TObject*) { ++aClicks; };
    b->OnClick = [&](TObject*) { ++bClicks; };
    Settle();
    host.Press(win, 10, 10);
    host.Release(win, 60, 10); // pressed on A, released on B: no click
    host.Press(win, 60, 10, HostButton::Right);
    host.MoveTo(win, 10, 10);
    host.Release(win, 10, 10, HostButton::Right); // a right release on A must not revive it
    host.Press(win, 70, 10);
    host.Release(win, 10, 10); // pressed on B, released on A
    app->ProcessMessages();
    EXPECT_EQ(aClicks, 0);
    EXPECT_EQ(bClicks, 0);
    host.Click(win, 10, 10);
    host.Click(win, 10, 10, HostButton::Right);
    app->ProcessMessages();
    EXPECT_EQ(aClicks, 1) << "a left press and release on A is one click; the right button is none";
}

TEST_F(MouseRouting, ButtonAndShiftStateReachTheHandlers) {
    auto* a = Probe<GraphicProbe>(form, "A", {0, 0, 50, 50});
    std::vector<std::pair<TMouseButton, TShiftState>> downs, ups;
    a->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, int, int) {
        downs.emplace_back(b, s);
    };
    a->OnMouseUp = [&](TObject*, TMouseButton b, TShiftState s, int, int) {
        ups.emplace_back(b, s);
    };
    Settle();
    host.SetModifiers(hsShift);
    host.Press(win, 5, 5, HostButton::Right);
    host.Press(win, 5, 5, HostButton::Left, 2);
    host.Release(win, 5, 5, HostButton::Left);
    host.Release(win, 5, 5, HostButton::Right);
    app->ProcessMessages();
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0], std::make_pair(TMouseButton::Right, TShiftState(ssShift | ssRight)));
    EXPECT_EQ(downs[1], std::make_pair(TMouseButton::Left,
                                       TShiftState(ssShift | ssRight | ssLeft | ssDouble)));
    ASSERT_EQ(ups.size(), 2u);
    EXPECT_EQ(ups[0], std::make_pair(TMouseButton::Left, TShiftState(ssShift | ssRight)));
    EXPECT_EQ(ups[1], std::make_pair(TMouseButton::Right, TShiftState(ssShift)));
}

TEST_F(MouseRouting, DisabledFormTakesNoMouseOrKeys) {
    auto* a = Probe<GraphicProbe>(form, "A", {0, 0, 50, 50});
    (void)a;
    int keys = 0;
    form->OnKeyDown = [&](TObject*, std::uint16_t&, TShiftState) { ++keys; };
    host.MoveTo(win, 10, 10);
    app->ProcessMessages();
    log.clear();
    form->SetEnabled(false);
    EXPECT_EQ(log, (Log{"A leave"})) << "a form that stops taking input ends its hover";
    log.clear();
    host.Click(win, 10, 10);
    host.Key(win, 13);
    host.Wheel(win, 10, 10, 1);
    app->ProcessMessages();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(keys, 0);
    form->SetEnabled(true);
    host.Click(win, 10, 10);
    host.Key(win, 13);
    app->ProcessMessages();
    EXPECT_EQ(log, (Log{"A enter", "A down 10,10", "A up 10,10", "A click"}));
    EXPECT_EQ(keys, 1);
}

TEST_F(MouseRouting, PointerMovingToAnotherWindowEndsTheHover) {
    Probe<GraphicProbe>(form, "A", {0, 0, 50, 50});
    TForm* other = ShownForm(50, 50);
    Settle();
    host.MoveTo(win, 10, 10);
    host.MoveTo(other->WindowHandle(), 10, 10);
    host.MoveTo(win, 20, 20);
    host.Leave(win);
    app->ProcessMessages();
    EXPECT_EQ(log, (Log{"A enter", "A leave", "A enter", "A leave"}));
}

TEST_F(MouseRouting, DeletingAControlInItsOwnHandlerIsSafe) {
    auto* a = Probe<GraphicProbe>(form, "A", {0, 0, 50, 50});
    a->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { delete a; };
    Settle();
    host.Press(win, 10, 10);
    host.MoveTo(win, 20, 20);
    host.Release(win, 20, 20);
    app->ProcessMessages();
    EXPECT_EQ(log, (Log{"A enter", "A down 10,10"}));
}

TEST_F(MouseRouting, CursorFollowsTheControlUnderThePointer) {
    TCursorImage img;
    img.Width = img.Height = 4;
    img.Pixels.assign(16, 0);
    img.Transparent.assign(16, 0);
    img.HotX = 1;
    Screen->SetCursor(1, img);
    ASSERT_EQ(host.Cursors().size(), 1u);
    const CursorId game = host.Cursors().begin()->first;
    auto* board = Probe<GraphicProbe>(form, "P", {10, 10, 60, 60});
    board->SetCursor(1);
    auto* panel = Probe<WindowedProbe>(form, "W", {100, 0, 200, 100});
    panel->SetCursor(1);
    Probe<GraphicProbe>(panel, "C", {0, 0, 20, 20}); // default cursor: takes its parent's
    Settle();
    struct Case {
        int x, y;
        CursorId want;
    } cases[] = {{20, 20, game}, {80, 80, 0}, {105, 5, game}, {150, 50, game}, {5, 5, 0}};
    for (const Case& c : cases) {
        host.MoveTo(win, c.x, c.y);
        app->ProcessMessages();
        EXPECT_EQ(host.CurrentCursor(), c.want) << c.x << "," << c.y;
    }
}

TCursorImage CursorPicture(std::uint32_t colour) {
    TCursorImage img;
    img.Width = img.Height = 4;
    img.Pixels.assign(16, colour);
    img.Transparent.assign(16, 0);
    return img;
}

// The game registers its cursor after the board already asks for it, with the pointer
// resting on the board: no move may be needed for it to show, nor after a new picture.
TEST_F(MouseRouting, RegisteringACursorShowsAtOnceUnderThePointer) {
    auto* board = Probe<GraphicProbe>(form, "B", {10, 10, 60, 60});
    board->SetCursor(1);
    Settle();
    host.MoveTo(win, 20, 20);
    app->ProcessMessages();
    EXPECT_EQ(host.CurrentCursor(), 0u) << "an unknown number shows the arrow";

    Screen->SetCursor(2, CursorPicture(0x111111));
    EXPECT_EQ(host.CurrentCursor(), 0u) << "a number nobody under the pointer uses";
    Screen->SetCursor(1, CursorPicture(0x222222));
    ASSERT_EQ(host.Cursors().size(), 2u);
    const CursorId first = host.Cursors().rbegin()->first;
    EXPECT_EQ(host.CurrentCursor(), first);
    Screen->SetCursor(1, CursorPicture(0x333333));
    const CursorId second = host.Cursors().rbegin()->first;
    ASSERT_NE(second, first);
    EXPECT_EQ(host.CurrentCursor(), second) << "a new picture for the number in use";
}

// A control's SetCursor reaches the pointer at once when the pointer is on it or on a child
// that takes its cursor, and never through a control that holds the mouse.
TEST_F(MouseRouting, SetCursorTakesEffectAtOnce) {
    Screen->SetCursor(1, CursorPicture(0x222222));
    const CursorId game = host.Cursors().begin()->first;
    auto* panel = Probe<WindowedProbe>(form, "W", {100, 0, 200, 100});
    auto* child = Probe<GraphicProbe>(panel, "C", {0, 0, 20, 20}); // default cursor
    auto* other = Probe<GraphicProbe>(form, "O", {10, 10, 60, 60});
    auto* grabber = Probe<GraphicProbe>(form, "G", {60, 60, 90, 90});
    Settle();

    struct Step {
        const char* what;
        TControl* target;
        int cursor;
        CursorId want;
    } steps[] = {
        {"pointer on the child, its parent changes", panel, 1, game},
        {"and changes back", panel, crDefault, 0},
        {"a control the pointer is not on", other, 1, 0},
        {"the child itself", child, 1, game},
        {"the form, under a child with its own", form, 1, game},
        {"the child goes back to its parent's", child, crDefault, game},
        {"the form: everything takes it", form, crDefault, 0},
    };
    host.MoveTo(win, 105, 5);
    app->ProcessMessages();
    for (const Step& s : steps) {
        s.target->SetCursor(s.cursor);
        EXPECT_EQ(host.CurrentCursor(), s.want) << s.what;
    }

    // The grabber holds the mouse while the pointer is over another control.
    other->SetCursor(crDefault);
    host.MoveTo(win, 70, 70);
    host.Press(win, 70, 70);
    host.MoveTo(win, 20, 20);
    app->ProcessMessages();
    other->SetCursor(1);
    EXPECT_EQ(host.CurrentCursor(), 0u) << "not the control beneath a held mouse";
    grabber->SetCursor(1);
    EXPECT_EQ(host.CurrentCursor(), game) << "the one holding the mouse";
    grabber->SetCursor(crDefault);
    EXPECT_EQ(host.CurrentCursor(), 0u);
}

} // namespace
} // namespace wtest
