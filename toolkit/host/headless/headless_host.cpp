/*
 * Plays the part of display and window manager inside one process. Calls from the test and from
 * the program both change the same window table, stacking list, focus and screen state, and what
 * the program should hear of it is appended to queue_ or, for a later time, to scheduled_.
 * WaitEvent is the way out of both: it moves due events into the queue, advances the clock if it
 * must, and hands over one event per call. State changes at once while its event waits its turn,
 * so the focus or a window may already have moved on when the event is read. The order of Push
 * calls within a method is the order the program sees.
 */
#include "toolkit/host/headless/headless_host.h"

#include "toolkit/draw/device_layer.h"
#include "toolkit/draw/png_write.h"
#include "toolkit/host/virtual_keys.h"

#include <algorithm>
#include <stdexcept>

namespace tk {

HeadlessHost::HeadlessHost(int screenWidth, int screenHeight)
    : screen_{screenWidth, screenHeight}, normalScreen_{screenWidth, screenHeight} {}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::PushAt(std::uint64_t atMs, const HostEvent& ev) {
    // Events for the same millisecond keep the order they were added in, as a multimap inserts
    // behind equal keys.
    scheduled_.emplace(atMs, Scheduled{ev, false});
}

// Returns one event, or false if none came. A ready event never moves the clock forward. With now_
// at 100, a timeout of 50 and two events set for 120, the clock goes to 120, both are queued and
// the first is returned; with nothing due by 150 it goes to 150 and the answer is false.
bool HeadlessHost::WaitEvent(HostEvent& ev, int timeoutMs) {
    // Moves the clock to the first scheduled event due by `until` and queues everything due then.
    auto takeScheduled = [&](std::uint64_t until) {
        if (scheduled_.empty() || scheduled_.begin()->first > until) return false;
        // An event may have been scheduled for a time already past, or Advance may have gone
        // beyond it; the clock must not run backwards for it.
        now_ = std::max(now_, scheduled_.begin()->first);
        while (!scheduled_.empty() && scheduled_.begin()->first <= now_) {
            const Scheduled& due = scheduled_.begin()->second;
            queue_.push_back(due.ev);
            // X sends a held key's repeats and its release to the window focused by then.
            if (due.toFocused && focused_) queue_.back().window = focused_;
            // `due` refers into this entry, so it can go only after the event has been copied and
            // redirected.
            scheduled_.erase(scheduled_.begin());
        }
        return true;
    };
    // Done before the queue is looked at, also for a timeout of 0, so events that Advance made due
    // are found by a mere poll.
    takeScheduled(now_);
    if (queue_.empty() && timeoutMs != 0) {
        if (timeoutMs < 0) {
            if (scheduled_.empty())
                throw std::logic_error("HeadlessHost: the program waits for ever and the test has "
                                       "no event left to send");
            // The bound is the first event's own time, so this always finds one and the wait ends
            // there, however far off it is.
            takeScheduled(scheduled_.begin()->first);
        } else if (!takeScheduled(now_ + std::uint64_t(timeoutMs))) {
            now_ += std::uint64_t(timeoutMs); // slept the whole timeout
        }
    }
    // As a real host, never an event of a window that is gone (a focus handed on later, or
    // input the test queued before the program closed the window), but the news that it went.
    while (!queue_.empty() && queue_.front().window != 0 && !Find(queue_.front().window) &&
           queue_.front().type != HostEventType::WindowLost)
        queue_.pop_front();
    // The queue can have run empty just above, when all it held was for windows that are gone; the
    // caller then gets false though the wait was not slept out.
    if (queue_.empty()) return false;
    ev = queue_.front();
    queue_.pop_front();
    return true;
}

HostEvent HeadlessHost::Mouse(HostEventType t, WindowId w, int x, int y) const {
    HostEvent ev;
    ev.type = t;
    ev.window = w;
    ev.x = x;
    ev.y = y;
    ev.shift = std::uint16_t(buttons_ | modifiers_);
    return ev;
}

void HeadlessHost::MoveTo(WindowId w, int x, int y) {
    Push(Mouse(HostEventType::MouseMove, w, x, y));
}

// Click to focus: the window manager raises and activates the window pressed on before the
// press reaches it, whether the program has disabled it or not.
void HeadlessHost::WindowManagerClick(WindowId w) {
    // The cover and unknown ids are not in windows_, so a press on them changes neither the stack
    // nor the focus.
    Window* win = Lookup(w);
    if (!win || !win->visible || !windowManager_) return;
    std::erase(stack_, w);
    stack_.push_back(w);
    MoveFocusTo(w);
}

void HeadlessHost::Press(WindowId w, int x, int y, HostButton b, int clicks) {
    // Must come before the MouseDown is pushed: the FocusOut and FocusIn it may cause have to
    // reach the program ahead of the press.
    WindowManagerClick(w);
    HostEvent ev = Mouse(HostEventType::MouseDown, w, x, y);
    ev.button = b;
    ev.clicks = clicks;
    Push(ev);
    // Set only after the push, so a left press does not carry the left button's bit in its own
    // shift state, while the moves that follow and the release do.
    buttons_ |= ButtonBit(b);
}

void HeadlessHost::Release(WindowId w, int x, int y, HostButton b) {
    HostEvent ev = Mouse(HostEventType::MouseUp, w, x, y);
    ev.button = b;
    Push(ev);
    buttons_ &= std::uint16_t(~ButtonBit(b));
}

void HeadlessHost::Click(WindowId w, int x, int y, HostButton b) {
    MoveTo(w, x, y);
    Press(w, x, y, b);
    Release(w, x, y, b);
}

void HeadlessHost::Wheel(WindowId w, int x, int y, int notches) {
    HostEvent ev = Mouse(HostEventType::MouseWheel, w, x, y);
    ev.wheel = notches;
    Push(ev);
}

void HeadlessHost::KeyDown(WindowId w, std::uint16_t key, bool repeat) {
    HostEvent ev;
    ev.type = HostEventType::KeyDown;
    ev.window = w;
    ev.key = key;
    ev.repeat = repeat;
    ev.shift = std::uint16_t(buttons_ | modifiers_);
    Push(ev);
}

void HeadlessHost::KeyUp(WindowId w, std::uint16_t key) {
    HostEvent ev;
    ev.type = HostEventType::KeyUp;
    ev.window = w;
    ev.key = key;
    ev.shift = std::uint16_t(buttons_ | modifiers_);
    Push(ev);
}

void HeadlessHost::Key(WindowId w, std::uint16_t key) {
    KeyDown(w, key);
    KeyUp(w, key);
}

// Cuts the text at UTF-8 character borders: bytes of the form 10xxxxxx continue the character
// before them. The bytes C3 A9 followed by 61 give two events, one of two bytes and one of one
// byte.
void HeadlessHost::Type(WindowId w, std::string_view utf8) {
    if (!textInput_) return;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = 1;
        while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80)
            ++n;
        HostEvent ev;
        ev.type = HostEventType::TextInput;
        ev.window = w;
        // The copy stops one byte short of the field's size, so a long run of continuation bytes
        // cannot write past the end of ev.text.
        utf8.substr(i, n).copy(ev.text, std::min(n, sizeof ev.text - 1));
        Push(ev);
        i += n;
    }
}

