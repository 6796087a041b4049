// The paint pass: queued repaints of a form's back buffer in paint order, and the present
// of the rectangles that changed.
#include "toolkit/windowing/tool_frame.h"
#include "toolkit/windowing/windowing_access.h"

#include <algorithm>

namespace tk {

namespace {

// A queue longer than this is merged into one request for the union of its rectangles.
constexpr std::size_t kMaxQueuedPaints = 32;

TRect BufferRect(WindowingAccess::FormImpl& fi) {
    return {0, 0, fi.buffer.Width(), fi.buffer.Height()};
}

// Bottom to top: a parent's non-windowed children first, then each windowed child followed at once
// by its own subtree. Windowed children thus cover their non-windowed siblings whatever the order
// of Controls(). ControlAt and FormHitTest walk the same list backwards to find the topmost
// control.
void CollectPaintOrder(TWinControl& p, std::vector<TControl*>& out) {
    for (TControl* c : p.Controls())
        if (!c->IsWindowed()) out.push_back(c);
    for (TControl* c : p.Controls())
        if (auto* w = dynamic_cast<TWinControl*>(c)) {
            out.push_back(w);
            CollectPaintOrder(*w, out);
        }
}

// A control counts as disabled when it or a parent above it is.
bool EnabledChain(const TControl* c) {
    for (; c; c = c->Parent())
        if (!c->Enabled()) return false;
    return true;
}

// Resets the pass flags however a Paint handler leaves.
struct PaintingScope {
    WindowingAccess::FormImpl& fi;
    bool saved;
    // The old values are put back rather than cleared, so a paint started from inside a Paint
    // handler returns the outer pass to its own state.
    const TControl* savedControl;
    explicit PaintingScope(WindowingAccess::FormImpl& f)
        : fi(f), saved(f.painting), savedControl(f.paintingControl) {
        fi.painting = true;
    }
    ~PaintingScope() {
        fi.painting = saved;
        fi.paintingControl = savedControl;
    }
};

// Only the form's own surface is filled with its Color: it is the bottom of every picture.
// A control gets no fill; one that covers its rectangle is csOpaque and fills in Paint.
void PaintOne(WindowingAccess::FormImpl& fi, TControl& c, const TRect& windowRect,
              const TRect& clip, bool fill) {
    TCanvas& canvas = WindowingAccess::CanvasOn(c, fi.buffer);
    canvas.SetView({windowRect.Left, windowRect.Top}, clip);
    if (fill) {
        // A second canvas with its origin at 0, 0, because clip is in window pixels while the
        // control's canvas has its view moved to the control's corner.
        TCanvas bg(&fi.buffer, {0, 0}, clip);
        bg.Brush.Color = c.Color();
        bg.FillRect(clip);
    }
    fi.paintingControl = &c;
    c.Paint();
}

} // namespace

TRect WindowRect(const TControl& c) {
    TForm* f = c.GetParentForm();
    if (!f) return {};
    const TPoint o = f->ClientOrigin();
    return c.ScreenRectInForm().Offset(o.X, o.Y);
}

// The part of the control that its parents leave in view: its rectangle cut by each parent's up to
// the form. Nothing in common gives the plain empty TRect, not an inverted one.
TRect VisibleWindowRect(const TControl& c) {
    TRect r = WindowRect(c);
    for (const TControl* p = c.Parent(); p && !r.IsEmpty(); p = p->Parent())
        r = r.Intersect(WindowRect(*p));
    return r.IsEmpty() ? TRect{} : r;
}

std::vector<TControl*> PaintOrder(TForm& f) {
    std::vector<TControl*> out;
    CollectPaintOrder(f, out);
    return out;
}

// Null outside the client area, so also over a tool window's frame. A disabled control is passed
// over and the point falls to whatever lies below it, in the end to the form itself.
TControl* ControlAt(TForm& f, int x, int y) {
    if (!WindowRect(f).Contains(x, y)) return nullptr;
    const auto order = PaintOrder(f);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        TControl* c = *it;
        if (c->Showing() && EnabledChain(c) && VisibleWindowRect(*c).Contains(x, y)) return c;
    }
    return &f;
}

void FormMarkChanged(TForm& f, const TRect& windowRect) {
    auto& fi = WindowingAccess::Form(f);
    fi.changed.Add(windowRect.Intersect(BufferRect(fi)));
}

