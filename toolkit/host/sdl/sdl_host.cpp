#include "toolkit/host/sdl/scaled_copy.h"
#include "toolkit/host/sdl/sdl_host_impl.h"
#include "toolkit/host/x11/x11_errors.h"
#include "toolkit/host/x11/x11_outside.h"
#include "toolkit/host/x11/x11_wm.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace tk {

namespace {

SDL_HitTestResult HitTestThunk(SDL_Window*, const SDL_Point* area, void* data) {
    auto* w = static_cast<SdlWindow*>(data);
    if (!w || !w->hitTest) return SDL_HITTEST_NORMAL;
    const TPoint p = w->host->scale.ClientToLogical(area->x, area->y);
    try {
        return w->hitTest(p.X, p.Y) == HostHit::Caption ? SDL_HITTEST_DRAGGABLE
                                                        : SDL_HITTEST_NORMAL;
    } catch (...) {
        return SDL_HITTEST_NORMAL; // nothing may unwind through SDL's C frames
    }
}

bool Is32BitRgb(const SDL_PixelFormat* f) {
    return f->BytesPerPixel == 4 && (f->Rmask | f->Gmask | f->Bmask) == 0x00FFFFFFu &&
           f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0;
}

bool Set(const char* v) {
    return v && *v;
}

// The displays the environment asks for, named for the one line a failed start prints.
std::string WantedDisplays() {
    std::string names;
    if (const char* x = std::getenv("DISPLAY"); Set(x))
        names = "\"" + std::string(x) + "\" (DISPLAY)";
    if (const char* w = std::getenv("WAYLAND_DISPLAY"); Set(w))
        names += (names.empty() ? "\"" : " or \"") + std::string(w) + "\" (WAYLAND_DISPLAY)";
    return names.empty() ? names : " " + names;
}

// dummy and offscreen draw into memory only.
bool IsRealDisplay() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d && std::strcmp(d, "dummy") != 0 && std::strcmp(d, "offscreen") != 0;
}

SDL_Rect DesktopBounds() {
    SDL_Rect b{};
    if (SDL_GetDisplayBounds(0, &b) != 0)
        throw std::runtime_error(std::string("cannot read the display's size: ") + SDL_GetError());
    return b;
}

} // namespace

SdlHost::Impl::~Impl() {
    for (auto& [id, w] : windows) {
        if (w->staging) SDL_FreeSurface(w->staging);
        if (w->lost) sdl::ReleaseLost(w->sdl);
        SDL_DestroyWindow(w->sdl);
    }
    if (cover) SDL_DestroyWindow(cover);
}

SdlWindow* SdlHost::Impl::Find(WindowId w) {
    auto it = windows.find(w);
    return it == windows.end() ? nullptr : it->second.get();
}

