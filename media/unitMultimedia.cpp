#include "media/unitMultimedia.h"

#include "toolkit/draw/resources.h"

#include <stdexcept>
#include <string>
#include <utility>

std::unique_ptr<tk::TBitmap> Background;
// One set of masks serves every stone set, so each set's sprites must be black wherever these
// masks are white, or DrawStone's OR would tint the surroundings.
std::unique_ptr<tk::TBitmap> Masks[StonePictures];
std::unique_ptr<tk::TBitmap> Sprites[StonePictures];
std::unique_ptr<tk::TBitmap> MiniSprites[StoneValues];
std::unique_ptr<tk::TBitmap> PieceCursors[PieceCursorPictures];
std::unique_ptr<tk::TBitmap> Banners[2];
std::unique_ptr<tk::TBitmap> BannerBuffer;
// 0 means no dissolve is under way, so BannerActive stays false until ResetBanner sets the start
// count.
int32_t BannerCount = 0;

namespace {

using Picture = std::unique_ptr<tk::TBitmap>;

// A sheet of the wrong size would be cut into garbage without any error, so it counts as
// damaged.
Picture LoadSheet(const std::string& name, int width, int height) {
    auto sheet = std::make_unique<tk::TBitmap>();
    sheet->LoadFromResourceName(name);
    if (sheet->Width() != width || sheet->Height() != height)
        throw tk::EResourceError(name, "is " + std::to_string(sheet->Width()) + " x " +
                                           std::to_string(sheet->Height()) + ", expected " +
                                           std::to_string(width) + " x " + std::to_string(height));
    return sheet;
}

// Copies cell (column, row) of a sheet of w x h cells over the whole of picture.
void CutCell(tk::TBitmap& picture, const tk::TBitmap& sheet, int column, int row) {
    // The cell size comes from the destination, so picture must already have its final size. For a
    // 20 x 20 sprite, column 2 and row 3 select the square at (40, 60).
    const int w = picture.Width(), h = picture.Height();
    tk::TCanvas& c = picture.Canvas();
    tk::TCopyModeGuard keep(c);
    c.CopyMode = tk::TCopyMode::Copy;
    c.CopyRect(tk::Bounds(0, 0, w, h), sheet, tk::Bounds(column * w, row * h, w, h));
}

Picture NewPicture(int w, int h) {
    return std::make_unique<tk::TBitmap>(w, h);
}

// Overwrites sprites and minis with stone set n. Both sheets are read before anything is
// copied, so a failure leaves the pictures as they were.
void CopyStoneSet(int n, Picture (&sprites)[StonePictures], Picture (&minis)[StoneValues]) {
    const std::string digits = std::to_string(n);
    const Picture sheet =
        LoadSheet("SPRITES" + digits, StoneFrames * StoneSize, StoneValues * StoneSize);
    const Picture miniSheet =
        LoadSheet("MINISPRITES" + digits, MiniStoneSize, StoneValues * MiniStoneSize);
    // Only pixels are replaced: the bitmap objects stay, and with them the transparency settings
    // LoadMedia gave the minis. Frames run across the sheet and values down it.
    for (int value = 0; value < StoneValues; ++value)
        for (int frame = 0; frame < StoneFrames; ++frame)
            CutCell(*sprites[StoneIndex(value, frame)], *sheet, frame, value);
    for (int value = 0; value < StoneValues; ++value)
        CutCell(*minis[value], *miniSheet, 0, value);
}

// The bank as it is being built; it becomes the module's only once every step succeeded.
struct Bank {
    // Each member owns what it holds, so if a later load throws, the pictures built so far are
    // released with the Bank.
    Picture background;
    Picture banners[2];
    Picture bannerBuffer;
    Picture masks[StonePictures];
    Picture sprites[StonePictures];
    Picture minis[StoneValues];
    Picture cursors[PieceCursorPictures];
};

template <typename T, std::size_t N> void MoveAll(T (&to)[N], T (&from)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        to[i] = std::move(from[i]);
}

} // namespace

void LoadMedia() {
    SoundOn = false;
    Bank bank;
    bank.background = LoadSheet("BACKGROUND", BoardPixels, BoardPixels);
    bank.banners[BannerGameOver] = LoadSheet("GAMEOVER", BannerWidth, BannerHeight);
    bank.banners[BannerWellDone] = LoadSheet("WELLDONE", BannerWidth, BannerHeight);

    const tk::TBitmap& wellDone = *bank.banners[BannerWellDone];
    bank.bannerBuffer = NewPicture(wellDone.Width(), wellDone.Height());
    bank.bannerBuffer->TransparentMode = tk::TTransparentMode::Fixed;
    bank.bannerBuffer->TransparentColorValue = tk::clRed;

    const Picture maskSheet = LoadSheet("MASKS", StoneFrames * StoneSize, StoneValues * StoneSize);
    const Picture cursorSheet = LoadSheet("CURSORS", 2 * PieceCursorSize, 4 * PieceCursorSize);

    for (int value = 0; value < StoneValues; ++value)
        for (int frame = 0; frame < StoneFrames; ++frame) {
            const int i = StoneIndex(value, frame);
            bank.sprites[i] = NewPicture(StoneSize, StoneSize);
            bank.masks[i] = NewPicture(StoneSize, StoneSize);
            CutCell(*bank.masks[i], *maskSheet, frame, value);
        }

    for (auto& mini : bank.minis) {
        mini = NewPicture(MiniStoneSize, MiniStoneSize);
        mini->TransparentMode = tk::TTransparentMode::Auto;
        mini->Transparent = true;
    }

    CopyStoneSet(1, bank.sprites, bank.minis);

    for (int piece = 0; piece < 4; ++piece)
        for (int look = 0; look < 2; ++look) {
            Picture& cursor = bank.cursors[PieceCursorIndex(piece, look)];
            cursor = NewPicture(PieceCursorSize, PieceCursorSize);
            CutCell(*cursor, *cursorSheet, look, piece);
            cursor->TransparentMode = tk::TTransparentMode::Auto;
            cursor->Transparent = true;
        }

    // Nothing below can throw: the old bank, if any, is released by the moves.
    Background = std::move(bank.background);
    MoveAll(Banners, bank.banners);
    BannerBuffer = std::move(bank.bannerBuffer);
    BannerCount = 0; // a new buffer has no dissolve under way
    MoveAll(Masks, bank.masks);
    MoveAll(Sprites, bank.sprites);
    MoveAll(MiniSprites, bank.minis);
    MoveAll(PieceCursors, bank.cursors);
}

void LoadStoneSet(int n) {
    // Testing one pointer is enough: LoadMedia fills the whole bank or leaves it alone, and
    // FreeMedia clears all of it.
    if (!Sprites[0]) throw std::logic_error("LoadStoneSet before LoadMedia");
    CopyStoneSet(n, Sprites, MiniSprites);
}

void FreeMedia() {
    // Resetting an empty pointer does nothing, so this may run twice or before any load.
    // Afterwards LoadStoneSet throws again, and drawing needs a new LoadMedia first.
    for (auto& p : Sprites)
        p.reset();
    for (auto& p : Masks)
        p.reset();
    for (auto& p : MiniSprites)
        p.reset();
    for (auto& p : PieceCursors)
        p.reset();
    Background.reset();
    for (auto& p : Banners)
        p.reset();
    BannerBuffer.reset();
}
