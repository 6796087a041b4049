// Setters of the custom controls draw straight into the form's buffer; this says when they may.
#pragma once

#include "toolkit/windowing/controls.h"

// A hidden control, or one not yet on a form, must not paint over what the buffer shows; it is
// drawn by the paint pass once it is shown.
inline bool CanDrawNow(const tk::TControl& c) {
    return c.Showing() && c.Width() > 0 && c.Height() > 0;
}