// The surface is the window's picture at the display's scale: each present copies the buffer
// into it once, and an expose or a showing puts it on screen again as it is. Only a surface SDL
// made anew (a new size) has to be filled without the buffer at hand: from the logical picture,
// which at k > 1 has no sharp text, so there the toolkit is asked to present again (Exposed),
// in the same pass, and the blocky fill is not put on screen meanwhile.
void SdlHost::Impl::PresentRects(SdlWindow& w, std::span<const TRect> rects, const TBitmap* buffer,
                                 bool shown) {
    if (w.lost) return; // SDL would make a new surface, and a drawing context, on a dead window
    SDL_Surface* s = SDL_GetWindowSurface(w.sdl);
    if (!s) return;
    const int k = scale.k;
    const bool fresh = s != w.surface;
    const TRect whole{0, 0, w.picture.Width(), w.picture.Height()};
    if (fresh) {
        rects = std::span<const TRect>(&whole, 1); // a new surface holds nothing yet
        if (buffer) w.picture.Take(*buffer, whole, k);
    }
    w.surface = s;

    SDL_Surface* target = s;
    if (!Is32BitRgb(s->format)) {
        if (!w.staging || w.staging->w != s->w || w.staging->h != s->h) {
            if (w.staging) SDL_FreeSurface(w.staging);
            w.staging = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGB888);
            if (!w.staging) return;
        }
        target = w.staging;
    }
    sdl::Surface32 dst;
    dst.pixels = static_cast<std::uint8_t*>(target->pixels);
    dst.pitch = target->pitch;
    dst.width = target->w;
    dst.height = target->h;
    dst.layout = {target->format->Rshift, target->format->Gshift, target->format->Bshift,
                  target->format->Amask};

    std::vector<SDL_Rect> out;
    out.reserve(rects.size());
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    for (const TRect& r : rects) {
        const TRect d = buffer ? sdl::PresentCopy(*buffer, r, dst, k) : w.picture.Show(r, dst, k);
        if (!d.IsEmpty()) out.push_back(SDL_Rect{d.Left, d.Top, d.Width(), d.Height()});
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (target != s)
        for (SDL_Rect r : out)
            SDL_BlitSurface(target, &r, s, &r); // both without alpha: a plain conversion
    if (fresh && !buffer && k > 1 && w.picture.Given()) {
        news.push_back(HostEvent{HostEventType::Exposed, w.id});
        shown = false;
    }
    if (!shown) {
        w.putAll = true;
        return;
    }
    if (fresh || w.putAll)
        SDL_UpdateWindowSurface(w.sdl);
    else if (!out.empty() && !xpresent.Put(w.sdl, s, out.data(), int(out.size())))
        SDL_UpdateWindowSurfaceRects(w.sdl, out.data(), int(out.size()));
    w.putAll = false;
}

void SdlHost::Impl::RepaintAll(SdlWindow& w, bool resized) {
    if (w.lost) return;
    // A resized window's surface is a new one, even where SDL made it at the old one's address.
    if (resized) w.surface = nullptr;
    if (SDL_GetWindowSurface(w.sdl) != w.surface) {
        PresentRects(w, {}, nullptr, true);
    } else if (w.surface) {
        SDL_UpdateWindowSurface(w.sdl);
        w.putAll = false;
    }
}

// Never through SDL_SetWindowAlwaysOnTop: it skips the call while its own flag is set, and the
// window manager drops the state whenever the window is unmapped.
void SdlHost::Impl::ApplyOnTop(SdlWindow& w) {
    sdl::TellState(w.sdl, w.visible, w.onTopWanted || fullScreen, w.skipTaskbar);
    sdl::TellLayer(w.sdl, w.visible, fullScreen ? sdl::Layer::AboveCover : sdl::Layer::Normal);
}

// The owner the toolkit named: one of ours, the cover, or none.
void SdlHost::Impl::ApplyOwner(SdlWindow& w) {
    SdlWindow* o = Find(w.owner);
    SDL_Window* owner = o ? o->sdl : nullptr;
    if (!o && w.owner != 0 && w.owner == coverId) owner = cover;
    sdl::SetOwner(w.sdl, owner);
}

SDL_Window* SdlHost::Impl::AnyWindow() {
    SDL_Window* any = cover;
    for (auto& [id, w] : windows)
        if (!any && !w->lost) any = w->sdl;
    return any;
}

// What to do about it is the toolkit's (StackingChanged; Stacking says how they lie).
void SdlHost::Impl::WindowManagerMessage(const SDL_SysWMmsg* msg) {
    if (!sdl::StackingChanged(msg)) return;
    HostEvent ev;
    ev.type = HostEventType::StackingChanged;
    news.push_back(ev);
}

