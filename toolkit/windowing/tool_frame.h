// The frame the toolkit draws around a tool window: a classic 2-pixel raised border, a
// one-pixel face margin, a small caption strip with the title in bold and a close box.
// Geometry is in the window's own pixels (the outer box starts at 0, 0).
#pragma once

#include "toolkit/draw/graphics.h"

#include <string>

namespace tk {

namespace toolframe {

constexpr int kBorder = 3;         // raised edge (2) and face margin (1) on every side
constexpr int kCaptionHeight = 16; // the caption strip
constexpr int kCaptionGap = 1;     // face line between caption and client
constexpr int kTop = kBorder + kCaptionHeight + kCaptionGap;
constexpr int kCloseWidth = 14;
constexpr int kCloseHeight = 12;

// Insets of the client area inside the outer box.
constexpr int kInsetLeft = kBorder, kInsetTop = kTop, kInsetRight = kBorder, kInsetBottom = kBorder;

TRect CaptionRect(int outerWidth);
TRect CloseBoxRect(int outerWidth);

struct FrameLook {
    std::string caption;
    bool active = true;        // caption in the active colours
    bool closePressed = false; // the close box is held down with the pointer on it
};

// Draws the frame (not the client area) onto a whole-window canvas.
void DrawToolFrame(TCanvas& c, int outerWidth, int outerHeight, const FrameLook& look);

} // namespace toolframe

} // namespace tk
