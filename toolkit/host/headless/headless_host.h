// The host in memory, for tests and tools: a simulated clock the test moves, events the test
// pushes, and a record of everything the program did to its windows, cursor, screen and
// speaker. Nothing here touches a display.
//
// The clock only moves when the test calls Advance, or when the program waits: WaitEvent with
// a timeout > 0 and no event ready moves the clock to the next scheduled event (PushAt) or by
// the whole timeout, as if it had slept. So TApplication::Run on this host finishes
// deterministically, as fast as the machine allows. Waiting for ever with nothing pending or
// scheduled is a test that forgot to end the program: it throws std::logic_error.
#pragma once

#include "toolkit/host/host.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

class HeadlessHost : public Host {
  public:
    // A long run keeps the rectangles of this many latest presents per window.
    static constexpr std::size_t kPresentLogLimit = 4096;

    struct Window {
        WindowId id = 0;
        std::string title;
        int left = 0, top = 0, width = 0, height = 0;
        bool visible = false;
        bool stayOnTop = false; // as the window manager has it: dropped when the window is hidden
        WindowId owner = 0;
        bool ownerKnown = true; // a window manager that starts again reads the owners anew
        bool taskbarEntry = true;
        bool iconic = false;              // minimised
        std::unique_ptr<TBitmap> picture; // the last presented pixels, the window's size
        // The same at the host's scale, as the display shows it (null at scale 1): from the
        // buffer's device layer where that is at this scale, else enlarged.
        std::unique_ptr<TBitmap> device;
        std::vector<std::vector<TRect>> presents; // changed rectangles of the latest presents
        std::uint64_t presentCount = 0;           // all presents, also those dropped from the log
        std::function<HostHit(int, int)> hitTest;
    };
    struct Cue {
        std::size_t size = 0;
        std::uint64_t hash = 0; // FNV-1a of the bytes
        std::uint64_t atMs = 0;
    };
    struct CursorShape {
        int width = 0, height = 0, hotX = 0, hotY = 0;
    };

    explicit HeadlessHost(int screenWidth = 1024, int screenHeight = 768);
    ~HeadlessHost() override;

    // --- the test's side ---------------------------------------------------------------
    void Advance(std::uint64_t ms) { now_ += ms; }

    void Push(const HostEvent& ev) { queue_.push_back(ev); }
    // An event that arrives when the simulated clock reaches atMs.
    void PushAt(std::uint64_t atMs, const HostEvent& ev);
    std::size_t PendingEvents() const { return queue_.size() + scheduled_.size(); }

    // Input helpers. They keep track of the buttons held, so each event carries the shift
    // state of the moment before it, as a real host's do.
    void MoveTo(WindowId w, int x, int y);
    void Press(WindowId w, int x, int y, HostButton b = HostButton::Left, int clicks = 1);
    void Release(WindowId w, int x, int y, HostButton b = HostButton::Left);
    void Click(WindowId w, int x, int y, HostButton b = HostButton::Left); // move, press, release
    void Wheel(WindowId w, int x, int y, int notches);
    void KeyDown(WindowId w, std::uint16_t key, bool repeat = false);
    void KeyUp(WindowId w, std::uint16_t key);
    void Key(WindowId w, std::uint16_t key); // down and up
    // What typing text gives: one TextInput event per character, as a keyboard sends them,
    // only while the program has text input on (as SDL drops it otherwise).
    void Type(WindowId w, std::string_view utf8);
    // The keyboard as X has it: a key held for ms goes down now and up ms later, and meanwhile
    // repeats after the delay and at the interval, unless it is Shift, Ctrl or Alt, which X
    // never repeats. The repeats and the release go to the window focused when they come.
    void HoldKey(WindowId w, std::uint16_t key, std::uint64_t ms);
    void SetKeyRepeat(const KeyRepeatTiming& t) { keyRepeat_ = t; }
    void SetModifiers(std::uint16_t shift) { modifiers_ = shift; } // hsShift, hsCtrl, hsAlt held
    void Close(WindowId w);
    void FocusIn(WindowId w);
    void FocusOut(WindowId w);
    void Leave(WindowId w);
    // The user minimises the program: every shown window is iconic and the focus goes to nobody.
    void Minimize();
    // The same in full screen as xfwm4 and mutter do it: the focus goes to the cover first
    // (FocusOut, CoverFocused), then every window is iconified (Minimized).
    void MinimizeFocusingCover();
    // And brings it back from the task bar: the window manager restores the window listed
    // there (only that one: what else comes back is the program's to ask), Restored follows,
    // then the focus goes to the top window that is not minimised.
    void Restore();
    void Expose(WindowId w);
    void Quit();
    // The window manager moves a window (a drag by its caption); no event, as on X11.
    void DragWindow(WindowId w, int left, int top);
    // Another program's window takes the focus (FocusOut of ours; OtherProgramFocused is true).
    void ActivateOtherProgram();
    // The window manager restarts: the focus drops to nobody, every window is unmapped and
    // managed again (Minimized and Restored, as SDL reports it), then the window that had the
    // focus gets it back after the focus delay. It takes the windows into its frames one by one,
    // the top one first and each new one on top, and knows no owner until it is told again
    // (StackingChanged follows). States are kept.
    void RestartWindowManager();
    // The window manager goes for good (WindowManagerLeft): the windows are put back onto the
    // root one by one, the top one first, so they lie in reverse; the focus drops to nobody, and
    // from then on nothing keeps an owned window above its owner or a stay-on-top window above
    // others, a press neither raises nor focuses, and RaiseWindow focuses as the host does it
    // itself. StartWindowManager brings one again (StackingChanged): it reads every owner.
    void KillWindowManager();
    void StartWindowManager();
    bool WindowManagerUp() const { return windowManager_; }
    // In full screen the player clicks the black cover: the window manager raises it, with the
    // windows that belong to it, and gives it the focus (FocusOut of ours, CoverFocused).
    void ClickCover();
    // How long the window manager takes to hand the focus on after the focused window is
    // hidden: the FocusOut comes at once, the FocusIn this much later (0: in the same batch).
    void SetFocusDelay(std::uint64_t ms) { focusDelayMs_ = ms; }
    // Another program destroys one of our windows (WindowLost; the id is forgotten), or unmaps
    // it (WindowWithdrawn; hidden, its states dropped); the focus moves on as when we hide it.
    void DestroyFromOutside(WindowId w);
    void WithdrawFromOutside(WindowId w);
    // The screen takes a new size (a monitor unplugged, a new resolution): ScreenChanged. In
    // full screen the logical screen stays; the one it goes back to is the new one.
    void ChangeScreen(int width, int height);

