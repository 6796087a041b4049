// The play loop, the input rules and the heads-up display of the main window.
#include "ui/formGame.h"

#include "controls/ZeBitmap.h"
#include "controls/ZeDigi.h"
#include "controls/ZeGauge.h"
#include "media/unitMultimedia.h"
#include "model/unitGame.h"
#include "toolkit/host/virtual_keys.h"
#include "toolkit/stdctrls/paint_box.h"
#include "ui/board_pause_cover.h"
#include "ui/formAbout.h"
#include "ui/formConfig.h"
#include "ui/formGameHint.h"
#include "ui/formHelp.h"
#include "ui/formNew.h"
#include "ui/remembered.h"
#include "ui/window_scale.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kIntroInterval = 100;
constexpr std::uint32_t kPlayInterval = 10;

bool Steering(std::uint8_t state) {
    return state == gsIntro || state == gsPlaying || state == gsChanging;
}

// Pointer pixel of the board view to the cursor's top-left cell, before clamping: the offset of
// 12 puts the pointer near the middle of the 2 by 2 cursor. Division truncates toward zero.
int CellOfPixel(int p) {
    return (p - 12) / 20 + 1;
}

// A move the next tick has not drawn yet: the cursor or piece differs from its last record.
bool CursorMovePending() {
    return Game->CursorX != Game->PrevX || Game->CursorY != Game->PrevY ||
           Game->Shape != Game->PrevShape;
}

} // namespace

void TfrmGame::RedrawBoard() {
    if (!BoardBuffer) return;
    if (Paused) {
        DrawPauseCover(*BoardBuffer, pboxGame->Canvas());
        return;
    }
    ComposeBoard(*BoardBuffer, pboxGame->Canvas());
    if (const auto mark = Hint ? Hint->Mark(*Game) : std::nullopt)
        DrawHintMark(pboxGame->Canvas(), *mark);
}

// The setters record the old position even when the cursor does not move, so a call at the
// board's edge can wipe out the record of a move made since the last tick, and the tick would
// then never draw it. When that happens the board is drawn here instead.
void TfrmGame::ShowMoveTheSettersHid(bool wasPending) {
    if (wasPending && !CursorMovePending()) RedrawBoard();
}

void TfrmGame::pboxGamePaint(tk::TObject*) {
    RedrawBoard();
}

TZeBitmap* TfrmGame::Indicator(std::uint8_t piece) const {
    switch (piece) {
    case 1:
        return picCur1;
    case 2:
        return picCur2;
    case 3:
        return picCur3;
    case 4:
        return picCur4;
    default:
        return nullptr;
    }
}

void TfrmGame::SelectShape(std::uint8_t piece) {
    if (piece == Game->Shape) return;
    if (TZeBitmap* old = Indicator(Game->Shape)) old->SetWhichPic(1);
    Game->SetShape(piece);
    if (TZeBitmap* now = Indicator(Game->Shape)) now->SetWhichPic(2);
}

void TfrmGame::NextShape() {
    PlayCue(cueRotate);
    SelectShape(std::uint8_t(Game->Shape + 1));
}

void TfrmGame::TryStamp() {
    if (!Game->CanStamp() || Game->GetStock(Game->Shape) <= 0) {
        PlayCue(cueBadMove);
        return;
    }
    PlayCue(cueChange);
    Game->Stamp();
}

void TfrmGame::SetClock(ClockMode mode) {
    Clock = mode;
    if (LevelRunning()) LevelClock = std::max(LevelClock, mode); // the order runs to leniency
}

void TfrmGame::LevelStarted() {
    ClockPhase = 0;
    LevelClock = Clock;
    LevelHelped = false;
    Paused = false;
}

bool TfrmGame::LevelRunning() const {
    return Steering(Game->State);
}

void TfrmGame::SetPaused(bool paused) {
    paused = paused && LevelRunning();
    if (paused == Paused) return;
    Paused = paused;
    RedrawBoard();
}

bool TfrmGame::ClockCounts() {
    const int ticks = TicksPerCount(Clock);
    if (ticks == 0) return false;
    if (++ClockPhase < ticks) return false;
    ClockPhase = 0;
    return true;
}

void TfrmGame::pboxGameMouseMove(tk::TObject*, tk::TShiftState, int x, int y) {
    if (Paused || !Steering(Game->State)) return;
    const int column = CellOfPixel(x);
    const int row = CellOfPixel(y);
    if (column != Game->CursorX || row != Game->CursorY) {
        const bool pending = CursorMovePending();
        Game->SetCursorX(column);
        Game->SetCursorY(row);
        ShowMoveTheSettersHid(pending);
    }
}

void TfrmGame::pboxGameMouseUp(tk::TObject*, tk::TMouseButton button, tk::TShiftState, int, int) {
    if (Paused) return;
    if (Steering(Game->State) && button == tk::TMouseButton::Right) NextShape();
    if (Game->State == gsPlaying && button == tk::TMouseButton::Left) TryStamp();
}