void SdlHost::Impl::Relayout(const sdl::Scale& from) {
    for (auto& [id, w] : windows) {
        if (w->lost) continue;
        int x = 0, y = 0;
        SDL_GetWindowPosition(w->sdl, &x, &y);
        const TPoint logical = from.ToLogical(x, y);
        SDL_SetWindowSize(w->sdl, std::max(1, w->width * scale.k),
                          std::max(1, w->height * scale.k));
        const TPoint d = scale.ToDevice(logical.X, logical.Y);
        SDL_SetWindowPosition(w->sdl, d.X, d.Y);
        ApplyOnTop(*w);
        RepaintAll(*w, true);
    }
    cursors.Rescale(scale.k);
    if (from.k != scale.k) news.push_back(HostEvent{HostEventType::ScaleChanged});
}

// The normal scale changed: each window keeps its corner where it was on the desktop, moved in
// only as far as it takes to stay on it.
void SdlHost::Impl::Rescale(const SDL_Rect& desktop) {
    for (auto& [id, w] : windows) {
        int x = 0, y = 0;
        SDL_GetWindowPosition(w->sdl, &x, &y);
        const int dw = std::max(1, w->width * scale.k), dh = std::max(1, w->height * scale.k);
        x = std::max(desktop.x, std::min(x, desktop.x + desktop.w - dw));
        y = std::max(desktop.y, std::min(y, desktop.y + desktop.h - dh));
        SDL_SetWindowSize(w->sdl, dw, dh);
        SDL_SetWindowPosition(w->sdl, x, y);
        ApplyOnTop(*w);
        RepaintAll(*w, true);
    }
    cursors.Rescale(scale.k);
    news.push_back(HostEvent{HostEventType::ScaleChanged});
}

sdl::Scale SdlHost::Impl::NormalFor(const SDL_Rect& desktop, int k) const {
    const int limit = sdl::WindowScaleLimit(desktop.w, desktop.h, fitWidth, fitHeight);
    const int chosen =
        k == 0 ? sdl::DefaultScale(desktop.w, desktop.h, desktopScale, fitWidth, fitHeight)
               : std::clamp(k, 1, limit);
    return sdl::NormalScale(desktop.x, desktop.y, desktop.w, desktop.h, chosen);
}

SdlHost::SdlHost(int fitWidth, int fitHeight) {
    // Our own handlers turn the signals into Quit; SDL's would race with them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A software surface from the start: asking for one later may recreate the X window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Closing a window is the program's decision, not SDL's.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // SDL's default 32 pixels makes two quick clicks on neighbouring board cells a double click.
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "4");
    // SDL would fall back to its invisible offscreen driver; a game nobody can see is no start.
    const bool driverChosen = Set(std::getenv("SDL_VIDEODRIVER"));
    if (!driverChosen && !Set(std::getenv("DISPLAY")) && !Set(std::getenv("WAYLAND_DISPLAY")))
        throw std::runtime_error(
            "cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // With X alone SDL need not try Wayland after a failed X connection: libwayland would add
    // a line of its own to the one that says which display did not answer.
    if (!driverChosen && !Set(std::getenv("WAYLAND_DISPLAY")))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // Before SDL's X11 driver starts: it keeps the handler it finds and puts it back when it
    // shuts down, which is when a late error from its own wake-up connection comes in.
    sdl::InstallXErrorFilter();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::string why = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open the display" + WantedDisplays() + ": " + why);
    }
    if (!driverChosen && !IsRealDisplay()) {
        const std::string name = SDL_GetCurrentVideoDriver();
        SDL_Quit();
        throw std::runtime_error("cannot open the display" + WantedDisplays() + ": only SDL's " +
                                 name + " video driver answered");
    }
    try {
        impl_ = std::make_unique<Impl>();
        impl_->self = this;
        impl_->fitWidth = fitWidth;
        impl_->fitHeight = fitHeight;
        impl_->desktopScale = sdl::DesktopScaleSetting(std::getenv("GDK_SCALE"), sdl::XftDpi());
        impl_->normal = impl_->NormalFor(DesktopBounds(), 0);
        SDL_GetDisplayBounds(0, &impl_->area);
        impl_->scale = impl_->normal;
    } catch (...) {
        impl_.reset();
        SDL_Quit();
        throw;
    }
    // No input method unless a text field asks: elsewhere keys are all the toolkit reads.
    SDL_StopTextInput();
    // The raw X events tell when the window manager changes the stacking.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

