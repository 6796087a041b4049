// One board composition against a plain copy of the board picture's bytes: the goal is a
// composition within ten times that copy.
#include "media/unitMultimedia.h"
#include "model/unitGame.h"
#include "model/unitRandom.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

struct Scene {
    TGame game;
    tk::TBitmap buffer{BoardPixels, BoardPixels};
    tk::TBitmap screen{BoardPixels, BoardPixels};

    // Every cell a stone or a block, in all frames, and a valid cursor.
    Scene() {
        Game = &game;
        LoadMedia();
        for (int c = 1; c <= BoardSize; ++c)
            for (int r = 1; r <= BoardSize; ++r)
                game.CellAt(c, r) = {uint8_t(1 + (c + r) % 7), 0, uint8_t((c * 3 + r) % 5)};
        game.SetCursorX(4);
        game.SetCursorY(5);
        game.SetShape(2);
        game.Stock[2] = 5;
        game.State = gsPlaying;
        RandSeed(1);
    }
    ~Scene() {
        FreeMedia();
        Game = nullptr;
    }
};

constexpr std::size_t kRowBytes = std::size_t(BoardPixels) * sizeof(tk::TPixel);
constexpr std::size_t kBoardBytes = kRowBytes * BoardPixels;

// The yardstick, as one call. glibc may pick a streaming copy for 100 KB that is far slower
// than copying at cache speed, so the row-wise copy below is measured too.
void BM_CopyBoardBytes(benchmark::State& state) {
    std::vector<unsigned char> from(kBoardBytes, 7), to(kBoardBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kBoardBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBoardBytes));
}
BENCHMARK(BM_CopyBoardBytes);

void BM_CopyBoardBytesByRow(benchmark::State& state) {
    std::vector<unsigned char> from(kBoardBytes, 7), to(kBoardBytes);
    for (auto _ : state) {
        for (std::size_t row = 0; row < BoardPixels; ++row)
            std::memcpy(to.data() + row * kRowBytes, from.data() + row * kRowBytes, kRowBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBoardBytes));
}
BENCHMARK(BM_CopyBoardBytesByRow);

// 64 stones and the piece cursor.
void BM_ComposePlaying(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        ComposeBoard(s.buffer, s.screen.Canvas());
        benchmark::DoNotOptimize(s.screen.Pixels());
    }
}
BENCHMARK(BM_ComposePlaying);

// 64 stones and a banner step of 250 crosses, the dearest step of the dissolve.
void BM_ComposeBannerStep(benchmark::State& state) {
    Scene s;
    s.game.State = gsWon;
    for (auto _ : state) {
        ResetBanner(); // one fill of 6,000 pixels, small beside the composition
        ComposeBoard(s.buffer, s.screen.Canvas());
        benchmark::DoNotOptimize(s.screen.Pixels());
    }
}
BENCHMARK(BM_ComposeBannerStep);

// The banner step alone, at its dearest.
void BM_BannerStep(benchmark::State& state) {
    Scene s;
    s.game.State = gsLost;
    for (auto _ : state) {
        state.PauseTiming();
        ResetBanner();
        state.ResumeTiming();
        DrawBanner(BannerX, BannerY, s.buffer.Canvas());
        benchmark::DoNotOptimize(s.buffer.Pixels());
    }
}
BENCHMARK(BM_BannerStep);

} // namespace
