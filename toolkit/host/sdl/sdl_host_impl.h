// What SdlHost keeps, shared by its units (windows and presentation, events, full screen).
#pragma once

#include "toolkit/host/audio/audio.h"
#include "toolkit/host/sdl/cursor.h"
#include "toolkit/host/sdl/scale.h"
#include "toolkit/host/sdl/scaled_copy.h"
#include "toolkit/host/sdl/sdl_host.h"
#include "toolkit/host/sdl/signals.h"
#include "toolkit/host/x11/x11_present.h"
#include "toolkit/host/x11/x11_wait_events.h"
#include "toolkit/host/x11/x11_wm.h"

#include <SDL.h>

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace tk {

struct SdlWindow {
    SdlHost::Impl* host = nullptr;
    SDL_Window* sdl = nullptr;
    WindowId id = 0;
    int width = 0, height = 0;      // logical
    sdl::WindowPicture picture;     // the last presented picture, logical
    SDL_Surface* surface = nullptr; // the one the copy was last drawn into: the picture at scale
    bool putAll = false;            // the surface took presents that are not on screen yet
    SDL_Surface* staging = nullptr; // only for displays that are not 32 bits per pixel
    std::function<HostHit(int, int)> hitTest;
    bool onTopWanted = false;
    bool visible = false;
    WindowId owner = 0;       // the window manager keeps this one above its owner (or the cover)
    bool skipTaskbar = false; // no task-bar entry of its own
    unsigned long xid = 0;    // the X window, 0 off X11
    bool lost = false;        // destroyed by another program: nothing more is asked of SDL
};

struct SdlHost::Impl {
    sdl::QuitSignals signals;
    sdl::XWait xwait;       // attached with the first window, on X11
    sdl::XPresent xpresent; // presents without SDL's round trip, on X11
    std::uint64_t lastPump = 0;
    sdl::AudioCue audio;
    sdl::CursorSet cursors;
    std::map<WindowId, std::unique_ptr<SdlWindow>> windows;

    sdl::Scale normal, scale;
    int fitWidth = 0, fitHeight = 0; // the window the normal scale is chosen for
    int desktopScale = 0;            // the desktop's own scale setting, 0 when it says none
    int chosenScale = 0;             // the player's window scale, 0 for the default
    // The normal mode on a desktop of those bounds at scale k (0: the default).
    sdl::Scale NormalFor(const SDL_Rect& desktop, int k) const;
    bool fullScreen = false;
    SDL_Window* cover = nullptr;
    WindowId coverId = 0;
    bool coverSurface = false; // the cover is black from a surface of ours, not the X server

    WindowId lastFocused = 0;
    // The last focus gain (SDL's clock): the presses SDL makes up right behind it are no presses.
    WindowId focusGainedWindow = 0;
    Uint32 focusGainedAt = 0;
    sdl::XKeyRepeats xKeys;
    bool xKeyRepeat = false; // the X event behind the next key event was a held key's repeat
    bool xKeyPress = false;  // the X event behind the next SDL event was a key press
    bool minimized = false;
    Uint32 buttons = 0; // mouse buttons down, as the events told them
    // Modifiers as of the last key event taken from the queue; SDL_GetModState runs ahead of
    // the events still queued.
    Uint16 mods = 0;

    ~Impl();
    SdlWindow* Find(WindowId w);
    // Copies rects of buffer (null: of the window's picture) into the window's surface and puts
    // them on screen unless not shown (minimised); a new surface takes all of it.
    void PresentRects(SdlWindow& w, std::span<const TRect> rects, const TBitmap* buffer,
                      bool shown);
    // Puts all of the window on screen again; resized, from a surface SDL makes anew.
    void RepaintAll(SdlWindow& w, bool resized = false);
    void ApplyOnTop(SdlWindow& w);
    void ApplyOwner(SdlWindow& w);
    void WindowManagerMessage(const SDL_SysWMmsg* msg);
    SDL_Window* AnyWindow(); // one of ours that still exists, to reach the display through
    void Relayout(const sdl::Scale& from);
    void Rescale(const SDL_Rect& desktop);
    bool Translate(const SDL_Event& e, HostEvent& ev);

    // What other programs did (sdl_outside.cpp): events for the toolkit that no SDL event
    // carries, and checks that wait a moment for the rest of a burst of X events.
    std::deque<HostEvent> news;
    std::vector<std::pair<WindowId, std::uint64_t>> unmapChecks; // window, when to look
    bool windowManager = true; // as last seen: without one, RaiseWindow focuses itself
    bool screenChangedInFullScreen = false;
    void OutsideMessage(const SDL_SysWMmsg* msg);
    int NextCheckMs(std::uint64_t now) const; // -1: none due
    void RunChecks(std::uint64_t now);
    bool Alive(SdlWindow& w); // false, and WindowLost told, when another program destroyed it
    void Lose(SdlWindow& w);
    SdlHost* self = nullptr;
    bool coverDue = false; // the cover is to be made again: lost, or the screen changed
    void RemakeCover();
    SDL_Rect DisplayArea();
    SDL_Rect area{}; // the display as last seen
    void DisplayChanged();
};

} // namespace tk