bool HeadlessHost::RepeatsKey(std::uint16_t key) {
    return key != vkShift && key != vkControl && key != vkAlt;
}

// Schedules the whole course of the press up front and returns without moving the clock. With a
// delay of 500, an interval of 30 and a key held for 600 ms from time 0, repeats come at 500, 530,
// 560 and 590 and the release at 600. A hold no longer than the delay gives no repeat.
void HeadlessHost::HoldKey(WindowId w, std::uint16_t key, std::uint64_t ms) {
    KeyDown(w, key);
    // KeyDown has just put its event last in the queue; the copy serves as the pattern for repeats
    // and release, so they all carry the shift state of this moment.
    HostEvent ev = queue_.back();
    const std::uint64_t up = now_ + ms;
    if (keyRepeat_.enabled && RepeatsKey(key)) {
        ev.repeat = true;
        // The floor of 1 ms keeps the loop advancing when the interval is zero or negative.
        for (std::uint64_t t = now_ + std::uint64_t(std::max(keyRepeat_.delayMs, 1)); t < up;
             t += std::uint64_t(std::max(keyRepeat_.intervalMs, 1)))
            scheduled_.emplace(t, Scheduled{ev, true});
    }
    ev.type = HostEventType::KeyUp;
    ev.repeat = false;
    scheduled_.emplace(up, Scheduled{ev, true});
}

