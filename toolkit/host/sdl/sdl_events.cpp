// SDL events to host events, and the wait that never spins.
#include "toolkit/host/sdl/keys.h"
#include "toolkit/host/sdl/sdl_host_impl.h"

#include <algorithm>
#include <cstring>

namespace tk {

namespace {

// Longest single sleep: a quit signal is noticed within this time even when nothing else
// happens, and an idle program wakes only this often.
constexpr int kSliceMs = 200;

bool MapButton(Uint8 b, HostButton& out, Uint32& mask) {
    switch (b) {
    case SDL_BUTTON_LEFT:
        out = HostButton::Left;
        break;
    case SDL_BUTTON_RIGHT:
        out = HostButton::Right;
        break;
    case SDL_BUTTON_MIDDLE:
        out = HostButton::Middle;
        break;
    default:
        return false;
    }
    mask = SDL_BUTTON(b);
    return true;
}

} // namespace

bool SdlHost::Impl::Translate(const SDL_Event& e, HostEvent& ev) {
    ev = HostEvent{};
    if (audio.Handle(e)) return false;
    switch (e.type) {
    case SDL_QUIT:
        ev.type = HostEventType::Quit;
        return true;
    case SDL_MOUSEMOTION: {
        if (!Find(e.motion.windowID)) return false;
        const TPoint p = scale.ClientToLogical(e.motion.x, e.motion.y);
        ev.type = HostEventType::MouseMove;
        ev.window = e.motion.windowID;
        ev.x = p.X;
        ev.y = p.Y;
        ev.shift = sdl::ShiftBits(mods, buttons);
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        HostButton b{};
        Uint32 mask = 0;
        if (!MapButton(e.button.button, b, mask)) return false;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        const Uint32 before = buttons;
        buttons = down ? (buttons | mask) : (buttons & ~mask);
        if (!Find(e.button.windowID)) return false;
        const TPoint p = scale.ClientToLogical(e.button.x, e.button.y);
        ev.type = down ? HostEventType::MouseDown : HostEventType::MouseUp;
        ev.window = e.button.windowID;
        ev.x = p.X;
        ev.y = p.Y;
        ev.button = b;
        ev.shift = sdl::ShiftBits(mods, before);
        // SDL counts on (3, 4, ...); the toolkit knows single and double presses only.
        ev.clicks = (e.button.clicks >= 2 && e.button.clicks % 2 == 0) ? 2 : 1;
        return true;
    }
    case SDL_MOUSEWHEEL: {
        if (!Find(e.wheel.windowID) || e.wheel.y == 0) return false;
        const int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        const TPoint p = scale.ClientToLogical(e.wheel.mouseX, e.wheel.mouseY);
        ev.type = HostEventType::MouseWheel;
        ev.window = e.wheel.windowID;
        ev.x = p.X;
        ev.y = p.Y;
        ev.wheel = y;
        ev.shift = sdl::ShiftBits(mods, buttons);
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (!Find(e.key.windowID)) return false;
        mods = e.key.keysym.mod;
        const std::uint16_t vk = sdl::VirtualKey(e.key.keysym);
        if (vk == 0) return false;
        const bool down = e.type == SDL_KEYDOWN;
        ev.type = down ? HostEventType::KeyDown : HostEventType::KeyUp;
        ev.window = e.key.windowID;
        ev.key = vk;
        ev.shift = sdl::ShiftBits(sdl::ModsBeforeKey(e.key.keysym, down), buttons);
        ev.repeat = down && (e.key.repeat != 0 || xKeyRepeat);
        xKeyRepeat = false;
        // SDL lets every key go when no window of ours has the focus, and makes up a press for
        // each key still held when one gets it again, right behind that FocusIn: the key was
        // pressed elsewhere, so it comes on as a repeat, which the toolkit knows is no press.
        // On X such a press has no key event of X's behind it; a real one pumped in the same
        // batch as the FocusIn (a key typed as the window maps) stays a press.
        if (down && !ev.repeat && !xKeyPress && e.key.windowID == focusGainedWindow &&
            e.key.timestamp - focusGainedAt <= 1)
            ev.repeat = true;
        xKeyPress = false;
        return true;
    }
    case SDL_TEXTINPUT: {
        if (!Find(e.text.windowID)) return false;
        ev.type = HostEventType::TextInput;
        ev.window = e.text.windowID;
        static_assert(sizeof ev.text >= sizeof e.text.text);
        std::memcpy(ev.text, e.text.text, sizeof e.text.text);
        ev.text[sizeof ev.text - 1] = '\0';
        return true;
    }
    case SDL_WINDOWEVENT:
        break;
    case SDL_SYSWMEVENT:
        // Comes right before SDL's own event for the same X event.
        {
            const auto r = xKeys.Seen(e.syswm.msg);
            xKeyPress = r.has_value();
            if (r) xKeyRepeat = *r;
        }
        WindowManagerMessage(e.syswm.msg);
        OutsideMessage(e.syswm.msg);
        return false;
    case SDL_DISPLAYEVENT:
        DisplayChanged();
        return false;
    default:
        return false;
    }

    const WindowId id = e.window.windowID;
    if (id != 0 && id == coverId) {
        // What the cover's focus means is the toolkit's to say.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            ev.type = HostEventType::CoverFocused;
            return true;
        }
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED && coverSurface) {
            SDL_UpdateWindowSurface(cover); // the X server paints a cover without one itself
        }
        return false;
    }
    SdlWindow* w = Find(id);
    if (!w) return false;
    ev.window = id;
    switch (e.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        ev.type = HostEventType::CloseRequest;
        return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        lastFocused = id;
        focusGainedWindow = id;
        focusGainedAt = e.window.timestamp;
        mods = Uint16(SDL_GetModState()); // keys may have changed while we had no focus
        ev.type = HostEventType::FocusIn;
        return true;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        ev.type = HostEventType::FocusOut;
        return true;
    case SDL_WINDOWEVENT_LEAVE:
        ev.type = HostEventType::MouseLeave;
        return true;
    case SDL_WINDOWEVENT_MINIMIZED:
        if (minimized) return false; // the program is minimised once, however many windows it has
        minimized = true;
        ev.type = HostEventType::Minimized;
        return true;
    case SDL_WINDOWEVENT_RESTORED:
        if (!minimized) return false; // SDL also reports this after other state changes
        minimized = false;
        ev.type = HostEventType::Restored;
        return true;
    case SDL_WINDOWEVENT_EXPOSED:
        // The surface keeps the picture, so the toolkit need not draw again.
        RepaintAll(*w);
        return false;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        RepaintAll(*w, true);
        return false;
    default:
        return false;
    }
}

