// However the program is asked to end while in full screen, the display is back in normal
// mode before the program's windows go and before any message is shown.
#include "app/startup.h"
#include "builtin_resources.h"
#include "controls/ZeImage.h"
#include "toolkit/host/headless/headless_host.h"
#include "ui/formGame.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace {

// The first three are orderly ends with status 0; the last throws while painting and must give
// status 1.
enum class Ending { CloseButton, WindowManagerClose, QuitRequest, FatalErrorInLoop };

// Plays the user: once the main window shows, presses the full-screen button, then ends the
// program the chosen way; records whether full screen was still on at each last step.
class EndingHost : public tk::HeadlessHost {
  public:
    explicit EndingHost(Ending e) : ending_(e) {}

    // The starting values are the failing ones, so a hook that is never reached cannot pass for a
    // good result.
    bool fullBeforeEnding = false;
    bool fullWhenMainDestroyed = true;
    bool fullAtFatalError = true;
    bool mainDestroyed = false;

    // Acts only when the loop is about to wait with nothing pending and the main window is up, so
    // the full-screen click has been worked off before the ending starts. step_ goes from 0 to 2,
    // one action each; after that the host only passes events on.
    bool WaitEvent(tk::HostEvent& ev, int timeoutMs) override {
        if (step_ < 2 && timeoutMs != 0 && PendingEvents() == 0 && frmGame && frmGame->Visible() &&
            frmGame->WindowHandle() != 0) {
            // Remembered so that DestroyWindow can tell the main window from others.
            main_ = frmGame->WindowHandle();
            if (step_++ == 0)
                ClickOn(frmGame->btnMaxi);
            else
                End();
        }
        return HeadlessHost::WaitEvent(ev, timeoutMs);
    }
    void DestroyWindow(tk::WindowId w) override {
        if (w == main_ && main_ != 0) {
            mainDestroyed = true;
            // Must be read before the base class removes the window.
            fullWhenMainDestroyed = InFullScreen();
        }
        HeadlessHost::DestroyWindow(w);
    }
    void Present(tk::WindowId w, const tk::TBitmap& buffer,
                 std::span<const tk::TRect> changed) override {
        if (failNextPresent_) {
            // Cleared before the throw, so only one present fails and later painting goes through.
            failNextPresent_ = false;
            throw std::runtime_error("the display went away");
        }
        HeadlessHost::Present(w, buffer, changed);
    }
    void ShowFatalError(const std::string& message) override {
        // Taken before the message is recorded, to show the mode at the moment the user would see
        // it.
        fullAtFatalError = InFullScreen();
        HeadlessHost::ShowFatalError(message);
    }

  private:
    void ClickOn(const tk::TControl* c) {
        const tk::TRect r = c->ScreenRectInForm();
        const tk::TPoint o = frmGame->ClientOrigin();
        // Aims at the middle of the control: edges at 10 and 30 give 20, plus the client origin,
        // since host events use window pixels.
        Click(main_, o.X + (r.Left + r.Right) / 2, o.Y + (r.Top + r.Bottom) / 2);
    }
    void End() {
        // Recorded before the ending is requested; it proves that there was a full screen to
        // leave.
        fullBeforeEnding = InFullScreen();
        switch (ending_) {
        case Ending::CloseButton:
            ClickOn(frmGame->btnClose);
            break;
        case Ending::WindowManagerClose:
            Close(main_);
            break;
        case Ending::QuitRequest:
            Quit();
            break;
        case Ending::FatalErrorInLoop:
            failNextPresent_ = true;
            // The exposed window has to be presented again, and that present throws from inside
            // the message loop.
            Expose(main_);
            break;
        }
    }

    Ending ending_;
    int step_ = 0;
    tk::WindowId main_ = 0;
    bool failNextPresent_ = false;
};

struct Case {
    const char* name;
    Ending ending;
    int status;
};
// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class QuitInFullScreen : public ::testing::TestWithParam<Case> {};

TEST_P(QuitInFullScreen, LeavesFullScreenBeforeTheWindowsGo) {
    tessivo::RegisterBuiltinResources();
    EndingHost host(GetParam().ending);
    // Lets the host grant the full-screen request; the assertion on fullBeforeEnding depends on
    // it.
    host.SetFullScreenGranted(true);
    const int status = RunTessivo(host);

    EXPECT_EQ(status, GetParam().status);
    // An assertion and not an expectation: without full screen the checks that follow would pass
    // without proving anything.
    ASSERT_TRUE(host.fullBeforeEnding) << "the full-screen button did not take effect";
    ASSERT_TRUE(host.mainDestroyed);
    EXPECT_FALSE(host.fullWhenMainDestroyed) << "full screen still on as the main window went";
    EXPECT_FALSE(host.InFullScreen());
    EXPECT_TRUE(host.Windows().empty());
    if (GetParam().status != 0) {
        // Exactly one message, carrying the text thrown by Present, so a different failure is not
        // mistaken for the planned one.
        ASSERT_EQ(host.FatalErrors().size(), 1u);
        EXPECT_NE(host.FatalErrors()[0].find("the display went away"), std::string::npos);
        EXPECT_FALSE(host.fullAtFatalError) << "the message would show over the full-screen cover";
    } else {
        EXPECT_TRUE(host.FatalErrors().empty());
    }
}

// The case names become parts of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Endings, QuitInFullScreen,
                         ::testing::Values(Case{"CloseButton", Ending::CloseButton, 0},
                                           Case{"WindowManagerClose", Ending::WindowManagerClose,
                                                0},
                                           Case{"QuitRequest", Ending::QuitRequest, 0},
                                           Case{"FatalErrorInLoop", Ending::FatalErrorInLoop, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
