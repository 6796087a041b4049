// The media bank (every picture the board and the level preview draw, and the sound cues)
// and the board compositor with its end banner. Plain operations over module-level tables:
// the bank is one instance for the whole run and owns every picture in it.
#pragma once

#include "toolkit/draw/graphics.h"

#include <cstdint>
#include <memory>

// --- sizes and places --------------------------------------------------------------------

inline constexpr int StoneSize = 20;     // a board cell, a stone picture
inline constexpr int MiniStoneSize = 12; // a stone of the level preview
inline constexpr int PieceCursorSize = 40;
inline constexpr int BoardPixels = 160;
inline constexpr int BannerWidth = 150;
inline constexpr int BannerHeight = 40;
inline constexpr int BannerX = 5; // centres the banner on the board
inline constexpr int BannerY = 60;

inline constexpr int StoneValues = 8; // 0 empty (never drawn), 1 to 6 stones, 7 the block
inline constexpr int StoneFrames = 5; // 0 whole to 4 most dissolved
inline constexpr int StonePictures = StoneValues * StoneFrames;
inline constexpr int PieceCursorPictures = 8; // (Shape - 1) * 2 + look

inline constexpr int BannerGameOver = 0;
inline constexpr int BannerWellDone = 1;
inline constexpr int BannerStartCount = 250; // crosses of the first dissolve step
inline constexpr int BannerLastCount = 150;  // crosses of the last one

// Sound cues, the numbers the game passes to PlayCue.
inline constexpr unsigned cueMove = 1;
inline constexpr unsigned cueChange = 2;
inline constexpr unsigned cueBadMove = 3;
inline constexpr unsigned cueRotate = 4;
inline constexpr unsigned cueStart = 5;

constexpr int StoneIndex(int value, int frame) {
    return value * StoneFrames + frame;
}
constexpr int PieceCursorIndex(int pieceIndex, int look) {
    return pieceIndex * 2 + look;
}

// --- the bank ----------------------------------------------------------------------------
// Empty (null) until LoadMedia, complete from then on until FreeMedia.

extern std::unique_ptr<tk::TBitmap> Background;                        // 160 x 160
extern std::unique_ptr<tk::TBitmap> Masks[StonePictures];              // 20 x 20, StoneIndex
extern std::unique_ptr<tk::TBitmap> Sprites[StonePictures];            // active stone set
extern std::unique_ptr<tk::TBitmap> MiniSprites[StoneValues];          // 12 x 12, keyed
extern std::unique_ptr<tk::TBitmap> PieceCursors[PieceCursorPictures]; // 40 x 40, keyed
extern std::unique_ptr<tk::TBitmap> Banners[2];                        // only read, never drawn
extern std::unique_ptr<tk::TBitmap> BannerBuffer; // what the banner dissolves into
extern int32_t BannerCount;                       // crosses of the next dissolve step
extern bool SoundOn;

// Builds the whole bank from the resources, stone set 1 active, sound off, no banner under
// way (BannerCount 0), as at the start of a run, however the last run ended. A missing or
// damaged resource throws tk::EResourceError naming it; the pictures and the banner are then
// as they were before the call, so FreeMedia stays safe. Calling it again replaces the bank.
void LoadMedia();
// Copies stone set n (1 or 2) over Sprites and MiniSprites in place: the pictures keep their
// keys and flags, Masks is not touched. On an error the active set stays whole.
void LoadStoneSet(int n);
// Releases every picture of the bank; harmless when nothing is loaded.
void FreeMedia();

// Plays cue 1 to 5 in the background when SoundOn; anything else plays nothing. Never waits
// and never fails: a clip that cannot be played is silence.
void PlayCue(unsigned n);

// --- drawing -----------------------------------------------------------------------------
// Each leaves the target in copy mode. Arguments stay in the ranges the model keeps.

// Mask AND, sprite OR: the stone's pixels over whatever the target held.
void DrawStone(int X, int Y, tk::TCanvas& target, uint8_t Value, uint8_t Frame);
void DrawMiniStone(int X, int Y, tk::TCanvas& target, uint8_t Value);
// pieceIndex is Shape - 1; look 1 valid, 0 invalid.
void DrawPieceCursor(int X, int Y, tk::TCanvas& target, uint8_t pieceIndex, uint8_t look);

// Starts a banner dissolve from nothing; called when a level starts.
void ResetBanner();
// One dissolve step towards the banner of the game's state, then the buffer drawn keyed.
void DrawBanner(int X, int Y, tk::TCanvas& target);
// The game is won or lost and its banner is still dissolving.
bool BannerActive();

// The whole board picture from the global Game: background, stones, then the piece cursor
// or the end banner, composed in boardBuffer and shown on target with one copy. Each call in
// a won or lost game advances the banner by one step.
void ComposeBoard(tk::TBitmap& boardBuffer, tk::TCanvas& target);
