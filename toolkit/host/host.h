// The host seam: everything the toolkit needs from the machine. Above this line the program
// is deterministic given the host's events and clock. SdlHost (sdl/) is the real program;
// HeadlessHost (headless/) keeps everything in memory for tests.
#pragma once

#include "toolkit/draw/graphics.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tk {

using WindowId = std::uint32_t; // 0 is no window
using CursorId = std::uint32_t; // 0 is the standard arrow

enum class HostEventType : std::uint8_t {
    None,
    MouseMove,    // window, x, y, shift
    MouseDown,    // window, x, y, button, shift, clicks (2 for the second press of a double click)
    MouseUp,      // window, x, y, button, shift
    MouseWheel,   // window, x, y, wheel (+1 per notch away from the user), shift
    KeyDown,      // window (the focused one), key, shift, repeat
    KeyUp,        // window, key, shift
    CloseRequest, // window: the window manager's close
    FocusIn,      // window got the keyboard focus
    FocusOut,     // window lost it
    Minimized,    // the program was minimised
    Restored,     // the program was restored after being minimised
    Exposed,      // window: its pixels were lost and must be presented again
    Quit,       // end the program as the main window's close button would (SIGINT, SIGTERM, SIGHUP)
    MouseLeave, // window: the pointer left it (hover states end)
    // Another program acted on one of our windows. WindowLost: it destroyed it; the id is
    // dead and a window shown again needs a new one. WindowWithdrawn: it unmapped it (not a
    // minimise); the host counts it hidden.
    WindowLost,
    WindowWithdrawn,
    ScreenChanged, // the screen's size or layout changed: ScreenSize may differ
    TextInput,     // window (the focused one), text: what the keys typed, after the layout and any
                   // input method, as UTF-8; comes beside the KeyDown of the same keys
    ScaleChanged,  // DeviceScale() is another: the windows are shown at it from now on
    // What the window manager did to the stacking, for the toolkit to answer (window_policy.h).
    // CoverFocused: in full screen the black cover got the focus (the player clicked it, or a
    // window manager focused it as it iconified the game). StackingChanged: the window manager
    // restacked windows or took one into its frame; Stacking() says how they lie now.
    // WindowManagerLeft: a sign that the window manager went (its selection dropped, our
    // windows put back onto the root); it may be restarting. CoverChanged: the cover was made
    // again (another program destroyed or unmapped it, the screen changed): CoverWindow() has
    // a new id.
    CoverFocused,
    StackingChanged,
    WindowManagerLeft,
    CoverChanged,
};

enum class HostButton : std::uint8_t { Left, Right, Middle };

// The keys and buttons held, as bits of HostEvent::shift.
enum HostShift : std::uint16_t {
    hsShift = 1,
    hsAlt = 2,
    hsCtrl = 4,
    hsLeft = 8,
    hsRight = 16,
    hsMiddle = 32
};

// The shift-state bit of a mouse button.
constexpr std::uint16_t ButtonBit(HostButton b) {
    switch (b) {
    case HostButton::Left:
        return hsLeft;
    case HostButton::Right:
        return hsRight;
    case HostButton::Middle:
        return hsMiddle;
    }
    return 0;
}

struct HostEvent {
    HostEventType type = HostEventType::None;
    WindowId window = 0;
    int x = 0, y = 0; // client pixels, logical
    HostButton button = HostButton::Left;
    std::uint16_t shift = 0; // HostShift bits, state before the event
    int clicks = 1;
    int wheel = 0;
    std::uint16_t key = 0; // virtual-key code (virtual_keys.h); the keypad digits also with
                           // NumLock off
    bool repeat = false;   // key auto-repeat
    char text[32] = {};    // TextInput: UTF-8, NUL-terminated, a few characters at most
};

// What a point of a window is to the window manager: the program's own (Client), or a handle
// that drags the window (Caption).
enum class HostHit : std::uint8_t { Client, Caption };

// The desktop's key repeat: the first repeat delayMs after the press, then one every intervalMs.
struct KeyRepeatTiming {
    bool enabled = true;
    int delayMs = 660, intervalMs = 40; // X's own defaults (25 per second)
};

struct WindowDesc {
    std::string title;
    int width = 0, height = 0; // outer size in logical pixels (a borderless window: the client)
    int left = 0, top = 0;     // outer top-left corner on the logical screen
    // The window it belongs to (0, or a window that is not live: none). The window manager
    // keeps it above its owner and raises and minimises it with it, as with a dialog and its
    // main window.
    WindowId owner = 0;
    bool taskbarEntry = true; // listed on its own in the task bar and the window list
};

