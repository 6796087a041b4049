/*
 * Chooses a whole number of display pixels per logical pixel by integer division and turns it into
 * a Scale. Windowed scales stay between 1 and WindowScaleLimit. Full screen reports failure as k =
 * 0 instead, which callers must check before converting points back, since FloorDiv divides by k.
 */
#include "toolkit/host/sdl/scale.h"

#include <algorithm>
#include <cstdlib>

namespace tk::sdl {

int WindowScaleLimit(int desktopW, int desktopH, int fitW, int fitH) {
    return std::max(1, std::min(desktopW / std::max(fitW, 1), desktopH / std::max(fitH, 1)));
}

int DefaultScale(int desktopW, int desktopH, int desktopSetting, int fitW, int fitH) {
    // A 3840x2160 desktop and an 800x600 window give min(3, 2) = 2; a desktop setting of 5 would
    // be cut to the limit, 3.
    const int twoThirds =
        std::min(2 * desktopW / (3 * std::max(fitW, 1)), 2 * desktopH / (3 * std::max(fitH, 1)));
    return std::clamp(std::max(twoThirds, desktopSetting), 1,
                      WindowScaleLimit(desktopW, desktopH, fitW, fitH));
}

int DesktopScaleSetting(const char* gdkScale, int xftDpi) {
    if (gdkScale && *gdkScale) {
        char* end = nullptr;
        const long k = std::strtol(gdkScale, &end, 10);
        // "1.5" stops at the dot, so it falls through to the DPI, where 144 gives 1.
        if (*end == '\0' && k >= 1 && k <= 16) return int(k);
    }
    return xftDpi >= 96 ? xftDpi / 96 : 0;
}

Scale NormalScale(int desktopX, int desktopY, int desktopW, int desktopH, int k) {
    Scale s;
    s.k = std::max(1, k);
    s.offsetX = desktopX;
    s.offsetY = desktopY;
    s.logicalW = desktopW / s.k;
    s.logicalH = desktopH / s.k;
    return s;
}

Scale FullScreenScale(int desktopX, int desktopY, int desktopW, int desktopH, int width,
                      int height) {
    Scale s;
    if (width <= 0 || height <= 0) {
        s.k = 0;
        return s;
    }
    s.k = std::min(desktopW / width, desktopH / height);
    if (s.k < 1) {
        s.k = 0;
        return s;
    }
    s.logicalW = width;
    s.logicalH = height;
    // The spare pixels are halved: 800x600 on 1920x1080 has k = 1 and margins of 560 and 240.
    s.offsetX = desktopX + (desktopW - width * s.k) / 2;
    s.offsetY = desktopY + (desktopH - height * s.k) / 2;
    return s;
}

} // namespace tk::sdl