    // --- what the program did ------------------------------------------------------------
    const Window* Find(WindowId w) const;
    const Window& Get(WindowId w) const;   // throws std::out_of_range for an unknown window
    std::vector<WindowId> Windows() const; // live windows, in creation order
    // Live windows bottom to top, as a window manager stacks them: stay-on-top windows above
    // the others, raised ones last, and every owned window right above its owner (raised with
    // it, and in its owner's stay-on-top layer at least) once the window manager knows the
    // owner. With no window manager, only the order they were raised in.
    std::vector<WindowId> ZOrder() const;
    bool Iconic(WindowId w) const { return Get(w).iconic; }
    const std::vector<WindowId>& Raises() const { return raises_; }
    WindowId Focused() const { return focused_; }
    // The program's stay-on-top changes, in order: (window, on).
    const std::vector<std::pair<WindowId, bool>>& StayOnTopLog() const { return stayOnTopLog_; }
    // The last presented picture of a window (its full size).
    const TBitmap& Picture(WindowId w) const;
    TColor PixelAt(WindowId w, int x, int y) const;              // RGB of the presented picture
    bool SavePicture(WindowId w, const std::string& path) const; // PNG
    // Every present of every window also saved as dir/window<id>-<n>.png; empty: stop.
    void SaveEveryFrameTo(const std::string& dir) { frameDir_ = dir; }
    void ClearPresentLog();

    HostHit HitTest(WindowId w, int x, int y) const; // what the window manager would be told
    CursorId CurrentCursor() const { return cursor_; }
    const std::map<CursorId, CursorShape>& Cursors() const { return cursors_; }
    void SetCursorsSupported(bool v) { cursorsSupported_ = v; }

    const std::vector<Cue>& Cues() const { return cues_; }
    void ClearCues() { cues_.clear(); }

    void SetScreenSize(int w, int h) { screen_ = {w, h}; }
    // The display's scale (1 unless the test sets one), told to the toolkit by ScaleChanged;
    // presents at scale k also keep each window's picture k times its size, as a display
    // would show it. Sets the window scale too.
    void SetDeviceScale(int k);
    // The largest window scale the screen takes (SetWindowScale keeps within it; default 4).
    // The window scale is the device scale here; the logical screen stays as the test set it.
    void SetWindowScaleLimit(int k) { windowScaleLimit_ = k < 1 ? 1 : k; }
    // The last presented picture at the host's scale (the logical one at scale 1).
    const TBitmap& DevicePicture(WindowId w) const;
    bool SaveDevicePicture(WindowId w, const std::string& path) const; // PNG
    void SetFullScreenGranted(bool v) { grantFullScreen_ = v; }
    bool InFullScreen() const { return fullScreen_; }
    int FullScreenRequests() const { return fullScreenRequests_; }
    int FullScreenBpp() const { return fullScreenBpp_; }
    bool MinimizedAll() const { return minimized_; }
    int MinimizeCount() const { return minimizeCount_; }
    const std::vector<std::string>& FatalErrors() const { return fatalErrors_; }