// Coordinates are logical pixels: window positions on the logical screen (ScreenSize; in
// full screen the emulated one), everything else relative to the window's own corner; see
// docs/architecture.md ("Text and scale"). Every call taking a WindowId ignores one that is
// not a live window (0, never created, or destroyed): it does nothing, WindowPosition gives
// (0, 0), and an unknown owner counts as none. The cover (CoverWindow) is a window only to
// SetWindowOwner, as an owner, and to RestackWindow. Events name only live windows, or none
// (Minimized, Restored, Quit, ScreenChanged, ScaleChanged and the window manager's news). Nothing
// the caller passes by reference is kept after the call unless it says so.
//
// The host is the mechanism; what to do about the window manager is decided above it
// (toolkit/windowing/window_policy.h): the host reports what it did and carries out what the
// toolkit asks, and holds no rule about which window goes where.
class Host {
  public:
    // Every window the host still has goes with it.
    virtual ~Host() = default;

    // Milliseconds on a monotonic clock that never goes back (from an arbitrary start).
    virtual std::uint64_t NowMs() = 0;
    // The next event, waiting at most timeoutMs for one (0 polls, negative waits for ever).
    // False when there was none in time.
    virtual bool WaitEvent(HostEvent& ev, int timeoutMs) = 0;

    // A native borderless window, created hidden, the id unique for the host's life. Throws
    // std::runtime_error when the display refuses one.
    virtual WindowId CreateWindow(const WindowDesc& desc) = 0;
    // The window goes, with its hit test; the windows it owned stay. If it had the focus, the
    // window manager hands it on (to a window of ours or not).
    virtual void DestroyWindow(WindowId w) = 0;
    // Maps or unmaps the window; showing it presents all of its last picture again.
    virtual void ShowWindow(WindowId w, bool visible) = 0;
    // Moves the outer top-left corner; the window manager may move it too, unannounced.
    virtual void MoveWindow(WindowId w, int left, int top) = 0;
    // The outer size; a negative one counts as 0. The next present gives the pixels.
    virtual void ResizeWindow(WindowId w, int width, int height) = 0;
    // Where the window is now, as the window manager has it (after a drag too).
    virtual TPoint WindowPosition(WindowId w) = 0;
    // Whether the window stays above every window that does not. A window manager forgets
    // the state of a hidden window, so say it again after each showing.
    virtual void SetStayOnTop(WindowId w, bool onTop) = 0;
    // To the top of its layer; a visible window also gets the focus (FocusOut, FocusIn). With
    // no window manager the host hands the focus over itself.
    virtual void RaiseWindow(WindowId w) = 0;
    // To the top of its layer, as the user would raise it, with no change of focus; also the
    // cover's id.
    virtual void RestackWindow(WindowId w) { (void)w; }
    // The window manager keeps `w` above `owner` (0: on its own; the cover's id: in full
    // screen's layer) and raises and minimises it with it. Told again each time: a window
    // manager that starts again reads it anew.
    virtual void SetWindowOwner(WindowId w, WindowId owner) {
        (void)w;
        (void)owner;
    }
    // Our visible windows the window manager manages, the cover among them, bottom to top as
    // it stacks them; empty when it does not say.
    virtual std::vector<WindowId> Stacking() { return {}; }
    // The black full-screen cover around the game's windows, 0 out of full screen.
    virtual WindowId CoverWindow() { return 0; }
    // Whether a window manager runs now (asked again each time; a new one is watched from then).
    virtual bool WindowManagerRunning() { return true; }
    // Asks for the keyboard focus for a visible window as the program itself, not the user,
    // asks: a window manager raises it or refuses (one that is iconifying the window keeps it
    // iconified); with no window manager the host gives the focus itself, moving nothing.
    virtual void FocusWindow(WindowId w) { (void)w; }
    // Brings a minimised window back (nothing for one that is not minimised or not shown).
    virtual void RestoreWindow(WindowId w) { (void)w; }
    // The title the desktop shows for the window (task bar, window list).
    virtual void SetWindowTitle(WindowId w, const std::string& title) {
        (void)w;
        (void)title;
    }
    // The window's icon, copied; its transparent colour, if any, is see-through. An empty
    // picture, or a host without icons, leaves the icon as it was.
    virtual void SetWindowIcon(WindowId w, const TBitmap& icon) {
        (void)w;
        (void)icon;
    }
    // Shows the changed rectangles (clipped to it) of a client-sized buffer; a buffer of
    // another size resizes the window's picture first. A buffer whose device layer is at the
    // window's scale (TBitmap::DeviceScale) is shown from it, sharp text and all; any other
    // is enlarged from its logical pixels. The buffer is read during the call
    // only; an empty one is ignored. A hidden or minimised window keeps what it was given
    // and shows it when it is back.
    virtual void Present(WindowId w, const TBitmap& buffer, std::span<const TRect> changed) = 0;
    // The window manager asks which kind of area a point is (client pixels); the host keeps
    // the function until it is replaced or the window goes. Unset means all client.
    virtual void SetHitTest(WindowId w, std::function<HostHit(int x, int y)> test) = 0;
    // Minimises every visible window of the program, an owned one through its owner when that is
    // shown (Minimized follows, once).
    virtual void MinimizeAll() = 0;
    // Whether another program holds the keyboard focus now: false when a window of ours does,
    // or nobody (a window manager restarting). Asked once a FocusOut has stood a while.
    virtual bool OtherProgramFocused() { return true; }

