/*
 * Keeps the tree of parents and children, lays out aligned children, numbers the tab order and
 * moves the keyboard focus. A link is held on both sides, controls_ in the parent and parent_ in
 * the child, and inserting, removing and destroying a parent keep the two in step without passing
 * ownership. Tab numbers are positions among windowed siblings, rewritten when one is moved or
 * removed. The focus is a single pointer in the form's shared state, which key routing reads to
 * find its target.
 */
#include "toolkit/windowing/windowing_access.h"

#include <algorithm>

namespace tk {

namespace {

// Sorted by tab order, with equal numbers left in the order the children were added.
std::vector<TWinControl*> WindowedChildren(TWinControl& p) {
    std::vector<TWinControl*> out;
    for (TControl* c : p.Controls())
        if (auto* w = dynamic_cast<TWinControl*>(c)) out.push_back(w);
    std::stable_sort(out.begin(), out.end(),
                     [](TWinControl* a, TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    return out;
}

// Closes gaps and ties: the numbers become 0, 1, 2 and so on, in the given order.
void Renumber(const std::vector<TWinControl*>& order) {
    for (std::size_t i = 0; i < order.size(); ++i)
        WindowingAccess::TabOrderRef(*order[i]) = int(i);
}

bool IsAncestorOrSelf(const TControl* maybeAncestor, const TControl* c) {
    for (; c; c = c->Parent())
        if (c == maybeAncestor) return true;
    return false;
}

} // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
    // The children are the owner's to delete, not ours: they are only let go.
    for (TControl* c : controls_)
        c->parent_ = nullptr;
    controls_.clear();
}

void TWinControl::InsertControl(TControl* c) {
    // Inserting a control into itself or into one of its own descendants would close a loop, and
    // the walks up through Parent() would not end.
    if (!c || c->parent_ == this || IsAncestorOrSelf(c, this)) return;
    if (c->parent_) c->parent_->RemoveControl(c);
    // Counted before c joins controls_, so the number is one past the last sibling and the
    // newcomer goes to the end of the tab order.
    if (auto* w = dynamic_cast<TWinControl*>(c)) w->tabOrder_ = int(WindowedChildren(*this).size());
    controls_.push_back(c);
    c->parent_ = this;
    if (c->Align() != TAlign::None) Realign();
    c->Invalidate();
}

void TWinControl::RemoveControl(TControl* c) {
    auto it = std::find(controls_.begin(), controls_.end(), c);
    if (it == controls_.end()) return;
    // Must come before the unlinking below: the visible rectangle and the test for the pointer or
    // focus being inside c both climb through parent_. The false means that c hears no MouseLeave
    // or DoExit.
    if (TForm* f = GetParentForm()) {
        if (c->Showing()) FormQueuePaint(*f, VisibleWindowRect(*c), nullptr);
        FormForgetControl(*f, *c, false);
    }
    controls_.erase(it);
    c->parent_ = nullptr;
    Renumber(WindowedChildren(*this));
    if (c->Align() != TAlign::None) Realign();
}

// Each aligned child takes a strip off the remaining area. In 100 by 80, a Top child 20 high
// leaves 100 by 60, a Left child 30 wide then gets 30 by 60, and Client fills 70 by 60 at (30,
// 20). Hidden children take no room.
void TWinControl::Realign() {
    TRect area = ClientRect();
    if (auto* f = dynamic_cast<TForm*>(this)) area = {0, 0, f->ClientWidth(), f->ClientHeight()};
    // Edges first (top, bottom, left, right, each in the order added), then Client takes
    // what is left.
    for (TAlign pass : {TAlign::Top, TAlign::Bottom, TAlign::Left, TAlign::Right, TAlign::Client}) {
        for (TControl* c : controls_) {
            if (c->Align() != pass || !c->Visible()) continue;
            TRect r = c->BoundsRect();
            switch (pass) {
            case TAlign::Top:
                r = Bounds(area.Left, area.Top, area.Width(), c->Height());
                // The limit keeps the area from turning inside out when the children want more
                // room than there is; later ones then get zero size in that direction.
                area.Top = std::min(area.Bottom, area.Top + c->Height());
                break;
            case TAlign::Bottom:
                r = Bounds(area.Left, area.Bottom - c->Height(), area.Width(), c->Height());
                area.Bottom = std::max(area.Top, area.Bottom - c->Height());
                break;
            case TAlign::Left:
                r = Bounds(area.Left, area.Top, c->Width(), area.Height());
                area.Left = std::min(area.Right, area.Left + c->Width());
                break;
            case TAlign::Right:
                r = Bounds(area.Right - c->Width(), area.Top, c->Width(), area.Height());
                area.Right = std::max(area.Left, area.Right - c->Width());
                break;
            default:
                // The area is not reduced here, so several Client children share the same
                // rectangle.
                r = area;
                break;
            }
            if (r != c->BoundsRect()) {
                // Align stays as it is: SetBounds would call back into Realign otherwise.
                const TAlign keep = c->align_;
                c->align_ = TAlign::None;
                c->SetBounds(r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height()));
                c->align_ = keep;
            }
        }
    }
}

void TWinControl::SetTabOrder(int n) {
    // Without siblings there is nothing to number; InsertControl replaces this value when a parent
    // is given.
    if (!parent_) {
        tabOrder_ = std::max(0, n);
        return;
    }
    auto order = WindowedChildren(*parent_);
    order.erase(std::find(order.begin(), order.end(), this));
    // The size is taken after this control has left the list, so the largest n means last. Moving
    // A to 5 in A, B, C clamps to 2 and gives B, C, A.
    n = std::clamp(n, 0, int(order.size()));
    order.insert(order.begin() + n, this);
    Renumber(order);
}

// The walk includes the form, so nothing in a hidden or disabled form can take the focus.
bool TWinControl::CanFocus() const {
    if (!GetParentForm()) return false;
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

bool TWinControl::Focused() const {
    TForm* f = GetParentForm();
    return f && WindowingAccess::Form(*f).focused == this;
}

void TWinControl::SetFocus() {
    TForm* f = GetParentForm();
    if (!f || f == this || !CanFocus()) return;
    auto& fi = WindowingAccess::Form(*f);
    if (fi.focused == this) return;
    TWinControl* old = fi.focused;
    // Set before DoExit, so a handler that asks already sees the new focus.
    fi.focused = this;
    if (old) old->DoExit();
    // DoExit may have moved the focus elsewhere; entering then would announce a focus this control
    // no longer has.
    if (fi.focused == this) DoEnter();
}

void TWinControl::KeyDown(std::uint16_t& key, TShiftState s) {
    if (OnKeyDown) OnKeyDown(this, key, s);
}

void TWinControl::KeyUp(std::uint16_t&, TShiftState) {}

} // namespace tk
