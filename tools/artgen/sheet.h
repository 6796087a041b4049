// The contact sheet: every picture enlarged and labelled, for people to judge the art.
#pragma once

#include "tools/artgen/artgen.h"
#include "tools/artgen/icon_image.h"

#include <memory>
#include <vector>

namespace artgen {

struct SheetItem {
    std::string label;
    const tk::TBitmap* image;
};

std::unique_ptr<tk::TBitmap> RenderSheet(const std::vector<SheetItem>& items);

} // namespace artgen