    // --- Host ------------------------------------------------------------------------------
    std::uint64_t NowMs() override { return now_; }
    bool WaitEvent(HostEvent& ev, int timeoutMs) override;
    WindowId CreateWindow(const WindowDesc& desc) override;
    void DestroyWindow(WindowId w) override;
    void ShowWindow(WindowId w, bool visible) override;
    void MoveWindow(WindowId w, int left, int top) override;
    void ResizeWindow(WindowId w, int width, int height) override;
    TPoint WindowPosition(WindowId w) override;
    void SetStayOnTop(WindowId w, bool onTop) override;
    void RaiseWindow(WindowId w) override;
    void RestackWindow(WindowId w) override;
    void SetWindowOwner(WindowId w, WindowId owner) override;
    std::vector<WindowId> Stacking() override;
    WindowId CoverWindow() override { return cover_; }
    bool WindowManagerRunning() override { return windowManager_; }
    void FocusWindow(WindowId w) override;
    void RestoreWindow(WindowId w) override;
    void SetWindowTitle(WindowId w, const std::string& title) override;
    void Present(WindowId w, const TBitmap& buffer, std::span<const TRect> changed) override;
    void SetHitTest(WindowId w, std::function<HostHit(int x, int y)> test) override;
    void MinimizeAll() override;
    bool OtherProgramFocused() override { return focused_ == 0 && otherProgramFocused_; }
    CursorId CreateCursor(const TBitmap& picture, const std::vector<std::uint8_t>& transparent,
                          int hotX, int hotY) override;
    void SetCursor(CursorId c) override { cursor_ = cursors_.count(c) ? c : 0; }
    TPoint ScreenSize() override;
    int DeviceScale() override { return scale_; }
    int WindowScale() override { return windowScale_; }
    int WindowScaleLimit() override { return windowScaleLimit_; }
    void SetWindowScale(int k) override;
    bool EnterFullScreen(int width, int height, int bpp) override;
    void LeaveFullScreen() override;
    void PlayWave(std::span<const std::uint8_t> wave) override;
    void EnableTextInput(bool on) override { textInput_ = on; }
    bool TextInputOn() const { return textInput_; }
    std::string ClipboardText() override { return clipboard_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    void ShowFatalError(const std::string& message) override { fatalErrors_.push_back(message); }
    KeyRepeatTiming KeyRepeat() override { return keyRepeat_; }
    bool RepeatsKey(std::uint16_t key) override;

  private:
    Window* Lookup(WindowId w);
    void MoveFocusTo(WindowId w, std::uint64_t delayIn = 0);
    void WindowManagerClick(WindowId w);
    bool OnTopLayer(WindowId w) const;
    WindowId OwnerOf(WindowId w) const;  // as the window manager knows it (the cover's: 0)
    std::vector<WindowId> Order() const; // ZOrder with the cover in it
    void MakeCover();
    WindowId TopVisible(WindowId except) const;
    HostEvent Mouse(HostEventType t, WindowId w, int x, int y) const;
    void SetScale(int k); // the display's scale, and ScaleChanged when it is another

    std::uint64_t now_ = 0;
    std::deque<HostEvent> queue_;
    struct Scheduled {
        HostEvent ev;
        bool toFocused = false; // a held key's: to the window focused when it comes
    };
    std::multimap<std::uint64_t, Scheduled> scheduled_;
    std::map<WindowId, Window> windows_;
    std::vector<WindowId> stack_; // bottom to top, before stay-on-top is applied
    std::vector<WindowId> raises_;
    std::vector<std::pair<WindowId, bool>> stayOnTopLog_;
    WindowId nextWindow_ = 1;
    WindowId focused_ = 0; // may be the cover
    WindowId cover_ = 0;   // in full screen
    bool windowManager_ = true;
    bool otherProgramFocused_ = false;
    std::uint64_t focusDelayMs_ = 0;
    std::uint16_t buttons_ = 0, modifiers_ = 0;
    KeyRepeatTiming keyRepeat_;
    CursorId cursor_ = 0, nextCursor_ = 1;
    bool cursorsSupported_ = true;
    std::map<CursorId, CursorShape> cursors_;
    std::vector<Cue> cues_;
    TPoint screen_;
    int scale_ = 1;
    int windowScale_ = 1, windowScaleLimit_ = 4;
    TPoint normalScreen_;
    bool grantFullScreen_ = true, fullScreen_ = false;
    bool screenChangedInFullScreen_ = false; // told again once full screen is left
    int fullScreenRequests_ = 0, fullScreenBpp_ = 0;
    bool minimized_ = false;
    int minimizeCount_ = 0;
    std::vector<std::string> fatalErrors_;
    std::string clipboard_;
    bool textInput_ = false;
    std::string frameDir_;
    std::uint64_t frameCount_ = 0;
};

} // namespace tk
