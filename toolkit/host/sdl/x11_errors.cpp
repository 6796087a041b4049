#include "x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace tk::sdl {
namespace {

XErrorHandler previous = nullptr;

int FilterXError(Display* display, XErrorEvent* e) {
    // SDL wakes its own waiting loop by sending an event to one of our windows over a second
    // connection. When that window is destroyed in the meantime (the program closing), the
    // server answers BadWindow, which Xlib's default handler turns into exit(1). The wake-up
    // has nothing left to wake, so the error is dropped; every other error goes on as before.
    if (e->error_code == BadWindow && e->request_code == X_SendEvent) return 0;
    return previous ? previous(display, e) : 0;
}

} // namespace

void InstallXErrorFilter() {
    if (previous == nullptr) previous = XSetErrorHandler(FilterXError);
}

} // namespace tk::sdl
