#include "toolkit/host/x11/x11_outside.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "toolkit/host/x11/x11_window.h"

#include <string>

namespace tk::sdl {
namespace {

// The window manager's selection owner now watched, per display (the program has one).
Window managerOwner = 0;
// The first event number of the resize-and-rotate extension, 0 until known.
int randrEvents = 0;
// An unmapped input-only window that our reports to ourselves are sent through.
Window courier = 0;

// The window a window names in _NET_SUPPORTING_WM_CHECK, or 0.
Window CheckWindowNamedBy(Display* d, Window w) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window named = 0;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data) {
        if (type == XA_WINDOW && count == 1) named = *reinterpret_cast<const Window*>(data);
        XFree(data);
    }
    return named;
}

// A window manager that claims no WM_Sn selection (fluxbox) still keeps the check window of
// the desktop hints, which names itself while its manager lives; a dead manager's stale root
// property names a window that is gone.
Window LiveCheckWindow(Display* d) {
    const Window check = CheckWindowNamedBy(d, DefaultRootWindow(d));
    return check != 0 && CheckWindowNamedBy(d, check) == check ? check : 0;
}

} // namespace

OutsideNews ReadOutside(const SDL_SysWMmsg* msg) {
    OutsideNews n;
    if (!msg || msg->subsystem != SDL_SYSWM_X11) return n;
    const XEvent& e = msg->msg.x11.event;
    // SDL asks for the extension's screen and output events itself: any of them may be a
    // new size or layout.
    if (randrEvents != 0 && (e.type == randrEvents || e.type == randrEvents + 1)) {
        n.kind = OutsideNews::ScreenResized;
        return n;
    }
    switch (e.type) {
    case DestroyNotify:
        if (managerOwner != 0 && e.xdestroywindow.window == managerOwner) {
            managerOwner = 0;
            n.kind = OutsideNews::ManagerGone;
        } else if (e.xdestroywindow.event == e.xdestroywindow.window) {
            n.kind = OutsideNews::Destroyed; // our own StructureNotify, not a child's
            n.window = e.xdestroywindow.window;
        }
        break;
    case UnmapNotify:
        if (e.xunmap.event == e.xunmap.window) {
            n.kind = OutsideNews::Unmapped;
            n.window = e.xunmap.window;
        }
        break;
    case ReparentNotify:
        if (e.xreparent.event == e.xreparent.window) {
            n.kind = e.xreparent.parent == DefaultRootWindow(e.xreparent.display)
                         ? OutsideNews::ToRoot
                         : OutsideNews::Framed;
            n.window = e.xreparent.window;
        }
        break;
    case ConfigureNotify:
        if (e.xconfigure.window == DefaultRootWindow(e.xconfigure.display))
            n.kind = OutsideNews::ScreenResized;
        break;
    default:
        break;
    }
    return n;
}

bool WindowAlive(SDL_Window* w) {
    X11Window x;
    if (!X11Of(w, x)) return true; // not X11: SDL knows
    XWindowAttributes a{};
    // A window that is gone answers BadWindow, which the error filter drops: status 0.
    return XGetWindowAttributes(x.display, x.window, &a) != 0;
}

bool Withdrawn(SDL_Window* w) {
    X11Window x;
    if (!X11Of(w, x)) return false;
    XWindowAttributes a{};
    if (!XGetWindowAttributes(x.display, x.window, &a)) return false; // gone: not this news
    if (a.map_state != IsUnmapped) return false;
    const Atom wmState = XInternAtom(x.display, "WM_STATE", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long state = WithdrawnState;
    if (XGetWindowProperty(x.display, x.window, wmState, 0, 2, False, wmState, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        if (type == wmState && format == 32 && count >= 1)
            state = *reinterpret_cast<const long*>(data);
        XFree(data);
    }
    return state != IconicState;
}

void ReleaseLost(SDL_Window* w) {
    X11Window x;
    if (!X11Of(w, x)) return;
    const Window root = DefaultRootWindow(x.display);
    if (!courier) {
        XSetWindowAttributes a{};
        a.event_mask = StructureNotifyMask;
        courier = XCreateWindow(x.display, root, -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent,
                                CWEventMask, &a);
    }
    if (!courier) return;
    // What SDL waits for: an UnmapNotify naming the window. Delivered to us because we asked
    // for the courier's structure events; when SDL does not wait, it drops it as news about a
    // window it no longer has.
    XEvent e{};
    e.xunmap.type = UnmapNotify;
    e.xunmap.display = x.display;
    e.xunmap.event = x.window;
    e.xunmap.window = x.window;
    XSendEvent(x.display, courier, False, StructureNotifyMask, &e);
    XFlush(x.display);
}

bool WatchWindowManager(SDL_Window* any) {
    X11Window x;
    if (!X11Of(any, x)) return false;
    const std::string name = "WM_S" + std::to_string(DefaultScreen(x.display));
    Window owner = XGetSelectionOwner(x.display, XInternAtom(x.display, name.c_str(), False));
    if (owner == None) owner = LiveCheckWindow(x.display);
    if (owner != None && owner != managerOwner) {
        // Another client's window: asking for its structure events is allowed, and its
        // DestroyNotify then comes to us.
        XSelectInput(x.display, owner, StructureNotifyMask);
        XFlush(x.display);
    }
    managerOwner = owner;
    return owner != None;
}

void WatchScreenSize(SDL_Window* any) {
    X11Window x;
    if (!X11Of(any, x)) return;
    AddRootEvents(x.display, StructureNotifyMask);
    XFlush(x.display);
    int major = 0, error = 0;
    if (randrEvents == 0 && !XQueryExtension(x.display, "RANDR", &major, &randrEvents, &error))
        randrEvents = 0;
}

bool RootSize(SDL_Window* any, int& width, int& height) {
    X11Window x;
    if (!X11Of(any, x)) return false;
    XWindowAttributes a{};
    if (!XGetWindowAttributes(x.display, DefaultRootWindow(x.display), &a)) return false;
    width = a.width;
    height = a.height;
    return true;
}

} // namespace tk::sdl
