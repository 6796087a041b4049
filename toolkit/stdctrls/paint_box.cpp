/*
 * Hands each paint request to OnPaint; without a handler, nothing is drawn.
 */
#include "toolkit/stdctrls/paint_box.h"

namespace tk {

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner) {}

void TPaintBox::Paint() {
    if (OnPaint) OnPaint(this);
}

} // namespace tk
