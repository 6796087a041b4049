/*
 * Keeps one choice per group by working the group out afresh from the parent's children, so no
 * membership list has to be kept in step. Changes of choice or parent finish in UpdateTabStops,
 * which needs the final checked states. Arrow keys go through Click on the target button, so they
 * follow the same path as a mouse click.
 */
#include "toolkit/stdctrls/radio_button.h"

#include "toolkit/host/virtual_keys.h"
#include "toolkit/stdctrls/button_glyphs.h"

#include <algorithm>

namespace tk {

TRadioButton::TRadioButton(TComponent* owner) : TCheckControl(owner) {}

std::vector<TRadioButton*> TRadioButton::Group() const {
    std::vector<TRadioButton*> group;
    // Without a parent the group is this button alone, never empty.
    if (!Parent()) {
        group.push_back(const_cast<TRadioButton*>(this));
        return group;
    }
    for (TControl* c : Parent()->Controls())
        if (auto* r = dynamic_cast<TRadioButton*>(c); r && r->GroupIndex == GroupIndex)
            group.push_back(r);
    // Stable, so buttons with equal TabOrder keep their order in Controls().
    std::stable_sort(group.begin(), group.end(), [](const TRadioButton* a, const TRadioButton* b) {
        return a->TabOrder() < b->TabOrder();
    });
    return group;
}

void TRadioButton::SetChecked(bool v) {
    if (v == Checked()) return;
    StoreChecked(v);
    // Siblings are cleared through StoreChecked, not SetChecked, which would rework the tab stops
    // for each of them.
    if (v)
        for (TRadioButton* r : Group())
            if (r != this) r->StoreChecked(false);
    UpdateTabStops();
}

void TRadioButton::SetParent(TWinControl* p) {
    TCheckControl::SetParent(p);
    // Joining a group that already has a choice: the newcomer gives way.
    if (Checked())
        for (TRadioButton* r : Group())
            if (r != this && r->Checked()) {
                StoreChecked(false);
                break;
            }
    UpdateTabStops();
}

void TRadioButton::UpdateTabStops() {
    std::vector<TRadioButton*> group = Group();
    const bool any =
        std::any_of(group.begin(), group.end(), [](const TRadioButton* r) { return r->Checked(); });
    for (TRadioButton* r : group)
        r->TabStop = !any || r->Checked();
}

void TRadioButton::Click() {
    SetChecked(true);
    TCheckControl::Click();
}

void TRadioButton::KeyDown(std::uint16_t& key, TShiftState s) {
    TCheckControl::KeyDown(key, s);
    const bool back = key == vkLeft || key == vkUp;
    const bool forward = key == vkRight || key == vkDown;
    if (!back && !forward) return;
    // The arrow counts as handled even when there is no other button to move to.
    key = 0;
    std::vector<TRadioButton*> group = Group();
    // This button stays in whatever its focus state, so the find below succeeds.
    std::erase_if(group, [this](TRadioButton* r) { return r != this && !r->CanFocus(); });
    if (group.size() < 2) return;
    auto self = std::find(group.begin(), group.end(), this);
    std::size_t i = std::size_t(self - group.begin());
    std::size_t n = group.size();
    // Wraps at both ends: with 3 buttons, back from index 0 gives (0 + 3 - 1) % 3 = 2. Adding n
    // first keeps the unsigned index from going below zero.
    TRadioButton* next = group[back ? (i + n - 1) % n : (i + 1) % n];
    next->SetFocus();
    next->Click();
}

int TRadioButton::GlyphSize() const {
    return kRadioButtonSize;
}

void TRadioButton::DrawGlyph(TCanvas& c, int x, int y) {
    DrawRadioButtonGlyph(c, x, y, Checked(), Enabled());
}

} // namespace tk
