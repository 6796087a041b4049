// The program icon, as the host's window icon wants it.
#pragma once

#include "toolkit/graphics.h"

#include <memory>

// MAINICON at 32 by 32, its see-through pixels keyed with a fixed colour the icon does not
// use. Throws tk::EResourceError naming it when it is missing or damaged.
std::unique_ptr<tk::TBitmap> LoadProgramIcon();
