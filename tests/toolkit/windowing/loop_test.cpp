#include "harness.h"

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
        Noted(TComponent* o, std::string n, std::vector<std::string>& g) : TComponent(o), name(n), gone(g) {}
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

// Deactivation is focus leaving every window of the program, not moving between them.
TEST_F(Loop, DeactivateOnlyWhenFocusLeavesAllOurWindows) {
    TForm* main = ShownForm(50, 50);
    TForm* dialog = ShownForm(20, 20);
    const WindowId m = main->WindowHandle(), d = dialog->WindowHandle();
    int deactivations = 0;
    app->OnDeactivate = [&](TObject*) { ++deactivations; };
    app->ProcessMessages();

    struct Step {
        std::vector<std::pair<HostEventType, WindowId>> batch;
        int want; // deactivations so far
    } steps[] = {
        {{{HostEventType::FocusOut, d}, {HostEventType::FocusIn, m}}, 0}, // to our own window
        {{{HostEventType::FocusOut, m}}, 1},                              // to another program
        {{{HostEventType::FocusOut, m}}, 1},                              // already inactive
        {{{HostEventType::FocusIn, d}}, 1},
        {{{HostEventType::FocusOut, d}, {HostEventType::FocusIn, m}, {HostEventType::FocusOut, m}}, 2},
    };
    for (const Step& s : steps) {
        for (auto [type, w] : s.batch)
            host.Push(HostEvent{type, w});
        app->ProcessMessages();
        EXPECT_EQ(deactivations, s.want);
    }
    // A dialog closing hands the focus to the main window: no deactivation.
    host.FocusIn(d);
    app->ProcessMessages();
    dialog->Close();
    app->ProcessMessages();
    EXPECT_EQ(deactivations, 2);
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
    TForm* a = ShownForm(10, 10);
    TForm* b = ShownForm(10, 10);
    EXPECT_EQ(host.ZOrder().back(), b->WindowHandle());
    a->Show(); // showing a shown form brings it to the front
    app->ProcessMessages();
    EXPECT_EQ(host.ZOrder().back(), a->WindowHandle());
    EXPECT_TRUE(a->Active());
    EXPECT_FALSE(b->Active());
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

} // namespace
} // namespace wtest
