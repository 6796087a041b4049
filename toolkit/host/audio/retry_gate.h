// How often a missing sound device is asked for again: at a cue, and no more than once every
// few seconds, so a machine without sound does not pay for a failed open at every key press.
#pragma once

#include <cstdint>

namespace tk::sdl {

class RetryGate {
  public:
    static constexpr std::uint64_t kPauseMs = 3000;

    bool MayTry(std::uint64_t nowMs) const { return !failed_ || nowMs - failedAt_ >= kPauseMs; }
    void Failed(std::uint64_t nowMs) {
        failed_ = true;
        failedAt_ = nowMs;
    }
    void Succeeded() { failed_ = false; }

  private:
    bool failed_ = false;
    std::uint64_t failedAt_ = 0;
};

} // namespace tk::sdl