namespace {

// An event without a window keeps the id 0, which WaitEvent never drops as belonging to a window
// that is gone.
HostEvent Simple(HostEventType t, WindowId w = 0) {
    HostEvent ev;
    ev.type = t;
    ev.window = w;
    return ev;
}

} // namespace

void HeadlessHost::Close(WindowId w) {
    Push(Simple(HostEventType::CloseRequest, w));
}

// Sets the focus as told: unlike MoveFocusTo it sends no FocusOut to the window that had it, and
// it does not touch the stacking.
void HeadlessHost::FocusIn(WindowId w) {
    focused_ = w;
    otherProgramFocused_ = false;
    Push(Simple(HostEventType::FocusIn, w));
}

// The test takes the focus away: to another program.
void HeadlessHost::FocusOut(WindowId w) {
    // The event goes out even if w did not have the focus; only the record of the focus depends on
    // it.
    if (focused_ == w) focused_ = 0;
    otherProgramFocused_ = true;
    Push(Simple(HostEventType::FocusOut, w));
}

void HeadlessHost::ActivateOtherProgram() {
    if (focused_) Push(Simple(HostEventType::FocusOut, focused_));
    focused_ = 0;
    otherProgramFocused_ = true;
}

void HeadlessHost::RestartWindowManager() {
    // Remembered first, since the focus is cleared below and given back to this window at the end.
    const WindowId had = focused_;
    if (focused_ && focused_ != cover_) Push(Simple(HostEventType::FocusOut, focused_));
    focused_ = 0;
    otherProgramFocused_ = false;
    Push(Simple(HostEventType::Minimized));
    Push(Simple(HostEventType::Restored));
    // Framing the top window first and putting each new one on top turns the order round: 1, 2, 3
    // from the bottom becomes 3, 2, 1.
    std::reverse(stack_.begin(), stack_.end());
    for (auto& [id, win] : windows_)
        win.ownerKnown = false;
    Push(Simple(HostEventType::StackingChanged));
    if (had && had != cover_ && Get(had).visible) {
        // The record changes now, the event comes after the delay. Even with a delay of 0 it
        // passes through scheduled_, so it follows the events pushed above.
        focused_ = had;
        PushAt(now_ + focusDelayMs_, Simple(HostEventType::FocusIn, had));
    }
}

// Once the flag is off, OwnerOf answers 0 and OnTopLayer false for every window, so Order returns
// stack_ just as it lies. The owners stay stored in the windows for StartWindowManager to make
// known again.
void HeadlessHost::KillWindowManager() {
    if (!windowManager_) return;
    windowManager_ = false;
    std::reverse(stack_.begin(), stack_.end());
    if (focused_ && focused_ != cover_) Push(Simple(HostEventType::FocusOut, focused_));
    focused_ = 0;
    otherProgramFocused_ = false;
    Push(Simple(HostEventType::WindowManagerLeft));
}

void HeadlessHost::StartWindowManager() {
    if (windowManager_) return;
    windowManager_ = true;
    for (auto& [id, win] : windows_)
        win.ownerKnown = true;
    Push(Simple(HostEventType::StackingChanged));
}