SdlHost::~SdlHost() {
    impl_.reset();
    // A sound device that never closed: SDL's audio shutdown would wait on it for ever.
    if (sdl::AudioCue::Abandoned())
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    else
        SDL_Quit();
}

std::uint64_t SdlHost::NowMs() {
    return SDL_GetTicks64();
}

WindowId SdlHost::CreateWindow(const WindowDesc& desc) {
    Impl& h = *impl_;
    const int k = h.scale.k;
    const TPoint d = h.scale.ToDevice(desc.left, desc.top);
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
    if (!desc.taskbarEntry) flags |= SDL_WINDOW_SKIP_TASKBAR;
    SDL_Window* sw = SDL_CreateWindow(desc.title.c_str(), d.X, d.Y, std::max(1, desc.width * k),
                                      std::max(1, desc.height * k), flags);
    if (!sw) throw std::runtime_error(std::string("cannot create a window: ") + SDL_GetError());
    auto w = std::make_unique<SdlWindow>();
    w->host = &h;
    w->sdl = sw;
    w->id = SDL_GetWindowID(sw);
    w->width = desc.width;
    w->height = desc.height;
    w->picture.Resize(std::max(0, desc.width), std::max(0, desc.height));
    w->owner = desc.owner;
    w->skipTaskbar = !desc.taskbarEntry;
    if (h.windows.empty()) sdl::NoteSharedMemoryRequest(sw); // before its first present
    // Presentation before any other setting (see the X11 note at the hints).
    h.RepaintAll(*w);
    h.ApplyOwner(*w); // before the first mapping, when a window manager reads it
    h.ApplyOnTop(*w);
    w->xid = sdl::XWindowOf(sw);
    if (h.windows.empty()) {
        sdl::WatchStacking(sw);
        h.windowManager = sdl::WatchWindowManager(sw);
    }
    // Again with each window: SDL asks for the root's events itself when it makes one, and
    // leaves the screen's size out.
    sdl::WatchScreenSize(sw);
    const WindowId id = w->id;
    h.windows.emplace(id, std::move(w));
    return id;
}

void SdlHost::DestroyWindow(WindowId id) {
    Impl& h = *impl_;
    auto it = h.windows.find(id);
    if (it == h.windows.end()) return;
    if (it->second->staging) SDL_FreeSurface(it->second->staging);
    h.xpresent.Forget(it->second->sdl);
    if (it->second->lost) sdl::ReleaseLost(it->second->sdl);
    SDL_DestroyWindow(it->second->sdl);
    h.windows.erase(it);
    if (h.lastFocused == id) h.lastFocused = 0;
}

void SdlHost::ShowWindow(WindowId id, bool visible) {
    SdlWindow* w = impl_->Find(id);
    if (!w || w->visible == visible) return;
    // SDL waits for the server to report the window mapped or unmapped, which for a window
    // another program destroyed never comes.
    if (!impl_->Alive(*w)) return;
    if (visible) {
        impl_->ApplyOnTop(*w); // still unmapped: the states it maps with
        w->visible = true;
        SDL_ShowWindow(w->sdl);
        impl_->ApplyOnTop(*w);
        impl_->RepaintAll(*w);
    } else {
        w->visible = false;
        SDL_HideWindow(w->sdl);
    }
}

void SdlHost::MoveWindow(WindowId id, int left, int top) {
    if (SdlWindow* w = impl_->Find(id)) {
        const TPoint d = impl_->scale.ToDevice(left, top);
        SDL_SetWindowPosition(w->sdl, d.X, d.Y);
    }
}

