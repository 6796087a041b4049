// The main window: board, heads-up display, play loop, input, self-drawn frame, full screen.
#pragma once

#include "model/clock.h"
#include "toolkit/windowing/forms.h"

#include <cstdint>
#include <memory>

namespace tk {
class TBitmap;
class TImage;
class TLabel;
class TPanel;
class TPaintBox;
class TShadowLabel;
} // namespace tk
class TZeDigi;
class TZeGauge;
class TZeImage;
class TZeBitmap;
class TfrmHelp;
class TProfileStore;
class TGameHint;
struct HintAnswer;

// The screen cursor number the board view shows.
inline constexpr int crGameCursor = 1;

// The main window's size, which is also the display mode full screen asks for.
inline constexpr int kGameWidth = 320, kGameHeight = 240;

class TfrmGame : public tk::TForm {
  public:
    explicit TfrmGame(tk::TComponent* owner);
    ~TfrmGame() override;

    // Frame (window chrome).
    tk::TImage *img1, *img2, *img3, *img4, *img5, *img6, *img7, *img8, *img9, *img10, *img11;
    tk::TLabel* Label1;
    tk::TPanel* panel1;
    TZeImage *btnMini, *btnMaxi, *btnClose;

    // Body.
    tk::TPanel* panel2;
    tk::TImage* imgBack;
    TZeDigi *digiTime, *digiPercent;
    TZeGauge* gaugeTime;
    TZeDigi *digiCur4, *digiCur3, *digiCur2, *digiCur1;
    TZeBitmap *picCur1, *picCur2, *picCur3, *picCur4;
    tk::TPaintBox* pboxGame;
    TZeImage *btnAbout, *btnConfig, *btnNew;
    tk::TImage *Image1, *Image2;
    tk::TShadowLabel *RxLabel1, *RxLabel2, *RxLabel3;
    tk::TTimer* timer1;

    // Made by FormCreate with the size of pboxGame, released by FormDestroy (or with the form).
    std::unique_ptr<tk::TBitmap> BoardBuffer;
    bool FullScreen = false;
    int SavedLeft = 0, SavedTop = 0;
    // "How to play", made at start-up with the dialogs and shown with F1; not a program-wide
    // reference of its own.
    TfrmHelp* frmHelp = nullptr;
    // The player's settings and progress files; none when nothing is to be remembered.
    TProfileStore* Profile = nullptr;
    // How the level's time runs; chosen in Configure, Original unless the player changes it.
    ClockMode Clock = ClockMode::Original;
    // Play-timer ticks since TimeLeft last counted down; 0 at each level's start.
    int ClockPhase = 0;
    // How the running level is to be recorded: the most lenient clock it has run on (a switch
    // in Configure mid-level counts), and whether a hint was asked during it.
    ClockMode LevelClock = ClockMode::Original;
    bool LevelHelped = false;
    // A paused level stands still (no time, no animation) under a cover over the board.
    bool Paused = false;

    // Composes the board into BoardBuffer and copies it onto pboxGame.
    void RedrawBoard();
    // The hint (H), made on first use; ForgetHint drops its answer when a level starts.
    TGameHint& HintEngine();
    void AskForHint();
    void ForgetHint();
    // Chooses the clock from now on, for the running level too.
    void SetClock(ClockMode mode);
    // A level has just been loaded: its clock starts afresh, unpaused and unhelped.
    void LevelStarted();
    // Whether a level is under way (its intro, play or a stamp's animation).
    bool LevelRunning() const;
    // Pauses or resumes a running level; out of a level there is nothing to pause.
    void SetPaused(bool paused);
    bool EnterFullScreen();
    void LeaveFullScreen();

    // Handlers, public so tests can name them.
    void FormCreate(tk::TObject* sender);
    void FormDestroy(tk::TObject* sender);
    void FormKeyDown(tk::TObject* sender, std::uint16_t& key, tk::TShiftState shift);
    void pboxGamePaint(tk::TObject* sender);
    void pboxGameMouseMove(tk::TObject* sender, tk::TShiftState shift, int x, int y);
    void pboxGameMouseUp(tk::TObject* sender, tk::TMouseButton button, tk::TShiftState shift, int x,
                         int y);
    void timer1Timer(tk::TObject* sender);
    // Whether the next tick of timer1 would change nothing (the loop then need not wake).
    bool PlayLoopAtRest() const;
    void btnNewClick(tk::TObject* sender);
    void btnConfigClick(tk::TObject* sender);
    void btnAboutClick(tk::TObject* sender);
    void btnMiniClick(tk::TObject* sender);
    void btnMaxiClick(tk::TObject* sender);
    void btnCloseClick(tk::TObject* sender);
    void AppDeactivate(tk::TObject* sender);
    void AppRestore(tk::TObject* sender);
    void AppMinimize(tk::TObject* sender);
    tk::THitTest FrameHitTest(tk::TObject* sender, int x, int y, tk::THitTest usual);

  private:
    // The layout, split as the window is: the frame with its buttons, and the play area.
    void BuildChrome();
    void BuildBody();
    // The first steps of FormCreate: hooks, start position, saved position.
    void PlaceAtStart();
    // Every window that is kept on top in full screen, main window first.
    void SetTopmost(bool onTop);
    // The display is in the 320 by 240 mode: a restore that comes while it still is (the window
    // manager restarting minimises and restores every window) must not save (0, 0).
    bool inFullMode_ = false;

    void ShowMoveTheSettersHid(bool wasPending);
    void SelectShape(std::uint8_t piece);
    void NextShape();
    void TryStamp();
    // Whether this tick of the play timer counts TimeLeft down, on the chosen clock.
    bool ClockCounts();
    void ShowHint(const HintAnswer& answer);
    TGameHint* Hint = nullptr;
    TZeBitmap* Indicator(std::uint8_t piece) const;
};

extern TfrmGame* frmGame;
