// One draw of each control at its size in the game. The goal: the time bar and a four-digit
// display together well under 2% of the 10 ms play tick (200 us).
#include "controls/ZeBackground.h"
#include "controls/ZeBitmap.h"
#include "controls/ZeButton.h"
#include "controls/ZeDigi.h"
#include "controls/ZeGauge.h"
#include "controls/ZeImage.h"
#include "toolkit/host/headless/headless_host.h"
#include "toolkit/windowing/forms.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times single operations of the game's controls on a headless host, so no real display is needed.
// Each benchmark builds its own Scene, whose form is shown and has its first messages processed
// before timing starts, then places controls on it with Put and gives them pictures made by
// Filled. TimeBar and TimeDigits hold the set-up shared by the single-control runs and the
// combined tick run. Only the body of each state loop is timed, so set-up belongs above it.
struct Scene {
    tk::HeadlessHost host;
    // Declared after host because it is built from it: members are destroyed in reverse order, so
    // the application goes while the host still exists.
    tk::TApplication app{host};
    tk::TForm* form = nullptr;

    explicit Scene(int w = 320, int h = 240) {
        app.Initialize();
        form = app.CreateForm<tk::TForm>();
        form->SetClientSize(w, h);
        form->Show();
        app.ProcessMessages();
    }
    // The control gets the form both as owner and as parent; callers use the returned pointer but
    // do not delete it.
    template <class T> T* Put(int x, int y, int w, int h) {
        auto* c = new T(form);
        c->SetParent(form);
        c->SetBounds(x, y, w, h);
        return c;
    }
};

std::unique_ptr<tk::TBitmap> Filled(int w, int h, tk::TColor c, tk::TColor corner) {
    auto b = std::make_unique<tk::TBitmap>(w, h);
    b->Canvas().Brush.Color = c;
    b->Canvas().FillRect({0, 0, w, h});
    // Row h - 1 makes this the bottom-left pixel, the one spot that differs from the fill; in a 23
    // by 23 picture it is (0, 22).
    b->Canvas().SetPixel(0, h - 1, corner);
    return b;
}

TZeGauge* TimeBar(Scene& s) {
    auto* g = s.Put<TZeGauge>(8, 178, 157, 5);
    g->SetBoxColor(tk::RGB(100, 200, 250));
    // 39 boxes of width 4 take 156 of the bar's 157 pixels.
    g->SetBoxCount(39);
    g->SetBoxWidth(4);
    g->SetMaxValue(500);
    g->SetProgress(500);
    return g;
}

TZeDigi* TimeDigits(Scene& s) {
    auto* d = s.Put<TZeDigi>(39, 196, 40, 14);
    d->SetDigitCount(4);
    d->SetDigits(*Filled(110, 14, tk::RGB(14, 85, 114), tk::clBlack));
    return d;
}

void BM_TimeBarStep(benchmark::State& state) {
    Scene s;
    TZeGauge* g = TimeBar(s);
    // The bar starts at its maximum of 500, so the first step must go down; flipping the sign then
    // keeps it between 499 and 500 however many iterations run.
    int step = -1;
    for (auto _ : state) {
        g->StepBy(step); // 500 <-> 499: every call draws
        step = -step;
    }
}
BENCHMARK(BM_TimeBarStep);

void BM_FourDigitValue(benchmark::State& state) {
    Scene s;
    TZeDigi* d = TimeDigits(s);
    // 4999 and 5000 differ in all four digits, so no digit stays the same from one call to the
    // next. The first timed call passes 5000.
    int v = 4999;
    for (auto _ : state)
        d->SetValue(v = v == 4999 ? 5000 : 4999);
}
BENCHMARK(BM_FourDigitValue);

void BM_FourDigitUnchanged(benchmark::State& state) {
    Scene s;
    TZeDigi* d = TimeDigits(s);
    // Set once before timing, so that the first timed call already repeats the value shown.
    d->SetValue(1234);
    for (auto _ : state)
        d->SetValue(1234);
}
BENCHMARK(BM_FourDigitUnchanged);

// What the play loop asks of these two on a tick, then the form's present to the host.
void BM_TickTimeBarAndDigits(benchmark::State& state) {
    Scene s;
    TZeGauge* g = TimeBar(s);
    TZeDigi* d = TimeDigits(s);
    int step = -1;
    for (auto _ : state) {
        g->StepBy(step);
        // The digits follow the bar, so they alternate between 499 and 500 in step with it.
        d->SetValue(g->Progress());
        step = -step;
        // Argument 0 times the two control updates alone; argument 1 adds the message processing,
        // so the difference between the two runs is the cost of presenting.
        if (state.range(0)) s.app.ProcessMessages();
    }
}
BENCHMARK(BM_TickTimeBarAndDigits)->Arg(0)->Arg(1)->ArgNames({"present"});

void BM_PictureButtonLook(benchmark::State& state) {
    Scene s;
    auto* b = s.Put<TZeImage>(236, 79, 52, 16);
    b->SetPicture1(*Filled(52, 16, tk::RGB(200, 180, 140), tk::clBlack));
    for (auto _ : state)
        b->DrawImage();
}
BENCHMARK(BM_PictureButtonLook);

void BM_IndicatorKeyed(benchmark::State& state) {
    Scene s;
    auto* p = s.Put<TZeBitmap>(183, 26, 23, 23);
    // Picture 2 is filled because the loop selects number 2.
    p->SetPicture2(*Filled(23, 23, tk::RGB(230, 200, 150), tk::clRed));
    for (auto _ : state)
        p->SetWhichPic(2);
}
BENCHMARK(BM_IndicatorKeyed);

void BM_BackgroundPaint300x175(benchmark::State& state) {
    // The client area matches the background's 300 by 175, so the control covers the whole form.
    Scene s(300, 175);
    auto* bg = s.Put<TZeBackground>(0, 0, 300, 175);
    bg->SetPicture(*Filled(64, 64, tk::RGB(140, 140, 140), tk::RGB(120, 120, 120)));
    for (auto _ : state)
        bg->Repaint();
}
BENCHMARK(BM_BackgroundPaint300x175);

void BM_BackgroundNewTexture(benchmark::State& state) {
    Scene s(300, 175);
    auto* bg = s.Put<TZeBackground>(0, 0, 300, 175);
    // Built once outside the loop, so that filling the bitmap is not counted in the time for
    // setting it.
    auto tex = Filled(64, 64, tk::RGB(140, 140, 140), tk::RGB(120, 120, 120));
    for (auto _ : state)
        bg->SetPicture(*tex); // recolour and repaint
}
BENCHMARK(BM_BackgroundNewTexture);

void BM_PushButtonLook(benchmark::State& state) {
    Scene s(300, 175);
    auto* b = s.Put<TZeButton>(140, 141, 75, 25);
    b->SetCGreen(5);
    b->SetCBlue(10);
    b->SetStyle(zbsRoundRect);
    b->SetRadius(15);
    b->SetCaption("Cancel");
    for (auto _ : state)
        b->DrawButton();
}
BENCHMARK(BM_PushButtonLook);

} // namespace