void SdlHost::ResizeWindow(WindowId id, int width, int height) {
    SdlWindow* w = impl_->Find(id);
    if (!w) return;
    w->width = std::max(0, width);
    w->height = std::max(0, height);
    const int k = impl_->scale.k;
    SDL_SetWindowSize(w->sdl, std::max(1, w->width * k), std::max(1, w->height * k));
}

TPoint SdlHost::WindowPosition(WindowId id) {
    SdlWindow* w = impl_->Find(id);
    if (!w) return {};
    int x = 0, y = 0;
    SDL_GetWindowPosition(w->sdl, &x, &y);
    return impl_->scale.ToLogical(x, y);
}

void SdlHost::SetStayOnTop(WindowId id, bool onTop) {
    if (SdlWindow* w = impl_->Find(id)) {
        w->onTopWanted = onTop;
        impl_->ApplyOnTop(*w);
    }
}

void SdlHost::RaiseWindow(WindowId id) {
    if (SdlWindow* w = impl_->Find(id); w && !w->lost) {
        SDL_RaiseWindow(w->sdl);
        if (w->visible) sdl::Activate(w->sdl);
        // Without a window manager nobody else hands the keyboard over.
        if (w->visible && !impl_->windowManager) SDL_SetWindowInputFocus(w->sdl);
    }
}

void SdlHost::RestackWindow(WindowId id) {
    Impl& h = *impl_;
    if (id != 0 && id == h.coverId) {
        sdl::Restack(h.cover);
    } else if (SdlWindow* w = h.Find(id); w && w->visible && !w->lost) {
        sdl::Restack(w->sdl);
    }
}

void SdlHost::SetWindowOwner(WindowId id, WindowId owner) {
    if (SdlWindow* w = impl_->Find(id); w && !w->lost) {
        w->owner = owner;
        impl_->ApplyOwner(*w);
    }
}

std::vector<WindowId> SdlHost::Stacking() {
    Impl& h = *impl_;
    std::vector<WindowId> out;
    for (unsigned long xid : sdl::Stacking(h.AnyWindow())) {
        if (h.cover && xid == sdl::XWindowOf(h.cover)) {
            out.push_back(h.coverId);
            continue;
        }
        for (auto& [id, w] : h.windows)
            if (w->xid == xid && w->visible && !w->lost) out.push_back(id);
    }
    return out;
}

WindowId SdlHost::CoverWindow() {
    return impl_->coverId;
}

bool SdlHost::WindowManagerRunning() {
    Impl& h = *impl_;
    if (SDL_Window* any = h.AnyWindow()) h.windowManager = sdl::WatchWindowManager(any);
    return h.windowManager;
}

void SdlHost::FocusWindow(WindowId id) {
    SdlWindow* w = impl_->Find(id);
    if (!w || !w->visible || w->lost) return;
    // SDL's raise asks the window manager for the focus only for a mapped window, and as an
    // application: not the user's request that RaiseWindow makes.
    if (impl_->windowManager)
        SDL_RaiseWindow(w->sdl);
    else
        SDL_SetWindowInputFocus(w->sdl);
}

void SdlHost::RestoreWindow(WindowId id) {
    if (SdlWindow* w = impl_->Find(id);
        w && w->visible && !w->lost && (SDL_GetWindowFlags(w->sdl) & SDL_WINDOW_MINIMIZED))
        SDL_RestoreWindow(w->sdl);
}

void SdlHost::SetWindowTitle(WindowId id, const std::string& title) {
    if (SdlWindow* w = impl_->Find(id)) SDL_SetWindowTitle(w->sdl, title.c_str());
}

