/*
 * Speaks to the window manager and the X server about our windows: owner, state, layer, stacking
 * and focus. Functions taking a window first look up its X display and id, and do nothing or
 * return a neutral answer when there is none. A mapped window's state and layer are changed by
 * messages to the root; before mapping they are written as properties on the window itself.
 * Changes of stacking are heard through WatchStacking, recognised by StackingChanged and read by
 * Stacking.
 */
#include "toolkit/host/x11/x11_wm.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "toolkit/host/x11/x11_window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tk::sdl {
namespace {

// False creates the atom when nobody has used the name yet, so a comparison never runs against
// None.
Atom Intern(Display* d, const char* name) {
    return XInternAtom(d, name, False);
}

// A message about our window for the window manager, sent to the root as the EWMH asks.
void SendToRoot(const X11Window& x, const char* type, long l0, long l1, long l2, long l3) {
    // The event starts zeroed, so the fifth data word, which is not set here, goes out as 0.
    // XSendEvent only queues it: the public functions flush once after their last message.
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = x.window;
    e.xclient.message_type = Intern(x.display, type);
    e.xclient.format = 32;
    e.xclient.data.l[0] = l0;
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    e.xclient.data.l[3] = l3;
    XSendEvent(x.display, DefaultRootWindow(x.display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

// _NET_WM_STATE: 0 remove, 1 add; the last 1 says a normal application asks.
void SendState(const X11Window& x, bool add, Atom state) {
    SendToRoot(x, "_NET_WM_STATE", add ? 1 : 0, long(state), 0, 1);
}

// Reads at most 64 atoms. A missing property or one of another type gives an empty list, the same
// as a window with no states.
std::vector<Atom> ReadStates(const X11Window& x, Atom netWmState) {
    std::vector<Atom> out;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x.display, x.window, netWmState, 0, 64, False, XA_ATOM, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        if (type == XA_ATOM && format == 32) {
            const auto* atoms =
                reinterpret_cast<const Atom*>(data); // Xlib hands 32-bit items as longs
            out.assign(atoms, atoms + count);
        }
        XFree(data);
    }
    return out;
}

// Gives 0 when the root has no such property or its type or count is not as expected.
Window WmCheckWindow(Display* d) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window w = 0;
    if (XGetWindowProperty(d, DefaultRootWindow(d), Intern(d, "_NET_SUPPORTING_WM_CHECK"), 0, 1,
                           False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data) {
        if (type == XA_WINDOW && count == 1) w = *reinterpret_cast<const Window*>(data);
        XFree(data);
    }
    return w;
}

} // namespace

// A null owner, or one not on X11, removes the hint, so an earlier owner does not linger.
void SetOwner(SDL_Window* w, SDL_Window* owner) {
    X11Window x, o;
    if (!X11Of(w, x)) return;
    if (owner && X11Of(owner, o))
        XSetTransientForHint(x.display, x.window, o.window);
    else
        XDeleteProperty(x.display, x.window, XA_WM_TRANSIENT_FOR);
    XFlush(x.display);
}

void TellState(SDL_Window* w, bool mapped, bool onTop, bool skipTaskbar) {
    X11Window x;
    if (!X11Of(w, x)) return;
    Display* d = x.display;
    const Atom netWmState = Intern(d, "_NET_WM_STATE");
    const Atom above = Intern(d, "_NET_WM_STATE_ABOVE");
    const Atom skipT = Intern(d, "_NET_WM_STATE_SKIP_TASKBAR");
    const Atom skipP = Intern(d, "_NET_WM_STATE_SKIP_PAGER");
    if (mapped) {
        // Sent even when the state seems set: SDL's own flag does not know what the window
        // manager dropped.
        SendState(x, onTop, above);
        if (skipTaskbar) {
            SendState(x, true, skipT);
            SendState(x, true, skipP);
        }
    } else {
        std::vector<Atom> states = ReadStates(x, netWmState);
        // Our three atoms are taken out first, so none appears twice and a flag now off
        // disappears, while states set by others stay. With onTop false and skipTaskbar true,
        // {fullscreen, above} becomes {fullscreen, skip taskbar, skip pager}.
        std::erase_if(states, [&](Atom a) { return a == above || a == skipT || a == skipP; });
        if (onTop) states.push_back(above);
        if (skipTaskbar) {
            states.push_back(skipT);
            states.push_back(skipP);
        }
        if (states.empty())
            XDeleteProperty(d, x.window, netWmState);
        else
            XChangeProperty(d, x.window, netWmState, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(states.data()),
                            int(states.size()));
    }
    XFlush(d);
}

void TellLayer(SDL_Window* w, bool mapped, Layer to) {
    X11Window x;
    if (!X11Of(w, x)) return;
    // Must be a long: Xlib reads format 32 properties as an array of longs, even where a long has
    // 64 bits.
    const long layer = long(to);
    const Atom winLayer = Intern(x.display, "_WIN_LAYER");
    if (mapped) {
        SendToRoot(x, "_WIN_LAYER", layer, CurrentTime, 0, 0);
    } else {
        XChangeProperty(x.display, x.window, winLayer, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&layer), 1);
    }
    XFlush(x.display);
}

// Opens a connection of its own, so it needs no window, and sees the resources as they are now:
// Xlib reads them when a display is opened. 0 means no display or no such entry.
int XftDpi() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 0;
    int dpi = 0;
    if (const char* resources = XResourceManagerString(d)) {
        // "Xft.dpi:\t192" on a line of its own.
        for (const char* p = std::strstr(resources, "Xft.dpi:"); p;
             p = std::strstr(p + 1, "Xft.dpi:"))
            if (p == resources || p[-1] == '\n') {
                // The name and its colon are 8 characters; atoi skips the tab after them, so the
                // line above gives 192, and text that is no number gives 0. The string belongs to
                // the display, so it is parsed before the close.
                dpi = std::atoi(p + 8);
                break;
            }
    }
    XCloseDisplay(d);
    return dpi;
}

