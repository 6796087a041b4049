// Waiting on the X connection directly, so that a wake-up costs one pump of SDL's queue.
// SDL's own wait pumps two or three times before it sleeps and once more after; the loop then
// pumps again to drain. Kept apart so that Xlib's macros stay out of the other units.
#pragma once

#include <SDL.h>

namespace tk::sdl {

class XWait {
  public:
    // Looks for the X connection behind a window of SDL's; false when the display is not X11
    // (SDL's wait then serves).
    bool Attach(SDL_Window* window);
    bool Attached() const { return fd_ >= 0; }
    // Whether a pump would find anything: events Xlib has read already, or bytes waiting on
    // the connection. Costs one poll of the socket, never a read.
    bool Pending() const;
    // Sends what Xlib still buffers, then sleeps until the connection has something to read,
    // timeoutMs pass or a signal arrives. True when there is something to read.
    bool Sleep(int timeoutMs) const;

  private:
    void* display_ = nullptr;
    int fd_ = -1;
};

} // namespace tk::sdl
