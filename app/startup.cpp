#include "app/startup.h"

#include "media/unitMultimedia.h"
#include "model/unitGame.h"
#include "profile/store.h"
#include "toolkit/draw/cursor_image.h"
#include "toolkit/host/host.h"
#include "toolkit/windowing/forms.h"
#include "ui/formAbout.h"
#include "ui/formConfig.h"
#include "ui/formEditor.h"
#include "ui/formGame.h"
#include "ui/formHelp.h"
#include "ui/formNew.h"
#include "ui/formSplash.h"
#include "ui/remembered.h"

#include <exception>
#include <memory>
#include <string>

namespace {

void Tell(const StartupObserver& observe, StartupStep step) {
    if (observe) observe(step);
}

// Whatever happens between showing the splash and the end of the wait, the splash goes.
struct SplashGuard {
    SplashGuard() = default;
    SplashGuard(const SplashGuard&) = delete;
    SplashGuard& operator=(const SplashGuard&) = delete;
    ~SplashGuard() {
        delete frmSplash;
        frmSplash = nullptr;
    }
};

// The icon can only go on the native window, which exists from the main window's first show.
void PutIconOnMainWindow(tk::TApplication& app) {
    std::shared_ptr<tk::TBitmap> icon = tk::LoadIconPicture("MAINICON", 32);
    tk::TNotifyEvent previous = frmGame->OnShow;
    frmGame->OnShow = [&app, icon, previous](tk::TObject* sender) {
        app.GetHost().SetWindowIcon(frmGame->WindowHandle(), *icon);
        if (previous) previous(sender);
    };
}

void CreateWindows(tk::TApplication& app, const StartupObserver& observe) {
    frmGame = app.CreateForm<TfrmGame>();
    PutIconOnMainWindow(app);
    Tell(observe, StartupStep::GameFormCreated);
    frmNew = app.CreateForm<TfrmNew>();
    Tell(observe, StartupStep::NewFormCreated);
    frmAbout = app.CreateForm<TfrmAbout>();
    Tell(observe, StartupStep::AboutFormCreated);
    frmConfig = app.CreateForm<TfrmConfig>();
    Tell(observe, StartupStep::ConfigFormCreated);
    frmGame->frmHelp = app.CreateForm<TfrmHelp>();
    frmNew->frmEditor = app.CreateForm<TfrmEditor>();
}

// Once, after the splash: a timer fires only from the event loop, so the help opens right
// after the main window has appeared, above it, as a dialog does.
void ShowHelpWhenMainIsUp() {
    auto* once = new tk::TTimer(frmGame);
    once->SetInterval(1);
    once->OnTimer = [once](tk::TObject*) {
        once->SetEnabled(false);
        if (frmGame->frmHelp && frmGame->Visible()) frmGame->frmHelp->Show();
    };
}

// Every program-wide reference back to nothing, once the application has destroyed the windows.
void ForgetWindows() {
    frmGame = nullptr;
    frmNew = nullptr;
    frmAbout = nullptr;
    frmConfig = nullptr;
}

} // namespace

void Startup(tk::TApplication& app, const StartupObserver& observe, TProfileStore* profile) {
    // Owned by the application but not made through CreateForm, so it never is the main form.
    frmSplash = new TfrmSplash(&app);
    {
        SplashGuard guard;
        frmSplash->Show();
        frmSplash->timerSplash->SetEnabled(true);
        frmSplash->timerSplash->Tag = 0;
        app.ProcessMessages(); // the splash is on screen before the loading starts
        Tell(observe, StartupStep::SplashShown);

        Game = new TGame;
        Tell(observe, StartupStep::GameCreated);
        LoadMedia();
        Tell(observe, StartupStep::MediaLoaded);
        app.Title = "Tessivo";
        Tell(observe, StartupStep::TitleSet);
        CreateWindows(app, observe);
        if (profile) {
            frmGame->Profile = profile;
            ApplyRemembered(*profile);
        }

        // First tested only now, so the wait never ends before the windows exist. HandleMessage
        // sleeps until the splash timer is due instead of spinning. A quit asked for meanwhile
        // (a signal, the window manager) need not sit out the rest of the 2000 ms.
        do
            app.HandleMessage();
        while (frmSplash->timerSplash->Tag != 1 && !app.Terminated());
    }
    Tell(observe, StartupStep::SplashDestroyed);
    if (profile) {
        if (profile->FirstStart()) ShowHelpWhenMainIsUp();
        // The first start, or a damaged file put aside: the settings in force go to the disk.
        profile->SaveSettings();
    }
}

void RunEventLoop(tk::TApplication& app, const StartupObserver& observe) {
    struct DisplayBack {
        tk::TApplication& app;
        ~DisplayBack() { app.GetHost().LeaveFullScreen(); }
    } back{app};
    app.Run();
    Tell(observe, StartupStep::LoopEnded);
}

void Shutdown(const StartupObserver& observe) {
    FreeMedia();
    Tell(observe, StartupStep::MediaFreed);
}

// Once the main window has appeared: a timer fires only from the event loop.
void StartLevelWhenMainIsUp(const LevelRecord& level) {
    auto* once = new tk::TTimer(frmGame);
    once->SetInterval(1);
    once->OnTimer = [once, level](tk::TObject*) {
        once->SetEnabled(false);
        if (frmGame->Visible()) frmNew->PlayCode(level);
    };
}

int RunTessivo(tk::Host& host, const StartupObserver& observe, const ProfilePaths& paths,
               int windowScale, const LevelRecord* startLevel) {
    std::string failure;
    const bool remember = !paths.ConfigDir.empty() || !paths.StateDir.empty();
    TProfileStore profile(paths);
    if (remember) profile.Load();
    // Before the first window: every window opens at this size.
    if (windowScale != 0) profile.Settings.WindowScale = windowScale;
    if (profile.Settings.WindowScale != 0) host.SetWindowScale(profile.Settings.WindowScale);
    {
        tk::TApplication app(host);
        bool started = false;
        try {
            app.Initialize();
            Startup(app, observe, remember ? &profile : nullptr);
            if (startLevel) StartLevelWhenMainIsUp(*startLevel);
            started = true;
            RunEventLoop(app, observe);
            Shutdown(observe);
        } catch (const std::exception& e) {
            failure =
                std::string(started ? "Tessivo stopped: " : "Tessivo cannot start: ") + e.what();
            FreeMedia();
        }
    } // the application destroys the four windows, their own bitmaps with them
    ForgetWindows();
    // Nothing can reach the game any more; going now keeps repeated runs in one process clean.
    delete Game;
    Game = nullptr;
    if (failure.empty()) return 0;
    // Reported once every window is gone, so the message is the only thing on the screen.
    host.ShowFatalError(failure);
    return 1;
}
