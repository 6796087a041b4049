// The main window's hint (H): the solver is asked about the position on a thread of its own,
// so a long proof never holds up the play loop, and the answer is picked up by a timer of the
// hint's own, which runs only while an answer is awaited or shown.
#pragma once

#include "model/clock.h"
#include "solver/hint.h"
#include "toolkit/windowing/forms.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

// What the board shows of the hint: a verdict that names no stamp, or that it is thinking.
enum class HintMark : std::uint8_t { Lost, OutOfTime, Unknown, Thinking };

class TGameHint : public tk::TComponent {
  public:
    explicit TGameHint(tk::TComponent* owner);
    // Stops a search still running and waits for its thread.
    ~TGameHint() override;

    // Asks about the game's position with this clock (a copy is taken now). While an answer
    // is awaited, the same position is not asked again, and a changed one replaces the search
    // under way.
    void Ask(const TGame& game, ClockMode clock);
    // Drops the awaited answer and the mark: a new level has started.
    void Forget();
    bool Busy() const { return busy_; }

    // Positions each search may visit, and the wall time it may take (ms) before it answers
    // "unknown"; the clock it reads that time from (called on the search's thread).
    uint64_t NodeBound = UINT64_MAX;
    int TimeBound = HintTimeBound;
    std::function<std::chrono::steady_clock::time_point()> WallClock =
        &std::chrono::steady_clock::now;

    // What to show over the board while the game's position is the one the hint was asked
    // about: "thinking" once an answer has been awaited 100 ms, then a verdict without a stamp
    // for 1.5 s. Winnable answers move the cursor and leave no mark.
    std::optional<HintMark> Mark(const TGame& game) const;

    // Called on the user-interface thread with an answer for the position as it still is.
    std::function<void(const HintAnswer&)> OnAnswer;
    // Called when the mark appears or goes of itself, so the board is drawn again.
    std::function<void()> OnMarkChanged;

    static constexpr std::uint64_t ThinkingAfter = 100; // ms
    static constexpr std::uint64_t MarkShownFor = 1500; // ms

  private:
    void Poll();
    void Join();
    bool ShowsAsked(const TGame& game, const PositionKey& key) const;

    tk::TTimer* poll_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> done_{false};
    HintAnswer answer_; // written by the worker before done_, read here after it
    PositionKey asked_{};
    std::uint64_t askedAt_ = 0;
    bool busy_ = false;
    bool thinking_ = false;
    std::optional<HintMark> mark_;
    PositionKey markKey_{};
    std::uint64_t markedAt_ = 0;
};

// The mark in the middle of the board: the banner's lettering, smaller.
void DrawHintMark(tk::TCanvas& target, HintMark mark);
