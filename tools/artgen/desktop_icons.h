// The program's icon for the desktop (menus, docks, task switchers): the same design as
// MAINICON, drawn afresh for each size the icon theme asks for, with a real alpha channel.
#pragma once

#include "tools/artgen/rgba_image.h"

#include <array>

namespace artgen {

inline constexpr std::array<int, 8> kDesktopIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// One of kDesktopIconSizes; any other size throws std::invalid_argument, since each size's
// geometry is fitted to its pixel grid by hand.
RgbaImage MakeDesktopIcon(int size);

} // namespace artgen
