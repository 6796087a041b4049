// Logical pixels to display pixels: a whole-number scale and an offset. Plain arithmetic, no
// SDL, so the rules can be tested without a display.
#pragma once

#include "toolkit/draw/graphics.h"

namespace tk::sdl {

struct Scale {
    int k = 1;                      // display pixels per logical pixel, at least 1
    int offsetX = 0, offsetY = 0;   // display position of logical (0, 0)
    int logicalW = 0, logicalH = 0; // the logical screen

    TPoint ToDevice(int x, int y) const { return {offsetX + x * k, offsetY + y * k}; }
    // Rounds towards minus infinity, so a pointer just left of a window maps to -1, not 0.
    TPoint ToLogical(int x, int y) const { return {FloorDiv(x - offsetX), FloorDiv(y - offsetY)}; }
    // For a point already relative to a window's own corner.
    TPoint ClientToLogical(int x, int y) const { return {FloorDiv(x), FloorDiv(y)}; }
    int FloorDiv(int v) const { return v >= 0 ? v / k : -((-v + k - 1) / k); }
};

// The default normal scale for a fitW x fitH window: the largest k for which the window, k
// times, stays within two thirds of the desktop's width and height, or the desktop's own scale
// setting where that asks for more; never more than fits (WindowScaleLimit), never less than 1.
int DefaultScale(int desktopW, int desktopH, int desktopSetting, int fitW, int fitH);
// The largest k at which the window fits the desktop at all (at least 1).
int WindowScaleLimit(int desktopW, int desktopH, int fitW, int fitH);
// The desktop's scale setting: GDK_SCALE where set (a whole number), else the X resources'
// Xft.dpi over 96 (GNOME and KDE set it for their scale); 0 when neither says.
int DesktopScaleSetting(const char* gdkScale, int xftDpi);

// Normal mode at scale k (at least 1); the logical screen is the desktop divided by k.
Scale NormalScale(int desktopX, int desktopY, int desktopW, int desktopH, int k);

// Full screen: a width x height logical screen at the largest whole scale that fits the
// desktop, centred. k is 0 when even scale 1 does not fit.
Scale FullScreenScale(int desktopX, int desktopY, int desktopW, int desktopH, int width,
                      int height);

} // namespace tk::sdl
