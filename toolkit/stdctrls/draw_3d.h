// The classic raised and sunken 3D look, drawn from one-pixel lines in the system colours.
// Shared by the stock controls so that they all agree on what "sunken" means.
#pragma once

#include "toolkit/draw/graphics.h"

namespace tk {

// One-pixel lines; the colour may be a system colour reference.
void HLine(TCanvas& c, int x1, int x2, int y, TColor color); // x2 exclusive
void VLine(TCanvas& c, int x, int y1, int y2, TColor color); // y2 exclusive

// A one-pixel frame on the outermost ring of r: top and left in topLeft, bottom and right
// (including the two corners they reach) in bottomRight.
void Frame3D(TCanvas& c, const TRect& r, TColor topLeft, TColor bottomRight);

// The 2-pixel borders of the classic look; each returns r shrunk by 2 on every side.
TRect DrawSunkenBorder(TCanvas& c, const TRect& r); // list and edit fields, check boxes
TRect DrawRaisedBorder(TCanvas& c, const TRect& r); // buttons, scroll bar thumbs

// The dotted focus rectangle: every other pixel of r's outline inverted, so it shows on a
// white item as black dots and on a highlighted one as light dots. Pixels inside keepOut are
// left alone.
void DrawFocusRect(TCanvas& c, const TRect& r, const TRect& keepOut = {});

} // namespace tk
