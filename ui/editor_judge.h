// The editor's live verdict: each change of the level starts a judgement on a thread of its
// own, a moment after the last change (so a drag across the board does not start one per
// cell), and a newer level cancels the one under way. The editor never waits for it.
#pragma once

#include "solver/level_verdict.h"
#include "toolkit/windowing/forms.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

class TLevelJudge : public tk::TComponent {
  public:
    static constexpr std::uint32_t kSettleMs = 150;

    explicit TLevelJudge(tk::TComponent* owner);
    // Stops a judgement still running and waits for its thread.
    ~TLevelJudge() override;

    // The level to judge from now on; the same level again changes nothing.
    void Judge(const LevelRecord& level);
    // Nothing to judge for now (the level is not whole): what is under way stops.
    void Stop();
    // True from a change until its verdict is in.
    bool Thinking() const { return pending_ || busy_; }
    const LevelVerdict& Verdict() const { return verdict_; }
    uint64_t NodeBound = LevelVerdictNodeBound;

    // On the user-interface thread, when a verdict for the level as it now is comes in.
    tk::TNotifyEvent OnVerdict;

  private:
    void Start();
    void Poll();
    void Join();

    tk::TTimer* settle_;
    tk::TTimer* poll_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> done_{false};
    LevelRecord level_{};
    LevelVerdict result_; // written by the worker before done_
    LevelVerdict verdict_;
    bool pending_ = false, busy_ = false, judged_ = false;
};
