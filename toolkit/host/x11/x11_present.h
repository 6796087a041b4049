// Putting changed rectangles of a window surface on an X11 display without a round trip.
// SDL's own update waits for the server to finish (XSync) on every present; for the few small
// rectangles of a play tick that wait is most of the tick's cost. The pixels are sent as a
// plain image (copied into the request at once), so the surface is free again on return and
// nothing needs the wait. Kept apart so that Xlib's macros stay out of the other units.
#pragma once

#include <SDL.h>

#include <map>

namespace tk::sdl {

class XPresent {
  public:
    XPresent() = default;
    XPresent(const XPresent&) = delete;
    XPresent& operator=(const XPresent&) = delete;
    ~XPresent(); // frees what it made; call while the display is still open

    // Queues the rectangles (device pixels) of the window's surface; the next wait sends them.
    // False when it cannot
    // (not X11, a surface that is not 32-bit ZPixmap-compatible): SDL's update then serves.
    bool Put(SDL_Window* window, SDL_Surface* surface, const SDL_Rect* rects, int count);
    // The window goes: before SDL destroys it.
    void Forget(SDL_Window* window);

  private:
    struct Target;
    std::map<SDL_Window*, Target*> targets_;
};

// The X server paints the window black itself, on its mapping and on every expose, so no
// pixels of ours stand behind it (the full-screen cover: a surface the screen's size is 32 MB
// at 3840x2160). False when the display is not X11: the caller fills a surface then.
bool PaintBlackByServer(SDL_Window* window);

} // namespace tk::sdl
