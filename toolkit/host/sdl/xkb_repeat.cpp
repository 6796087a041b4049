// The desktop's key repeat, read from the X server's keyboard extension each time a key that
// may need it goes down, so an `xset r rate` made while the game runs counts at once.
#include "toolkit/host/sdl/sdl_host_impl.h"

#include "toolkit/host/virtual_keys.h"

#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <memory>

namespace tk {

namespace {

Display* XDisplayOf(SdlHost::Impl& h) {
    for (auto& [id, w] : h.windows) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(w->sdl, &info) && info.subsystem == SDL_SYSWM_X11)
            return info.info.x11.display;
        return nullptr;
    }
    return nullptr;
}

struct XkbFree {
    void operator()(XkbDescPtr d) const { XkbFreeKeyboard(d, 0, True); }
};
using XkbDesc = std::unique_ptr<XkbDescRec, XkbFree>;

XkbDesc Controls(Display* d) {
    XkbDesc xkb(XkbAllocKeyboard());
    if (!xkb) return nullptr;
    xkb->device_spec = XkbUseCoreKbd;
    if (XkbGetControls(d, XkbAllControlsMask, xkb.get()) != Success || !xkb->ctrls) return nullptr;
    return xkb;
}

} // namespace

KeyRepeatTiming SdlHost::KeyRepeat() {
    KeyRepeatTiming t; // X's defaults when the server cannot tell
    Display* d = XDisplayOf(*impl_);
    if (!d) return t;
    unsigned delay = 0, interval = 0;
    if (XkbGetAutoRepeatRate(d, XkbUseCoreKbd, &delay, &interval) && delay > 0 && interval > 0) {
        t.delayMs = int(delay);
        t.intervalMs = int(interval);
    }
    if (XkbDesc xkb = Controls(d)) t.enabled = (xkb->ctrls->enabled_ctrls & XkbRepeatKeysMask) != 0;
    return t;
}

// Only the modifiers are in question: X repeats every other key unless told otherwise, and
// then the desktop meant it.
bool SdlHost::RepeatsKey(std::uint16_t key) {
    KeySym syms[2];
    switch (key) {
    case vkShift:
        syms[0] = XK_Shift_L, syms[1] = XK_Shift_R;
        break;
    case vkControl:
        syms[0] = XK_Control_L, syms[1] = XK_Control_R;
        break;
    case vkAlt:
        syms[0] = XK_Alt_L, syms[1] = XK_Alt_R;
        break;
    default:
        return true;
    }
    Display* d = XDisplayOf(*impl_);
    XkbDesc xkb = d ? Controls(d) : nullptr;
    if (!xkb) return false;
    if (!(xkb->ctrls->enabled_ctrls & XkbRepeatKeysMask))
        return false; // nothing repeats; KeyRepeat says so too
    bool any = false;
    for (KeySym s : syms) {
        const KeyCode kc = XKeysymToKeycode(d, s);
        if (kc == 0) continue;
        any = true;
        if (!(xkb->ctrls->per_key_repeat[kc / 8] & (1u << (kc % 8)))) return false;
    }
    return any;
}

} // namespace tk
