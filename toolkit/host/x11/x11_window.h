// The X display and window behind an SDL window, for the units that talk to X themselves.
// Include after SDL_syswm.h and Xlib.
#pragma once

namespace tk::sdl {

struct X11Window {
    Display* display = nullptr;
    Window window = 0;
};

// False when w is null or not on X11.
inline bool X11Of(SDL_Window* w, X11Window& out) {
    if (!w) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    out.display = info.info.x11.display;
    out.window = info.info.x11.window;
    return true;
}

// Adds to the root window's events that this connection asks for.
inline void AddRootEvents(Display* d, long mask) {
    XWindowAttributes a{};
    const Window root = DefaultRootWindow(d);
    if (XGetWindowAttributes(d, root, &a)) XSelectInput(d, root, a.your_event_mask | mask);
}

} // namespace tk::sdl
