#include "tests/soak/soak_player.h"

#include "controls/ZeButton.h"
#include "controls/ZeImage.h"
#include "model/unitGame.h"
#include "toolkit/stdctrls/stdctrls.h"
#include "toolkit/windowing/forms.h"
#include "toolkit/windowing/tool_frame.h"
#include "ui/formAbout.h"
#include "ui/formConfig.h"
#include "ui/formGame.h"
#include "ui/formHelp.h"
#include "ui/formNew.h"

#include <array>

namespace soak {

namespace {

// The keys the game knows, and a few it must ignore (Tab and Space move the dialogs' focus
// and press their controls; Enter and Escape answer the dialogs; F1 and F2 open How to play
// and New Game; letters and keypad 1, 3, 7, 9 do nothing).
constexpr std::array<std::uint16_t, 29> kKeys = {13, 16,  17,  37,  38,  39,  40,  96, 97, 98,
                                                 99, 100, 101, 102, 103, 104, 105, 9,  32, 27,
                                                 65, 78,  90,  112, 113, 18,  8,   46, 255};

bool Shows(const tk::TForm* f) {
    return f && f->Visible() && f->WindowHandle() != 0;
}

} // namespace

void RandomPlayer::Step() {
    if (!plan_.empty()) {
        Action a = std::move(plan_.front());
        plan_.pop_front();
        a();
        return;
    }
    if (endEvery_ > 0 && Pick(endEvery_) == 0) {
        EndProgram();
        return;
    }
    const int roll = Pick(100);
    if (roll < 30)
        Wait();
    else if (roll < 46)
        Noise();
    else if (roll < 56)
        PlayBoard();
    else if (roll < 68)
        Keys();
    else if (roll < 75)
        Aim();
    else if (roll < 77)
        Think();
    else if (roll < 80)
        NewGame();
    else if (roll < 85)
        Configure();
    else if (roll < 88)
        About();
    else if (roll < 94)
        AnyDialogControl();
    else if (roll < 97)
        FullScreen();
    else
        Desktop();
}

// Mostly a tick or two, sometimes a long stall that makes the timers late.
void RandomPlayer::Wait() {
    const int ms = Chance(80) ? Between(1, 30) : Between(31, 300);
    host_.Advance(std::uint64_t(ms));
}

tk::WindowId RandomPlayer::AnyVisibleWindow() {
    std::vector<tk::WindowId> shown;
    for (tk::WindowId w : host_.Windows())
        if (host_.Get(w).visible) shown.push_back(w);
    return shown.empty() ? 0 : shown[std::size_t(Pick(int(shown.size())))];
}

tk::HostButton RandomPlayer::AnyButton() {
    const int b = Pick(10);
    return b < 6 ? tk::HostButton::Left : b < 9 ? tk::HostButton::Right : tk::HostButton::Middle;
}

// Moves, presses and releases anywhere on a window, a little beyond its edges too, with the
// press and its release sometimes far apart or missing.
void RandomPlayer::Noise() {
    const tk::WindowId w = AnyVisibleWindow();
    if (w == 0) return;
    const auto& win = host_.Get(w);
    const int x = Between(-8, win.width + 8), y = Between(-8, win.height + 8);
    switch (Pick(6)) {
    case 0:
    case 1:
        host_.MoveTo(w, x, y);
        break;
    case 2:
        host_.Click(w, x, y, AnyButton());
        break;
    case 3:
        host_.Press(w, x, y, AnyButton(), Chance(20) ? 2 : 1);
        break;
    case 4:
        host_.Release(w, x, y, AnyButton());
        break;
    default:
        host_.Wheel(w, x, y, Between(-3, 3));
        break;
    }
}

bool RandomPlayer::ClickControl(const tk::TControl* c, tk::HostButton b) {
    if (!c) return false;
    const tk::TForm* f = c->GetParentForm();
    if (!Shows(f) || !c->Visible()) return false;
    const tk::TRect r = c->ScreenRectInForm();
    if (r.Right <= r.Left || r.Bottom <= r.Top) return false;
    const tk::TPoint o = f->ClientOrigin();
    const int x = o.X + Between(r.Left, r.Right - 1), y = o.Y + Between(r.Top, r.Bottom - 1);
    host_.Click(f->WindowHandle(), x, y, b);
    return true;
}

bool RandomPlayer::ClickCloseBox(const tk::TForm* f) {
    if (!Shows(f)) return false;
    const tk::TRect r = tk::toolframe::CloseBoxRect(f->Width());
    host_.Click(f->WindowHandle(), Between(r.Left, r.Right - 1), Between(r.Top, r.Bottom - 1));
    return true;
}

// Aims over the board and beyond it, turns and stamps, sometimes dragging with a button held.
void RandomPlayer::PlayBoard() {
    if (!Shows(frmGame)) return;
    const tk::WindowId w = frmGame->WindowHandle();
    const tk::TRect r = frmGame->pboxGame->ScreenRectInForm();
    const tk::TPoint o = frmGame->ClientOrigin();
    auto point = [&] {
        return tk::TPoint{o.X + r.Left + Between(-20, 180), o.Y + r.Top + Between(-20, 180)};
    };
    const tk::TPoint p = point();
    const int kind = Pick(10);
    if (kind < 4) {
        host_.MoveTo(w, p.X, p.Y);
    } else if (kind < 8) {
        host_.Click(w, p.X, p.Y, kind < 6 ? tk::HostButton::Left : tk::HostButton::Right);
    } else {
        const tk::HostButton b = AnyButton();
        host_.Press(w, p.X, p.Y, b);
        for (int i = Between(1, 6); i > 0; --i) {
            const tk::TPoint q = point();
            Later([this, w, q] { host_.MoveTo(w, q.X, q.Y); });
        }
        const tk::TPoint end =
            Chance(20) ? tk::TPoint{Between(-400, 700), Between(-400, 700)} : point();
        Later([this, w, end, b] { host_.Release(w, end.X, end.Y, b); });
    }
}

// The player looks away for a while: a level left alone runs out of time.
void RandomPlayer::Think() {
    for (int i = Between(10, 200); i > 0; --i)
        Later([this] { host_.Advance(std::uint64_t(Between(100, 300))); });
}

// A stamp with a purpose, as a player would make it: a piece still in stock is turned to and
// the cursor walked with the arrows until the piece's elbow lies on a stone, then Enter.
// Random play alone almost never clears a board.
void RandomPlayer::Aim() {
    if (!Game || !Shows(frmGame) || !frmGame->Enabled() || Game->State != gsPlaying) return;
    std::vector<std::pair<int, int>> stones;
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            if (const int v = Game->CellAt(c, r).Value; v != ValueEmpty && v != ValueBlock)
                stones.emplace_back(c, r);
    std::vector<int> pieces;
    for (int p = 1; p <= 4; ++p)
        if (Game->GetStock(p) > 0) pieces.push_back(p);
    if (stones.empty() || pieces.empty()) return;
    const auto [c, r] = stones[std::size_t(Pick(int(stones.size())))];
    for (int tries = 0; tries < 8; ++tries) {
        const int piece = pieces[std::size_t(Pick(int(pieces.size())))];
        const int column = c - ShapeElbow[piece][0], row = r - ShapeElbow[piece][1];
        if (column >= 1 && column <= 7 && row >= 1 && row <= 7) {
            // Mostly a streak: the next stamp once this one has settled.
            std::function<void()> next;
            if (Chance(90))
                next = [this] {
                    Later([this] { host_.Advance(std::uint64_t(Between(90, 150))); });
                    Later([this] { Aim(); });
                };
            AimStep(column, row, piece, 24, next);
            return;
        }
    }
}

void RandomPlayer::AimStep(int column, int row, int piece, int budget, std::function<void()> next) {
    if (!Game || !Shows(frmGame) || budget == 0) return;
    const tk::WindowId w = frmGame->WindowHandle();
    std::uint16_t key = 0;
    if (Game->Shape != piece)
        key = 17;
    else if (Game->CursorX < column)
        key = 39;
    else if (Game->CursorX > column)
        key = 37;
    else if (Game->CursorY < row)
        key = 40;
    else if (Game->CursorY > row)
        key = 38;
    if (key == 0) {
        if (Game->State != gsPlaying) {
            // Still changing from the last stamp: wait for it, as a player would.
            host_.Advance(10);
            Later([=, this] { AimStep(column, row, piece, budget - 1, next); });
            return;
        }
        host_.Key(w, 13);
        if (next) next();
        return;
    }
    host_.Key(w, key);
    Later([=, this] { AimStep(column, row, piece, budget - 1, next); });
}

void RandomPlayer::PlaySolution() {
    if (!Game || !Shows(frmGame) || !frmGame->Enabled()) return;
    if (!solutions_.AtStart(*Game, Game->LevelNo)) return;
    SolutionStamp(solutions_.For(Game->LevelNo), 0);
}

void RandomPlayer::SolutionStamp(const std::vector<Stamp>* stamps, std::size_t i) {
    if (!stamps || i >= stamps->size()) return;
    const Stamp& s = (*stamps)[i];
    // Each stamp settles before the next is aimed; at the end the won banner runs a while.
    AimStep(s.column, s.row, s.piece, 40, [this, stamps, i] {
        Later([this] { host_.Advance(100); });
        if (i + 1 == stamps->size())
            for (int t = 0; t < 20; ++t)
                Later([this] { host_.Advance(std::uint64_t(Between(10, 100))); });
        else
            Later([this, stamps, i] { SolutionStamp(stamps, i + 1); });
    });
}

// One key, or a key held with auto-repeat, to the window that has the focus.
void RandomPlayer::Keys() {
    tk::WindowId w = host_.Focused();
    if (w == 0 && Shows(frmGame)) w = frmGame->WindowHandle();
    if (w == 0) return;
    const std::uint16_t key =
        Chance(90) ? kKeys[std::size_t(Pick(int(kKeys.size())))] : std::uint16_t(Between(1, 254));
    host_.SetModifiers(Chance(10) ? std::uint16_t(tk::hsShift | tk::hsCtrl) : 0);
    host_.KeyDown(w, key);
    for (int i = Chance(25) ? Between(1, 12) : 0; i > 0; --i)
        Later([this, w, key] { host_.KeyDown(w, key, true); });
    Later([this, w, key] {
        host_.KeyUp(w, key);
        host_.SetModifiers(0);
    });
}

// New, a row of the list (or none), then OK, Cancel or the close box; sometimes left open.
void RandomPlayer::NewGame() {
    if (!ClickControl(frmGame ? frmGame->btnNew : nullptr)) return;
    for (int i = Between(0, 3); i > 0; --i)
        Later([this] { ClickControl(frmNew->lboxLevel); });
    if (Chance(30)) Later([this] { host_.Advance(std::uint64_t(Between(1, 300))); });
    const int end = Pick(10);
    if (end < 6) {
        Later([this] { ClickControl(frmNew->btnOK); });
        if (Chance(40)) {
            // The intro: four ticks of 100 ms.
            for (int t = 0; t < 5; ++t)
                Later([this] { host_.Advance(100); });
            Later([this] { PlaySolution(); });
        }
    } else if (end < 8) {
        Later([this] { ClickControl(frmNew->btnCancel); });
    } else if (end < 9) {
        Later([this] { ClickCloseBox(frmNew); });
    }
}

// Configure: the sound box, its label, the radio buttons and their samples, then a way out.
void RandomPlayer::Configure() {
    if (!ClickControl(frmGame ? frmGame->btnConfig : nullptr)) return;
    for (int i = Between(0, 4); i > 0; --i)
        Later([this] {
            const tk::TControl* parts[] = {frmConfig->cbox1, frmConfig->lblSound, frmConfig->rbtn1,
                                           frmConfig->rbtn2, frmConfig->img1,     frmConfig->img2};
            ClickControl(parts[Pick(6)]);
        });
    const int end = Pick(10);
    if (end < 6)
        Later([this] { ClickControl(frmConfig->btnOK); });
    else if (end < 8)
        Later([this] { ClickControl(frmConfig->btnCancel); });
    else if (end < 9)
        Later([this] { ClickCloseBox(frmConfig); });
}

void RandomPlayer::About() {
    if (!ClickControl(frmGame ? frmGame->btnAbout : nullptr)) return;
    if (Chance(70))
        Later([this] { ClickControl(frmAbout->ZeButton1); });
    else
        Later([this] { ClickCloseBox(frmAbout); });
}

// Whatever dialog shows: any of its controls, or its close box, or the window manager's close.
void RandomPlayer::AnyDialogControl() {
    std::vector<const tk::TControl*> parts;
    if (Shows(frmNew))
        parts.insert(parts.end(),
                     {frmNew->lboxLevel, frmNew->btnOK, frmNew->btnCancel, frmNew->imgPreview});
    if (Shows(frmConfig))
        parts.insert(parts.end(),
                     {frmConfig->cbox1, frmConfig->lblSound, frmConfig->rbtn1, frmConfig->rbtn2,
                      frmConfig->img1, frmConfig->img2, frmConfig->btnOK, frmConfig->btnCancel});
    if (Shows(frmAbout)) parts.push_back(frmAbout->ZeButton1);
    if (frmGame && Shows(frmGame->frmHelp))
        parts.insert(parts.end(), {frmGame->frmHelp->btnPage, frmGame->frmHelp->btnOK});
    if (parts.empty()) return;
    const int how = Pick(10);
    const tk::TControl* c = parts[std::size_t(Pick(int(parts.size())))];
    if (how < 7) {
        ClickControl(c);
    } else if (how < 9) {
        ClickCloseBox(c->GetParentForm());
    } else {
        host_.Close(c->GetParentForm()->WindowHandle());
    }
}

// The full-screen button, with the display granting or refusing the mode.
void RandomPlayer::FullScreen() {
    host_.SetFullScreenGranted(Chance(70));
    ClickControl(frmGame ? frmGame->btnMaxi : nullptr);
}

// What the desktop does around the game: minimise and restore, focus going elsewhere and
// back, the window manager dragging a window, lost pixels.
void RandomPlayer::Desktop() {
    const tk::WindowId w = AnyVisibleWindow();
    switch (Pick(6)) {
    case 0:
        if (Chance(50))
            ClickControl(frmGame ? frmGame->btnMini : nullptr);
        else
            host_.Minimize();
        Later([this] { host_.Advance(std::uint64_t(Between(1, 300))); });
        Later([this] { host_.Restore(); });
        break;
    case 1:
        if (w) host_.FocusOut(w);
        Later([this] { host_.Advance(std::uint64_t(Between(1, 300))); });
        Later([this] {
            if (const tk::WindowId v = AnyVisibleWindow()) host_.FocusIn(v);
        });
        break;
    case 2:
        if (w) host_.FocusIn(w);
        break;
    case 3:
        if (w) host_.DragWindow(w, Between(-50, 900), Between(-50, 700));
        break;
    case 4:
        if (w) host_.Expose(w);
        break;
    default:
        if (w) host_.Leave(w);
        break;
    }
}

void RandomPlayer::EndProgram() {
    plan_.clear();
    host_.SetModifiers(0);
    switch (Pick(3)) {
    case 0:
        // A disabled main window ignores its close button; the signal below still ends it.
        if (frmGame && frmGame->Enabled() && ClickControl(frmGame->btnClose)) return;
        break;
    case 1:
        if (Shows(frmGame)) {
            host_.Close(frmGame->WindowHandle());
            return;
        }
        break;
    default:
        break;
    }
    host_.Quit();
}

} // namespace soak
