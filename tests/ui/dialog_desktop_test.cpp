// The dialogs on a desktop as the headless host's window manager has it: owned windows above
// their owner, a click raising and activating what it lands on (disabled or not), stay-on-top
// forgotten when a window is hidden, and the focus handed on a moment after a window goes.
// Each dialog, in normal and in full-screen mode, through each event that raises a window.
#include "tests/ui/dialog_fixture.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace uitest {
namespace {

// Checks that an open dialog stays the top window with the focus, whatever raises or disturbs the
// main window under it. Each run is one combination of dialog, screen mode and event: the test
// opens the dialog, applies the event and compares the host's stacking and focus with the
// toolkit's own state. The host hands the focus on with a delay, so every opening and every event
// is followed by a settling wait before anything is checked. Events other than closing are applied
// twice, and a full-screen run ends by returning to the desktop to check the window's saved
// position.
enum class Event {
    MainTitleClicked,
    MainBodyClicked,
    ShownAgain,
    OtherProgramAndBack,
    WmRestart,
    Closed
};

// These words become part of the test names, where GoogleTest takes only letters, digits and
// underscores, and they must differ from each other. The "?" is reached only by a value outside
// the enum.
const char* Name(Event e) {
    switch (e) {
    case Event::MainTitleClicked:
        return "MainTitleClicked";
    case Event::MainBodyClicked:
        return "MainBodyClicked";
    case Event::ShownAgain:
        return "ShownAgain";
    case Event::OtherProgramAndBack:
        return "OtherProgramAndBack";
    case Event::WmRestart:
        return "WmRestart";
    case Event::Closed:
        return "Closed";
    }
    return "?";
}

using Scenario = std::tuple<int, bool, Event>; // dialog (0 New, 1 Configure, 2 About), full screen

class DialogOnTheDesktop : public DialogFixture, public ::testing::WithParamInterface<Scenario> {
  protected:
    // The focus delay of 30 is what makes Settle necessary. The main window is given the focus by
    // hand, so that each run starts with the program active.
    void SetUp() override {
        DialogFixture::SetUp();
        host.SetFocusDelay(30);
        host.FocusIn(Win(frmGame));
        Pump();
    }

    tk::TForm* Dialog() const {
        switch (std::get<0>(GetParam())) {
        case 0:
            return frmNew;
        case 1:
            return frmConfig;
        default:
            return frmAbout;
        }
    }
    // Works by a click in the main window, so no dialog may be showing when it is called.
    void Open() {
        switch (std::get<0>(GetParam())) {
        case 0:
            OpenNew();
            break;
        case 1:
            OpenConfig();
            break;
        default:
            OpenAbout();
            break;
        }
        Settle();
    }
    // Lets the delayed focus land and any standing focus-out count.
    void Settle() {
        Pump();
        // 100 is well past the focus delay of 30 set in SetUp; the longer wait after it covers
        // what takes more time.
        Wait(100);
        Wait(1000);
    }
    // Every event but ShownAgain, OtherProgramAndBack and Closed leaves the dialog open and acts
    // on the windows around it. The wait at the end means that callers can check at once.
    void Step(Event e) {
        tk::TForm* d = Dialog();
        switch (e) {
        case Event::MainTitleClicked:
            // The main window is disabled here, yet the host's window manager still raises and
            // activates what is clicked, so the program has to bring the dialog forward again.
            host.Click(Win(frmGame), 150, 8);
            break;
        case Event::MainBodyClicked:
            host.Click(Win(frmGame), 100, 228);
            break;
        case Event::ShownAgain:
            host.Close(Win(d));
            // The close must have settled before the next opening, as the main window has to be
            // enabled again to take the click.
            Settle();
            Open();
            break;
        case Event::OtherProgramAndBack:
            host.ActivateOtherProgram();
            Settle();
            // Leaving the program minimises it only in full screen; on the desktop its windows
            // stay as they are. Both cases then go through the same restore.
            EXPECT_EQ(host.MinimizedAll(), frmGame->FullScreen)
                << "away from full screen, minimised";
            host.Restore();
            break;
        case Event::WmRestart:
            host.RestartWindowManager();
            break;
        case Event::Closed:
            host.Close(Win(d));
            break;
        }
        Settle();
    }

