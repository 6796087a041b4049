/*
 * Gives a control its place in the tree, its bounds, visibility, colour, drawing surface and mouse
 * clicks. Walks up the parent chain find the form, and changes that alter the picture are handed
 * to that form as rectangles to paint. The setters share an order: what depends on the old state
 * is queued before the fields change, the new look afterwards, and last the parent lays out its
 * aligned children again. Without a form, or when hidden, a control keeps its state but queues no
 * paint.
 */
#include "toolkit/windowing/windowing_access.h"

namespace tk {

namespace {

// The surface of a control that is on no form: nothing can be drawn on it.
TBitmap& DetachedSurface() {
    static TBitmap none;
    return none;
}

} // namespace

TControl::TControl(TComponent* owner) : TComponent(owner) {}

// The parent holds plain pointers to its children, so the control must leave that list before its
// memory goes.
TControl::~TControl() {
    if (parent_) parent_->RemoveControl(this);
}

void TControl::SetParent(TWinControl* p) {
    if (p == parent_) return;
    if (parent_) parent_->RemoveControl(this);
    if (p) p->InsertControl(this);
}

// Negative sizes become 0, so a width of -5 is stored as 0. Setting the present bounds again
// returns early, with no paint and no new layout.
void TControl::SetBounds(int left, int top, int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    const bool resized = width != width_ || height != height_;
    TForm* f = GetParentForm();
    const bool showing = f && Showing() && f != this;
    // Must come before the fields change, because the rectangle is computed from them. Moving an
    // unclipped control 20 wide from left 10 to 50 queues 10 to 30 here and 50 to 70 in Invalidate
    // below.
    if (showing) FormQueuePaint(*f, VisibleWindowRect(*this), nullptr);
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (showing) Invalidate();
    if (resized) {
        // Children are laid out before Resized runs, so an override finds them in their new
        // places.
        if (auto* w = dynamic_cast<TWinControl*>(this)) w->Realign();
        Resized();
    }
    if (parent_ && align_ != TAlign::None) parent_->Realign();
}

void TControl::SetVisible(bool v) {
    if (v == visible_) return;
    TForm* f = GetParentForm();
    // Done while the flag is still true: once it is cleared, Showing() is false and the vacated
    // area could no longer be queued. Showing needs the reverse order, so Invalidate follows the
    // assignment.
    if (!v && f && Showing()) {
        FormQueuePaint(*f, VisibleWindowRect(*this), nullptr);
        FormForgetControl(*f, *this, true);
    }
    visible_ = v;
    if (v) Invalidate();
    if (parent_ && align_ != TAlign::None) parent_->Realign();
}

void TControl::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    if (!v)
        if (TForm* f = GetParentForm()) FormForgetControl(*f, *this, true);
    Invalidate(); // the disabled look, of this control and of what it holds
}

void TControl::SetAlign(TAlign a) {
    if (a == align_) return;
    align_ = a;
    if (parent_) parent_->Realign();
}

void TControl::SetCursor(int n) {
    cursor_ = n;
    if (TForm* f = GetParentForm()) FormRefreshCursor(*f, this);
}

// Climbs until a control with its own colour or without a parent; that one's color_ is the answer.
TColor TControl::Color() const {
    if (parentColor_ && parent_) return parent_->Color();
    return color_;
}

void TControl::SetColor(TColor c) {
    color_ = c;
    parentColor_ = false;
    Invalidate();
}

void TControl::SetParentColor(bool v) {
    if (v == parentColor_) return;
    parentColor_ = v;
    Invalidate();
}

// The form's own flag is tested before the walk ends there, so a control on a hidden form is not
// showing.
bool TControl::Showing() const {
    const TControl* c = this;
    while (c) {
        if (!c->visible_) return false;
        if (WindowingAccess::AsForm(c)) return true;
        c = c->parent_;
    }
    return false;
}

TForm* TControl::GetParentForm() const {
    const TControl* c = this;
    while (c) {
        if (auto* f = WindowingAccess::AsForm(c)) return const_cast<TForm*>(f);
        c = c->parent_;
    }
    return nullptr;
}

// Adds up parent offsets but stops short of the form, whose Left and Top are screen positions. A
// control at (5, 6) in a panel at (10, 20) on the form gives (15, 26).
TRect TControl::ScreenRectInForm() const {
    if (auto* f = WindowingAccess::AsForm(this)) return {0, 0, f->ClientWidth(), f->ClientHeight()};
    int x = left_, y = top_;
    for (const TControl* p = parent_; p && !WindowingAccess::AsForm(p); p = p->parent_) {
        x += p->left_;
        y += p->top_;
    }
    return Bounds(x, y, width_, height_);
}

TCanvas& TControl::Canvas() {
    TForm* f = GetParentForm();
    if (!f) {
        if (!canvas_)
            canvas_ = std::make_unique<TCanvas>(&DetachedSurface(), TPoint{}, TRect{});
        else
            canvas_->SetView({}, {});
        return *canvas_;
    }
    auto& fi = WindowingAccess::Form(*f);
    const TRect wr = WindowRect(*this);
    // The canvas is kept between calls and rebuilt only when the control has come to a form with
    // another buffer.
    if (!canvas_ || canvas_->Target() != &fi.buffer)
        canvas_ = std::make_unique<TCanvas>(&fi.buffer, TPoint{wr.Left, wr.Top}, TRect{});
    // During its own paint the pass has set the view (clipped to what is being repainted).
    if (fi.painting && fi.paintingControl == this) return *canvas_;
    // Drawn "at once": the whole visible part counts as changed, since the canvas cannot
    // tell what will be drawn on it.
    const TRect clip = Showing() ? VisibleWindowRect(*this) : TRect{};
    canvas_->SetView({wr.Left, wr.Top}, clip);
    FormMarkChanged(*f, clip);
    return *canvas_;
}

// Windowed or not, only an opaque control hides what lies beneath it; any other is painted
// over a fresh picture of its parents and the siblings under it.
void TControl::Invalidate() {
    TForm* f = GetParentForm();
    if (!f || !Showing()) return;
    FormQueuePaint(*f, VisibleWindowRect(*this), (ControlStyle & csOpaque) ? this : nullptr);
}

void TControl::Repaint() {
    TForm* f = GetParentForm();
    if (!f || !Showing()) return;
    FormPaintNow(*f, VisibleWindowRect(*this), (ControlStyle & csOpaque) ? this : nullptr);
}

void TControl::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    if (b == TMouseButton::Left) clickPending_ = true;
    if (OnMouseDown) OnMouseDown(this, b, s, x, y);
}

void TControl::MouseMove(TShiftState s, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, s, x, y);
}

void TControl::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
    // Decided before OnMouseUp runs, so a handler that moves or resizes the control cannot change
    // the outcome. A left press released at x = -3 clears the pending flag without a click.
    const bool click = b == TMouseButton::Left && clickPending_ && ClientRect().Contains(x, y);
    if (b == TMouseButton::Left) clickPending_ = false;
    if (OnMouseUp) OnMouseUp(this, b, s, x, y);
    if (click) Click();
}

void TControl::MouseEnter() {}

void TControl::MouseLeave() {}

void TControl::MouseWheel(int, TShiftState, int, int) {}

void TControl::Click() {
    // An empty std::function throws when called, hence the test before each event.
    if (OnClick) OnClick(this);
}

} // namespace tk
