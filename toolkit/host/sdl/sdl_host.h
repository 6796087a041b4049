// The real host: native windows, input, cursors and sound through SDL2. SDL's own headers stay
// behind this class, so the program that picks it does not see them.
#pragma once

#include "toolkit/host/host.h"

#include <memory>

namespace tk {

namespace sdl {
struct AudioState;
}

class SdlHost final : public Host {
  public:
    // The display scale is the largest whole one at which a fitWidth by fitHeight window (the
    // program's main window) takes at most half the desktop each way. Throws
    // std::runtime_error with one line when no display can be opened.
    SdlHost(int fitWidth, int fitHeight);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    std::uint64_t NowMs() override;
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
    WindowId CoverWindow() override;
    bool WindowManagerRunning() override;
    void FocusWindow(WindowId w) override;
    void RestoreWindow(WindowId w) override;
    void SetWindowTitle(WindowId w, const std::string& title) override;
    void SetWindowIcon(WindowId w, const TBitmap& icon) override;
    void Present(WindowId w, const TBitmap& buffer, std::span<const TRect> changed) override;
    void SetHitTest(WindowId w, std::function<HostHit(int x, int y)> test) override;
    void MinimizeAll() override;
    bool OtherProgramFocused() override;

    CursorId CreateCursor(const TBitmap& picture, const std::vector<std::uint8_t>& transparent,
                          int hotX, int hotY) override;
    void SetCursor(CursorId c) override;

    TPoint ScreenSize() override;
    int DeviceScale() override;
    int WindowScale() override;
    int WindowScaleLimit() override;
    void SetWindowScale(int k) override;
    bool EnterFullScreen(int width, int height, int bpp) override;
    void LeaveFullScreen() override;

    void PlayWave(std::span<const std::uint8_t> wave) override;
    sdl::AudioState SoundState(); // for tests that watch the device (audio.h)
    // True once a host has given up on a sound device that did not close at its end. Its
    // driver may still be inside a write the process's own exit would wait on (stdio's flush
    // of the file the disk driver writes): the program then ends with _Exit.
    static bool SoundLeftBehind();
    void EnableTextInput(bool on) override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    void ShowFatalError(const std::string& message) override;
    KeyRepeatTiming KeyRepeat() override; // xkb_repeat.cpp
    bool RepeatsKey(std::uint16_t key) override;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

} // namespace tk