// Takes two steps: the root names the manager's check window, and that window carries the name.
// Empty when either is missing.
std::string WindowManagerName(SDL_Window* any) {
    X11Window x;
    if (!X11Of(any, x)) return {};
    const Window check = WmCheckWindow(x.display);
    if (!check) return {};
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    // The length counts 32-bit units, so 64 allows 256 bytes of name and cuts off the rest. Any
    // type is accepted because only the 8-bit format matters below.
    if (XGetWindowProperty(x.display, check, Intern(x.display, "_NET_WM_NAME"), 0, 64, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        data) {
        if (format == 8) name.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return name;
}

void Activate(SDL_Window* w) {
    X11Window x;
    if (!X11Of(w, x)) return;
    SendToRoot(x, "_NET_ACTIVE_WINDOW", 2, CurrentTime, 0, 0); // source: a direct user action
    XFlush(x.display);
}

unsigned long XWindowOf(SDL_Window* w) {
    X11Window x;
    return X11Of(w, x) ? x.window : 0;
}

// Without this selection the root's property changes never reach StackingChanged. The mask is
// added to what the connection already asks for, so other root events keep coming.
void WatchStacking(SDL_Window* any) {
    X11Window x;
    if (X11Of(any, x)) AddRootEvents(x.display, PropertyChangeMask);
}

bool StackingChanged(const SDL_SysWMmsg* msg) {
    if (!msg || msg->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& e = msg->msg.x11.event;
    // A window moved into a frame counts as a change of stacking; one put back on the root does
    // not.
    if (e.type == ReparentNotify)
        return e.xreparent.parent != DefaultRootWindow(e.xreparent.display);
    return e.type == PropertyNotify &&
           e.xproperty.window == DefaultRootWindow(e.xproperty.display) &&
           e.xproperty.atom == Intern(e.xproperty.display, "_NET_CLIENT_LIST_STACKING");
}

// Up to 4096 ids, bottom window first as the EWMH orders them. An empty list may also mean that
// the window manager does not publish one.
std::vector<unsigned long> Stacking(SDL_Window* any) {
    std::vector<unsigned long> out;
    X11Window x;
    if (!X11Of(any, x)) return out;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x.display, DefaultRootWindow(x.display),
                           Intern(x.display, "_NET_CLIENT_LIST_STACKING"), 0, 4096, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data) {
        if (type == XA_WINDOW && format == 32) {
            const auto* ids = reinterpret_cast<const Window*>(data);
            out.assign(ids, ids + count);
        }
        XFree(data);
    }
    return out;
}

void Restack(SDL_Window* w) {
    X11Window x;
    if (!X11Of(w, x)) return;
    // A direct user action, no sibling: the top of its layer. fluxbox knows no such message,
    // but every window manager answers a plain raise.
    SendToRoot(x, "_NET_RESTACK_WINDOW", 2, 0, Above, 0);
    XRaiseWindow(x.display, x.window);
    XFlush(x.display);
}

// True for a press of a key already down, false for a fresh one, nothing for any other message.
// Press, press, release, press gives false, true, nothing, false. Releases must be passed in too:
// a missed one makes the next press look like a repeat.
std::optional<bool> XKeyRepeats::Seen(const SDL_SysWMmsg* msg) {
    if (!msg || msg->subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& e = msg->msg.x11.event;
    if (e.type != KeyPress && e.type != KeyRelease) return std::nullopt;
    // X keycodes fit in 8 bits; the mask keeps the index within 0..255.
    const unsigned code = e.xkey.keycode & 0xFFu;
    const bool wasDown = down_[code];
    down_[code] = e.type == KeyPress;
    if (e.type == KeyRelease) return std::nullopt;
    return wasDown;
}

FocusHolder WhoHasFocus(std::span<SDL_Window* const> ours) {
    std::vector<Window> mine;
    Display* d = nullptr;
    for (SDL_Window* w : ours) {
        X11Window x;
        if (X11Of(w, x)) {
            d = x.display;
            mine.push_back(x.window);
        }
    }
    if (!d) return FocusHolder::Another; // not X11: the focus-out event is all we know
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    const Window root = DefaultRootWindow(d);
    // Settled before the walk, since None and PointerRoot are not windows that XQueryTree could be
    // asked about. Focus resting on the window manager's check window counts as nobody's too.
    if (focus == None || focus == PointerRoot || focus == root || focus == WmCheckWindow(d))
        return FocusHolder::Nobody;
    // The focus may sit on a child of a top-level window; walk up to the root.
    for (int depth = 0; depth < 16 && focus && focus != root; ++depth) {
        if (std::find(mine.begin(), mine.end(), focus) != mine.end()) return FocusHolder::Ours;
        Window rootRet = 0, parent = 0;
        Window* children = nullptr;
        unsigned int n = 0;
        // Fails when the window vanished after the focus was read; the answer is then Another.
        if (!XQueryTree(d, focus, &rootRet, &parent, &children, &n)) break;
        if (children) XFree(children);
        // With the focus on a child of our window, the first round finds no match and the second,
        // one level up, returns Ours.
        focus = parent;
    }
    return FocusHolder::Another;
}

} // namespace tk::sdl