void HeadlessHost::ClickCover() {
    if (!cover_) return;
    std::erase(stack_, cover_);
    stack_.push_back(cover_);
    // Queues FocusOut for the window that had the focus, then CoverFocused, both ahead of
    // StackingChanged; a second click with the cover still focused sends only the latter.
    MoveFocusTo(cover_);
    Push(Simple(HostEventType::StackingChanged));
}

void HeadlessHost::Leave(WindowId w) {
    Push(Simple(HostEventType::MouseLeave, w));
}

// As openbox does with no other window to go to: the focus drops to its own window, nobody.
void HeadlessHost::Minimize() {
    minimized_ = true;
    // Hidden windows are left alone, so one that is shown later does not start out iconic.
    for (auto& [id, win] : windows_)
        if (win.visible) win.iconic = true;
    Push(Simple(HostEventType::Minimized));
    if (focused_ && focused_ != cover_) Push(Simple(HostEventType::FocusOut, focused_));
    focused_ = 0;
    otherProgramFocused_ = false;
}

void HeadlessHost::MinimizeFocusingCover() {
    if (cover_) {
        MoveFocusTo(cover_);
        focused_ = 0; // the cover's focus goes with the iconify
    }
    Minimize();
}

void HeadlessHost::Restore() {
    minimized_ = false;
    for (auto& [id, win] : windows_)
        if (win.visible && win.taskbarEntry) win.iconic = false;
    Push(Simple(HostEventType::Restored));
    // Looked up after the flags are cleared, as TopVisible passes over iconic windows. If no
    // window qualifies, the focus stays with nobody.
    if (WindowId top = TopVisible(0)) FocusIn(top);
}

void HeadlessHost::Expose(WindowId w) {
    Push(Simple(HostEventType::Exposed, w));
}

// The window is removed before the news is queued, and WaitEvent lets WindowLost through for an id
// it no longer knows. A FocusOut queued for the same window is dropped there, so the program hears
// only of the window that takes the focus and of the loss.
void HeadlessHost::DestroyFromOutside(WindowId w) {
    if (!Lookup(w)) return;
    DestroyWindow(w);
    Push(Simple(HostEventType::WindowLost, w));
}

void HeadlessHost::WithdrawFromOutside(WindowId w) {
    Window* win = Lookup(w);
    if (!win || !win->visible) return;
    // Hiding it here does the rest: the states are dropped and the focus goes to the next window.
    // The id stays valid, so the program can show it again.
    ShowWindow(w, false);
    Push(Simple(HostEventType::WindowWithdrawn, w));
}

// In full screen the cover is made again the size of the new screen, as the SDL host does.
void HeadlessHost::ChangeScreen(int width, int height) {
    normalScreen_ = {width, height};
    if (fullScreen_) {
        // screen_ keeps the full-screen size for now; LeaveFullScreen reads this flag and
        // announces the change once more when the new size takes effect.
        screenChangedInFullScreen_ = true;
        MakeCover();
        Push(Simple(HostEventType::CoverChanged));
    } else {
        screen_ = normalScreen_;
    }
    Push(Simple(HostEventType::ScreenChanged));
}

// A new cover at the bottom: the game's windows lie above it until it is raised.
void HeadlessHost::MakeCover() {
    if (cover_) std::erase(stack_, cover_);
    if (focused_ == cover_) focused_ = 0;
    // The cover takes its id from the same counter as the windows, so the two never clash, but it
    // gets no entry in windows_. Code that walks stack_ must therefore test for cover_ before it
    // calls Get.
    cover_ = nextWindow_++;
    stack_.insert(stack_.begin(), cover_);
}

void HeadlessHost::Quit() {
    Push(Simple(HostEventType::Quit));
}

void HeadlessHost::DragWindow(WindowId w, int left, int top) {
    MoveWindow(w, left, top);
}

HeadlessHost::Window* HeadlessHost::Lookup(WindowId w) {
    auto it = windows_.find(w);
    return it == windows_.end() ? nullptr : &it->second;
}