    // A mouse cursor from a picture (copied) and one byte per pixel, row by row, non-zero
    // where it is see-through (missing bytes: opaque); the hot spot is clamped into it. 0,
    // the standard arrow, when the picture is empty or the display cannot make cursors.
    virtual CursorId CreateCursor(const TBitmap& picture,
                                  const std::vector<std::uint8_t>& transparent, int hotX,
                                  int hotY) = 0;
    // The cursor over every window of the program; 0 or an unknown id is the arrow.
    virtual void SetCursor(CursorId c) = 0;

    // The screen in logical pixels.
    virtual TPoint ScreenSize() = 0;
    // Display pixels per logical pixel, kept here only: the toolkit asks when it makes a
    // window, and again when a ScaleChanged event says it changed.
    virtual int DeviceScale() { return 1; }
    // The normal mode's scale: the window's size on the desktop. 0 asks for the default (the
    // largest that keeps the main window within two thirds of the screen, or the desktop's own
    // scale if that is more); any other is kept within 1 and WindowScaleLimit(). In full screen
    // it is kept for when full screen is left, which chooses its own.
    virtual int WindowScale() { return DeviceScale(); }
    virtual int WindowScaleLimit() { return 1; }
    virtual void SetWindowScale(int k) { (void)k; }
    // The emulated full-screen mode: the logical screen becomes width x height, drawn at a
    // whole scale and centred on black, without changing the display's own mode; the windows
    // keep their logical places. False, and nothing changed, when the host cannot (the
    // display is too small for width x height). A black cover (CoverWindow) fills the display
    // beneath the game's windows; the toolkit makes them its own (SetWindowOwner).
    virtual bool EnterFullScreen(int width, int height, int bpp) = 0;
    // Back to the desktop's screen and scale, the cover gone; nothing when not in full screen.
    virtual void LeaveFullScreen() = 0;

    // Starts a RIFF WAVE clip (read during the call only) and returns at once; a clip still
    // sounding stops. Silent when there is no device or the clip cannot start.
    virtual void PlayWave(std::span<const std::uint8_t> wave) = 0;

    // Keys the host does not repeat itself (X never repeats Shift, Ctrl or Alt) are repeated
    // above it, at the desktop's pace, as every held key repeats on the original platform.
    // KeyRepeat is that pace, asked when such a key goes down; RepeatsKey whether the host
    // repeats this virtual key itself.
    virtual KeyRepeatTiming KeyRepeat() { return {}; }
    virtual bool RepeatsKey(std::uint16_t key) {
        (void)key;
        return true;
    }

    // TextInput events come only while this is on (a text field has the focus): off, the
    // keyboard goes through no input method. Off at the start.
    virtual void EnableTextInput(bool on) { (void)on; }
    // The desktop's clipboard as UTF-8 text: empty when it holds no text or there is none.
    virtual std::string ClipboardText() { return {}; }
    // Puts UTF-8 text on it (nothing where there is none).
    virtual void SetClipboardText(const std::string& text) { (void)text; }

    // A fatal error, told once: one line on stderr and, on a display, a message box that
    // returns once the user has dismissed it (the headless host records it instead).
    virtual void ShowFatalError(const std::string& message) = 0;
};

} // namespace tk
