// A headless host that also remembers what start-up must get right and the plain headless
// host does not keep: which windows were up whenever one appeared, the window icon, and what
// was still on screen when a fatal error was reported.
#pragma once

#include "app/startup.h"
#include "toolkit/host/headless/headless_host.h"
#include "toolkit/windowing/forms.h"
#include "ui/formGame.h"

#include <functional>
#include <string>
#include <vector>

namespace startuptest {

class RecordingHost : public tk::HeadlessHost {
  public:
    using tk::HeadlessHost::HeadlessHost;

    struct Appearance {
        tk::WindowId window = 0;
        int width = 0, height = 0;
        std::vector<tk::WindowId> visible; // every visible window right after it appeared
    };
    struct Icon {
        tk::WindowId window = 0;
        int width = 0, height = 0;
    };

    std::vector<Appearance> appearances;
    std::vector<Icon> icons;
    std::vector<std::size_t> windowsAtFatal; // live windows when each fatal error was shown

    void ShowWindow(tk::WindowId w, bool visible) override {
        const bool was = Get(w).visible;
        tk::HeadlessHost::ShowWindow(w, visible);
        if (!visible || was) return;
        Appearance a{w, Get(w).width, Get(w).height, {}};
        for (tk::WindowId other : Windows())
            if (Get(other).visible) a.visible.push_back(other);
        appearances.push_back(a);
    }
    void SetWindowIcon(tk::WindowId w, const tk::TBitmap& icon) override {
        icons.push_back({w, icon.Width(), icon.Height()});
    }
    void ShowFatalError(const std::string& message) override {
        windowsAtFatal.push_back(Windows().size());
        tk::HeadlessHost::ShowFatalError(message);
    }

    // Appearances of windows of the given size (the splash is 350 by 100, the main window
    // 320 by 240).
    std::vector<Appearance> AppearancesOf(int width, int height) const {
        std::vector<Appearance> out;
        for (const Appearance& a : appearances)
            if (a.width == width && a.height == height) out.push_back(a);
        return out;
    }
};

// The main window's close and full-screen buttons, in its client pixels.
inline constexpr int kCloseX = 307, kMaxiX = 291, kButtonY = 9;

// An observer that, once the windows exist, has `onMainShown` run each time the main window
// is shown (its native window exists by then), and passes every step on to `next`.
inline StartupObserver WhenMainShown(std::function<void()> onMainShown, StartupObserver next = {}) {
    return [onMainShown, next](StartupStep step) {
        if (step == StartupStep::GameFormCreated) {
            tk::TNotifyEvent previous = frmGame->OnShow;
            frmGame->OnShow = [previous, onMainShown](tk::TObject* sender) {
                if (previous) previous(sender);
                onMainShown();
            };
        }
        if (next) next(step);
    };
}

} // namespace startuptest
