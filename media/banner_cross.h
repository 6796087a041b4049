// One cross of the banner dissolve, on its own so it can be checked without the generator.
#pragma once

#include "toolkit/draw/graphics.h"

// Copies source's pixels at (c, d) and its four neighbours (right, left, below, above) to
// the same places of buffer; points outside either picture are skipped. Returns how many
// were copied.
int CopyBannerCross(const tk::TBitmap& source, tk::TBitmap& buffer, int c, int d);