bool SdlHost::WaitEvent(HostEvent& ev, int timeoutMs) {
    Impl& h = *impl_;
    if (!h.xwait.Attached() && !h.windows.empty()) h.xwait.Attach(h.windows.begin()->second->sdl);
    const std::uint64_t deadline = timeoutMs > 0 ? SDL_GetTicks64() + std::uint64_t(timeoutMs) : 0;
    bool quiet = false; // a sleep just ended with nothing to read
    for (;;) {
        if (h.signals.Take()) {
            ev = HostEvent{};
            ev.type = HostEventType::Quit;
            return true;
        }
        const std::uint64_t now = SDL_GetTicks64();
        if (h.NextCheckMs(now) == 0) h.RunChecks(now);
        if (!h.news.empty()) {
            ev = h.news.front();
            h.news.pop_front();
            return true;
        }
        int wait = kSliceMs;
        if (timeoutMs >= 0)
            wait = now >= deadline ? 0 : int(std::min<std::uint64_t>(deadline - now, kSliceMs));
        if (const int check = h.NextCheckMs(now); check >= 0) wait = std::min(wait, check);
        SDL_Event e;
        bool got = false;
        if (h.xwait.Attached()) {
            // What the last pump fetched comes first. A pump only when the connection has
            // something, and at least once a slice for what SDL does on its own clock (focus
            // changes it holds back, for one); a wake-up for a timer then costs no pump at all.
            got = SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
            if (!got &&
                ((!quiet && h.xwait.Pending()) || now - h.lastPump >= std::uint64_t(kSliceMs))) {
                SDL_PumpEvents();
                h.lastPump = now;
                got = SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
            }
            if (!got && wait > 0) {
                quiet = !h.xwait.Sleep(wait);
                continue; // a pump, if anything came, and the deadline are looked at above
            }
        } else {
            got = wait == 0 ? SDL_PollEvent(&e) != 0 : SDL_WaitEventTimeout(&e, wait) != 0;
        }
        if (got) {
            if (h.Translate(e, ev)) return true;
            continue; // an event we do not pass on; look again within the same deadline
        }
        if (timeoutMs >= 0 && SDL_GetTicks64() >= deadline && !h.signals.Take()) return false;
        if (timeoutMs >= 0 && SDL_GetTicks64() >= deadline) {
            ev = HostEvent{};
            ev.type = HostEventType::Quit;
            return true;
        }
    }
}

} // namespace tk
