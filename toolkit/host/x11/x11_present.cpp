/*
 * Puts changed rectangles of an SDL surface straight onto the X window with Xlib, and can leave a
 * black fill to the server. Put looks up a record kept per window, makes it on first use, and
 * renews its image header when the surface changes. A false answer means nothing was drawn, so the
 * caller must present some other way. Forget and the destructor give the records back.
 */
#include "toolkit/host/x11/x11_present.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tk::sdl {

// A record is kept even when the window cannot be served: usable then stays false and later calls
// fail at once, without asking the server again, until Forget drops it.
struct XPresent::Target {
    Display* display = nullptr;
    Window xwindow = 0;
    GC gc = nullptr;
    Visual* visual = nullptr;
    int depth = 0;
    XImage* image = nullptr; // a header over the surface's pixels, which it does not own
    void* pixels = nullptr;
    int w = 0, h = 0, pitch = 0;
    bool usable = false;

    // XDestroyImage frees the pixel data together with the header, so the pointer must be cleared
    // first or SDL's surface would lose its memory.
    void DropImage() {
        if (image) {
            image->data = nullptr; // the surface's, not ours
            XDestroyImage(image);
            image = nullptr;
        }
    }
    ~Target() {
        DropImage();
        if (gc) XFreeGC(display, gc);
    }
};

XPresent::~XPresent() {
    for (auto& [w, t] : targets_)
        delete t;
}

// The map is keyed by pointer: a new window allocated at the same address would otherwise inherit
// the old X window and GC. A window never put is ignored.
void XPresent::Forget(SDL_Window* window) {
    auto it = targets_.find(window);
    if (it == targets_.end()) return;
    delete it->second;
    targets_.erase(it);
}

bool XPresent::Put(SDL_Window* window, SDL_Surface* surface, const SDL_Rect* rects, int count) {
    auto it = targets_.find(window);
    if (it == targets_.end()) {
        auto* t = new Target;
        it = targets_.emplace(window, t).first;
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        XWindowAttributes a;
        if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
            XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) {
            t->display = info.info.x11.display;
            t->xwindow = info.info.x11.window;
            t->visual = a.visual;
            t->depth = a.depth;
            t->gc = XCreateGC(t->display, t->xwindow, 0, nullptr);
            t->usable = t->gc != nullptr && (t->depth == 24 || t->depth == 32);
        }
    }
    Target& t = *it->second;
    const SDL_PixelFormat* f = surface->format;
    // The three masks must fill the low 24 bits between them; their order is compared with the
    // visual's once the image exists.
    if (!t.usable || f->BytesPerPixel != 4 || (f->Rmask | f->Gmask | f->Bmask) != 0x00FFFFFFu)
        return false;
    // XCreateImage copies no pixels, so the header is only good for this exact buffer, size and
    // pitch; a resized surface needs a new one.
    if (!t.image || t.pixels != surface->pixels || t.w != surface->w || t.h != surface->h ||
        t.pitch != surface->pitch) {
        t.DropImage();
        t.image = XCreateImage(t.display, t.visual, unsigned(t.depth), ZPixmap, 0,
                               static_cast<char*>(surface->pixels), unsigned(surface->w),
                               unsigned(surface->h), 32, surface->pitch);
        t.pixels = surface->pixels;
        t.w = surface->w;
        t.h = surface->h;
        t.pitch = surface->pitch;
        if (!t.image || t.image->bits_per_pixel != 32 || t.image->red_mask != f->Rmask ||
            t.image->green_mask != f->Gmask || t.image->blue_mask != f->Bmask) {
            t.DropImage();
            t.usable = false;
            return false;
        }
    }
    for (int i = 0; i < count; ++i) {
        const SDL_Rect& r = rects[i];
        XPutImage(t.display, t.xwindow, t.gc, t.image, r.x, r.y, r.x, r.y, unsigned(r.w),
                  unsigned(r.h));
    }
    // No flush here: the wait flushes before it sleeps (XWait::Sleep), once for the whole pass.
    return true;
}

bool PaintBlackByServer(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* d = info.info.x11.display;
    const Window w = info.info.x11.window;
    XSetWindowBackground(d, w, BlackPixel(d, DefaultScreen(d)));
    // Setting the background repaints nothing by itself; the clear shows it on a window already
    // mapped.
    XClearWindow(d, w);
    XFlush(d);
    return true;
}

} // namespace tk::sdl
