#include "tests/toolkit/windowing/harness.h"

#include <algorithm>
#include <functional>
#include <map>

namespace wtest {
namespace {

constexpr std::uint16_t vkReturn = 13, vkLeft = 37;

// A focused control that writes down its window's keys, downs and ups.
class KeyLog : public TCustomControl {
  public:
    KeyLog(TComponent* owner, std::string name, Log& log) : TCustomControl(owner), log_(log) {
        Name = name;
        TabStop = true;
    }
    void KeyDown(std::uint16_t& key, TShiftState) override {
        log_.push_back(Name + " down " + std::to_string(key));
        if (OnKey) OnKey(key);
    }
    void KeyUp(std::uint16_t& key, TShiftState) override {
        log_.push_back(Name + " up " + std::to_string(key));
    }
    std::function<void(std::uint16_t)> OnKey;

  private:
    Log& log_;
};

// A main window and a dialog, each writing down the keys it is given.
class KeyOwner : public AppTest {
  protected:
    void SetUp() override {
        host.SetKeyRepeat({true, 300, 50});
        main = Logged("main");
        dialog = Logged("dialog");
        dialog->Hide();
        host.FocusIn(main->WindowHandle());
        app->ProcessMessages();
        log.clear();
    }
    TForm* Logged(const std::string& name) {
        TForm* f = app->CreateForm<TForm>();
        f->SetClientSize(60, 40);
        auto* k = new KeyLog(f, name, log);
        k->SetParent(f);
        k->SetBounds(0, 0, 20, 20);
        keys[name] = k;
        f->Show();
        app->ProcessMessages();
        return f;
    }
    void RunFor(std::uint64_t ms) {
        const std::uint64_t until = host.NowMs() + ms;
        host.PushAt(until, HostEvent{HostEventType::None});
        while (host.NowMs() < until)
            app->HandleMessage();
    }
    int Count(const std::string& entry) const {
        return int(std::count(log.begin(), log.end(), entry));
    }
    TForm* main = nullptr;
    TForm* dialog = nullptr;
    std::map<std::string, KeyLog*> keys;
};

// Enter held in a dialog whose Enter closes it: X's repeats and the release then come to the
// main window, which must not take them for presses of its own.
TEST_F(KeyOwner, AKeyHeldWhileADialogClosesDoesNothingInTheMainWindow) {
    keys["dialog"]->OnKey = [this](std::uint16_t key) {
        if (key == vkReturn) dialog->Hide();
    };
    dialog->Show();
    host.RaiseWindow(dialog->WindowHandle());
    app->ProcessMessages();
    host.HoldKey(dialog->WindowHandle(), vkReturn, 1000);
    RunFor(1500);
    EXPECT_EQ(host.Focused(), main->WindowHandle());
    EXPECT_EQ(Count("dialog down 13"), 1);
    EXPECT_EQ(Count("main down 13"), 0) << "no repeat of the dialog's key";
    EXPECT_EQ(Count("main up 13"), 0);
    // Pressed again, it is the main window's.
    host.HoldKey(main->WindowHandle(), vkReturn, 500);
    RunFor(600);
    EXPECT_GE(Count("main down 13"), 2) << "the press and its repeats";
    EXPECT_EQ(Count("main up 13"), 1);
}

// The same the other way: an arrow held in the main window while a dialog opens over it.
TEST_F(KeyOwner, TheMainWindowsKeyHeldWhileADialogOpensDoesNothingThere) {
    host.HoldKey(main->WindowHandle(), vkLeft, 1000);
    RunFor(100);
    dialog->Show();
    host.RaiseWindow(dialog->WindowHandle());
    RunFor(1000);
    EXPECT_EQ(host.Focused(), dialog->WindowHandle());
    EXPECT_EQ(Count("main down 37"), 1);
    EXPECT_EQ(Count("dialog down 37"), 0);
    EXPECT_EQ(Count("dialog up 37"), 0);
}

// A key the program never saw go down (held when it started, or pressed in another program)
// repeats nowhere, and its release is taken as ever; a press in one window and its release
// there act, of course. The SDL host flags as a repeat the press SDL makes up for a key already
// held when a window gets the focus, after it had let the key go when the focus left.
TEST_F(KeyOwner, RepeatsOfNoPressDoNothingAndKeysThatStayAct) {
    host.KeyUp(main->WindowHandle(), vkLeft);
    host.KeyDown(main->WindowHandle(), vkLeft, true);
    host.Key(main->WindowHandle(), vkReturn);
    app->ProcessMessages();
    EXPECT_EQ(log, (Log{"main up 37", "main down 13", "main up 13"}));
    log.clear();
    // Pressed in the dialog, let go by the host as the focus left it, then the made-up press.
    dialog->Show();
    host.RaiseWindow(dialog->WindowHandle());
    app->ProcessMessages();
    host.KeyDown(dialog->WindowHandle(), vkReturn);
    host.KeyUp(dialog->WindowHandle(), vkReturn);
    app->ProcessMessages();
    dialog->Hide();
    app->ProcessMessages();
    host.KeyDown(main->WindowHandle(), vkReturn, true);
    host.KeyDown(main->WindowHandle(), vkReturn, true);
    app->ProcessMessages();
    EXPECT_EQ(log, (Log{"dialog down 13", "dialog up 13"}));
}

} // namespace
} // namespace wtest
