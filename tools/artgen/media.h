// The media bank's pictures, one maker per sheet; MediaPictures() collects them.
#pragma once

#include "tools/artgen/artgen.h"
#include "tools/artgen/icon_image.h"
#include "tools/artgen/stone_looks.h"

#include <string>
#include <vector>

namespace artgen {

Picture MakeSprites(const std::string& name, const StoneSet& set);
Picture MakeMasks();
Picture MakeMiniSprites(const std::string& name, const StoneSet& set);
Picture MakeCursors();
Picture MakeBackground();
Picture MakeBanner(const std::string& name, const std::string& first, const std::string& second);

// Not bitmaps: the board's mouse cursor (hot spot kGameCursorHot) and the program icon.
constexpr int kGameCursorHot = 16;
IconImage MakeGameCursor();
std::vector<IconImage> MakeMainIcon(); // 16 x 16, then 32 x 32

} // namespace artgen
