// What other programs do to the game's windows and screen, as the X server reports it: a
// window destroyed or unmapped, the window manager gone, the screen resized. The toolkit hears
// of the windows (WindowLost, WindowWithdrawn), of the screen (ScreenChanged) and of the window
// manager going (WindowManagerLeft) and decides what follows; the cover, which only the host
// has, is made again here (CoverChanged).
#include "toolkit/host/sdl/sdl_host_impl.h"
#include "toolkit/host/x11/x11_outside.h"
#include "toolkit/host/x11/x11_wm.h"

#include <algorithm>

namespace tk {

namespace {

// An unmap is news only once the burst it came in is over: a window manager that starts or
// restarts unmaps a window and maps it again in its frame; one that minimises it unmaps it too.
constexpr std::uint64_t kUnmapSettleMs = 250;
HostEvent News(HostEventType t, WindowId w = 0) {
    HostEvent ev;
    ev.type = t;
    ev.window = w;
    return ev;
}

} // namespace

void SdlHost::Impl::Lose(SdlWindow& w) {
    if (w.lost) return;
    w.lost = true;
    w.visible = false;
    xpresent.Forget(w.sdl);
    if (lastFocused == w.id) lastFocused = 0;
    news.push_back(News(HostEventType::WindowLost, w.id));
}

bool SdlHost::Impl::Alive(SdlWindow& w) {
    if (w.lost) return false;
    if (sdl::WindowAlive(w.sdl)) return true;
    Lose(w);
    return false;
}

void SdlHost::Impl::OutsideMessage(const SDL_SysWMmsg* msg) {
    const sdl::OutsideNews n = sdl::ReadOutside(msg);
    const std::uint64_t now = SDL_GetTicks64();
    auto ours = [&](unsigned long xid) -> SdlWindow* {
        for (auto& [id, w] : windows)
            if (w->xid == xid && xid != 0) return w.get();
        return nullptr;
    };
    const bool isCover = cover && n.window != 0 && sdl::XWindowOf(cover) == n.window;
    switch (n.kind) {
    case sdl::OutsideNews::Destroyed:
        if (isCover && fullScreen) coverDue = true;
        if (SdlWindow* w = ours(n.window)) Lose(*w);
        break;
    case sdl::OutsideNews::Unmapped:
        if (isCover && fullScreen) unmapChecks.emplace_back(coverId, now + kUnmapSettleMs);
        if (SdlWindow* w = ours(n.window); w && w->visible && !w->lost)
            unmapChecks.emplace_back(w->id, now + kUnmapSettleMs);
        break;
    case sdl::OutsideNews::ToRoot:
        // No window manager frames the window now, or one is taking it over.
        news.push_back(News(HostEventType::WindowManagerLeft));
        break;
    case sdl::OutsideNews::Framed:
        break; // a window manager took it: told as a change of the stacking
    case sdl::OutsideNews::ManagerGone:
        windowManager = false; // RaiseWindow hands the focus over itself until one is back
        news.push_back(News(HostEventType::WindowManagerLeft));
        break;
    case sdl::OutsideNews::ScreenResized:
        DisplayChanged();
        break;
    case sdl::OutsideNews::Nothing:
        break;
    }
}

int SdlHost::Impl::NextCheckMs(std::uint64_t now) const {
    if (coverDue) return 0;
    std::uint64_t next = 0;
    for (const auto& [id, at] : unmapChecks)
        if (next == 0 || at < next) next = at;
    if (next == 0) return -1;
    return next <= now ? 0 : int(next - now);
}

void SdlHost::Impl::RunChecks(std::uint64_t now) {
    std::vector<std::pair<WindowId, std::uint64_t>> due;
    std::erase_if(unmapChecks, [&](const auto& c) {
        if (c.second > now) return false;
        due.push_back(c);
        return true;
    });
    for (const auto& [id, at] : due) {
        if (id != 0 && id == coverId) {
            if (fullScreen && sdl::Withdrawn(cover)) coverDue = true;
            continue;
        }
        SdlWindow* w = Find(id);
        if (!w || w->lost || !w->visible) continue; // hidden by us meanwhile: no news
        if (!Alive(*w)) continue;
        if (!sdl::Withdrawn(w->sdl)) continue; // mapped again, or minimised
        w->visible = false;
        news.push_back(News(HostEventType::WindowWithdrawn, id));
    }
    if (coverDue) RemakeCover();
}

void SdlHost::Impl::RemakeCover() {
    coverDue = false;
    if (!fullScreen) return;
    if (cover) {
        sdl::ReleaseLost(cover);
        SDL_DestroyWindow(cover);
        cover = nullptr;
        coverId = 0;
    }
    // Entering again makes a cover the size of the screen as it is now, and lays the windows
    // out over it at the scale that fits.
    if (!self->EnterFullScreen(scale.logicalW, scale.logicalH, 32)) {
        // The screen cannot hold the game at any scale: normal mode, and the toolkit keeps the
        // windows on the screen.
        self->LeaveFullScreen();
        news.push_back(News(HostEventType::ScreenChanged));
        return;
    }
    news.push_back(News(HostEventType::CoverChanged));
}

SDL_Rect SdlHost::Impl::DisplayArea() {
    SDL_Rect b{};
    if (SDL_GetDisplayBounds(0, &b) != 0) return b;
    // SDL keeps the display's size from its start on X11; the root window has it as it is now
    // (a smaller framebuffer, a monitor unplugged).
    SDL_Window* any = AnyWindow();
    int rw = 0, rh = 0;
    if (any && sdl::RootSize(any, rw, rh)) {
        b.x = std::min(b.x, std::max(0, rw - 1));
        b.y = std::min(b.y, std::max(0, rh - 1));
        b.w = std::max(1, std::min(b.w, rw - b.x));
        b.h = std::max(1, std::min(b.h, rh - b.y));
    }
    return b;
}

void SdlHost::Impl::DisplayChanged() {
    const SDL_Rect b = DisplayArea();
    if (b.w <= 0 || b.h <= 0) return;
    // One change comes as several events; only a new size or place is news.
    if (SDL_RectEquals(&b, &area)) return;
    area = b;
    normal = NormalFor(b, chosenScale);
    if (fullScreen) {
        // The cover and the scale follow the screen; the logical screen stays. Leaving full
        // screen later lands on the new screen, and the toolkit hears of it then.
        coverDue = true;
        screenChangedInFullScreen = true;
    } else {
        const sdl::Scale from = scale;
        scale = normal;
        if (from.k != scale.k || from.offsetX != scale.offsetX || from.offsetY != scale.offsetY)
            Relayout(from);
    }
    news.push_back(News(HostEventType::ScreenChanged));
}

} // namespace tk
