#include "toolkit/host/x11/x11_errors.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace tk::sdl {

bool IsHarmlessXError(int errorCode, int requestCode, int minorCode, int shmRequest) {
    // Windows come and go behind the program's back: a window manager restarting destroys its
    // frames while SDL still asks where our windows sit in them (X_TranslateCoords), SDL wakes
    // its own loop with an event to a window that may be gone (X_SendEvent), another program
    // destroys one of ours, and a present may reach a window that has just been destroyed
    // (X_PutImage, or SDL's own put through shared memory). Xlib's default handler turns each
    // into exit(1); the request had nothing left to act on, so the error is dropped.
    if (errorCode == BadWindow) return true;
    // Focus asked for a window that is not viewable yet, or no longer (a race with its own
    // mapping, or with another program): nothing to focus, nothing lost.
    if (errorCode == BadMatch && requestCode == X_SetInputFocus) return true;
    if (errorCode != BadDrawable) return false;
    if (requestCode == X_PutImage) return true;
    return shmRequest != 0 && requestCode == shmRequest && minorCode == kShmPutImage;
}

namespace {

XErrorHandler previous = nullptr;
// Written once per connection before any put through it, read by the handler on the same
// thread.
int shmMajor = 0;

int FilterXError(Display* display, XErrorEvent* e) {
    if (IsHarmlessXError(e->error_code, e->request_code, e->minor_code, shmMajor)) return 0;
    return previous ? previous(display, e) : 0;
}

} // namespace

void InstallXErrorFilter() {
    if (previous == nullptr) previous = XSetErrorHandler(FilterXError);
}

void NoteSharedMemoryRequest(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    int major = 0, event = 0, error = 0;
    // Asks the server: never from inside the handler.
    if (XQueryExtension(info.info.x11.display, "MIT-SHM", &major, &event, &error)) shmMajor = major;
}

} // namespace tk::sdl
