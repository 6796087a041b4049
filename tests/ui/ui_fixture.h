// The whole game on the headless host, started the way the program starts it (game object,
// media, the four windows in their order), with helpers that drive it through host events
// and read back what it showed and played.
#pragma once

#include "builtin_resources.h"
#include "controls/ZeDigi.h"
#include "controls/ZeGauge.h"
#include "media/unitMultimedia.h"
#include "model/unitGame.h"
#include "toolkit/draw/resources.h"
#include "toolkit/host/headless/headless_host.h"
#include "toolkit/stdctrls/paint_box.h"
#include "toolkit/windowing/forms.h"
#include "ui/formAbout.h"
#include "ui/formConfig.h"
#include "ui/formEditor.h"
#include "ui/formGame.h"
#include "ui/formHelp.h"
#include "ui/formNew.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace uitest {

// Cue numbers as the game passes them to PlayCue, told apart by the clip they played.
inline int CueNumber(const tk::HeadlessHost::Cue& cue) {
    static const char* const names[] = {"MOVE", "CHANGE", "BADMOVE", "ROTATE", "START"};
    for (int i = 0; i < 5; ++i) {
        const auto bytes = tk::FindResource(tk::TResourceKind::Wave, names[i]);
        std::uint64_t h = 1469598103934665603ull; // FNV-1a, as the headless host records it
        for (std::uint8_t b : bytes)
            h = (h ^ b) * 1099511628211ull;
        if (cue.size == bytes.size() && cue.hash == h) return i + 1;
    }
    return 0;
}

class UiFixture : public ::testing::Test {
  protected:
    // A test that needs another screen sets it before StartUp (or overrides SetUp).
    void SetUp() override { StartUp(); }
    void TearDown() override { ShutDown(); }

    void StartUp() {
        tessivo::RegisterBuiltinResources();
        app = std::make_unique<tk::TApplication>(host);
        app->Initialize();
        Game = new TGame;
        LoadMedia();
        app->Title = "Tessivo";
        frmGame = app->CreateForm<TfrmGame>();
        frmNew = app->CreateForm<TfrmNew>();
        frmAbout = app->CreateForm<TfrmAbout>();
        frmConfig = app->CreateForm<TfrmConfig>();
        frmGame->frmHelp = app->CreateForm<TfrmHelp>();
        frmNew->frmEditor = app->CreateForm<TfrmEditor>();
    }

    void ShutDown() {
        if (!app) return;
        FreeMedia();
        app.reset(); // destroys the windows, their FormDestroy first
        frmGame = nullptr;
        frmNew = nullptr;
        frmAbout = nullptr;
        frmConfig = nullptr;
        delete Game;
        Game = nullptr;
    }

    // Shows the main window as the event loop would, and lets it paint.
    void ShowMain() {
        frmGame->Show();
        Pump();
    }
    void Pump() { app->ProcessMessages(); }
    // Moves the simulated clock, then runs one pass of the loop (at most one tick per timer).
    void Wait(std::uint64_t ms) {
        host.Advance(ms);
        Pump();
    }
    // Exactly one tick of the play timer.
    void Tick() { Wait(frmGame->timer1->Interval()); }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            Tick();
    }

    // Starts level n the way the New Game dialog's OK does.
    void StartLevel(int n) {
        Game->LevelNo = n;
        frmNew->StartLevel();
    }
    // Level n started and its four intro ticks run: the game is playing.
    void PlayLevel(int n) {
        StartLevel(n);
        Ticks(4);
        ASSERT_EQ(Game->State, gsPlaying);
    }

    tk::WindowId Win(const tk::TForm* f) const { return f->WindowHandle(); }
    // Host events at client pixels of a form (a tool window's frame lies outside them).
    tk::TPoint ToWindow(const tk::TForm* f, int x, int y) const {
        const tk::TPoint o = f->ClientOrigin();
        return {x + o.X, y + o.Y};
    }
    void ClickClient(const tk::TForm* f, int x, int y, tk::HostButton b = tk::HostButton::Left) {
        const tk::TPoint p = ToWindow(f, x, y);
        host.Click(Win(f), p.X, p.Y, b);
        Pump();
    }
    void MoveClient(const tk::TForm* f, int x, int y) {
        const tk::TPoint p = ToWindow(f, x, y);
        host.MoveTo(Win(f), p.X, p.Y);
        Pump();
    }
    void KeyTo(const tk::TForm* f, std::uint16_t key) {
        host.KeyDown(Win(f), key);
        host.KeyUp(Win(f), key);
        Pump();
    }
    // A control's rectangle in its form's client pixels.
    tk::TRect Rect(const tk::TControl* c) const { return c->ScreenRectInForm(); }
    // The centre of a control, in client pixels.
    tk::TPoint Centre(const tk::TControl* c) const {
        const tk::TRect r = Rect(c);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    void ClickControl(const tk::TControl* c, tk::HostButton b = tk::HostButton::Left) {
        const tk::TPoint p = Centre(c);
        ClickClient(c->GetParentForm(), p.X, p.Y, b);
    }

    // The main window's board view: a pixel of the view (its own coordinates) in client pixels.
    tk::TPoint BoardPoint(int x, int y) const {
        const tk::TRect r = Rect(frmGame->pboxGame);
        return {r.Left + x, r.Top + y};
    }

    // Cue numbers played since the last call.
    std::vector<int> TakeCues() {
        std::vector<int> out;
        for (const auto& c : host.Cues())
            out.push_back(CueNumber(c));
        host.ClearCues();
        return out;
    }

    // The last presented picture of a form, saved as a PNG under the shots folder
    // ($TESSIVO_UI_SHOTS, or ui-shots/ in the working directory). Returns the path.
    std::string SaveShot(const tk::TForm* f, const std::string& name) {
        const char* env = std::getenv("TESSIVO_UI_SHOTS");
        const std::filesystem::path dir = env && *env ? env : "ui-shots";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / name).string();
        EXPECT_TRUE(host.SavePicture(Win(f), path)) << path;
        return path;
    }

    tk::HeadlessHost host{1024, 768};
    std::unique_ptr<tk::TApplication> app;
};

} // namespace uitest