    void ExpectDialogOnTopAndFocused(const std::string& when) {
        SCOPED_TRACE(when);
        tk::TForm* d = Dialog();
        ASSERT_TRUE(d->Visible());
        const auto z = host.ZOrder();
        const auto main = std::find(z.begin(), z.end(), Win(frmGame));
        // Finding the main window also proves that the list is not empty, which back() below
        // needs.
        ASSERT_NE(main, z.end());
        EXPECT_EQ(z.back(), Win(d)) << "the dialog is the top window";
        EXPECT_EQ(host.Focused(), Win(d));
        EXPECT_TRUE(d->Active());
        EXPECT_FALSE(frmGame->Enabled());
        ExpectModeHeld();
        // Staying on top is asked for only in full screen, and of both windows.
        if (std::get<1>(GetParam())) {
            EXPECT_TRUE(host.Get(Win(d)).stayOnTop);
            EXPECT_TRUE(host.Get(Win(frmGame)).stayOnTop);
        }
    }
    // The form's own flag and the host's view of the screen are compared separately, since one
    // could change without the other.
    void ExpectModeHeld() {
        EXPECT_FALSE(host.MinimizedAll());
        EXPECT_EQ(frmGame->FullScreen, std::get<1>(GetParam()));
        EXPECT_EQ(host.InFullScreen(), std::get<1>(GetParam()));
    }
};

TEST_P(DialogOnTheDesktop, StaysAboveTheMainWindowAndKeepsTheFocus) {
    const bool full = std::get<1>(GetParam());
    const Event e = std::get<2>(GetParam());
    // Moves the window to a place of its own before full screen, so that the check at the end can
    // tell a restored position from a default one.
    host.DragWindow(Win(frmGame), 100, 50);
    Pump();
    if (full) {
        ClickControl(frmGame->btnMaxi);
        ASSERT_TRUE(frmGame->FullScreen);
    }
    Open();
    ExpectDialogOnTopAndFocused("shown");
    Step(e);
    if (e == Event::Closed) {
        EXPECT_FALSE(Dialog()->Visible());
        EXPECT_TRUE(frmGame->Enabled());
        EXPECT_EQ(host.Focused(), Win(frmGame));
        EXPECT_TRUE(frmGame->Active());
        ExpectModeHeld();
    } else {
        ExpectDialogOnTopAndFocused(Name(e));
        Step(e); // and once more: the second time finds what the first left
        ExpectDialogOnTopAndFocused(std::string(Name(e)) + " again");
        // The dialog must be gone before the last step, because btnMaxi takes no click while the
        // main window is disabled.
        host.Close(Win(Dialog()));
        Settle();
        ExpectModeHeld();
    }
    if (full) {
        ClickControl(frmGame->btnMaxi);
        const auto& w = host.Get(Win(frmGame));
        EXPECT_EQ((tk::TPoint{w.left, w.top}), (tk::TPoint{100, 50})) << "the saved position held";
    }
}

// Dialog 1, full screen and WmRestart give "ConfigureFullWmRestart". The array follows the
// numbering used by Dialog and Open.
std::string ScenarioName(const ::testing::TestParamInfo<Scenario>& info) {
    static const char* const dialogs[] = {"New", "Configure", "About"};
    return std::string(dialogs[std::get<0>(info.param)]) +
           (std::get<1>(info.param) ? "Full" : "Normal") + Name(std::get<2>(info.param));
}

// Three dialogs, two modes and six events make 36 tests. A new event has to be added to this list
// as well as to the enum, or it is never run.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, DialogOnTheDesktop,
    ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Bool(),
                       ::testing::Values(Event::MainTitleClicked, Event::MainBodyClicked,
                                         Event::ShownAgain, Event::OtherProgramAndBack,
                                         Event::WmRestart, Event::Closed)),
    ScenarioName);

} // namespace
} // namespace uitest