void TfrmGame::FormKeyDown(tk::TObject*, std::uint16_t& key, tk::TShiftState shift) {
    if (WindowScaleKey(key, shift)) return;
    // A held key toggles once: its repeats would flicker the pause on and off.
    if ((key == tk::vkLetter('P') || key == tk::vkPause) && !(shift & tk::ssRepeat))
        SetPaused(!Paused);
    if (Steering(Game->State) && !Paused) {
        if (key == tk::vkControl || key == tk::vkNumpad5) NextShape();
        // The piece by its number; the cue sounds as for a turn, when the piece changes.
        if (key >= tk::vkDigit(1) && key <= tk::vkDigit(4) && key - tk::vkDigit(0) != Game->Shape) {
            PlayCue(cueRotate);
            SelectShape(std::uint8_t(key - tk::vkDigit(0)));
        }
        if (key == tk::vkLetter('H')) AskForHint();
        int dx = 0, dy = 0;
        switch (key) {
        case tk::vkLeft:
        case tk::vkNumpad4:
            dx = -1;
            break;
        case tk::vkRight:
        case tk::vkNumpad6:
            dx = 1;
            break;
        case tk::vkUp:
        case tk::vkNumpad8:
            dy = -1;
            break;
        case tk::vkDown:
        case tk::vkNumpad2:
            dy = 1;
            break;
        default:
            break;
        }
        if (dx != 0 || dy != 0) {
            // At the edge the setter clamps, the cursor stays and the cue still sounds.
            const bool pending = CursorMovePending();
            if (dx != 0) Game->SetCursorX(Game->CursorX + dx);
            if (dy != 0) Game->SetCursorY(Game->CursorY + dy);
            ShowMoveTheSettersHid(pending);
            PlayCue(cueMove);
        }
    }
    if (Game->State == gsPlaying && !Paused && (key == tk::vkReturn || key == tk::vkShift))
        TryStamp();
    // In every state, as the command buttons: F2 then Enter plays the chosen level again.
    if (key == tk::vkF1 && frmHelp) frmHelp->Show();
    if (key == tk::vkF2) frmNew->Show();
}

void TfrmGame::timer1Timer(tk::TObject*) {
    // A paused level stands still: its time, its animations and the picture under the cover.
    if (Paused) return;
    if (timer1->Interval() == kIntroInterval && Game->State != gsIntro)
        timer1->SetInterval(kPlayInterval);

    const std::uint8_t s = Game->State;
    // Left to right, stopping at the first true term: CursorChanged is asked only when
    // nothing else already forces the picture.
    const bool redraw = s == gsChanging || s == gsIntro ||
                        ((s == gsWon || s == gsLost) && BannerActive()) || Game->CursorChanged();

    Game->Animate();
    if (redraw) RedrawBoard();

    if ((Game->State == gsPlaying || Game->State == gsChanging) && ClockCounts()) {
        Game->TickTime();
        gaugeTime->StepBy(-1);
    }

    digiPercent->SetValue(Game->Percent());
    digiTime->SetValue(Game->TimeLeft);
    digiCur1->SetValue(Game->GetStock(1));
    digiCur2->SetValue(Game->GetStock(2));
    digiCur3->SetValue(Game->GetStock(3));
    digiCur4->SetValue(Game->GetStock(4));

    // Won is tested last, so a board cleared on the tick the time or stock runs out is won.
    if (Game->State == gsPlaying) {
        if (Game->OutOfMoves()) Game->State = gsLost;
        if (Game->BoardCleared()) Game->State = gsWon;
        if (Game->State != gsPlaying) RememberLevelEnd();
        if (Game->State == gsWon && frmNew) frmNew->SelectAfterWin();
    }
}

// Each step of the tick, read for this state: the interval is already the play one; nothing is
// drawn (the level is over, its banner finished, no move recorded since the last tick); Animate,
// the time and the end checks act only in other states; and every display already shows the
// value it would be sent. Such a tick leaves every pixel and every field as it found them.
// A paused tick does nothing at all.
bool TfrmGame::PlayLoopAtRest() const {
    if (Paused) return true;
    const std::uint8_t s = Game->State;
    return (s == gsWon || s == gsLost) && timer1->Interval() != kIntroInterval && !BannerActive() &&
           !CursorMovePending() && digiPercent->Value() == Game->Percent() &&
           digiTime->Value() == Game->TimeLeft && digiCur1->Value() == Game->GetStock(1) &&
           digiCur2->Value() == Game->GetStock(2) && digiCur3->Value() == Game->GetStock(3) &&
           digiCur4->Value() == Game->GetStock(4);
}

// The dialogs disable this window while they show; the play timer keeps running behind them.
void TfrmGame::btnNewClick(tk::TObject*) {
    frmNew->Show();
}
void TfrmGame::btnConfigClick(tk::TObject*) {
    frmConfig->Show();
}
void TfrmGame::btnAboutClick(tk::TObject*) {
    frmAbout->Show();
}
