#include "toolkit/windowing/window_policy.h"

#include "toolkit/windowing/windowing_access.h"

#include <algorithm>

namespace tk {

bool StackingHolds(std::span<const WindowId> order, std::span<const StackedWindow> windows) {
    auto place = [&](WindowId w) {
        const auto it = std::find(order.begin(), order.end(), w);
        return it == order.end() ? -1 : int(it - order.begin());
    };
    for (const StackedWindow& s : windows) {
        const int at = place(s.window);
        const int below = s.above ? place(s.above) : -1;
        if (at >= 0 && below >= 0 && at < below) return false;
    }
    return true;
}

std::vector<WindowId> RestackOrder(WindowId cover, std::span<const StackedWindow> windows) {
    std::vector<WindowId> out;
    if (cover) out.push_back(cover);
    for (const bool owned : {false, true})
        for (const StackedWindow& s : windows)
            if ((s.above != 0 && s.above != cover) == owned) out.push_back(s.window);
    return out;
}

bool RestackBudget::Take(std::uint64_t now) {
    if (now - start_ > 1000) {
        start_ = now;
        used_ = 0;
    }
    return ++used_ <= kPerSecond;
}

namespace {

bool Shown(const TForm& f) {
    return f.Visible() && WindowingAccess::Form(const_cast<TForm&>(f)).window != 0;
}

// The window a form's window belongs to: the one it was made for, else in full screen the
// cover.
WindowId OwnerOf(TForm& f, WindowId cover) {
    const WindowId owner = WindowingAccess::Form(f).ownerWindow;
    return owner ? owner : cover;
}

std::vector<StackedWindow> Wanted(TApplication& app, WindowId cover) {
    std::vector<StackedWindow> out;
    for (TForm* f : WindowingAccess::App(app).forms)
        if (Shown(*f)) out.push_back({WindowingAccess::Form(*f).window, OwnerOf(*f, cover)});
    // The host's order among equals: by window, as it made them.
    std::sort(out.begin(), out.end(),
              [](const StackedWindow& a, const StackedWindow& b) { return a.window < b.window; });
    return out;
}

// The form that had the focus last, if it can take it again.
TForm* FocusTarget(TApplication& app) {
    TForm* f = WindowingAccess::App(app).lastFocused;
    return f && FormAlive(f) && Shown(*f) ? f : nullptr;
}

// No window manager stacks or focuses our windows: the X server does as it is told. The cover
// at the bottom, then the windows of no owner, then the owned ones; the focus back where it was.
void OwnStacking(TApplication& app) {
    Host& host = app.GetHost();
    const WindowId cover = host.CoverWindow();
    for (WindowId w : RestackOrder(cover, Wanted(app, cover)))
        host.RestackWindow(w);
    if (TForm* f = FocusTarget(app)) host.FocusWindow(WindowingAccess::Form(*f).window);
}

} // namespace

void PolicyTellOwners(TApplication& app, WindowId cover) {
    for (TForm* f : WindowingAccess::App(app).forms)
        if (const WindowId w = WindowingAccess::Form(*f).window)
            app.GetHost().SetWindowOwner(w, OwnerOf(*f, cover));
}

// The cover is part of the full-screen picture: its focus goes back to the window that had it
// instead of deactivating the program. Not while the program is minimised: a window manager
// (mutter) that iconifies the game gives the focus to the cover left on screen, and the game
// must leave full screen then, not come back.
void PolicyCoverFocused(TApplication& app) {
    if (WindowingAccess::App(app).minimized) return;
    TForm* f = FocusTarget(app);
    if (!f) return;
    // Not as the user's request: a window manager (xfwm4) that focuses the cover first and
    // then iconifies the game would bring it back for one.
    app.GetHost().FocusWindow(WindowingAccess::Form(*f).window);
    ApplicationFocusIn(app, *f);
}

// Any window manager keeps owned windows above their owners, but one that starts again takes
// the windows into its frames one by one and may stack a window below an owner it did not know
// yet. So whenever the stacking changes and the rule is broken, the owners are told again and
// the windows raised, owners first.
void PolicyStackingChanged(TApplication& app) {
    auto& p = WindowingAccess::App(app).windowPolicy;
    Host& host = app.GetHost();
    if (p.ownStacking) {
        // A window manager may be taking the windows again.
        p.managerCheckAt = std::max(p.managerCheckAt, app.Now() + kManagerBackSettleMs);
        return;
    }
    const WindowId cover = host.CoverWindow();
    const std::vector<StackedWindow> wanted = Wanted(app, cover);
    if (StackingHolds(host.Stacking(), wanted) || !p.restacks.Take(app.Now())) return;
    PolicyTellOwners(app, cover);
    for (WindowId w : RestackOrder(cover, wanted))
        host.RestackWindow(w);
}

void PolicyWindowManagerLeft(TApplication& app) {
    WindowingAccess::App(app).windowPolicy.managerCheckAt = app.Now() + kManagerGoneSettleMs;
}

void PolicyCoverChanged(TApplication& app) {
    PolicyTellOwners(app, app.GetHost().CoverWindow());
    if (WindowingAccess::App(app).windowPolicy.ownStacking) OwnStacking(app);
}

// A window manager may bring back only the window restored from the task bar: every window
// the program shows comes back with it.
void PolicyRestored(TApplication& app) {
    for (TForm* f : WindowingAccess::App(app).forms)
        if (Shown(*f)) app.GetHost().RestoreWindow(WindowingAccess::Form(*f).window);
}

void PolicyRunChecks(TApplication& app) {
    auto& p = WindowingAccess::App(app).windowPolicy;
    if (p.managerCheckAt == 0 || app.Now() < p.managerCheckAt) return;
    p.managerCheckAt = 0;
    p.ownStacking = !app.GetHost().WindowManagerRunning();
    if (p.ownStacking) OwnStacking(app);
}

std::uint64_t PolicyNextCheck(const TApplication& app) {
    return WindowingAccess::App(const_cast<TApplication&>(app)).windowPolicy.managerCheckAt;
}

} // namespace tk
