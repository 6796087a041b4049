// The compositor's hot path: rectangle copies in each raster operation, keyed draws, and
// memcpy of the same bytes as the yardstick (a 160 x 160 copy should stay within 3x of the
// row-wise memcpy); and a caption's text output.
#include "toolkit/draw/graphics.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace tk;

namespace {

void Noise(TBitmap& b, unsigned seed) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            b.ScanLine(y)[x] = TPixel((x * 2654435761u + y * 40503u + seed) & 0xFFFFFF);
}

void CopyRectMode(benchmark::State& state, TCopyMode mode) {
    const int n = int(state.range(0));
    TBitmap target(320, 240), source(n, n);
    Noise(target, 1);
    Noise(source, 2);
    TCanvas& c = target.Canvas();
    c.CopyMode = mode;
    for (auto _ : state) {
        c.CopyRect(Bounds(7, 5, n, n), source, {0, 0, n, n});
        benchmark::DoNotOptimize(target.Pixels());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * n * n * 4);
}

void BM_CopyRect_Copy(benchmark::State& s) {
    CopyRectMode(s, TCopyMode::Copy);
}
void BM_CopyRect_And(benchmark::State& s) {
    CopyRectMode(s, TCopyMode::And);
}
void BM_CopyRect_Or(benchmark::State& s) {
    CopyRectMode(s, TCopyMode::Or);
}

void BM_Memcpy(benchmark::State& state) {
    const int n = int(state.range(0));
    std::vector<TPixel> src(std::size_t(n) * std::size_t(n)), dst(src.size());
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = TPixel(i * 2654435761u);
    std::memcpy(dst.data(), src.data(), src.size() * sizeof(TPixel)); // fault the pages in first
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * sizeof(TPixel));
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * n * n * 4);
}

// The same bytes as a rectangle copy moves: n rows of n pixels between 320-wide buffers.
void BM_MemcpyRows(benchmark::State& state) {
    const int n = int(state.range(0));
    std::vector<TPixel> src(std::size_t(n) * std::size_t(n), 0x123456), dst(320u * 240u, 1);
    for (auto _ : state) {
        for (int y = 0; y < n; ++y)
            std::memcpy(dst.data() + std::size_t(y + 5) * 320 + 7,
                        src.data() + std::size_t(y) * std::size_t(n),
                        std::size_t(n) * sizeof(TPixel));
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * n * n * 4);
}

void BM_DrawKeyed40(benchmark::State& state) {
    TBitmap target(160, 160), cursor(40, 40);
    Noise(target, 3);
    cursor.Canvas().Brush.Color = clRed;
    cursor.Canvas().FillRect({0, 0, 40, 40});
    cursor.Canvas().Brush.Color = clWhite;
    cursor.Canvas().FrameRect({0, 0, 40, 40});
    cursor.Transparent = true;
    for (auto _ : state) {
        target.Canvas().Draw(60, 60, cursor);
        benchmark::DoNotOptimize(target.Pixels());
        benchmark::ClobberMemory();
    }
}

void BM_StoneAndThenOr(benchmark::State& state) {
    // One stone as the board draws it: mask AND, sprite OR, 20 x 20.
    TBitmap board(160, 160), mask(20, 20), sprite(20, 20);
    Noise(board, 4);
    Noise(mask, 5);
    Noise(sprite, 6);
    TCanvas& c = board.Canvas();
    for (auto _ : state) {
        TCopyModeGuard guard(c);
        c.CopyMode = TCopyMode::And;
        c.CopyRect(Bounds(40, 40, 20, 20), mask, {0, 0, 20, 20});
        c.CopyMode = TCopyMode::Or;
        c.CopyRect(Bounds(40, 40, 20, 20), sprite, {0, 0, 20, 20});
        benchmark::ClobberMemory();
    }
}

// A caption as the buttons and labels draw it: measure, then draw.
void BM_TextOutCaption(benchmark::State& state) {
    TBitmap target(75, 25);
    TCanvas& c = target.Canvas();
    c.Font.Name = "MS Sans Serif";
    c.Font.Height = 11;
    c.Brush.Color = clBtnFace;
    for (auto _ : state) {
        const int w = c.TextWidth("Cancel"), h = c.TextHeight("Cancel");
        c.TextOut((75 - w) / 2, (25 - h) / 2, "Cancel");
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_CopyRect_Copy)->Arg(20)->Arg(160);
BENCHMARK(BM_CopyRect_And)->Arg(20)->Arg(160);
BENCHMARK(BM_CopyRect_Or)->Arg(20)->Arg(160);
BENCHMARK(BM_Memcpy)->Arg(20)->Arg(160);
BENCHMARK(BM_MemcpyRows)->Arg(20)->Arg(160);
BENCHMARK(BM_DrawKeyed40);
BENCHMARK(BM_StoneAndThenOr);
BENCHMARK(BM_TextOutCaption);
