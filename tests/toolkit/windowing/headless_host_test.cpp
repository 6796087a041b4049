/*
 * Tests of the simulated window host: its clock, event queue, presented pixels, stacking order,
 * focus and cursors. Calls on the host change its state and queue events, which WaitEvent then
 * hands out one at a time. In these tests only WaitEvent moves the clock, so an event set for
 * later, such as a delayed change of focus, comes only once a wait reaches its time.
 */
#include "toolkit/host/headless/headless_host.h"

#include <gtest/gtest.h>

namespace {

using namespace tk;

TEST(HeadlessHost, WaitingSleepsOnTheSimulatedClock) {
    HeadlessHost host;
    HostEvent ev;
    // A wait of 0 is a poll: it returns at once and leaves the clock alone.
    EXPECT_FALSE(host.WaitEvent(ev, 0));
    EXPECT_EQ(host.NowMs(), 0u);
    EXPECT_FALSE(host.WaitEvent(ev, 40));
    EXPECT_EQ(host.NowMs(), 40u);
    // PushAt takes a time on the host's clock, not a delay from now; the clock stands at 40 here.
    host.PushAt(100, HostEvent{HostEventType::Quit});
    EXPECT_FALSE(host.WaitEvent(ev, 50)) << "due at 100, the wait ends at 90";
    EXPECT_EQ(host.NowMs(), 90u);
    ASSERT_TRUE(host.WaitEvent(ev, 50));
    EXPECT_EQ(ev.type, HostEventType::Quit);
    EXPECT_EQ(host.NowMs(), 100u) << "woken when the event came, not at the end of the wait";
    // A negative wait has no end. With nothing queued the simulated clock has nowhere to go, so
    // the host throws instead of hanging.
    EXPECT_THROW(host.WaitEvent(ev, -1), std::logic_error) << "for ever with nothing to come";
}

TEST(HeadlessHost, InputHelpersCarryTheButtonsHeldBefore) {
    HeadlessHost host;
    const WindowId w = host.CreateWindow({"t", 10, 10, 0, 0});
    host.Press(w, 5, 6, HostButton::Left);
    host.MoveTo(w, 7, 8);
    host.Release(w, 7, 8, HostButton::Left);
    HostEvent down, move, up;
    ASSERT_TRUE(host.WaitEvent(down, 0));
    ASSERT_TRUE(host.WaitEvent(move, 0));
    ASSERT_TRUE(host.WaitEvent(up, 0));
    // The shift state is the one before the event: the press does not yet count its own button,
    // and the release still does.
    EXPECT_EQ(down.shift, 0);
    EXPECT_EQ(move.shift, hsLeft);
    EXPECT_EQ(up.shift, hsLeft);
    EXPECT_EQ(up.x, 7);
}

TEST(HeadlessHost, PresentCopiesOnlyTheChangedRectangles) {
    HeadlessHost host;
    const WindowId w = host.CreateWindow({"t", 4, 3, 0, 0});
    TBitmap buf(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            buf.ScanLine(y)[x] = 0x00FF0000;
    // Right and bottom are exclusive, so this covers just the pixels (1, 1) and (2, 1) of a buffer
    // that is red all over.
    const TRect one[] = {{1, 1, 3, 2}};
    host.Present(w, buf, one);
    EXPECT_EQ(host.PixelAt(w, 1, 1), clRed);
    EXPECT_EQ(host.PixelAt(w, 2, 1), clRed);
    EXPECT_EQ(host.PixelAt(w, 0, 0), clWhite) << "outside the rectangle: untouched";
    EXPECT_EQ(host.PixelAt(w, 3, 1), clWhite);
    ASSERT_EQ(host.Get(w).presents.size(), 1u);
    EXPECT_EQ(host.Get(w).presents[0], (std::vector<TRect>{{1, 1, 3, 2}}));
}

TEST(HeadlessHost, RaiseFocusesAndHidingHandsTheFocusOn) {
    HeadlessHost host;
    const WindowId a = host.CreateWindow({"a", 10, 10, 0, 0});
    const WindowId b = host.CreateWindow({"b", 10, 10, 0, 0});
    host.ShowWindow(a, true);
    host.ShowWindow(b, true);
    host.RaiseWindow(a);
    host.RaiseWindow(b);
    EXPECT_EQ(host.Focused(), b);
    host.SetStayOnTop(a, true);
    // The list runs from bottom to top, so the window on top comes last.
    EXPECT_EQ(host.ZOrder(), (std::vector<WindowId>{b, a}));
    host.ShowWindow(b, false);
    EXPECT_EQ(host.Focused(), a);
    std::vector<std::pair<HostEventType, WindowId>> got;
    HostEvent ev;
    // Drained only at the end, so the list shows the focus changes of all steps in order, each
    // FocusOut ahead of the next FocusIn.
    while (host.WaitEvent(ev, 0))
        got.emplace_back(ev.type, ev.window);
    EXPECT_EQ(got, (std::vector<std::pair<HostEventType, WindowId>>{{HostEventType::FocusIn, a},
                                                                    {HostEventType::FocusOut, a},
                                                                    {HostEventType::FocusIn, b},
                                                                    {HostEventType::FocusOut, b},
                                                                    {HostEventType::FocusIn, a}}));
}

TEST(HeadlessHost, CursorsCanBeRefusedLikeADisplayWithout) {
    HeadlessHost host;
    TBitmap pic(2, 2);
    EXPECT_NE(host.CreateCursor(pic, {0, 0, 0, 0}, 0, 0), 0u);
    EXPECT_EQ(host.CreateCursor(TBitmap(0, 0), {}, 0, 0), 0u) << "nothing to show";
    // The picture is 2 by 2, so its columns and rows are 0 and 1, and (5, -1) is pulled in to (1,
    // 0).
    const CursorId c = host.CreateCursor(pic, {}, 5, -1);
    EXPECT_EQ(host.Cursors().at(c).hotX, 1) << "the hot spot is kept on the picture";
    EXPECT_EQ(host.Cursors().at(c).hotY, 0);
    host.SetCursorsSupported(false);
    EXPECT_EQ(host.CreateCursor(pic, {0, 0, 0, 0}, 0, 0), 0u);
    host.SetCursor(7);
    // The 0 that stands for the arrow is also what a refused CreateCursor returns.
    EXPECT_EQ(host.CurrentCursor(), 0u) << "an unknown cursor is the arrow";
}

// As the real host: a window that is not live is no one's business, and its events, queued
// or handed on later, never arrive.
TEST(HeadlessHost, AWindowThatIsGoneGetsNoEventsAndIgnoresCalls) {
    HeadlessHost host;
    host.SetFocusDelay(30);
    const WindowId a = host.CreateWindow({"a", 10, 10, 0, 0});
    const WindowId b = host.CreateWindow({"b", 10, 10, 0, 0});
    host.ShowWindow(a, true);
    host.ShowWindow(b, true);
    host.FocusIn(b);
    // Still queued when b is destroyed, so it has to be dropped along with the window.
    host.Key(b, 65);
    host.DestroyWindow(b); // the focus goes to a, 30 ms later
    host.DestroyWindow(a); // before it arrives
    HostEvent ev;
    // The wait runs well past the 30 ms delay, so a FocusIn still on its way to a would show up
    // here.
    EXPECT_FALSE(host.WaitEvent(ev, 100)) << "got an event of window " << ev.window;
    host.MoveWindow(a, 5, 5);
    host.ResizeWindow(a, 5, 5);
    host.Present(a, TBitmap(5, 5), std::vector<TRect>{{0, 0, 5, 5}});
    EXPECT_EQ(host.WindowPosition(a), (TPoint{0, 0}));
    EXPECT_EQ(host.Find(a), nullptr);
}

TEST(HeadlessHost, ANegativeSizeIsNoneAndAnEmptyBufferShowsNothing) {
    HeadlessHost host;
    const WindowId w = host.CreateWindow({"t", 4, 3, 0, 0});
    host.ResizeWindow(w, -2, 3);
    EXPECT_EQ(host.Get(w).width, 0);
    host.ResizeWindow(w, 4, 3);
    TBitmap buf(4, 3);
    host.Present(w, buf, std::vector<TRect>{{0, 0, 4, 3}});
    // The empty buffer neither replaces the picture nor counts as a present, so the count below
    // stays at 1.
    host.Present(w, TBitmap(0, 0), std::vector<TRect>{{0, 0, 4, 3}});
    EXPECT_EQ(host.Picture(w).Width(), 4) << "the last picture stays";
    EXPECT_EQ(host.Get(w).presentCount, 1u);
}

} // namespace

namespace {

// Makes a shown window of 10 by 10; an owner of 0 means none.
WindowId Make(HeadlessHost& host, WindowId owner = 0) {
    WindowDesc d;
    d.width = 10;
    d.height = 10;
    d.owner = owner;
    const WindowId w = host.CreateWindow(d);
    host.ShowWindow(w, true);
    return w;
}

// Takes only what is due now. The polls do not move the clock, so a delayed event stays queued for
// a later wait.
std::vector<HostEventType> Drain(HeadlessHost& host) {
    std::vector<HostEventType> out;
    HostEvent ev;
    while (host.WaitEvent(ev, 0))
        out.push_back(ev.type);
    return out;
}

} // namespace

// What a window manager does with owners: an owned window stays right above its owner, is
// raised with it, and is in its owner's stay-on-top layer at least.
TEST(HeadlessHost, OwnedWindowsStayAboveTheirOwner) {
    HeadlessHost host;
    const WindowId main = Make(host);
    const WindowId dialog = Make(host, main);
    const WindowId other = Make(host);
    EXPECT_EQ(host.ZOrder(), (std::vector<WindowId>{main, dialog, other}));
    host.RaiseWindow(main);
    EXPECT_EQ(host.ZOrder(), (std::vector<WindowId>{other, main, dialog})) << "raised with it";
    // Puts other on top again, so that the next check can only hold if the stay-on-top state lifts
    // main, and its dialog with it, above other.
    host.RaiseWindow(other);
    host.SetStayOnTop(main, true);
    EXPECT_EQ(host.ZOrder(), (std::vector<WindowId>{other, main, dialog})) << "in its layer";
    // Now all three share the layer, and the window that joined last goes to its top.
    host.SetStayOnTop(other, true);
    EXPECT_EQ(host.ZOrder(), (std::vector<WindowId>{main, dialog, other}));
}

// Click to focus: the window pressed on is raised and focused before the press arrives.
TEST(HeadlessHost, APressRaisesAndFocusesTheWindowFirst) {
    HeadlessHost host;
    const WindowId a = Make(host);
    const WindowId b = Make(host);
    host.FocusIn(b);
    // Drops the focus events of the setup, so the list checked below holds only what the press
    // caused.
    Drain(host);
    host.Press(a, 1, 1);
    EXPECT_EQ(host.ZOrder().back(), a);
    EXPECT_EQ(host.Focused(), a);
    EXPECT_EQ(Drain(host),
              (std::vector<HostEventType>{HostEventType::FocusOut, HostEventType::FocusIn,
                                          HostEventType::MouseDown}));
    // Raises lists the program's own requests, and this test makes none.
    EXPECT_TRUE(host.Raises().empty()) << "the window manager's raise is not the program's";
}

// Hiding a window: its stay-on-top state is forgotten, and with a focus delay the FocusIn of
// the window beneath comes in a later batch.
TEST(HeadlessHost, HidingForgetsStayOnTopAndHandsTheFocusOnLater) {
    HeadlessHost host;
    host.SetFocusDelay(30);
    const WindowId main = Make(host);
    const WindowId dialog = Make(host, main);
    host.SetStayOnTop(dialog, true);
    host.FocusIn(dialog);
    Drain(host);
    host.ShowWindow(dialog, false);
    EXPECT_FALSE(host.Get(dialog).stayOnTop);
    // The focus has left the dialog, but the FocusIn for main is due only at 30 ms and the drain
    // stays at 0.
    EXPECT_EQ(Drain(host), (std::vector<HostEventType>{HostEventType::FocusOut}));
    EXPECT_FALSE(host.OtherProgramFocused()) << "the focus goes to one of ours, not elsewhere";
    HostEvent ev;
    // May last 100 ms but ends as soon as the event is due, which the clock at 30 shows.
    ASSERT_TRUE(host.WaitEvent(ev, 100));
    EXPECT_EQ(ev.type, HostEventType::FocusIn);
    EXPECT_EQ(ev.window, main);
    EXPECT_EQ(host.NowMs(), 30u);
    host.ActivateOtherProgram();
    EXPECT_TRUE(host.OtherProgramFocused());
}
