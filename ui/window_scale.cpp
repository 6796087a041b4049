/*
 * Handles the scale keys: tells them from other keys, moves the scale by one step and stores the
 * result in the settings.
 */
#include "ui/window_scale.h"

#include "profile/store.h"
#include "toolkit/windowing/forms.h"
#include "ui/formGame.h"

#include <algorithm>

namespace {

constexpr std::uint16_t vkAdd = 107, vkSubtract = 109, vkOemPlus = 187, vkOemMinus = 189;

} // namespace

bool WindowScaleKey(std::uint16_t key, tk::TShiftState shift) {
    if (!(shift & tk::ssCtrl) || (shift & tk::ssAlt)) return false;
    int step = 0;
    if (key == vkAdd || key == vkOemPlus) step = 1;
    if (key == vkSubtract || key == vkOemMinus) step = -1;
    if (step == 0) return false;
    // Still reported as handled, though the scale stays.
    if (frmGame->FullScreen) return true;
    const int now = tk::Screen->WindowScale();
    // At scale 1 a step down gives 0, clamped back to 1, so nothing is set or saved.
    const int next = std::clamp(now + step, 1, tk::Screen->WindowScaleLimit());
    if (next == now) return true;
    tk::Screen->SetWindowScale(next);
    if (TProfileStore* store = frmGame->Profile) {
        store->Settings.WindowScale = tk::Screen->WindowScale();
        store->SaveSettings();
    }
    return true;
}