const HeadlessHost::Window* HeadlessHost::Find(WindowId w) const {
    auto it = windows_.find(w);
    return it == windows_.end() ? nullptr : &it->second;
}

const HeadlessHost::Window& HeadlessHost::Get(WindowId w) const {
    const Window* win = Find(w);
    if (!win) throw std::out_of_range("HeadlessHost: no window " + std::to_string(w));
    return *win;
}

std::vector<WindowId> HeadlessHost::Windows() const {
    std::vector<WindowId> out;
    for (const auto& [id, win] : windows_)
        out.push_back(id);
    return out;
}

// Get throws for an unknown id, so w must be the cover or a live window whenever a window manager
// is up.
WindowId HeadlessHost::OwnerOf(WindowId w) const {
    if (w == cover_ || !windowManager_) return 0;
    const Window& win = Get(w);
    return win.ownerKnown ? win.owner : 0;
}

// The cover is told to stay on top, as the game's windows are in full screen.
bool HeadlessHost::OnTopLayer(WindowId w) const {
    if (!windowManager_) return false;
    // Climbs from the window through its owners: one that is stay-on-top, or the cover, lifts all
    // it owns into the upper layer. The limit of 64 steps ends the climb should owners form a
    // ring.
    for (int depth = 0; w && depth < 64; ++depth) {
        if (w == cover_) return true;
        const Window* win = Find(w);
        if (!win) return false;
        if (win->stayOnTop) return true;
        w = OwnerOf(w);
    }
    return false;
}

// Builds the stack in two passes, the normal layer and then the stay-on-top one, each starting
// from windows whose owner is absent or in the other layer. With stack_ 1, 2, 3, where 1 owns 3
// and 2 stays on top, the first pass gives 1, 3 and the second 2, so the result is 1, 3, 2.
std::vector<WindowId> HeadlessHost::Order() const {
    std::vector<WindowId> out;
    auto known = [&](WindowId w) { return w != 0 && (w == cover_ || Find(w)); };
    for (const bool onTop : {false, true}) {
        // Each window of the layer whose owner is not in it, followed by what it owns.
        auto emit = [&](auto& self, WindowId w) -> void {
            out.push_back(w);
            for (WindowId o : stack_)
                if (o != cover_ && OwnerOf(o) == w && OnTopLayer(o) == onTop) self(self, o);
        };
        for (WindowId w : stack_) {
            const WindowId owner = OwnerOf(w);
            if (OnTopLayer(w) == onTop && (!known(owner) || OnTopLayer(owner) != onTop))
                emit(emit, w);
        }
    }
    return out;
}

std::vector<WindowId> HeadlessHost::ZOrder() const {
    std::vector<WindowId> out = Order();
    std::erase(out, cover_);
    return out;
}

// What the window manager publishes: the shown windows, the cover among them.
std::vector<WindowId> HeadlessHost::Stacking() {
    if (!windowManager_) return {};
    std::vector<WindowId> out = Order();
    // Iconic windows stay in the list, as only hidden ones are taken out.
    std::erase_if(out, [&](WindowId w) { return w != cover_ && !Get(w).visible; });
    return out;
}

// Finds who gets the focus next, searching from the top down. `except` is for a window about to go
// that is still in the stack; ids start at 1, so 0 excludes none.
WindowId HeadlessHost::TopVisible(WindowId except) const {
    const auto order = ZOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (*it != except && Get(*it).visible && !Get(*it).iconic) return *it;
    return 0;
}

// The cover's focus is news of its own (CoverFocused); leaving it is none.
void HeadlessHost::MoveFocusTo(WindowId w, std::uint64_t delayIn) {
    // Nothing is sent when the focus is already there, so callers need not check for it first.
    if (w == focused_) return;
    if (focused_ && focused_ != cover_) Push(Simple(HostEventType::FocusOut, focused_));
    focused_ = w;
    otherProgramFocused_ = false;
    // CoverFocused carries window 0 and not the cover's id: the cover is not in windows_, and
    // WaitEvent would drop an event that named it.
    const HostEvent in = Simple(w == cover_ ? HostEventType::CoverFocused : HostEventType::FocusIn,
                                w == cover_ ? 0 : w);
    if (w && delayIn)
        PushAt(now_ + delayIn, in);
    else if (w)
        Push(in);
}

