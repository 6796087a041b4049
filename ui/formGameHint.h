// The main window's hint (H): the solver is asked about the position on a thread of its own,
// so a long proof never holds up the play loop, and the answer is picked up by a timer of the
// hint's own, which runs only while an answer is awaited.
#pragma once

#include "solver/hint.h"
#include "toolkit/forms.h"

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

class TGameHint : public tk::TComponent {
  public:
    explicit TGameHint(tk::TComponent* owner);
    // Stops a search still running and waits for its thread.
    ~TGameHint() override;

    // Asks about the game's position (a copy is taken now). While an answer is awaited, the
    // same position is not asked again, and a changed one replaces the search under way.
    void Ask(const TGame& game);
    // Drops the awaited answer and the mark: a new level has started.
    void Forget();
    bool Busy() const { return busy_; }
    // Positions each search may visit.
    uint64_t NodeBound = HintNodeBound;

    // The verdict to show over the board while the game's position is the one it was given
    // for: Lost or Unknown. Winnable answers move the cursor and leave no mark.
    std::optional<HintVerdict> Mark(const TGame& game) const;

    // Called on the user-interface thread with an answer for the position as it still is.
    std::function<void(const HintAnswer&)> OnAnswer;

  private:
    void Poll();
    void Join();

    tk::TTimer* poll_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> done_{false};
    HintAnswer answer_; // written by the worker before done_, read here after it
    PositionKey asked_{};
    bool busy_ = false;
    std::optional<HintVerdict> mark_;
    PositionKey markKey_{};
};

// The answer's mark in the board's corner of the screen: the banner's lettering, smaller.
void DrawHintMark(tk::TCanvas& target, HintVerdict verdict);
