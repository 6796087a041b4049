// The headless host with the player at the keyboard: each time the program waits for input,
// the player acts; before each event is handed over, the invariants are checked.
#pragma once

#include "tests/soak/soak_invariants.h"
#include "tests/soak/soak_player.h"
#include "toolkit/host/headless/headless_host.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace soak {

struct Budget {
    std::uint64_t events = 0; // player steps; 0: no limit
    double seconds = 0;       // wall clock; 0: no limit
};

class SoakHost : public tk::HeadlessHost {
  public:
    SoakHost(std::uint64_t seed, Budget budget);

    bool WaitEvent(tk::HostEvent& ev, int timeoutMs) override;

    // A program run is about to start.
    void NewRun();
    std::uint64_t Steps() const { return steps_; }
    bool Exhausted() const;
    // The first broken rule, once found; the program is then ended at once.
    const std::optional<std::string>& Fault() const { return fault_; }
    const InvariantChecker& Checker() const { return checker_; }

  private:
    void CheckNow();

    RandomPlayer player_;
    InvariantChecker checker_;
    Budget budget_;
    std::chrono::steady_clock::time_point started_;
    std::uint64_t steps_ = 0;
    int endingSteps_ = 0;
    std::optional<std::string> fault_;
};

} // namespace soak
