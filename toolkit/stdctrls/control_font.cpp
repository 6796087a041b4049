/*
 * Resolves the font on each call, falling back to font_ while there is no form.
 */
#include "toolkit/stdctrls/control_font.h"

#include "toolkit/windowing/forms.h"

namespace tk {

const TFont& TControlFont::Get(const TControl& owner) const {
    if (parent_) {
        if (const TForm* f = owner.GetParentForm()) return f->Font;
    }
    return font_;
}

} // namespace tk
