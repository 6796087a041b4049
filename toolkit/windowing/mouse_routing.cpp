// Mouse input of a form: the topmost enabled control under the pointer gets the event; the
// control that takes a press holds the mouse until every button is up. Enter and leave
// notices follow the pointer. Tool windows route presses on their close box to the frame.
#include "toolkit/windowing/tool_frame.h"
#include "toolkit/windowing/windowing_access.h"

#include <algorithm>

namespace tk {

namespace {

bool Within(const TControl* ancestor, const TControl* c) {
    for (; c; c = c->Parent())
        if (c == ancestor) return true;
    return false;
}

TMouseButton ToMouseButton(HostButton b) {
    switch (b) {
    case HostButton::Left:
        return TMouseButton::Left;
    case HostButton::Right:
        return TMouseButton::Right;
    case HostButton::Middle:
        return TMouseButton::Middle;
    }
    return TMouseButton::Left;
}

// A button is held: the mouse belongs to the control that took the press.
bool Held(const PointerState& p) {
    return p.buttons != 0;
}

// Who gets the mouse now: while a button is held, the control that took the press (nobody
// when it began on no control), else the control under the pointer.
TControl* Receiver(const PointerState& p, TControl* under) {
    return Held(p) ? p.capture : under;
}

// While a button is held only the control that took the press hears enter and leave, as it is
// the only one that gets the mouse; the others catch up when the buttons are up.
void FollowPointer(PointerState& p, TControl* under) {
    p.under = under;
    TControl* want = Held(p) ? (under == p.capture ? p.capture : nullptr) : under;
    if (want == p.notified) return;
    TControl* old = p.notified;
    p.notified = want;
    if (old) old->MouseLeave();
    if (want && p.notified == want) want->MouseEnter();
}

void RepaintCloseBox(TForm& f) {
    FormQueuePaint(f, toolframe::CloseBoxRect(f.Width()), nullptr);
}

// Presses on the frame's close box; true when the event was the frame's.
bool FrameMouse(TForm& f, PointerState& p, const HostEvent& ev) {
    if (f.BorderStyle() != TBorderStyle::ToolWindow) return false;
    const bool onBox = toolframe::CloseBoxRect(f.Width()).Contains(ev.x, ev.y);
    const bool left = ev.button == HostButton::Left;
    switch (ev.type) {
    case HostEventType::MouseDown:
        if (!left || !onBox || Held(p)) return false;
        p.closePressed = p.closeHot = true;
        p.buttons |= hsLeft;
        FollowPointer(p, nullptr);
        RepaintCloseBox(f);
        return true;
    case HostEventType::MouseMove:
        if (!p.closePressed) return false;
        if (p.closeHot != onBox) {
            p.closeHot = onBox;
            RepaintCloseBox(f);
        }
        return true;
    case HostEventType::MouseUp:
        if (!p.closePressed) return false;
        p.buttons &= std::uint16_t(~ButtonBit(ev.button));
        if (!left) return true;
        p.closePressed = p.closeHot = false;
        RepaintCloseBox(f);
        if (onBox) f.Close();
        return true;
    default:
        return p.closePressed;
    }
}

} // namespace

void FormMouseEvent(TForm& f, const HostEvent& ev) {
    if (!f.Visible() || !f.Enabled()) return;
    auto& p = WindowingAccess::Form(f).pointer;
    if (FrameMouse(f, p, ev)) return;
    TApplication& app = CurrentApplication();
    TControl* under = ControlAt(f, ev.x, ev.y);
    const TShiftState shift =
        TShiftState(ev.shift & (ssShift | ssAlt | ssCtrl | ssLeft | ssRight | ssMiddle));
    const std::uint16_t bit = ButtonBit(ev.button);
    auto local = [&](TControl* c) {
        const TRect r = WindowRect(*c);
        return TPoint{ev.x - r.Left, ev.y - r.Top};
    };

    switch (ev.type) {
    case HostEventType::MouseMove: {
        FollowPointer(p, under);
        if (!FormAlive(&f)) return;
        ApplicationUpdateCursor(app, Receiver(p, under));
        if (TControl* target = Receiver(p, under)) {
            const TPoint pt = local(target);
            target->MouseMove(shift, pt.X, pt.Y);
        }
        break;
    }
    case HostEventType::MouseDown: {
        FollowPointer(p, under);
        if (!FormAlive(&f)) return;
        // The first button down gives the mouse to the control under the pointer, as on the
        // original platform, whatever kind of control it is.
        if (!Held(p)) p.capture = under;
        TControl* target = p.capture;
        p.buttons |= bit;
        if (!target) break;
        if (ev.button == HostButton::Left) {
            if (p.pressed && p.pressed != target) WindowingAccess::ClickPending(*p.pressed) = false;
            p.pressed = target;
            if (auto* w = dynamic_cast<TWinControl*>(target); w && w != &f && w->TabStop)
                w->SetFocus();
        }
        TShiftState s = TShiftState(shift | bit);
        if (ev.clicks >= 2) s |= ssDouble;
        const TPoint pt = local(target);
        target->MouseDown(ToMouseButton(ev.button), s, pt.X, pt.Y);
        break;
    }
    case HostEventType::MouseUp: {
        // A release of a button this form never saw go down (pressed in another window, or
        // before a dialog closed under the pointer) belongs to nobody here.
        if (!(p.buttons & bit)) break;
        TControl* target = p.capture;
        p.buttons &= std::uint16_t(~bit);
        if (ev.button == HostButton::Left) {
            // A press that ended elsewhere is no click, now or on a later release.
            if (p.pressed && p.pressed != target) WindowingAccess::ClickPending(*p.pressed) = false;
            p.pressed = nullptr;
        }
        if (target) {
            const TPoint pt = local(target);
            target->MouseUp(ToMouseButton(ev.button), TShiftState(shift & ~bit), pt.X, pt.Y);
            if (!FormAlive(&f)) return;
        }
        if (!Held(p)) {
            p.capture = nullptr;
            FollowPointer(p, ControlAt(f, ev.x, ev.y));
            if (!FormAlive(&f)) return;
            ApplicationUpdateCursor(app, p.under);
        }
        break;
    }
    case HostEventType::MouseWheel:
        if (TControl* target = Receiver(p, under)) {
            const TPoint pt = local(target);
            target->MouseWheel(ev.wheel, shift, pt.X, pt.Y);
        }
        break;
    default:
        break;
    }
}

void FormPointerGone(TForm& f) {
    auto& p = WindowingAccess::Form(f).pointer;
    if (!p.under && !p.notified && !p.capture && !p.pressed && p.buttons == 0 && !p.closePressed)
        return;
    if (p.closePressed) {
        p.closePressed = p.closeHot = false;
        RepaintCloseBox(f);
    }
    if (p.pressed) WindowingAccess::ClickPending(*p.pressed) = false;
    p.pressed = nullptr;
    p.capture = nullptr;
    p.buttons = 0;
    FollowPointer(p, nullptr);
}

void FormPointerLeft(TForm& f) {
    auto& p = WindowingAccess::Form(f).pointer;
    // A held mouse stays with its control outside the window, as the host keeps reporting it
    // there; only the hover ends.
    if (Held(p) && !p.closePressed)
        FollowPointer(p, nullptr);
    else
        FormPointerGone(f);
}

void FormRefreshCursor(TForm& f, const TControl* changed) {
    const auto& p = WindowingAccess::Form(f).pointer;
    // Only the control that gets the mouse decides the cursor, the holder before the one below.
    const TControl* target = Receiver(p, p.under);
    if (target && (!changed || Within(changed, target)))
        ApplicationUpdateCursor(CurrentApplication(), target);
}

void FormForgetControl(TForm& f, TControl& c, bool notify) {
    auto& fi = WindowingAccess::Form(f);
    auto& p = fi.pointer;
    if (Within(&c, p.pressed)) {
        WindowingAccess::ClickPending(*p.pressed) = false;
        p.pressed = nullptr;
    }
    if (Within(&c, p.capture)) p.capture = nullptr;
    if (Within(&c, p.under)) p.under = nullptr;
    if (Within(&c, p.notified)) {
        TControl* gone = p.notified;
        p.notified = nullptr;
        if (notify) gone->MouseLeave();
    }
    if (Within(&c, fi.focused)) {
        TWinControl* gone = fi.focused;
        fi.focused = nullptr;
        if (notify) gone->DoExit();
    }
    for (PaintRequest& r : fi.paints)
        if (Within(&c, r.from)) r.from = nullptr;
}

HostHit FormHitTest(TForm& f, int x, int y) {
    if (!f.Enabled()) return HostHit::Client;
    THitTest usual = THitTest::Client;
    const TRect client = WindowRect(f);
    if (f.BorderStyle() == TBorderStyle::ToolWindow &&
        toolframe::CaptionRect(f.Width()).Contains(x, y) &&
        !toolframe::CloseBoxRect(f.Width()).Contains(x, y))
        usual = THitTest::Caption;
    if (client.Contains(x, y)) {
        // Windowed children answer for their own area, as child windows would.
        const auto order = PaintOrder(f);
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            if ((*it)->IsWindowed() && (*it)->Showing() && VisibleWindowRect(**it).Contains(x, y))
                return HostHit::Client;
    }
    THitTest answer = usual;
    if (f.OnHitTest) {
        const TPoint o = f.ClientOrigin();
        answer = f.OnHitTest(&f, x - o.X, y - o.Y, usual);
    }
    return answer == THitTest::Caption ? HostHit::Caption : HostHit::Client;
}

} // namespace tk
