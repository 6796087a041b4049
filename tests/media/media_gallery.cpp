// Renders the composed board as a player sees it, enlarged three times, to PNG files:
// media_gallery <output folder>. For each stone set: a level partly played with a stamp
// dissolving under the cursor, and each end banner after 3 and 30 dissolve steps and finished.
#include "media/unitMultimedia.h"
#include "model/unitGame.h"
#include "model/unitRandom.h"
#include "toolkit/draw/png_write.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kScale = 3;

bool Save(const tk::TBitmap& board, const std::string& path) {
    tk::TBitmap big(board.Width() * kScale, board.Height() * kScale);
    big.Canvas().StretchDraw(tk::Bounds(0, 0, big.Width(), big.Height()), board);
    const bool ok = tk::SavePng(big, path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", path.c_str());
    return ok;
}

// What the main window does on a stamp, with every animation step run.
void PlayAndAnimate(TGame& g, const Stamp& stamp, int steps = 9) {
    if (!g.Play(stamp)) return;
    for (int i = 0; i < steps; ++i)
        g.Animate();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: media_gallery <output folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::error_code ignored; // a folder that cannot be made shows as files not written
    std::filesystem::create_directories(dir, ignored);
    TGame game;
    Game = &game;
    game.SetCursorX(1);
    game.SetCursorY(1);
    game.SetShape(1);
    LoadMedia();
    tk::TBitmap buffer(BoardPixels, BoardPixels), screen(BoardPixels, BoardPixels);
    bool ok = true;
    for (int set : {1, 2}) {
        LoadStoneSet(set);
        const std::string prefix = dir + "/set" + std::to_string(set) + "-";
        RandSeed(1234);

        game.LevelNo = 17;
        game.LoadLevel();
        while (game.State == gsIntro)
            game.Animate();
        PlayAndAnimate(game, {3, 1, 1});
        PlayAndAnimate(game, {3, 3, 1});
        PlayAndAnimate(game, {1, 1, 3});
        PlayAndAnimate(game, {4, 1, 6});
        PlayAndAnimate(game, {3, 3, 3}, 3); // caught mid-dissolve
        ComposeBoard(buffer, screen.Canvas());
        ok &= Save(screen, prefix + "midgame.png");

        game.State = gsLost;
        ResetBanner();
        for (int i = 0; i < 3; ++i)
            ComposeBoard(buffer, screen.Canvas());
        ok &= Save(screen, prefix + "gameover-3-steps.png");
        for (int i = 3; i < 30; ++i)
            ComposeBoard(buffer, screen.Canvas());
        ok &= Save(screen, prefix + "gameover-30-steps.png");
        while (BannerActive())
            ComposeBoard(buffer, screen.Canvas());
        ok &= Save(screen, prefix + "gameover-finished.png");

        // a won board has only its blocks left
        for (auto& column : game.Board)
            for (Cell& cell : column)
                if (cell.Value != ValueBlock) cell.Value = ValueEmpty;
        game.State = gsWon;
        ResetBanner();
        for (int i = 0; i < 3; ++i)
            ComposeBoard(buffer, screen.Canvas());
        ok &= Save(screen, prefix + "welldone-3-steps.png");
        for (int i = 3; i < 30; ++i)
            ComposeBoard(buffer, screen.Canvas());
        ok &= Save(screen, prefix + "welldone-30-steps.png");
        while (BannerActive())
            ComposeBoard(buffer, screen.Canvas());
        ok &= Save(screen, prefix + "welldone-finished.png");
    }
    FreeMedia();
    Game = nullptr;
    return ok ? 0 : 1;
}
