// One tick of the real main window's play loop on the headless host, loop pass and present
// included: the usual tick (HUD only), a tick that recomposes the board (a stamp animating),
// and a tick of the end banner dissolving.
#include "builtin_resources.h"
#include "controls/ZeDigi.h"
#include "media/unitMultimedia.h"
#include "model/unitGame.h"
#include "toolkit/host/headless/headless_host.h"
#include "toolkit/windowing/forms.h"
#include "ui/formAbout.h"
#include "ui/formConfig.h"
#include "ui/formGame.h"
#include "ui/formNew.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Program {
    tk::HeadlessHost host;
    std::unique_ptr<tk::TApplication> app;

    Program() {
        tessivo::RegisterBuiltinResources();
        app = std::make_unique<tk::TApplication>(host);
        Game = new TGame;
        LoadMedia();
        frmGame = app->CreateForm<TfrmGame>();
        frmNew = app->CreateForm<TfrmNew>();
        frmAbout = app->CreateForm<TfrmAbout>();
        frmConfig = app->CreateForm<TfrmConfig>();
        frmGame->Show();
        app->ProcessMessages();
        Game->LevelNo = 1;
        Game->LoadLevel();
        ResetBanner();
        frmGame->timer1->SetInterval(100);
        frmGame->timer1->SetEnabled(true);
        for (int i = 0; i < 5; ++i)
            Tick();
    }
    ~Program() {
        FreeMedia();
        app.reset();
        delete Game;
        Game = nullptr;
    }
    void Tick() {
        host.Advance(frmGame->timer1->Interval());
        app->ProcessMessages();
    }
};

void BM_TickPlaying(benchmark::State& state) {
    Program p;
    for (auto _ : state) {
        if (Game->TimeLeft < 100)
            Game->TimeLeft = 5000; // the time digits change on every tick, as in play
        p.Tick();
    }
}
BENCHMARK(BM_TickPlaying);

void BM_TickAnimating(benchmark::State& state) {
    Program p;
    for (auto _ : state) {
        if (Game->TimeLeft < 100) Game->TimeLeft = 5000;
        Game->State = gsChanging; // the stamp animation recomposes the board each tick
        Game->AnimTick = 8;
        p.Tick();
    }
}
BENCHMARK(BM_TickAnimating);

void BM_TickBannerDissolving(benchmark::State& state) {
    Program p;
    Game->State = gsWon;
    for (auto _ : state) {
        BannerCount = 200; // keep the dissolve at full work
        p.Tick();
    }
}
BENCHMARK(BM_TickBannerDissolving);

} // namespace
