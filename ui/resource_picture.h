// A picture loaded from the program's bitmap resources, for handing to the controls' picture
// setters (which copy it).
#pragma once

#include "toolkit/draw/graphics.h"

#include <memory>
#include <string>

// Throws tk::EResourceError naming the resource when it is missing or unreadable.
inline std::unique_ptr<tk::TBitmap> ResourcePicture(const std::string& name) {
    auto b = std::make_unique<tk::TBitmap>();
    b->LoadFromResourceName(name);
    return b;
}
