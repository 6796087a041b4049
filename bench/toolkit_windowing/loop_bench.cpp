// The event loop's own cost: one pass with nothing to do, a whole 320 by 240 window
// repainted and presented, and the small "drawn at once" update of a play tick.
#include "toolkit/host/headless/headless_host.h"
#include "toolkit/windowing/controls.h"
#include "toolkit/windowing/forms.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tk;

class Filled : public TGraphicControl {
  public:
    explicit Filled(TComponent* o) : TGraphicControl(o) { ControlStyle = csOpaque; }
    void Paint() override {
        Canvas().Brush.Color = color;
        Canvas().FillRect(ClientRect());
    }
    TColor color = clSilver;
};

// A main window shaped like the game's: a frame of pieces, a panel and two dozen controls.
struct GameLikeWindow {
    HeadlessHost host;
    std::unique_ptr<TApplication> app = std::make_unique<TApplication>(host);
    TForm* form = nullptr;
    Filled* digits = nullptr;

    GameLikeWindow() {
        form = app->CreateForm<TForm>();
        form->SetClientSize(320, 240);
        form->SetColor(clBlack);
        for (int i = 0; i < 11; ++i) {
            auto* piece = new Filled(form);
            piece->SetParent(form);
            piece->SetBounds((i * 29) % 300, i < 6 ? 0 : 212, 22, 28);
        }
        auto* panel = new TCustomControl(form);
        panel->SetParent(form);
        panel->SetBounds(6, 18, 308, 216);
        for (int i = 0; i < 20; ++i) {
            auto* c = new Filled(panel);
            c->SetParent(panel);
            c->SetBounds(10 + (i % 5) * 50, 10 + (i / 5) * 40, 40, 14);
        }
        digits = new Filled(panel);
        digits->SetParent(panel);
        digits->SetBounds(39, 196, 40, 14);
        auto* timer = new TTimer(form);
        timer->SetInterval(1000000); // present but never due during the run
        form->Show();
        app->ProcessMessages();
    }
};

void BM_IdlePass(benchmark::State& state) {
    GameLikeWindow w;
    for (auto _ : state)
        w.app->ProcessMessages();
}
BENCHMARK(BM_IdlePass);

void BM_RepaintAndPresentWholeWindow(benchmark::State& state) {
    GameLikeWindow w;
    for (auto _ : state) {
        w.form->Invalidate();
        w.app->ProcessMessages();
    }
    state.SetItemsProcessed(state.iterations() * 320 * 240);
}
BENCHMARK(BM_RepaintAndPresentWholeWindow);

void BM_DigitDrawnAtOnceAndPresented(benchmark::State& state) {
    GameLikeWindow w;
    TColor c = clWhite;
    for (auto _ : state) {
        c ^= 0x00FFFFFF;
        TCanvas& canvas = w.digits->Canvas();
        canvas.Brush.Color = c;
        canvas.FillRect(w.digits->ClientRect());
        w.app->ProcessMessages();
    }
}
BENCHMARK(BM_DigitDrawnAtOnceAndPresented);

} // namespace
