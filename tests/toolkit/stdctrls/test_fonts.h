// The font the stock-control tests and the gallery draw with.
#pragma once

#include "toolkit/draw/graphics.h"

inline tk::TFont Arial(int height, tk::TColor color = tk::clWindowText, bool bold = false) {
    tk::TFont f;
    f.Name = "Arial";
    f.Height = height;
    f.Color = color;
    f.Style = bold ? tk::TFontStyles(tk::TFontStyle::Bold) : 0;
    return f;
}
