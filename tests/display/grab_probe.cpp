// Another X client, as the display tests need one: can it take the pointer and the keyboard,
// and map a window of its own? Status 0 when everything asked for succeeded.
//   grab_probe grab   grab pointer and keyboard on the root window
//   grab_probe map    map a window, wait until it is viewable, grab the pointer on it
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// A grab can fail for a moment while the window manager itself holds the pointer (a click on
// a frame); a few tries over a second tell that apart from a grab left behind.
bool GrabPointer(Display* d, Window w) {
    for (int i = 0; i < 20; ++i) {
        const int r = XGrabPointer(d, w, False, ButtonPressMask | PointerMotionMask, GrabModeAsync,
                                   GrabModeAsync, None, None, CurrentTime);
        if (r == GrabSuccess) {
            XUngrabPointer(d, CurrentTime);
            XSync(d, False);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

bool GrabKeyboard(Display* d, Window w) {
    for (int i = 0; i < 20; ++i) {
        if (XGrabKeyboard(d, w, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess) {
            XUngrabKeyboard(d, CurrentTime);
            XSync(d, False);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

bool MapOwnWindow(Display* d) {
    const int screen = DefaultScreen(d);
    const Window w = XCreateSimpleWindow(d, RootWindow(d, screen), 10, 10, 200, 150, 0,
                                         BlackPixel(d, screen), WhitePixel(d, screen));
    XSelectInput(d, w, StructureNotifyMask);
    XMapRaised(d, w);
    XSync(d, False);
    bool viewable = false;
    for (int i = 0; i < 100 && !viewable; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable)
            viewable = true;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!viewable) {
        std::fprintf(stderr, "grab_probe: our window never became viewable\n");
        return false;
    }
    const bool grabbed = GrabPointer(d, w);
    if (!grabbed) std::fprintf(stderr, "grab_probe: the pointer cannot be grabbed on our window\n");
    XDestroyWindow(d, w);
    XSync(d, False);
    return grabbed;
}

} // namespace

int main(int argc, char** argv) {
    const bool map = argc == 2 && std::strcmp(argv[1], "map") == 0;
    if (argc != 2 || (!map && std::strcmp(argv[1], "grab") != 0)) {
        std::fprintf(stderr, "usage: grab_probe grab|map\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "grab_probe: cannot open the display\n");
        return 3;
    }
    bool ok = true;
    if (map) {
        ok = MapOwnWindow(d);
    } else {
        const Window root = DefaultRootWindow(d);
        if (!GrabPointer(d, root)) {
            std::fprintf(stderr, "grab_probe: the pointer is grabbed by someone else\n");
            ok = false;
        }
        if (!GrabKeyboard(d, root)) {
            std::fprintf(stderr, "grab_probe: the keyboard is grabbed by someone else\n");
            ok = false;
        }
    }
    XCloseDisplay(d);
    return ok ? 0 : 1;
}
