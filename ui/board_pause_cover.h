// What a paused level shows in place of its board.
#pragma once

namespace tk {
class TBitmap;
class TCanvas;
} // namespace tk

// A wall of the board's own blocks with "PAUSED" across it, composed in buffer and copied onto
// target: nothing of the position shows, so a pause gives no time to plan.
void DrawPauseCover(tk::TBitmap& buffer, tk::TCanvas& target);
