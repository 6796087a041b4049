// Keys of a form: Tab and Shift+Tab walk the tab order; other keys go to the focused
// control, and what it leaves unused to the form's own handler.
#include "toolkit/host/virtual_keys.h"
#include "toolkit/windowing/windowing_access.h"

#include <algorithm>

namespace tk {

namespace {

// Depth-first: a control comes before the stops inside it, and siblings go by TabOrder, with equal
// numbers left in the order Controls() gives them.
void CollectTabOrder(TWinControl& p, std::vector<TWinControl*>& out) {
    std::vector<TWinControl*> kids;
    for (TControl* c : p.Controls())
        if (auto* w = dynamic_cast<TWinControl*>(c)) kids.push_back(w);
    std::stable_sort(kids.begin(), kids.end(),
                     [](TWinControl* a, TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TWinControl* w : kids) {
        if (w->TabStop && w->CanFocus()) out.push_back(w);
        // Entered even when w is no stop itself, so a plain container still leads to the stops it
        // holds.
        CollectTabOrder(*w, out);
    }
}

// Moves the focus one stop and wraps at both ends. Returns false when the form has no stop at all;
// FormKeyEvent then treats Tab as an ordinary key.
bool SelectNext(TForm& f, bool forward) {
    std::vector<TWinControl*> order;
    CollectTabOrder(f, order);
    if (order.empty()) return false;
    TWinControl* cur = WindowingAccess::Form(f).focused;
    const auto it = std::find(order.begin(), order.end(), cur);
    std::size_t next;
    if (it == order.end())
        next = forward ? 0 : order.size() - 1;
    else {
        const std::size_t i = std::size_t(it - order.begin());
        // Adding the size before taking one away keeps the unsigned index from going below zero:
        // with 3 stops, back from 0 gives (0 + 3 - 1) % 3 = 2.
        next = forward ? (i + 1) % order.size() : (i + order.size() - 1) % order.size();
    }
    order[next]->SetFocus();
    return true;
}

} // namespace

void FormFocusFirst(TForm& f) {
    auto& fi = WindowingAccess::Form(f);
    if (fi.focused && fi.focused->CanFocus()) return;
    // Cleared here so that SetFocus finds no old control and calls no DoExit on it; with no stop
    // in the form, the focus simply stays empty.
    fi.focused = nullptr;
    std::vector<TWinControl*> order;
    CollectTabOrder(f, order);
    if (!order.empty()) order.front()->SetFocus();
}

void FormKeyEvent(TForm& f, const HostEvent& ev) {
    if (!f.Visible() || !f.Enabled()) return;
    std::uint16_t key = ev.key;
    const TShiftState shift =
        TShiftState((ev.shift & (ssShift | ssAlt | ssCtrl | ssLeft | ssRight | ssMiddle)) |
                    (ev.repeat ? ssRepeat : 0));
    auto& fi = WindowingAccess::Form(f);
    if (ev.type == HostEventType::KeyUp) {
        if (fi.focused) fi.focused->KeyUp(key, shift);
        return;
    }
    if (key == vkTab && !(shift & (ssCtrl | ssAlt)) && SelectNext(f, !(shift & ssShift))) return;
    if (fi.focused) {
        fi.focused->KeyDown(key, shift);
        // The handler may have destroyed the form, so neither f nor fi may be touched before this
        // check.
        if (!FormAlive(&f)) return;
    }
    // KeyDown takes the key by reference: a control that sets it to 0 has used it up, and the
    // form's handler is skipped.
    if (key != 0 && f.OnKeyDown) f.OnKeyDown(&f, key, shift);
}

// Typed text goes to the focused control alone: the form's key handler has had the keys.
void FormTextInput(TForm& f, std::string_view text) {
    if (!f.Visible() || !f.Enabled()) return;
    if (TWinControl* focused = WindowingAccess::Form(f).focused) focused->TextInput(text);
}

} // namespace tk
