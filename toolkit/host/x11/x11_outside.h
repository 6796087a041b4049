// What other programs do to our windows behind the program's back on X11: destroy them, unmap
// them, take the window manager away, resize the screen. Read from SDL's raw window-system
// messages; SDL itself ignores all four. On any other video driver nothing is ever seen.
#pragma once

#include <SDL.h>

namespace tk::sdl {

struct OutsideNews {
    enum Kind {
        Nothing,
        Destroyed,     // window: destroyed (by us as well: the caller tells them apart)
        Unmapped,      // window: unmapped, for a minimise or a window manager taking it too
        ToRoot,        // window: reparented onto the root (no window manager frames it now)
        Framed,        // window: reparented into another window (a window manager's frame)
        ManagerGone,   // the window manager's selection owner was destroyed
        ScreenResized, // the root window changed size
    };
    Kind kind = Nothing;
    unsigned long window = 0;
};

// The news in one raw message, if any.
OutsideNews ReadOutside(const SDL_SysWMmsg* msg);

// Whether the X window behind w still exists (one round trip). A window another program
// destroyed must not be shown or hidden through SDL, which would wait for ever for the
// server's answer about it.
bool WindowAlive(SDL_Window* w);
// Whether the window is unmapped and not minimised (neither viewable nor in the iconic
// state): another program took it off the screen.
bool Withdrawn(SDL_Window* w);

// Lets SDL forget a window another program destroyed. SDL hides a window before it destroys it
// and then waits for the server to report it unmapped, which for a window that is gone never
// comes: that report is sent by us first, through a small window of our own. Call before
// SDL_DestroyWindow on such a window.
void ReleaseLost(SDL_Window* w);

// Watches the window manager's selection owner (WM_Sn), so that its destruction comes as
// ManagerGone. True when a window manager is there.
bool WatchWindowManager(SDL_Window* any);

// The root window's size changes, and the resize-and-rotate extension's events, come as
// ScreenResized. SDL drops the root's structure events from its own selection whenever it makes
// a window: call again after each.
void WatchScreenSize(SDL_Window* any);
// The root window's size: the whole screen, as the X server has it now.
bool RootSize(SDL_Window* any, int& width, int& height);

} // namespace tk::sdl
