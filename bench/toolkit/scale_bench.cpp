// What drawing at the display's scale costs: a caption at scale 1 and 4, a whole window
// repainted at 4x, and the SDL host's share of a present (the logical picture it keeps and the
// one copy from the buffer's device layer into a 32-bit display surface; the X transfer itself
// is not counted).
#include "toolkit/host/headless/headless_host.h"
#include "toolkit/host/sdl/scaled_copy.h"
#include "toolkit/stdctrls/stdctrls.h"
#include "toolkit/windowing/forms.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace tk;

namespace {

// A button caption as TZeButton draws it, on a buffer at display scale k.
void BM_Caption(benchmark::State& state) {
    const int k = int(state.range(0));
    TBitmap target(75, 25);
    target.SetDeviceScale(k);
    TCanvas& c = target.Canvas();
    c.Font.Name = "MS Sans Serif";
    c.Font.Height = 11;
    c.Brush.Color = clBtnFace;
    for (auto _ : state) {
        const int w = c.TextWidth("Cancel"), h = c.TextHeight("Cancel");
        c.TextOut((75 - w) / 2, (25 - h) / 2, "Cancel");
        benchmark::DoNotOptimize(target.Device());
        benchmark::ClobberMemory();
    }
}

// A 320 x 240 window of art, labels and a list, all of it painted and presented again.
void BM_WindowRepaint(benchmark::State& state) {
    const int k = int(state.range(0));
    HeadlessHost host;
    host.SetDeviceScale(k);
    TApplication app(host);
    TForm* f = app.CreateForm<TForm>();
    f->SetClientSize(320, 240);
    TBitmap art(320, 240);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            art.ScanLine(y)[x] =
                ColorToPixel(RGB(60 + (x * 7 + y * 3) % 40, 40 + (x + y) % 30, 30));
    auto* back = new TImage(f);
    back->SetParent(f);
    back->SetBounds(0, 0, 320, 240);
    back->SetPicture(art);
    for (int i = 0; i < 6; ++i) {
        auto* l = new TLabel(f);
        l->SetParent(f);
        l->SetBounds(220, 10 + 20 * i, 0, 0);
        l->SetTransparent(true);
        l->SetCaption(i % 2 ? "Version 1.1" : "A puzzle game by");
    }
    auto* list = new TListBox(f);
    list->SetParent(f);
    list->SetBounds(10, 10, 127, 158);
    std::vector<std::string> items;
    for (int i = 1; i <= 20; ++i)
        items.push_back("Easy - Level " + std::to_string(i));
    list->SetItems(items);
    f->Show();
    app.ProcessMessages();
    for (auto _ : state) {
        f->Invalidate();
        app.ProcessMessages();
        benchmark::ClobberMemory();
    }
}

// The play loop's present at scale k: one digit of the time display (12 x 14) changed, or the
// whole 320 x 240 window; art only, taken from the buffer's device layer.
void BM_SdlPresent(benchmark::State& state) {
    const int k = int(state.range(0));
    const int w = int(state.range(1)), h = int(state.range(2));
    TBitmap buffer(320, 240);
    buffer.SetDeviceScale(k);
    sdl::WindowPicture picture;
    picture.Resize(320, 240);
    std::vector<std::uint32_t> surface(std::size_t(320 * k) * std::size_t(240 * k));
    sdl::Surface32 dst;
    dst.pixels = reinterpret_cast<std::uint8_t*>(surface.data());
    dst.pitch = 320 * k * 4;
    dst.width = 320 * k;
    dst.height = 240 * k;
    int n = 0;
    const TRect r = Bounds(100, 200, w, h);
    for (auto _ : state) {
        buffer.Canvas().Brush.Color = RGB(n & 0xFF, 40, 200);
        ++n;
        buffer.Canvas().FillRect(r);
        picture.Take(buffer, r, k);
        benchmark::DoNotOptimize(sdl::PresentCopy(buffer, r, dst, k));
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_Caption)->Arg(1)->Arg(4);
BENCHMARK(BM_WindowRepaint)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlPresent)
    ->Args({1, 12, 14})
    ->Args({4, 12, 14})
    ->Args({1, 320, 240})
    ->Args({4, 320, 240})
    ->Unit(benchmark::kMicrosecond);
