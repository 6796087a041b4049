// Private state of forms and of the application, shared by the windowing units (controls,
// forms, input routing, paint pass, loop). Not for use outside the toolkit.
#pragma once

#include "toolkit/host/host.h"
#include "toolkit/windowing/dirty_region.h"
#include "toolkit/windowing/forms.h"
#include "toolkit/windowing/key_owner.h"
#include "toolkit/windowing/key_repeat.h"
#include "toolkit/windowing/window_policy.h"

#include <map>
#include <memory>
#include <vector>

namespace tk {

// A queued paint: repaint `rect` (window pixels) starting with `from` in paint order, or
// with the form's own surface when `from` is null (what lies beneath is painted first).
struct PaintRequest {
    TRect rect;
    TControl* from = nullptr;
};

// Who the pointer is over and who holds it, for one form.
struct PointerState {
    TControl* under = nullptr;    // topmost enabled control under the pointer (may be the form)
    TControl* notified = nullptr; // the control that last got an enter notice without a leave
    TControl* capture = nullptr;  // took the press: holds the mouse until all buttons are up
    TControl* pressed = nullptr;  // got the last left press (its click is pending)
    std::uint16_t buttons = 0;    // hsLeft | hsRight | hsMiddle held, as the form saw them
    bool closePressed = false;    // the press began on the frame's close box
    bool closeHot = false;        // ... and the pointer is on it now
};

struct TForm::Impl {
    WindowId window = 0;
    WindowId ownerWindow = 0; // the window it was made to belong to (0: none)
    TBitmap buffer;
    DirtyRegion changed; // window pixels changed since the last present
    std::vector<PaintRequest> paints;
    bool painting = false;
    const TControl* paintingControl = nullptr;
    PointerState pointer;
    TWinControl* focused = nullptr;
    bool everShown = false;
    std::uint64_t shownOrder = 0; // when it was last shown, counted in shows
};

struct TApplication::Impl {
    std::vector<TForm*> forms;    // every live form, in creation order
    std::vector<TTimer*> timers;  // every live timer
    KeyRepeater keyRepeat;        // repeats the held keys the host does not repeat
    KeyOwners keyOwners;          // the window each held key went down in
    std::vector<TTimer*> resting; // left out of the current wait: nothing for them to do
    std::unique_ptr<TScreen> screen;
    TForm* activeForm = nullptr;  // the form whose window has the keyboard focus
    TForm* lastFocused = nullptr; // the last form that had it (kept while nobody has it)
    WindowPolicyState windowPolicy;
    bool appActive = false;
    // A FocusOut with no FocusIn of ours since: the application has lost the activation only
    // once, at focusCheckAt or later, the host says another program holds the focus.
    bool focusOutPending = false;
    std::uint64_t focusCheckAt = 0;
    std::uint64_t focusRecheckMs = 0; // grows while nobody holds the focus
    std::uint64_t shows = 0;
    bool minimized = false;
    // Minimised by the window manager, not by us (its iconify, or the first half of its
    // restart): in full screen that is deactivation once it stands.
    bool iconifiedByWm = false;
    std::uint64_t iconifiedAt = 0;
    std::map<int, CursorId> cursors; // TScreen's numbered cursors
    CursorId shownCursor = 0;
    bool cursorKnown = false;
};

struct WindowingAccess {
    using FormImpl = TForm::Impl;
    using AppImpl = TApplication::Impl;
    static FormImpl& Form(TForm& f) { return *f.impl_; }
    static AppImpl& App(TApplication& a) { return *a.impl_; }
    static void SetVisibleFlag(TControl& c, bool v) { c.visible_ = v; }
    static void MarkForm(TControl& c, bool v = true) { c.isForm_ = v; }
    static const TForm* AsForm(const TControl* c) {
        return c->isForm_ ? static_cast<const TForm*>(c) : nullptr;
    }
    static void SetEnabledFlag(TControl& c, bool v) { c.enabled_ = v; }
    static bool& ClickPending(TControl& c) { return c.clickPending_; }
    static void SetRawBounds(TControl& c, int l, int t, int w, int h) {
        c.left_ = l;
        c.top_ = t;
        c.width_ = w;
        c.height_ = h;
    }
    static std::uint64_t& Due(TTimer& t) { return t.due_; }
    // The control's canvas onto a form buffer, made on first use; the caller sets the view.
    static TCanvas& CanvasOn(TControl& c, TBitmap& buffer) {
        if (!c.canvas_ || c.canvas_->Target() != &buffer)
            c.canvas_ = std::make_unique<TCanvas>(&buffer, TPoint{}, TRect{});
        return *c.canvas_;
    }
    static std::vector<TControl*>& Children(TWinControl& w) { return w.controls_; }
    static int& TabOrderRef(TWinControl& w) { return w.tabOrder_; }
};

// --- helpers shared across the windowing units -------------------------------------------

// The application that forms and timers belong to; throws when there is none.
TApplication& CurrentApplication();
// Whether a form still exists: handlers may delete one while its event is routed.
bool FormAlive(const TForm* f);

// The control's rectangle and its visible part (clipped by its parents), in its form's
// window pixels (the frame included). Empty when not on a form.
TRect WindowRect(const TControl& c);
TRect VisibleWindowRect(const TControl& c);

// Every control of a form in paint order: for each container, its windowless children in
// the order added, then each windowed child followed by its own controls. The form itself
// is not in the list.
std::vector<TControl*> PaintOrder(TForm& f);

// Topmost visible, enabled control under a point in window pixels; the form itself when
// the point is on its client area but on no control; null outside the client area.
TControl* ControlAt(TForm& f, int x, int y);

// Forgets a control that leaves its form (destroyed, removed, hidden or disabled): pointer,
// capture, focus and paint requests. Sends the leave notice when `notify` and it had entered.
void FormForgetControl(TForm& f, TControl& c, bool notify);

// A form's window got the keyboard focus (or the cover's focus went back to it).
void ApplicationFocusIn(TApplication& app, TForm& f);

// Queues a repaint of a window rectangle of a form.
void FormQueuePaint(TForm& f, const TRect& windowRect, TControl* from);
// Marks window pixels changed, to be presented after this pass.
void FormMarkChanged(TForm& f, const TRect& windowRect);
// The buffer takes the display's scale k (device_layer.h); a new one repaints all of the form,
// so that its text is drawn at k.
void FormTakeScale(TForm& f, int k);
// Runs the queued paints and presents what changed (visible forms only).
void FormPaintAndPresent(TForm& f);
// Paints a window rectangle now, starting at `from` (null: the form's own surface).
void FormPaintNow(TForm& f, const TRect& windowRect, TControl* from);

// Input routing of one host event that belongs to a form.
void FormMouseEvent(TForm& f, const HostEvent& ev);
void FormPointerGone(TForm& f); // pointer in another window, or the form takes no input now
void FormPointerLeft(TForm& f); // the host says the pointer left the window (a held mouse stays)
void FormKeyEvent(TForm& f, const HostEvent& ev);
void FormTextInput(TForm& f, std::string_view text);
HostHit FormHitTest(TForm& f, int x, int y);
// Gives the focus to the first control in tab order when nothing has it.
void FormFocusFirst(TForm& f);
// Shows the cursor of the control that the pointer is over (or that holds it).
void ApplicationUpdateCursor(TApplication& app, const TControl* c);
// Shows the cursor again, without waiting for a move, when the control that the pointer is
// over or that holds it is `changed` or lies within it (null: whatever it is).
void FormRefreshCursor(TForm& f, const TControl* changed);

} // namespace tk
