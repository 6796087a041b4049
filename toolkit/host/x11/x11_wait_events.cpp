#include "toolkit/host/x11/x11_wait_events.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace tk::sdl {

bool XWait::Attach(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    display_ = info.info.x11.display;
    fd_ = ConnectionNumber(static_cast<Display*>(display_));
    return fd_ >= 0;
}

namespace {
bool Readable(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, timeoutMs) > 0;
}
} // namespace

bool XWait::Pending() const {
    auto* d = static_cast<Display*>(display_);
    return XEventsQueued(d, QueuedAlready) > 0 || Readable(fd_, 0);
}

bool XWait::Sleep(int timeoutMs) const {
    // XFlush also reads the connection, twice. After a round trip (SDL ends each present
    // with one) the server has answered every request made, so nothing can be buffered.
    auto* d = static_cast<Display*>(display_);
    if (LastKnownRequestProcessed(d) + 1 != NextRequest(d)) XFlush(d);
    return Readable(fd_, timeoutMs);
}

} // namespace tk::sdl
