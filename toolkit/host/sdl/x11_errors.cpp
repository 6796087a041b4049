#include "x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace tk::sdl {

bool IsHarmlessXError(int errorCode, int requestCode) {
    // Windows come and go behind the program's back: a window manager restarting destroys its
    // frames while SDL still asks where our windows sit in them (X_TranslateCoords), SDL wakes
    // its own loop with an event to a window that may be gone (X_SendEvent), and a present may
    // reach a window that has just been destroyed (X_PutImage). Xlib's default handler turns
    // each into exit(1); the request had nothing left to act on, so the error is dropped.
    if (errorCode == BadWindow) return true;
    return errorCode == BadDrawable && requestCode == X_PutImage;
}

namespace {

XErrorHandler previous = nullptr;

int FilterXError(Display* display, XErrorEvent* e) {
    if (IsHarmlessXError(e->error_code, e->request_code)) return 0;
    return previous ? previous(display, e) : 0;
}

} // namespace

void InstallXErrorFilter() {
    if (previous == nullptr) previous = XSetErrorHandler(FilterXError);
}

} // namespace tk::sdl
