/*
 * Checks where key presses and the focus go on a form with three focusable controls. The tests
 * queue input on the host, and ProcessMessages then delivers it, so its effects can be checked
 * only after that call. The controls and the form's key handler write to one shared log, so its
 * order shows who heard what first.
 */
#include "tests/toolkit/windowing/harness.h"

namespace wtest {
namespace {

// A focusable control that keeps the keys it is told to keep.
class KeyProbe : public TCustomControl {
  public:
    KeyProbe(TComponent* owner, std::string name, Log& log) : TCustomControl(owner), log_(log) {
        Name = name;
        TabStop = true;
    }
    void KeyDown(std::uint16_t& key, TShiftState) override {
        log_.push_back(Name + " key " + std::to_string(key));
        // Zeroing the key uses it up, so the form's handler never sees it. With keeps left at 0
        // every real key passes on.
        if (key == keeps) key = 0;
    }
    void DoEnter() override { log_.push_back(Name + " enter"); }
    void DoExit() override { log_.push_back(Name + " exit"); }
    std::uint16_t keeps = 0;

  private:
    Log& log_;
};

class KeysAndFocus : public AppTest {
  protected:
    void SetUp() override {
        form = app->CreateForm<TForm>();
        form->SetClientSize(200, 100);
        a = Make("A", 0);
        b = Make("B", 40);
        c = Make("C", 80);
        form->OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState) {
            log.push_back("form key " + std::to_string(key));
        };
        // Shown only once the controls exist, so this showing gives A the focus and leaves "A
        // enter" in the log; tests that compare the whole log later clear it first.
        form->Show();
        app->ProcessMessages();
        win = form->WindowHandle();
    }
    KeyProbe* Make(const char* name, int x) {
        auto* k = new KeyProbe(form, name, log);
        k->SetParent(form);
        k->SetBounds(x, 0, 30, 30);
        return k;
    }
    TForm* form = nullptr;
    KeyProbe *a = nullptr, *b = nullptr, *c = nullptr;
    WindowId win = 0;
};

TEST_F(KeysAndFocus, ShowingFocusesTheFirstInTabOrder) {
    EXPECT_TRUE(a->Focused());
    EXPECT_EQ(log, (Log{"A enter"}));
}

TEST_F(KeysAndFocus, UnusedKeysGoOnToTheFormsHandler) {
    a->keeps = 13;
    log.clear();
    host.Key(win, 13);
    host.Key(win, 37);
    app->ProcessMessages();
    EXPECT_EQ(log, (Log{"A key 13", "A key 37", "form key 37"}));
}

TEST_F(KeysAndFocus, TabAndShiftTabWalkTheTabOrderAndWrap) {
    // The focus stays on A, now at 1, so the first Tab goes to B at 2 and the second wraps to C at
    // 0.
    c->SetTabOrder(0); // C, A, B
    log.clear();
    host.Key(win, 9);
    app->ProcessMessages();
    EXPECT_TRUE(b->Focused());
    host.Key(win, 9);
    app->ProcessMessages();
    EXPECT_TRUE(c->Focused()) << "wraps to the first";
    // Shift stays held for the next key: from C at 0 it wraps backwards to B.
    host.SetModifiers(hsShift);
    host.Key(win, 9);
    app->ProcessMessages();
    EXPECT_TRUE(b->Focused());
    EXPECT_EQ(log, (Log{"A exit", "B enter", "B exit", "C enter", "C exit", "B enter"}));
    EXPECT_EQ(c->TabOrder(), 0);
    EXPECT_EQ(a->TabOrder(), 1);
    EXPECT_EQ(b->TabOrder(), 2);
}

TEST_F(KeysAndFocus, TabSkipsHiddenDisabledAndNonTabStops) {
    b->SetEnabled(false);
    host.Key(win, 9);
    app->ProcessMessages();
    EXPECT_TRUE(c->Focused());
    b->SetEnabled(true);
    b->TabStop = false;
    // Hidden A, no longer focused, and B without its tab stop are both passed over, so Tab comes
    // round to C again.
    a->Hide();
    host.Key(win, 9);
    app->ProcessMessages();
    EXPECT_TRUE(c->Focused()) << "C is the only stop left";
}

TEST_F(KeysAndFocus, HidingTheFocusedControlDropsTheFocus) {
    log.clear();
    a->Hide();
    // No ProcessMessages before this: Hide itself drops the focus.
    EXPECT_FALSE(a->Focused());
    EXPECT_EQ(log, (Log{"A exit"}));
    host.Key(win, 37);
    app->ProcessMessages();
    EXPECT_EQ(log.back(), "form key 37");
}

TEST_F(KeysAndFocus, ClickingATabStopFocusesIt) {
    // B spans x 40 to 70, so 45 lands on it.
    host.Click(win, 45, 5);
    app->ProcessMessages();
    EXPECT_TRUE(b->Focused());
}

TEST_F(KeysAndFocus, KeysGoToTheFormTheHostSaysHasFocus) {
    TForm* other = app->CreateForm<TForm>();
    int otherKeys = 0;
    other->OnKeyDown = [&](TObject*, std::uint16_t&, TShiftState) { ++otherKeys; };
    other->Show();
    app->ProcessMessages();
    log.clear();
    host.Key(other->WindowHandle(), 40);
    app->ProcessMessages();
    EXPECT_EQ(otherKeys, 1);
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace wtest