void SdlHost::SetWindowIcon(WindowId id, const TBitmap& icon) {
    SdlWindow* w = impl_->Find(id);
    if (!w || icon.Empty()) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    const bool keyed = icon.Transparent;
    const TPixel key = keyed ? ColorToPixel(icon.TransparentColor()) : 0;
    for (int y = 0; y < icon.Height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                     std::size_t(y) * std::size_t(s->pitch));
        const TPixel* src = icon.ScanLine(y);
        for (int x = 0; x < icon.Width(); ++x) {
            const TPixel p = src[x] & 0x00FFFFFFu;
            row[x] = (keyed && p == key) ? 0u : (0xFF000000u | p);
        }
    }
    SDL_SetWindowIcon(w->sdl, s);
    SDL_FreeSurface(s);
}

void SdlHost::Present(WindowId id, const TBitmap& buffer, std::span<const TRect> changed) {
    SdlWindow* w = impl_->Find(id);
    if (!w || w->lost || buffer.Empty()) return;
    if (buffer.Width() != w->picture.Width() || buffer.Height() != w->picture.Height()) {
        w->picture.Resize(buffer.Width(), buffer.Height());
        w->surface = nullptr; // all of it is new
    }
    std::vector<TRect> rects;
    rects.reserve(changed.size());
    for (const TRect& r : changed)
        if (const TRect taken = w->picture.Take(buffer, r, impl_->scale.k); !taken.IsEmpty())
            rects.push_back(taken);
    // A minimised window shows nothing: its surface takes the pixels, and all of it is shown
    // when it is back (the expose of the restore, or the next present).
    const bool shown = !(impl_->minimized && (SDL_GetWindowFlags(w->sdl) & SDL_WINDOW_MINIMIZED));
    if (!rects.empty() || !w->surface) impl_->PresentRects(*w, rects, &buffer, shown);
}

void SdlHost::SetHitTest(WindowId id, std::function<HostHit(int x, int y)> test) {
    SdlWindow* w = impl_->Find(id);
    if (!w) return;
    w->hitTest = std::move(test);
    SDL_SetWindowHitTest(w->sdl, w->hitTest ? HitTestThunk : nullptr, w->hitTest ? w : nullptr);
}

bool SdlHost::OtherProgramFocused() {
    std::vector<SDL_Window*> ours;
    for (auto& [id, w] : impl_->windows)
        ours.push_back(w->sdl);
    if (impl_->cover) ours.push_back(impl_->cover);
    return sdl::WhoHasFocus(ours) == sdl::FocusHolder::Another;
}

// A window shown with its owner goes down with it: the window manager takes the windows that
// belong to one it iconifies, and xfwm4 brings one asked for on its own straight back, owner and
// all.
void SdlHost::MinimizeAll() {
    Impl& h = *impl_;
    for (auto& [id, w] : h.windows) {
        if (!w->visible || w->lost) continue; // minimising a hidden X window would map it
        const SdlWindow* o = h.Find(w->owner);
        if (!o || !o->visible || o->lost) SDL_MinimizeWindow(w->sdl);
    }
}

CursorId SdlHost::CreateCursor(const TBitmap& picture, const std::vector<std::uint8_t>& transparent,
                               int hotX, int hotY) {
    return impl_->cursors.Create(picture, transparent, hotX, hotY, impl_->scale.k);
}

void SdlHost::SetCursor(CursorId c) {
    impl_->cursors.Select(c);
}

TPoint SdlHost::ScreenSize() {
    return {impl_->scale.logicalW, impl_->scale.logicalH};
}

int SdlHost::DeviceScale() {
    return impl_->scale.k;
}

int SdlHost::WindowScale() {
    return impl_->normal.k;
}

int SdlHost::WindowScaleLimit() {
    SDL_Rect b{};
    return SDL_GetDisplayBounds(0, &b) == 0
               ? sdl::WindowScaleLimit(b.w, b.h, impl_->fitWidth, impl_->fitHeight)
               : 1;
}

void SdlHost::SetWindowScale(int k) {
    Impl& h = *impl_;
    SDL_Rect b{};
    if (SDL_GetDisplayBounds(0, &b) != 0) return;
    h.chosenScale = k;
    const sdl::Scale next = h.NormalFor(b, k);
    if (next.k == h.normal.k) return;
    h.normal = next;
    if (h.fullScreen) return; // full screen chooses its own; this is for when it is left
    h.scale = h.normal;
    h.Rescale(b);
}

