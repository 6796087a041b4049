/*
 * Builds SDL colour cursors from pictures at a whole-number scale. Create keeps the unscaled ARGB
 * pixels and hot spot beside the SDL cursor, so Rescale can build it again through Make without
 * the caller's picture. Select remembers the chosen id, which Rescale uses to put the same cursor
 * back.
 */
#include "toolkit/host/sdl/cursor.h"

#include <algorithm>

namespace tk::sdl {

CursorSet::~CursorSet() {
    SDL_SetCursor(SDL_GetDefaultCursor());
    for (auto& [id, e] : cursors_)
        if (e.cursor) SDL_FreeCursor(e.cursor);
}

SDL_Cursor* CursorSet::Make(const Entry& e, int scale) {
    const int w = e.width * scale, h = e.height * scale;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
        // Rows lie pitch bytes apart, which may be more than w * 4, so the row address is worked
        // out in bytes.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                     std::size_t(y) * std::size_t(s->pitch));
        const std::uint32_t* src = e.argb.data() + std::size_t(y / scale) * std::size_t(e.width);
        for (int x = 0; x < w; ++x)
            row[x] = src[x / scale];
    }
    // The hot spot goes to the middle of its enlarged pixel: hotX 3 at scale 2 gives 3 * 2 + 1 =
    // 7.
    SDL_Cursor* c =
        SDL_CreateColorCursor(s, e.hotX * scale + scale / 2, e.hotY * scale + scale / 2);
    SDL_FreeSurface(s);
    return c;
}

CursorId CursorSet::Create(const TBitmap& picture, const std::vector<std::uint8_t>& transparent,
                           int hotX, int hotY, int scale) {
    Entry e;
    e.width = picture.Width();
    e.height = picture.Height();
    if (e.width <= 0 || e.height <= 0) return 0;
    e.hotX = std::clamp(hotX, 0, e.width - 1);
    e.hotY = std::clamp(hotY, 0, e.height - 1);
    const std::size_t n = std::size_t(e.width) * std::size_t(e.height);
    e.argb.resize(n);
    const TPixel* px = picture.Pixels();
    for (std::size_t i = 0; i < n; ++i) {
        const bool clear = i < transparent.size() && transparent[i];
        // The picture's own top byte is dropped: 0x00123456 becomes 0xFF123456.
        e.argb[i] = clear ? 0u : (0xFF000000u | (px[i] & 0x00FFFFFFu));
    }
    e.cursor = Make(e, scale);
    if (!e.cursor) return 0;
    const CursorId id = next_++;
    cursors_.emplace(id, std::move(e));
    return id;
}

void CursorSet::Select(CursorId c) {
    auto it = cursors_.find(c);
    if (it == cursors_.end() || !it->second.cursor) {
        selected_ = 0;
        SDL_SetCursor(SDL_GetDefaultCursor());
        return;
    }
    selected_ = c;
    SDL_SetCursor(it->second.cursor);
}

void CursorSet::Rescale(int scale) {
    SDL_SetCursor(SDL_GetDefaultCursor()); // none of ours is in use while they are replaced
    for (auto& [id, e] : cursors_) {
        // The old cursor is freed only once its replacement exists; if Make fails, the entry keeps
        // the old one.
        if (SDL_Cursor* fresh = Make(e, scale)) {
            if (e.cursor) SDL_FreeCursor(e.cursor);
            e.cursor = fresh;
        }
    }
    Select(selected_);
}

} // namespace tk::sdl
