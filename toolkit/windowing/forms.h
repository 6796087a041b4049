// Top-level windows, the application object, the screen and timers.
#pragma once

#include "toolkit/draw/cursor_image.h" // TCursorImage, LoadCursorResource
#include "toolkit/windowing/controls.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tk {

class Host;
class TApplication;

enum class TBorderStyle : std::uint8_t { None, ToolWindow };
enum class TFormStyle : std::uint8_t { Normal, StayOnTop };

// Answers of the hit test, in the numbers the game uses.
enum class THitTest : int { Nowhere = 0, Client = 1, Caption = 2 };
// Given a point in the form's client coordinates and the answer the toolkit would give,
// returns the answer to use.
using THitTestEvent = std::function<THitTest(TObject*, int x, int y, THitTest usual)>;

// A top-level window with its own back buffer, presented to the host. With the tool-window
// border style the toolkit draws a frame with a caption strip and a close box around the
// client area; Left/Top/Width/Height are the outer box, ClientWidth/ClientHeight the inside.
class TForm : public TWinControl {
  public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& s);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle b);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle s);

    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientSize(int w, int h);
    // Screen position of the outer box. Moving a shown form moves its native window.
    void SetBounds(int left, int top, int width, int height) override;

    // The default font of the form's controls.
    TFont Font;

    void SetVisible(bool v) override; // Show/Hide: runs OnShow/OnHide
    void SetEnabled(bool v) override; // a disabled form takes no mouse or key input
    // Closing the main form ends TApplication::Run; closing another form hides it.
    void Close();
    bool Active() const;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnDestroy;
    TKeyEvent OnKeyDown;
    THitTestEvent OnHitTest;

    // The back buffer: the whole native window, the tool-window frame included, as the
    // host is shown it. The client area starts at ClientOrigin() in it.
    TBitmap& Buffer();
    TPoint ClientOrigin() const;
    // The host window (a WindowId), 0 until the form is first shown.
    std::uint32_t WindowHandle() const;
    // The canvas of the form's own surface (client coordinates).
    TCanvas& FormCanvas();

    // Runs OnCreate; TApplication::CreateForm calls it once the constructor has finished.
    virtual void DoCreate();
    // Runs OnDestroy; called before the form is deleted, while its fields still exist.
    // TApplication calls it for the forms it owns; a form deleted by hand runs no OnDestroy.
    virtual void DoDestroy();

  private:
    friend struct WindowingAccess;
    std::string caption_;
    TBorderStyle borderStyle_ = TBorderStyle::None;
    TFormStyle formStyle_ = TFormStyle::Normal;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    friend class TApplication;
};

// A periodic timer on the host clock. Ticks arrive only from the event loop, keep their
// period without drift, and at most one is pending: a late timer fires once and re-anchors.
class TTimer : public TComponent {
  public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;
    std::uint32_t Interval() const { return interval_; }
    void SetInterval(std::uint32_t ms); // restarts the period
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v); // enabling starts a period from now
    TNotifyEvent OnTimer;
    // Asked each time the loop is about to sleep: true when the next tick would change
    // nothing. The loop then does not wake for this timer; its period runs on unseen, and
    // once the loop wakes for anything else the ticks go on from the same grid.
    std::function<bool()> AtRest;

  private:
    friend class TApplication;
    friend struct WindowingAccess;
    std::uint32_t interval_ = 1000;
    bool enabled_ = true;
    std::uint64_t due_ = 0;
};

class TScreen {
  public:
    explicit TScreen(TApplication& app);
    int Width() const; // logical pixels
    int Height() const;
    // Registers cursor n (n >= 1); controls use it through their Cursor number.
    void SetCursor(int n, const TCursorImage& image);
    // Display mode: the program asks for width x height at bpp; the host grants it by
    // emulation (the logical screen becomes that size) or refuses. Returns whether granted.
    bool ChangeDisplayMode(int width, int height, int bpp);
    void RestoreDisplayMode();
    // The windows' scale on the desktop in normal mode (Host::WindowScale): 0 asks for the
    // default; a form repaints at the new scale on its next pass.
    int WindowScale() const;
    int WindowScaleLimit() const;
    void SetWindowScale(int k);

  private:
    TApplication& app_;
};

class TApplication : public TComponent {
  public:
    explicit TApplication(Host& host);
    ~TApplication() override; // destroys the forms (OnDestroy first), then the host windows

    Host& GetHost() { return host_; }
    void Initialize();
    std::string Title;

    // Creates a form owned by the application; the first one becomes MainForm. Runs its
    // OnCreate.
    template <class T> T* CreateForm() {
        T* f = new T(this);
        Adopt(f);
        f->DoCreate();
        return f;
    }
    TForm* MainForm() const { return mainForm_; }

    // Handles every pending host event, fires due timers, paints and presents. Never blocks.
    void ProcessMessages();
    // Waits (without spinning) for the next event or timer deadline, then does what
    // ProcessMessages does. A wait loop that must not burn the processor uses this.
    void HandleMessage();
    // Shows the main form and loops until it has closed, waiting (not spinning) for the next
    // event or timer deadline.
    void Run();
    void Terminate(); // ends Run after the current pass
    bool Terminated() const { return terminated_; }
    void Minimize();

    TNotifyEvent OnDeactivate; // focus went to another program
    TNotifyEvent OnRestore;    // restored after being minimised
    TNotifyEvent OnMinimize;   // minimised, by Minimize or by the window manager (may repeat)

    std::uint64_t Now() const; // host clock, ms

  private:
    void Adopt(TForm* f);
    Host& host_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    friend class TForm;
    friend class TTimer;
    friend class TScreen;
    friend struct WindowingAccess;
};

// Plays a RIFF WAVE clip through the host, asynchronously; a clip still sounding stops.
// No device or a failed start is silent.
void PlayWave(std::span<const std::uint8_t> wave);

// The program-wide application and screen; set while a TApplication exists.
extern TApplication* Application;
extern TScreen* Screen;

} // namespace tk