bool SdlHost::EnterFullScreen(int width, int height, int bpp) {
    (void)bpp; // the display keeps its own depth; only the logical screen changes
    Impl& h = *impl_;
    const SDL_Rect b = h.DisplayArea();
    if (b.w <= 0 || b.h <= 0) return false;
    const sdl::Scale fs = sdl::FullScreenScale(b.x, b.y, b.w, b.h, width, height);
    if (fs.k == 0) return false;
    if (!h.cover) {
        SDL_Window* cover =
            SDL_CreateWindow("", b.x, b.y, b.w, b.h,
                             SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | SDL_WINDOW_SKIP_TASKBAR);
        if (!cover) return false;
        h.coverSurface = !sdl::PaintBlackByServer(cover);
        if (h.coverSurface) {
            SDL_Surface* s = SDL_GetWindowSurface(cover);
            if (!s) {
                SDL_DestroyWindow(cover);
                return false;
            }
            SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
        }
        sdl::WatchScreenSize(cover); // SDL's new window reset the root's events
        sdl::TellState(cover, false, true, true);
        sdl::TellLayer(cover, false, sdl::Layer::AboveDock);
        SDL_ShowWindow(cover);
        if (h.coverSurface) SDL_UpdateWindowSurface(cover);
        h.cover = cover;
        h.coverId = SDL_GetWindowID(cover);
    }
    const sdl::Scale from = h.scale;
    h.scale = fs;
    h.fullScreen = true;
    h.Relayout(from);
    // fluxbox brings a dialog back from an iconify below its main window and answers no raise
    // of it: a dialog that is up already (full screen entered again on a restore) is mapped
    // anew there, above its owner.
    if (!h.windows.empty() && sdl::WindowManagerName(h.windows.begin()->second->sdl) == "Fluxbox")
        for (auto& [id, w] : h.windows)
            if (w->visible && w->owner != 0) {
                SDL_HideWindow(w->sdl);
                SDL_ShowWindow(w->sdl);
                h.ApplyOnTop(*w);
                h.RepaintAll(*w);
            }
    // Above the cover, the focused one last so that it keeps the focus.
    for (auto& [id, w] : h.windows)
        if (w->visible && id != h.lastFocused) SDL_RaiseWindow(w->sdl);
    if (SdlWindow* f = h.Find(h.lastFocused); f && f->visible) SDL_RaiseWindow(f->sdl);
    return true;
}

void SdlHost::LeaveFullScreen() {
    Impl& h = *impl_;
    if (!h.fullScreen) return;
    const sdl::Scale from = h.scale;
    h.fullScreen = false;
    h.scale = h.normal;
    h.Relayout(from);
    SDL_DestroyWindow(h.cover);
    h.cover = nullptr;
    h.coverId = 0;
    if (h.screenChangedInFullScreen) {
        h.screenChangedInFullScreen = false;
        HostEvent ev;
        ev.type = HostEventType::ScreenChanged;
        h.news.push_back(ev);
    }
}

void SdlHost::PlayWave(std::span<const std::uint8_t> wave) {
    impl_->audio.Play(wave);
}
bool SdlHost::SoundLeftBehind() {
    return sdl::AudioCue::Abandoned();
}
sdl::AudioState SdlHost::SoundState() {
    return impl_->audio.State();
}

void SdlHost::EnableTextInput(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

std::string SdlHost::ClipboardText() {
    if (!SDL_HasClipboardText()) return {};
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string result(text);
    SDL_free(text);
    return result;
}

void SdlHost::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void SdlHost::ShowFatalError(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
    if (IsRealDisplay())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, program_invocation_short_name,
                                 message.c_str(), nullptr);
}

} // namespace tk
