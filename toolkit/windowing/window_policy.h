// What the program's windows owe each other on a desktop, decided once for every host: which
// window a window belongs to (in full screen the black cover too), when the stacking must be put
// right and in what order, what the focus on the cover means, what a restore brings back, and
// when the program stacks its windows itself because no window manager does. The hosts only
// report what the window manager did and carry out what is asked (toolkit/host/host.h).
#pragma once

#include "toolkit/host/host.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tk {

class TApplication;

// One visible window of ours and the one it must lie above: its owner, the cover (a window of
// no owner in full screen) or nothing (0).
struct StackedWindow {
    WindowId window = 0;
    WindowId above = 0;
};

// Whether `order` (bottom to top, as the window manager stacks them) has each window above the
// one it must lie above. A window, or one to lie above, missing from `order` (not managed yet,
// hidden) breaks nothing.
bool StackingHolds(std::span<const WindowId> order, std::span<const StackedWindow> windows);

// The order to raise the windows in, each to the top, so that each lies above its own: the
// cover first, then the windows that belong to no window of ours, then the owned ones.
std::vector<WindowId> RestackOrder(WindowId cover, std::span<const StackedWindow> windows);

// However a window manager answers a restack (one that keeps breaking the rule), the program
// restacks a few times a second at most.
class RestackBudget {
  public:
    static constexpr int kPerSecond = 4;
    bool Take(std::uint64_t now);

  private:
    std::uint64_t start_ = 0;
    int used_ = 0;
};

// A sign that the window manager went counts once none has come back for this long: one that
// restarts drops its selection and takes it again a moment later, and the program must not
// hand the focus around under the new one's feet.
constexpr std::uint64_t kManagerGoneSettleMs = 600;
// While the program stacks its windows itself, a window manager taking them into its frames is
// asked about once this burst is over.
constexpr std::uint64_t kManagerBackSettleMs = 150;

struct WindowPolicyState {
    RestackBudget restacks;
    bool ownStacking = false;         // no window manager: the program stacks and focuses
    std::uint64_t managerCheckAt = 0; // when to ask whether one runs (0: no question open)
};

// The application's answers to the host's news (called by its loop).
void PolicyCoverFocused(TApplication& app);
void PolicyStackingChanged(TApplication& app);
void PolicyWindowManagerLeft(TApplication& app);
void PolicyCoverChanged(TApplication& app);
void PolicyRestored(TApplication& app);
// The window manager's question, when due; and when it is due (0: none open).
void PolicyRunChecks(TApplication& app);
std::uint64_t PolicyNextCheck(const TApplication& app);
// Each window told which one it belongs to, the cover's id for the windows of no owner (0 out
// of full screen).
void PolicyTellOwners(TApplication& app, WindowId cover);

} // namespace tk
