#include "toolkit/windowing/timer_clock.h"
#include "toolkit/windowing/windowing_access.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <stdexcept>

namespace tk {

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

TApplication& CurrentApplication() {
    if (!Application)
        throw std::logic_error("no TApplication: create one on a host before forms and timers");
    return *Application;
}

bool FormAlive(const TForm* f) {
    if (!Application) return false;
    const auto& forms = WindowingAccess::App(*Application).forms;
    return std::find(forms.begin(), forms.end(), f) != forms.end();
}

namespace {

TForm* FormOfWindow(WindowingAccess::AppImpl& ai, WindowId w) {
    if (w == 0) return nullptr;
    for (TForm* f : ai.forms)
        if (WindowingAccess::Form(*f).window == w) return f;
    return nullptr;
}

void RepaintFrame(TForm* f) {
    if (f && f->BorderStyle() == TBorderStyle::ToolWindow)
        FormQueuePaint(*f, {0, 0, f->Width(), f->Height()}, nullptr);
}

// Focus moving between our windows may come as a FocusOut and a FocusIn in separate batches,
// with nobody focused in between (a window manager handing the focus on after a window is
// hidden): a FocusOut counts at once when the host already says another program has the focus,
// and otherwise only once that is so after this long.
constexpr std::uint64_t kFocusGraceMs = 250;
// While nobody holds the focus (the desktop clicked, a window manager restarting) the host is
// asked again, less often each time: a game left like that for hours must not wake 4 times a
// second.
constexpr std::uint64_t kFocusRecheckMaxMs = 2000;

// The newest visible form owned by `f`: a disabled main form hands it the focus it is given.
TForm* VisibleOwnedBy(TApplication& app, WindowingAccess::AppImpl& ai, TForm* f) {
    if (f != app.MainForm()) return nullptr;
    TForm* best = nullptr;
    for (TForm* o : ai.forms)
        if (o != f && o->Visible() && WindowingAccess::Form(*o).window &&
            (!best ||
             WindowingAccess::Form(*o).shownOrder > WindowingAccess::Form(*best).shownOrder))
            best = o;
    return best;
}

// The next look at who holds the focus: `afterMs` from now, then ever less often.
void StartFocusCheck(TApplication& app, WindowingAccess::AppImpl& ai, std::uint64_t afterMs) {
    const std::uint64_t at = app.Now() + afterMs;
    if (ai.focusOutPending && ai.focusCheckAt <= at) return;
    ai.focusOutPending = true;
    ai.focusCheckAt = at;
    ai.focusRecheckMs = kFocusGraceMs / 2; // doubled before the first wait: 250 ms
}

void SetActiveForm(WindowingAccess::AppImpl& ai, TForm* f) {
    if (ai.activeForm == f) return;
    RepaintFrame(ai.activeForm);
    ai.activeForm = f;
    RepaintFrame(f);
}

// A form that another program took away closes as by its close box. It may have lost the
// focus on the way (nobody holds it then): the main window takes it, as from any form of it
// that closes.
void CloseFromOutside(TApplication& app, TForm& f) {
    f.Close();
    TForm* main = app.MainForm();
    auto& ai = WindowingAccess::App(app);
    if (main && main != &f && main->Visible() && WindowingAccess::Form(*main).window &&
        !ai.activeForm)
        app.GetHost().RaiseWindow(WindowingAccess::Form(*main).window);
}

// Another program destroyed a form's window. The main window is the game: it ends, as its close
// button would, and says why. Any other form closes as its close box would (the window it
// disabled is enabled again) and gets a new window when it is next shown.
void FormWindowLost(TApplication& app, TForm& f) {
    auto& fi = WindowingAccess::Form(f);
    app.GetHost().DestroyWindow(fi.window); // the host forgets the dead id
    fi.window = 0;
    if (&f == app.MainForm()) {
        std::fprintf(stderr, "%s: the game's window was destroyed by another program\n",
                     program_invocation_short_name);
        f.Close();
    } else if (f.Visible()) {
        CloseFromOutside(app, f);
    }
}

// Another program unmapped a form's window (not a minimise). A dialog counts as closed; the
// main window is the only way into the game, so it is shown again.
void FormWithdrawn(TApplication& app, TForm& f) {
    if (!f.Visible()) return;
    if (&f != app.MainForm()) {
        CloseFromOutside(app, f);
        return;
    }
    const WindowId w = WindowingAccess::Form(f).window;
    app.GetHost().ShowWindow(w, true);
    app.GetHost().RaiseWindow(w);
    FormMarkChanged(f, {0, 0, f.Width(), f.Height()});
}

// The screen changed size: every shown window is moved wholly back onto it where it fits, its
// top-left corner (the caption and its buttons) onto it where it does not.
void KeepFormsOnScreen(WindowingAccess::AppImpl& ai) {
    const int sw = Screen->Width(), sh = Screen->Height();
    for (TForm* f : ai.forms) {
        if (!f->Visible() || !WindowingAccess::Form(*f).window) continue;
        const int left = std::max(0, std::min(f->Left(), sw - f->Width()));
        const int top = std::max(0, std::min(f->Top(), sh - f->Height()));
        if (left != f->Left() || top != f->Top()) f->SetBounds(left, top, f->Width(), f->Height());
    }
}

} // namespace

void ApplicationFocusIn(TApplication& app, TForm& f) {
    auto& ai = WindowingAccess::App(app);
    ai.appActive = true;
    ai.focusOutPending = false;
    ai.iconifiedByWm = false;
    // A window manager activates a clicked window even while it is disabled; the dialog that
    // disabled it takes the focus back (it stays above: it is owned).
    TForm* owned = f.Enabled() ? nullptr : VisibleOwnedBy(app, ai, &f);
    if (owned) {
        SetActiveForm(ai, owned);
        app.GetHost().RaiseWindow(WindowingAccess::Form(*owned).window);
    } else {
        SetActiveForm(ai, &f);
    }
    ai.lastFocused = ai.activeForm;
}

TApplication::TApplication(Host& host)
    : TComponent(nullptr), host_(host), impl_(std::make_unique<Impl>()) {
    if (Application) throw std::logic_error("a TApplication exists already");
    Application = this;
    impl_->screen = std::make_unique<TScreen>(*this);
    Screen = impl_->screen.get();
}

TApplication::~TApplication() {
    // Forms first, newest first, each told before it goes; the rest of what the
    // application owns follows in the base destructor.
    for (;;) {
        auto& forms = impl_->forms;
        auto it = std::find_if(forms.rbegin(), forms.rend(),
                               [this](TForm* f) { return f->Owner() == this; });
        if (it == forms.rend()) break;
        TForm* f = *it;
        f->DoDestroy();
        delete f;
    }
    Screen = nullptr;
    Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::Adopt(TForm* f) {
    if (!mainForm_) mainForm_ = f;
}

std::uint64_t TApplication::Now() const {
    return host_.NowMs();
}

void TApplication::Terminate() {
    terminated_ = true;
}

void TApplication::Minimize() {
    impl_->minimized = true;
    host_.MinimizeAll();
}

namespace {

void Dispatch(TApplication& app, WindowingAccess::AppImpl& ai, const HostEvent& ev) {
    TForm* f = FormOfWindow(ai, ev.window);
    switch (ev.type) {
    case HostEventType::MouseMove:
    case HostEventType::MouseDown:
    case HostEventType::MouseUp:
    case HostEventType::MouseWheel:
        // The pointer is in one window at a time: the others lose their hover.
        if (ev.type == HostEventType::MouseMove)
            for (TForm* other : ai.forms)
                if (other != f) FormPointerGone(*other);
        if (f) FormMouseEvent(*f, ev);
        break;
    case HostEventType::MouseLeave:
        if (f) FormPointerLeft(*f);
        break;
    case HostEventType::KeyDown:
    case HostEventType::KeyUp:
        ai.keyRepeat.Seen(app.GetHost(), ev, app.Now());
        // A key held while a dialog closes or opens stays with the window it was pressed in.
        if (ai.keyOwners.Admit(ev) && f) FormKeyEvent(*f, ev);
        break;
    case HostEventType::TextInput:
        if (f) FormTextInput(*f, ev.text);
        break;
    case HostEventType::CloseRequest:
        if (f) f->Close();
        break;
    case HostEventType::FocusIn:
        if (f) ApplicationFocusIn(app, *f);
        break;
    case HostEventType::FocusOut:
        ai.keyRepeat.FocusLost();
        if (f) {
            if (ai.activeForm == f) SetActiveForm(ai, nullptr);
            // Asked at once, after this batch: a FocusIn of ours in it means nothing left.
            // A window we have just hidden (a dialog closing) is another matter: the window
            // manager may hand its focus to another program for a moment before the focus we
            // give back to our own window arrives, so that gets the grace.
            StartFocusCheck(app, ai, f->Visible() ? 0 : kFocusGraceMs);
        }
        break;
    case HostEventType::Minimized:
        if (!ai.minimized) {
            // Not our own Minimize: the window manager's iconify, or its restart taking the
            // windows down for a moment. The first leaves the program inactive with the focus
            // on nobody, so it counts once it has stood the grace with no restore.
            ai.iconifiedByWm = true;
            ai.iconifiedAt = app.Now();
            StartFocusCheck(app, ai, kFocusGraceMs);
        }
        ai.minimized = true;
        if (app.OnMinimize) app.OnMinimize(&app);
        break;
    case HostEventType::Restored:
        // Only a restore from minimised counts; a window manager may send others.
        if (ai.minimized) {
            ai.minimized = false;
            ai.iconifiedByWm = false;
            PolicyRestored(app);
            if (app.OnRestore) app.OnRestore(&app);
        }
        break;
    case HostEventType::Exposed:
        if (f) FormMarkChanged(*f, {0, 0, f->Width(), f->Height()});
        break;
    case HostEventType::Quit:
        if (app.MainForm())
            app.MainForm()->Close();
        else
            app.Terminate();
        break;
    case HostEventType::WindowLost:
        if (f) FormWindowLost(app, *f);
        break;
    case HostEventType::WindowWithdrawn:
        if (f) FormWithdrawn(app, *f);
        break;
    case HostEventType::ScreenChanged:
        KeepFormsOnScreen(ai);
        break;
    case HostEventType::ScaleChanged:
        // Forms with no window yet take the scale when they get one.
        for (TForm* form : ai.forms)
            if (WindowingAccess::Form(*form).window != 0)
                FormTakeScale(*form, app.GetHost().DeviceScale());
        break;
    case HostEventType::CoverFocused:
        PolicyCoverFocused(app);
        break;
    case HostEventType::StackingChanged:
        PolicyStackingChanged(app);
        break;
    case HostEventType::WindowManagerLeft:
        PolicyWindowManagerLeft(app);
        break;
    case HostEventType::CoverChanged:
        PolicyCoverChanged(app);
        break;
    case HostEventType::None:
        break;
    }
}

void FireDueTimers(TApplication& app, WindowingAccess::AppImpl& ai) {
    const std::uint64_t now = app.Now();
    // A handler may create, delete or retime timers: work from a copy and check that each
    // is still alive and due before its tick.
    const std::vector<TTimer*> snapshot = ai.timers;
    for (TTimer* t : snapshot) {
        if (std::find(ai.timers.begin(), ai.timers.end(), t) == ai.timers.end()) continue;
        if (!t->Enabled() || t->Interval() == 0) continue;
        std::uint64_t& due = WindowingAccess::Due(*t);
        if (now < due) continue;
        due = NextDue(due, t->Interval(), now);
        if (t->OnTimer) t->OnTimer(t);
    }
}

// The window manager moves windows (a drag by the caption) without telling us: Left and
// Top follow the native window so the program saves and restores real positions. Done before
// every event, so a click that ends a drag's batch already sees where the window went.
void FollowNativePositions(Host& host, WindowingAccess::AppImpl& ai) {
    for (TForm* f : ai.forms) {
        const WindowId w = WindowingAccess::Form(*f).window;
        if (w == 0 || !f->Visible()) continue;
        const TPoint p = host.WindowPosition(w);
        if (p.X != f->Left() || p.Y != f->Top())
            WindowingAccess::SetRawBounds(*f, p.X, p.Y, f->Width(), f->Height());
    }
}

// The loop slept through the ticks of the timers at rest: each goes on from its grid.
void WakeRestingTimers(WindowingAccess::AppImpl& ai, std::uint64_t now) {
    for (TTimer* t : ai.resting)
        if (std::find(ai.timers.begin(), ai.timers.end(), t) != ai.timers.end()) {
            std::uint64_t& due = WindowingAccess::Due(*t);
            due = DueAfterRest(due, t->Interval(), now);
        }
    ai.resting.clear();
}

} // namespace

void TApplication::ProcessMessages() {
    Impl& ai = *impl_;
    HostEvent ev;
    while (host_.WaitEvent(ev, 0)) {
        FollowNativePositions(host_, ai);
        Dispatch(*this, ai, ev);
    }
    // Our own repeats go straight to the form: they are not news about the keyboard.
    while (ai.keyRepeat.Take(Now(), ev))
        if (TForm* f = FormOfWindow(ai, ev.window)) FormKeyEvent(*f, ev);
    FollowNativePositions(host_, ai);
    if (ai.focusOutPending && Now() >= ai.focusCheckAt) {
        const bool iconified = ai.iconifiedByWm && Now() >= ai.iconifiedAt + kFocusGraceMs;
        if (iconified || host_.OtherProgramFocused()) {
            ai.focusOutPending = false;
            if (ai.appActive) {
                ai.appActive = false;
                if (OnDeactivate) OnDeactivate(this);
            }
        } else {
            // Nobody has it yet: look again later.
            ai.focusRecheckMs = std::min(ai.focusRecheckMs * 2, kFocusRecheckMaxMs);
            ai.focusCheckAt = Now() + ai.focusRecheckMs;
        }
    }
    PolicyRunChecks(*this);
    FireDueTimers(*this, ai);
    const std::vector<TForm*> forms = ai.forms;
    for (TForm* f : forms)
        if (std::find(ai.forms.begin(), ai.forms.end(), f) != ai.forms.end())
            FormPaintAndPresent(*f);
}

void TApplication::HandleMessage() {
    // Sleep until the next event or the next timer tick, whichever comes first. A timer
    // whose tick would change nothing does not count.
    int timeout = -1;
    const std::uint64_t now = Now();
    auto wakeBy = [&](std::uint64_t due) {
        const int w = int(std::min<std::uint64_t>(due > now ? due - now : 0, INT_MAX));
        timeout = timeout < 0 ? w : std::min(timeout, w);
    };
    impl_->resting.clear();
    for (TTimer* t : impl_->timers) {
        if (!t->Enabled() || t->Interval() == 0) continue;
        if (t->AtRest && t->AtRest())
            impl_->resting.push_back(t);
        else
            wakeBy(WindowingAccess::Due(*t));
    }
    if (const auto due = impl_->keyRepeat.Due()) wakeBy(*due);
    if (impl_->focusOutPending) wakeBy(impl_->focusCheckAt);
    if (const std::uint64_t at = PolicyNextCheck(*this)) wakeBy(at);
    HostEvent ev;
    const bool got = timeout != 0 && host_.WaitEvent(ev, timeout);
    if (!impl_->resting.empty()) WakeRestingTimers(*impl_, Now());
    if (got) {
        FollowNativePositions(host_, *impl_);
        Dispatch(*this, *impl_, ev);
    }
    ProcessMessages();
}

void TApplication::Run() {
    if (terminated_ || !mainForm_) return;
    mainForm_->Show();
    ProcessMessages();
    while (!terminated_)
        HandleMessage();
}

void ApplicationUpdateCursor(TApplication& app, const TControl* c) {
    int n = crDefault;
    for (; c && n == crDefault; c = c->Parent())
        n = c->Cursor();
    auto& ai = WindowingAccess::App(app);
    const auto it = ai.cursors.find(n);
    const CursorId id = it == ai.cursors.end() ? 0 : it->second;
    if (ai.cursorKnown && ai.shownCursor == id) return;
    ai.cursorKnown = true;
    ai.shownCursor = id;
    app.GetHost().SetCursor(id);
}

void PlayWave(std::span<const std::uint8_t> wave) {
    if (Application) Application->GetHost().PlayWave(wave);
}

} // namespace tk