// A new window starts hidden, on top of the stack and without an event. Negative sizes make an
// empty picture, though width and height keep what was asked.
WindowId HeadlessHost::CreateWindow(const WindowDesc& desc) {
    const WindowId id = nextWindow_++;
    Window& win = windows_[id];
    win.id = id;
    win.title = desc.title;
    win.left = desc.left;
    win.top = desc.top;
    win.width = desc.width;
    win.height = desc.height;
    win.owner = desc.owner;
    win.taskbarEntry = desc.taskbarEntry;
    win.picture = std::make_unique<TBitmap>(std::max(0, desc.width), std::max(0, desc.height));
    stack_.push_back(id);
    return id;
}

void HeadlessHost::DestroyWindow(WindowId w) {
    if (!Lookup(w)) return;
    // Needs the window still in place: TopVisible walks the stack, and each id there other than
    // the cover must be in windows_. That is also why the two erases below belong together.
    if (focused_ == w) MoveFocusTo(TopVisible(w), focusDelayMs_);
    windows_.erase(w);
    std::erase(stack_, w);
}

void HeadlessHost::ShowWindow(WindowId w, bool visible) {
    Window* win = Lookup(w);
    if (!win || win->visible == visible) return;
    win->visible = visible;
    if (visible) return;
    win->iconic = false;
    win->stayOnTop = false; // the window manager forgets the states of an unmapped window
    // A window manager hands the focus of a window that goes away to the one beneath it.
    if (focused_ == w) MoveFocusTo(TopVisible(w), focusDelayMs_);
}

void HeadlessHost::MoveWindow(WindowId w, int left, int top) {
    if (Window* win = Lookup(w)) {
        win->left = left;
        win->top = top;
    }
}

void HeadlessHost::ResizeWindow(WindowId w, int width, int height) {
    if (Window* win = Lookup(w)) {
        win->width = std::max(0, width);
        win->height = std::max(0, height);
        // Only the logical picture follows at once; the enlarged one is made anew by the next
        // Present that finds its size wrong.
        win->picture->SetSize(win->width, win->height);
    }
}

TPoint HeadlessHost::WindowPosition(WindowId w) {
    const Window* win = Find(w);
    return win ? TPoint{win->left, win->top} : TPoint{};
}

void HeadlessHost::SetStayOnTop(WindowId w, bool onTop) {
    if (Window* win = Lookup(w)) {
        win->stayOnTop = onTop;
        stayOnTopLog_.emplace_back(w, onTop);
    }
}

// As the user's request: a window manager brings an iconified window back for it.
void HeadlessHost::RaiseWindow(WindowId w) {
    Window* win = Lookup(w);
    if (!win) return;
    // Brings back this window alone; the others stay iconic until the program asks for them.
    // Restored is sent just once, while the program as a whole still counts as minimised.
    if (win->visible && win->iconic) {
        win->iconic = false;
        if (minimized_) {
            minimized_ = false;
            Push(Simple(HostEventType::Restored));
        }
    }
    std::erase(stack_, w);
    stack_.push_back(w);
    raises_.push_back(w);
    // A hidden window is restacked and logged, but cannot take the focus.
    if (win->visible) MoveFocusTo(w);
}

void HeadlessHost::RestackWindow(WindowId w) {
    const Window* win = Find(w);
    // The test for 0 is needed because cover_ is 0 outside full screen, and 0 would then pass for
    // the cover.
    if (w == 0 || (w != cover_ && (!win || !win->visible))) return;
    std::erase(stack_, w);
    stack_.push_back(w);
}