// Queues a repaint of windowRect from the given control upwards in paint order; a null from means
// the whole picture, beginning with the form's surface. The form passed as from is turned into
// null so that the comparisons below need only one spelling.
void FormQueuePaint(TForm& f, const TRect& windowRect, TControl* from) {
    auto& fi = WindowingAccess::Form(f);
    const TRect r = windowRect.Intersect(BufferRect(fi));
    if (r.IsEmpty()) return;
    if (from == &f) from = nullptr;
    auto& q = fi.paints;
    // A queued request makes the new one needless only if it covers the rectangle and starts at
    // the same control or at the surface.
    for (const PaintRequest& e : q)
        if (e.rect.Contains(r) && (e.from == nullptr || e.from == from)) return;
    // The reverse case: the new request replaces those it covers. One that starts at a control
    // cannot replace a surface request, which also paints what lies beneath.
    q.erase(std::remove_if(q.begin(), q.end(),
                           [&](const PaintRequest& e) {
                               return r.Contains(e.rect) && (from == nullptr || e.from == from);
                           }),
            q.end());
    q.push_back({r, from});
    if (q.size() > kMaxQueuedPaints) {
        TRect all{};
        for (const PaintRequest& e : q)
            all = all.Union(e.rect);
        // The sources may differ, so the merged request must start at the surface to serve them
        // all.
        q.assign(1, PaintRequest{all, nullptr});
    }
}

// Paints straight into the back buffer without presenting it. Starting at from, the controls after
// it in paint order are painted again where they meet the rectangle, since they may lie on top;
// what comes before it is left as it is in the buffer. A from that is not in the order falls back
// to the whole picture.
void FormPaintNow(TForm& f, const TRect& windowRect, TControl* from) {
    auto& fi = WindowingAccess::Form(f);
    const TRect r = windowRect.Intersect(BufferRect(fi));
    if (r.IsEmpty()) return;
    const auto order = PaintOrder(f);
    std::size_t first = 0;
    bool surface = true;
    if (from && from != &f) {
        auto it = std::find(order.begin(), order.end(), from);
        if (it != order.end()) {
            first = std::size_t(it - order.begin());
            surface = false;
        }
    }
    PaintingScope scope(fi);
    if (surface) {
        const TRect client = WindowRect(f);
        const TRect clip = client.Intersect(r);
        if (!clip.IsEmpty()) PaintOne(fi, f, client, clip, true);
        // The frame is drawn only when the rectangle reaches outside the client area, so ordinary
        // repaints inside it skip that work.
        if (f.BorderStyle() == TBorderStyle::ToolWindow && !client.Contains(r)) {
            TCanvas frame(&fi.buffer, {0, 0}, r);
            toolframe::FrameLook look;
            look.caption = f.Caption();
            look.active = f.Active();
            // The box looks pressed only while the pointer is on it; dragging off raises it again
            // though the press goes on.
            look.closePressed = fi.pointer.closePressed && fi.pointer.closeHot;
            toolframe::DrawToolFrame(frame, fi.buffer.Width(), fi.buffer.Height(), look);
        }
    }
    for (std::size_t i = first; i < order.size(); ++i) {
        TControl* c = order[i];
        if (!c->Showing()) continue;
        const TRect clip = VisibleWindowRect(*c).Intersect(r);
        if (clip.IsEmpty()) continue;
        PaintOne(fi, *c, WindowRect(*c), clip, false);
    }
    fi.changed.Add(r);
}

// A changed scale queues the whole buffer, frame included; the same scale costs nothing.
void FormTakeScale(TForm& f, int k) {
    auto& fi = WindowingAccess::Form(f);
    if (k == fi.buffer.DeviceScale()) return;
    fi.buffer.SetDeviceScale(k);
    FormQueuePaint(f, BufferRect(fi), nullptr);
}

void FormPaintAndPresent(TForm& f) {
    auto& fi = WindowingAccess::Form(f);
    // Returns before the queue is taken, so requests made while the form is hidden or has no
    // window wait for a later call.
    if (!f.Visible() || fi.window == 0) return;
    Host& host = CurrentApplication().GetHost();
    // A Paint that queues more paints gets them on the next pass, never in a loop here.
    std::vector<PaintRequest> work;
    work.swap(fi.paints);
    for (const PaintRequest& p : work)
        FormPaintNow(f, p.rect, p.from);
    // Tested apart from the queue, because FormMarkChanged can add rectangles with no paint
    // request behind them.
    if (fi.changed.Empty()) return;
    host.Present(fi.window, fi.buffer, fi.changed.Rects());
    fi.changed.Clear();
}

} // namespace tk
