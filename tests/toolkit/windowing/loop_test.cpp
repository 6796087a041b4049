#include "tests/toolkit/windowing/harness.h"

namespace wtest {
namespace {

using Loop = AppTest;

TEST_F(Loop, ProcessMessagesNeverBlocks) {
    auto* t = new TTimer(app.get());
    t->SetInterval(5000);
    host.PushAt(3000, HostEvent{HostEventType::Quit});
    app->ProcessMessages();
    EXPECT_EQ(host.NowMs(), 0u) << "nothing pending: it returns at once, the clock stands";
    EXPECT_FALSE(app->Terminated()) << "an event due later is not waited for";
}

TEST_F(Loop, FirstCreatedFormIsTheMainFormAndOnCreateRunsAfterConstruction) {
    struct Made : TForm {
        explicit Made(TComponent* o) : TForm(o) {
            ready = true;
            OnCreate = [this](TObject*) { sawReady = ready; };
        }
        bool ready = false, sawReady = false;
    };
    auto* first = app->CreateForm<Made>();
    auto* second = app->CreateForm<Made>();
    EXPECT_EQ(app->MainForm(), first);
    EXPECT_NE(app->MainForm(), second);
    EXPECT_TRUE(first->sawReady);
    EXPECT_FALSE(first->Visible()) << "forms are created hidden";
}

TEST_F(Loop, ClosingTheMainFormEndsRunAndOtherFormsOnlyHide) {
    TForm* main = app->CreateForm<TForm>();
    main->SetClientSize(50, 50);
    TForm* dialog = app->CreateForm<TForm>();
    dialog->SetClientSize(20, 20);
    int hides = 0;
    dialog->OnHide = [&](TObject*) { ++hides; };
    main->OnShow = [&](TObject*) {
        dialog->Show();
        host.PushAt(100, HostEvent{HostEventType::CloseRequest, dialog->WindowHandle()});
        host.PushAt(200, HostEvent{HostEventType::CloseRequest, main->WindowHandle()});
    };
    app->Run();
    EXPECT_EQ(host.NowMs(), 200u);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(main->Visible()) << "the main window goes when the program ends";
    EXPECT_FALSE(host.Get(main->WindowHandle()).visible);
}

TEST_F(Loop, QuitClosesTheMainForm) {
    TForm* main = app->CreateForm<TForm>();
    main->SetClientSize(50, 50);
    host.PushAt(10, HostEvent{HostEventType::Quit});
    app->Run();
    EXPECT_TRUE(app->Terminated());
    EXPECT_FALSE(main->Visible());
}

TEST_F(Loop, RunAfterAnEarlyQuitShowsNothing) {
    host.Quit(); // arrives while the splash is up, before any main form exists
    app->ProcessMessages();
    TForm* main = app->CreateForm<TForm>();
    app->Run();
    EXPECT_FALSE(main->Visible());
    EXPECT_EQ(main->WindowHandle(), 0u) << "the main window never appeared";
}

TEST_F(Loop, OwnerDeletesWhatItOwnsNewestFirst) {
    std::vector<std::string> gone;
    struct Noted : TComponent {
        Noted(TComponent* o, std::string n, std::vector<std::string>& g)
            : TComponent(o), name(n), gone(g) {}
        ~Noted() override { gone.push_back(name); }
        std::string name;
        std::vector<std::string>& gone;
    };
    auto* root = new Noted(nullptr, "root", gone);
    new Noted(root, "a", gone);
    auto* b = new Noted(root, "b", gone);
    new Noted(b, "b1", gone);
    new Noted(root, "c", gone);
    auto* d = new Noted(root, "d", gone);
    delete d; // deleted by hand: the owner forgets it
    gone.clear();
    delete root;
    // Each destructor body runs before its owned ones go: root, then c, b (with b1), a.
    EXPECT_EQ(gone, (std::vector<std::string>{"root", "c", "b", "b1", "a"}));
}

TEST_F(Loop, ApplicationDestroysFormsNewestFirstWithOnDestroyWhileFieldsLive) {
    std::vector<std::string> order;
    struct Owned : TForm {
        Owned(TComponent* o, std::vector<std::string>& order, std::string n) : TForm(o), name(n) {
            OnDestroy = [this, &order](TObject*) { order.push_back(name); };
        }
        std::string name;
    };
    app->CreateForm<TForm>();
    new Owned(app.get(), order, "first");
    new Owned(app.get(), order, "second");
    app.reset();
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(Application, nullptr);
    EXPECT_EQ(Screen, nullptr);
}

TEST_F(Loop, DestroyedFormTakesItsWindowAlong) {
    TForm* f = ShownForm(10, 10);
    const WindowId w = f->WindowHandle();
    ASSERT_NE(host.Find(w), nullptr);
    delete f;
    EXPECT_EQ(host.Find(w), nullptr);
    app->ProcessMessages(); // the focus change the window left behind is harmless
}

// Deactivation is focus leaving every window of the program for another program, not moving
// between them, whatever batches the FocusOut and the FocusIn come in.
TEST_F(Loop, DeactivateOnlyWhenAnotherProgramHoldsTheFocus) {
    TForm* main = ShownForm(50, 50);
    TForm* dialog = ShownForm(20, 20);
    const WindowId m = main->WindowHandle(), d = dialog->WindowHandle();
    int deactivations = 0;
    app->OnDeactivate = [&](TObject*) { ++deactivations; };
    app->ProcessMessages();

    // Our own windows, the FocusIn 100 ms after the FocusOut, in a later batch.
    host.Push(HostEvent{HostEventType::FocusOut, d});
    app->ProcessMessages();
    host.Advance(100);
    host.FocusIn(m);
    app->ProcessMessages();
    host.Advance(1000);
    app->ProcessMessages();
    EXPECT_EQ(deactivations, 0);

    // Nobody has the focus (a window manager restarting, slowly): not deactivated.
    host.SetFocusDelay(3000);
    host.RestartWindowManager();
    for (int i = 0; i < 5; ++i) {
        app->ProcessMessages();
        host.Advance(1000);
    }
    EXPECT_EQ(deactivations, 0);

    // Another program, as X already says when the FocusOut is read: at once, and only once.
    host.ActivateOtherProgram();
    app->ProcessMessages();
    EXPECT_EQ(deactivations, 1) << "no wait once another program is known to have it";
    host.Advance(1000);
    app->ProcessMessages();
    EXPECT_EQ(deactivations, 1);
    host.FocusOut(m);
    host.Advance(1000);
    app->ProcessMessages();
    EXPECT_EQ(deactivations, 1) << "already inactive";
    host.FocusIn(d);
    app->ProcessMessages();
    host.ActivateOtherProgram();
    app->ProcessMessages();
    host.Advance(1000);
    app->ProcessMessages();
    EXPECT_EQ(deactivations, 2);
}

// A host whose answer to "another program?" the test sets, with no event of its own.
struct AnswerHost : HeadlessHost {
    bool other = false;
    bool OtherProgramFocused() override { return other; }
};

// While nobody is known to hold the focus, the wait sleeps on the host clock like a timer; it
// does not spin, and another program found then is deactivation at that look.
TEST(FocusCheck, HandleMessageWakesWhenAStandingFocusOutIsDue) {
    AnswerHost host;
    TApplication app(host);
    TForm* main = app.CreateForm<TForm>();
    main->SetClientSize(50, 50);
    main->Show();
    int deactivations = 0;
    app.OnDeactivate = [&](TObject*) { ++deactivations; };
    host.FocusIn(main->WindowHandle());
    app.ProcessMessages();
    host.Push(HostEvent{HostEventType::FocusOut, main->WindowHandle()});
    const std::uint64_t t0 = host.NowMs();
    app.ProcessMessages();
    EXPECT_EQ(deactivations, 0) << "nobody has it yet";
    host.other = true;
    host.PushAt(t0 + 60000, HostEvent{HostEventType::Quit}); // never reached in this test
    app.HandleMessage();
    EXPECT_EQ(deactivations, 1);
    EXPECT_GE(host.NowMs(), t0 + 250);
    EXPECT_LT(host.NowMs(), t0 + 1000);
}

// A focus move between our own windows that passes through another program's for a moment
// (a window manager that focuses the window beneath a closed dialog first) is deactivation
// only where the FocusOut is read while the other program still has it; a FocusIn of ours in
// the same batch leaves nothing to decide.
TEST(FocusCheck, AFocusInInTheSameBatchIsNoDeactivation) {
    AnswerHost host;
    TApplication app(host);
    TForm* main = app.CreateForm<TForm>();
    main->SetClientSize(50, 50);
    main->Show();
    TForm* dialog = app.CreateForm<TForm>();
    dialog->SetClientSize(20, 20);
    dialog->Show();
    int deactivations = 0;
    app.OnDeactivate = [&](TObject*) { ++deactivations; };
    host.FocusIn(dialog->WindowHandle());
    app.ProcessMessages();
    host.other = true;
    host.Push(HostEvent{HostEventType::FocusOut, dialog->WindowHandle()});
    host.Push(HostEvent{HostEventType::FocusIn, main->WindowHandle()});
    app.ProcessMessages();
    host.Advance(1000);
    app.ProcessMessages();
    EXPECT_EQ(deactivations, 0);
}

// The window manager iconifies the program (its own key, a task-bar click) with no other
// window to give the focus to: the focus goes to nobody, and the minimise alone, once it has
// stood, is the deactivation. A window-manager restart minimises and restores at once: none.
TEST_F(Loop, IconifiedByTheWindowManagerIsDeactivationOnceItStands) {
    TForm* main = ShownForm(50, 50);
    int deactivations = 0, restores = 0;
    app->OnDeactivate = [&](TObject*) { ++deactivations; };
    app->OnRestore = [&](TObject*) { ++restores; };
    host.FocusIn(main->WindowHandle());
    app->ProcessMessages();

    host.RestartWindowManager();
    for (int i = 0; i < 10; ++i) {
        app->ProcessMessages();
        host.Advance(100);
    }
    EXPECT_EQ(deactivations, 0) << "a restart is no iconify";

    host.Minimize();
    app->ProcessMessages();
    EXPECT_FALSE(host.OtherProgramFocused());
    EXPECT_EQ(deactivations, 0) << "within the moment";
    host.Advance(300);
    app->ProcessMessages();
    EXPECT_EQ(deactivations, 1);
    host.Restore();
    app->ProcessMessages();
    EXPECT_EQ(restores, 2);
    host.Advance(1000);
    app->ProcessMessages();
    EXPECT_EQ(deactivations, 1);
}

// A dialog closes: the window manager hands the focus on only a moment later, and the main
// window asks for it meanwhile; nothing of this is another program.
TEST_F(Loop, ClosingAnOwnedFormGivesTheFocusBackToTheMainForm) {
    host.SetFocusDelay(40);
    TForm* main = ShownForm(50, 50);
    TForm* dialog = ShownForm(20, 20);
    int deactivations = 0;
    app->OnDeactivate = [&](TObject*) { ++deactivations; };
    host.FocusIn(dialog->WindowHandle());
    app->ProcessMessages();
    dialog->Close();
    for (int i = 0; i < 10; ++i) {
        app->ProcessMessages();
        host.Advance(20);
    }
    app->ProcessMessages();
    EXPECT_EQ(deactivations, 0);
    EXPECT_EQ(host.Focused(), main->WindowHandle());
    EXPECT_TRUE(main->Active());
}

TEST_F(Loop, RestoreAfterMinimise) {
    ShownForm(50, 50);
    int restores = 0;
    app->OnRestore = [&](TObject*) { ++restores; };
    host.Push(HostEvent{HostEventType::Restored}); // not minimised: a stray restore is nothing
    app->ProcessMessages();
    EXPECT_EQ(restores, 0);
    app->Minimize();
    EXPECT_TRUE(host.MinimizedAll());
    app->ProcessMessages();
    host.Restore();
    app->ProcessMessages();
    EXPECT_EQ(restores, 1);
    host.Minimize(); // by the user this time
    host.Restore();
    app->ProcessMessages();
    EXPECT_EQ(restores, 2);
}

TEST_F(Loop, FullScreenGrantedMakesTheScreen320x240UntilRestored) {
    host.SetScreenSize(1024, 768);
    EXPECT_EQ(Screen->Width(), 1024);
    EXPECT_EQ(Screen->Height(), 768);
    EXPECT_TRUE(Screen->ChangeDisplayMode(320, 240, 16));
    EXPECT_EQ(Screen->Width(), 320);
    EXPECT_EQ(Screen->Height(), 240);
    EXPECT_EQ(host.FullScreenBpp(), 16);
    Screen->RestoreDisplayMode();
    EXPECT_EQ(Screen->Width(), 1024);
    EXPECT_EQ(Screen->Height(), 768);
    Screen->RestoreDisplayMode(); // leaving when not in it changes nothing
    EXPECT_EQ(Screen->Width(), 1024);
}

TEST_F(Loop, FullScreenRefusedChangesNothing) {
    host.SetScreenSize(800, 600);
    host.SetFullScreenGranted(false);
    EXPECT_FALSE(Screen->ChangeDisplayMode(320, 240, 16));
    EXPECT_FALSE(host.InFullScreen());
    EXPECT_EQ(Screen->Width(), 800);
    EXPECT_EQ(Screen->Height(), 600);
    EXPECT_FALSE(Screen->ChangeDisplayMode(320, 240, 16)) << "a second press tries again";
    EXPECT_EQ(host.FullScreenRequests(), 2);
}

TEST_F(Loop, StayOnTopAndPositionReachTheHost) {
    TForm* f = ShownForm(50, 50);
    const WindowId w = f->WindowHandle();
    f->SetFormStyle(TFormStyle::StayOnTop);
    f->SetBounds(7, 9, f->Width(), f->Height());
    EXPECT_TRUE(host.Get(w).stayOnTop);
    EXPECT_EQ(host.WindowPosition(w), (TPoint{7, 9}));
    f->SetFormStyle(TFormStyle::Normal);
    EXPECT_FALSE(host.Get(w).stayOnTop);
    EXPECT_EQ(host.StayOnTopLog(), (std::vector<std::pair<WindowId, bool>>{{w, true}, {w, false}}));
}

TEST_F(Loop, AWindowDraggedByTheWindowManagerReportsItsNewPosition) {
    TForm* f = ShownForm(50, 50);
    host.DragWindow(f->WindowHandle(), 100, 50);
    app->ProcessMessages();
    EXPECT_EQ(f->Left(), 100);
    EXPECT_EQ(f->Top(), 50);
    f->SetBounds(0, 0, f->Width(), f->Height());
    EXPECT_EQ(host.WindowPosition(f->WindowHandle()), (TPoint{0, 0}));
}

TEST_F(Loop, ShownFormsAreRaisedAndTakeTheFocus) {
    TForm* main = ShownForm(10, 10);
    TForm* a = ShownForm(10, 10);
    TForm* b = ShownForm(10, 10);
    EXPECT_EQ(host.ZOrder().back(), b->WindowHandle());
    a->Show(); // showing a shown form brings it to the front
    app->ProcessMessages();
    EXPECT_EQ(host.ZOrder().back(), a->WindowHandle());
    EXPECT_TRUE(a->Active());
    EXPECT_FALSE(b->Active());
    main->Show(); // the main form takes the focus, but what it owns stays above it
    app->ProcessMessages();
    EXPECT_TRUE(main->Active());
    EXPECT_EQ(host.ZOrder(),
              (std::vector<WindowId>{main->WindowHandle(), b->WindowHandle(), a->WindowHandle()}));
}

// Only the main form stands on its own on the desktop; the others belong to it. A form shown
// before there is a main form (a splash) belongs to nothing, and has no task-bar entry either.
TEST_F(Loop, EveryFormButTheMainOneBelongsToItAndHasNoTaskbarEntry) {
    TForm* splash = new TForm(app.get());
    splash->SetClientSize(30, 10);
    splash->Show();
    TForm* main = ShownForm(50, 50);
    TForm* dialog = ShownForm(20, 20);
    const auto& s = host.Get(splash->WindowHandle());
    const auto& m = host.Get(main->WindowHandle());
    const auto& d = host.Get(dialog->WindowHandle());
    EXPECT_EQ(s.owner, 0u);
    EXPECT_FALSE(s.taskbarEntry);
    EXPECT_EQ(m.owner, 0u);
    EXPECT_TRUE(m.taskbarEntry);
    EXPECT_EQ(d.owner, main->WindowHandle());
    EXPECT_FALSE(d.taskbarEntry);
    delete splash;
}

// A window manager drops the stay-on-top state of a window it unmaps; the form tells it again.
TEST_F(Loop, StayOnTopIsToldAgainAtEveryShowing) {
    ShownForm(50, 50);
    TForm* dialog = ShownForm(20, 20);
    dialog->SetFormStyle(TFormStyle::StayOnTop);
    for (int i = 0; i < 3; ++i) {
        dialog->Hide();
        EXPECT_FALSE(host.Get(dialog->WindowHandle()).stayOnTop) << "as the window manager has it";
        dialog->Show();
        app->ProcessMessages();
        EXPECT_TRUE(host.Get(dialog->WindowHandle()).stayOnTop) << "showing " << i + 2;
    }
}

// A click on a disabled main form: the window manager raises and activates it, the form it
// owns stays above it (owned) and takes the focus back.
TEST_F(Loop, ADisabledMainFormHandsTheFocusToTheFormItOwns) {
    TForm* main = ShownForm(50, 50);
    TForm* dialog = ShownForm(20, 20);
    main->SetEnabled(false);
    app->ProcessMessages();
    host.Click(main->WindowHandle(), 5, 5);
    app->ProcessMessages();
    app->ProcessMessages();
    EXPECT_EQ(host.ZOrder().back(), dialog->WindowHandle());
    EXPECT_EQ(host.Focused(), dialog->WindowHandle());
    EXPECT_TRUE(dialog->Active());
    main->SetEnabled(true);
    host.Click(main->WindowHandle(), 5, 5);
    app->ProcessMessages();
    EXPECT_EQ(host.Focused(), main->WindowHandle()) << "an enabled main form keeps it";
    EXPECT_EQ(host.ZOrder().back(), dialog->WindowHandle()) << "and its dialog still lies above";
}

TEST_F(Loop, PlayWaveReachesTheHostInOrder) {
    const std::uint8_t one[] = {1, 2, 3}, two[] = {4, 5};
    PlayWave(one);
    host.Advance(5);
    PlayWave(two);
    ASSERT_EQ(host.Cues().size(), 2u);
    EXPECT_EQ(host.Cues()[0].size, 3u);
    EXPECT_EQ(host.Cues()[1].size, 2u);
    EXPECT_EQ(host.Cues()[1].atMs, 5u);
    EXPECT_NE(host.Cues()[0].hash, host.Cues()[1].hash);
}

// Left with nobody holding the focus (the desktop clicked), the loop asks the host less and
// less often, so a game left like that for hours does not wake four times a second; another
// program taking the focus later is still seen within two seconds.
TEST(FocusCheck, NobodyFocusedIsAskedLessAndLessOften) {
    struct CountingHost : HeadlessHost {
        int asked = 0;
        bool OtherProgramFocused() override {
            ++asked;
            return HeadlessHost::OtherProgramFocused();
        }
    } host;
    TApplication app(host);
    int deactivations = 0;
    app.OnDeactivate = [&](TObject*) { ++deactivations; };
    TForm* f = app.CreateForm<TForm>();
    f->SetClientSize(50, 50);
    f->Show();
    app.ProcessMessages();
    host.Push(HostEvent{HostEventType::FocusOut, f->WindowHandle()});
    const std::uint64_t start = host.NowMs();
    while (host.NowMs() < start + 60000)
        app.HandleMessage();
    // At once, then 250, 750, 1750, 3750 ms, then every 2 s: 34 looks in a minute, not 240.
    EXPECT_GE(host.asked, 5);
    EXPECT_LE(host.asked, 34);
    EXPECT_EQ(deactivations, 0);
    host.ActivateOtherProgram();
    const std::uint64_t other = host.NowMs();
    while (deactivations == 0 && host.NowMs() < other + 5000)
        app.HandleMessage();
    EXPECT_EQ(deactivations, 1);
    EXPECT_LE(host.NowMs() - other, 2000u);
}

} // namespace
} // namespace wtest
