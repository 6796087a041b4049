// Colour mouse cursors, kept as pictures so they can be made again at another scale.
#pragma once

#include "toolkit/host/host.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

namespace tk::sdl {

class CursorSet {
  public:
    CursorSet() = default;
    ~CursorSet();
    CursorSet(const CursorSet&) = delete;
    CursorSet& operator=(const CursorSet&) = delete;

    // 0 when the display cannot make cursors (the dummy driver cannot); that is no error.
    CursorId Create(const TBitmap& picture, const std::vector<std::uint8_t>& transparent, int hotX,
                    int hotY, int scale);
    void Select(CursorId c); // 0 or an unknown id: the standard arrow
    // Makes every cursor again at the new scale, keeping the one shown.
    void Rescale(int scale);

  private:
    struct Entry {
        int width = 0, height = 0, hotX = 0, hotY = 0;
        std::vector<std::uint32_t> argb; // 0 alpha where transparent
        SDL_Cursor* cursor = nullptr;
    };
    static SDL_Cursor* Make(const Entry& e, int scale);

    std::map<CursorId, Entry> cursors_;
    CursorId next_ = 1;
    CursorId selected_ = 0;
};

} // namespace tk::sdl
