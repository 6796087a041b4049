#include "scale.h"

#include <algorithm>

namespace tk::sdl {

Scale NormalScale(int desktopX, int desktopY, int desktopW, int desktopH, int fitW, int fitH) {
    Scale s;
    s.k = std::max(
        1, std::min(desktopW / (2 * std::max(fitW, 1)), desktopH / (2 * std::max(fitH, 1))));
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
    s.offsetX = desktopX + (desktopW - width * s.k) / 2;
    s.offsetY = desktopY + (desktopH - height * s.k) / 2;
    return s;
}

} // namespace tk::sdl