// Telling the owner again is what makes it count after RestartWindowManager, even when it is the
// same as before.
void HeadlessHost::SetWindowOwner(WindowId w, WindowId owner) {
    if (Window* win = Lookup(w)) {
        win->owner = owner;
        win->ownerKnown = true;
    }
}

// The program's own request: a window manager raises it, unless it is iconified.
void HeadlessHost::FocusWindow(WindowId w) {
    const Window* win = Find(w);
    if (!win || !win->visible || win->iconic) return;
    if (windowManager_) {
        std::erase(stack_, w);
        stack_.push_back(w);
    }
    MoveFocusTo(w);
}

void HeadlessHost::RestoreWindow(WindowId w) {
    if (Window* win = Lookup(w); win && win->visible) win->iconic = false;
}

void HeadlessHost::SetWindowTitle(WindowId w, const std::string& title) {
    if (Window* win = Lookup(w)) win->title = title;
}

// Copies just the changed rectangles, so the picture keeps its earlier pixels elsewhere, and a
// change the program failed to report shows up as a stale area in a test.
void HeadlessHost::Present(WindowId w, const TBitmap& buffer, std::span<const TRect> changed) {
    Window* win = Lookup(w);
    if (!win || buffer.Empty()) return;
    TBitmap& pic = *win->picture;
    if (pic.Width() != buffer.Width() || pic.Height() != buffer.Height())
        pic.SetSize(buffer.Width(), buffer.Height());
    const TRect whole{0, 0, pic.Width(), pic.Height()};
    if (scale_ == 1) {
        win->device.reset();
    } else if (!win->device || win->device->Width() != pic.Width() * scale_ ||
               win->device->Height() != pic.Height() * scale_) {
        // Made when the scale or the window's size changed: a 100 by 50 picture at scale 2 needs
        // 200 by 100. It is filled from the whole picture first, because the loop below brings
        // only the changed parts.
        win->device = std::make_unique<TBitmap>(pic.Width() * scale_, pic.Height() * scale_);
        CopyToDevice(pic, whole, scale_, win->device->Pixels(), std::size_t(win->device->Width()));
    }
    std::vector<TRect> log;
    for (const TRect& r0 : changed) {
        const TRect r = r0.Intersect(whole);
        // Logged as the program passed it, before clipping, so a test also sees rectangles that
        // reach outside the buffer or are empty.
        log.push_back(r0);
        if (r.IsEmpty()) continue;
        for (int y = r.Top; y < r.Bottom; ++y)
            std::copy(buffer.ScanLine(y) + r.Left, buffer.ScanLine(y) + r.Right,
                      pic.ScanLine(y) + r.Left);
        if (win->device)
            CopyToDevice(buffer, r, scale_, win->device->Pixels(),
                         std::size_t(win->device->Width()));
    }
    win->presents.push_back(std::move(log));
    if (win->presents.size() > kPresentLogLimit) win->presents.erase(win->presents.begin());
    ++win->presentCount;
    if (!frameDir_.empty())
        SavePng(pic, frameDir_ + "/window" + std::to_string(w) + "-" +
                         std::to_string(frameCount_++) + ".png");
}

const TBitmap& HeadlessHost::Picture(WindowId w) const {
    return *Get(w).picture;
}

TColor HeadlessHost::PixelAt(WindowId w, int x, int y) const {
    const TBitmap& pic = Picture(w);
    if (x < 0 || y < 0 || x >= pic.Width() || y >= pic.Height())
        throw std::out_of_range("HeadlessHost: pixel outside the window");
    return PixelToColor(pic.ScanLine(y)[x]);
}

bool HeadlessHost::SavePicture(WindowId w, const std::string& path) const {
    return SavePng(Picture(w), path);
}

const TBitmap& HeadlessHost::DevicePicture(WindowId w) const {
    const Window& win = Get(w);
    return win.device ? *win.device : *win.picture;
}

bool HeadlessHost::SaveDevicePicture(WindowId w, const std::string& path) const {
    return SavePng(DevicePicture(w), path);
}

// Leaves presentCount alone, so the total goes on counting over a cleared log.
void HeadlessHost::ClearPresentLog() {
    for (auto& [id, win] : windows_)
        win.presents.clear();
}

void HeadlessHost::SetHitTest(WindowId w, std::function<HostHit(int x, int y)> test) {
    if (Window* win = Lookup(w)) win->hitTest = std::move(test);
}

HostHit HeadlessHost::HitTest(WindowId w, int x, int y) const {
    const Window& win = Get(w);
    return win.hitTest ? win.hitTest(x, y) : HostHit::Client;
}

void HeadlessHost::MinimizeAll() {
    // Counts every request, also one made while already minimised, which sends no events.
    ++minimizeCount_;
    if (minimized_) return;
    Minimize();
}

CursorId HeadlessHost::CreateCursor(const TBitmap& picture, const std::vector<std::uint8_t>&,
                                    int hotX, int hotY) {
    // 0 means no cursor. Turning empty pictures away also keeps the clamp below valid, as its
    // upper bound is then at least 0; a hot spot of 40 in a picture 32 wide becomes 31.
    if (!cursorsSupported_ || picture.Empty()) return 0;
    const CursorId id = nextCursor_++;
    cursors_[id] = {picture.Width(), picture.Height(), std::clamp(hotX, 0, picture.Width() - 1),
                    std::clamp(hotY, 0, picture.Height() - 1)};
    return id;
}

TPoint HeadlessHost::ScreenSize() {
    return screen_;
}

// Existing enlarged pictures stay as they are until the program presents again, which ScaleChanged
// gives it the occasion to do.
void HeadlessHost::SetScale(int k) {
    if (k == scale_) return;
    scale_ = k;
    Push(Simple(HostEventType::ScaleChanged));
}

// Not held to windowScaleLimit_, and applied at once even in full screen, unlike SetWindowScale.
void HeadlessHost::SetDeviceScale(int k) {
    windowScale_ = std::max(k, 1);
    SetScale(windowScale_);
}

void HeadlessHost::SetWindowScale(int k) {
    windowScale_ = std::clamp(k == 0 ? 1 : k, 1, windowScaleLimit_);
    // In full screen the wish is only stored; LeaveFullScreen puts it into effect.
    if (!fullScreen_) SetScale(windowScale_);
}

bool HeadlessHost::EnterFullScreen(int width, int height, int bpp) {
    ++fullScreenRequests_;
    if (!grantFullScreen_) return false;
    // Only the first entry saves the normal size and makes a cover. A second call with another
    // mode must not overwrite normalScreen_ with the full-screen size.
    if (!fullScreen_) {
        normalScreen_ = screen_;
        MakeCover();
    }
    fullScreen_ = true;
    fullScreenBpp_ = bpp;
    screen_ = {width, height};
    return true;
}

void HeadlessHost::LeaveFullScreen() {
    if (!fullScreen_) return;
    fullScreen_ = false;
    // Has to happen while cover_ still holds the id: left in the stack, it would no longer be
    // recognised as the cover, and Order would throw on it.
    std::erase(stack_, cover_);
    if (focused_ == cover_) focused_ = 0;
    cover_ = 0;
    // The size is set back before any event is pushed, so a program that reacts to ScaleChanged or
    // ScreenChanged reads the normal one.
    screen_ = normalScreen_;
    SetScale(windowScale_);
    if (screenChangedInFullScreen_) {
        screenChangedInFullScreen_ = false;
        Push(Simple(HostEventType::ScreenChanged));
    }
}

// The bytes themselves are not kept: a cue holds their number, a hash and the simulated time,
// enough for a test to tell which sound was played and when.
void HeadlessHost::PlayWave(std::span<const std::uint8_t> wave) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t b : wave) {
        h ^= b;
        h *= 1099511628211ull;
    }
    cues_.push_back({wave.size(), h, now_});
}

} // namespace tk
