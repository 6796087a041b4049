#include "tests/soak/soak_host.h"

namespace soak {

SoakHost::SoakHost(std::uint64_t seed, Budget budget)
    : player_(*this, seed), budget_(budget), started_(std::chrono::steady_clock::now()) {
    // About one run in ten thousand steps ends by itself, so the quit paths get their share.
    player_.SetEndEvery(10000);
}

void SoakHost::NewRun() {
    player_.Restart();
    checker_.Forget();
    endingSteps_ = 0;
}

bool SoakHost::Exhausted() const {
    if (budget_.events && steps_ >= budget_.events) return true;
    if (budget_.seconds > 0) {
        const std::chrono::duration<double> run = std::chrono::steady_clock::now() - started_;
        if (run.count() >= budget_.seconds) return true;
    }
    return false;
}

void SoakHost::CheckNow() {
    if (fault_) return;
    fault_ = checker_.Check();
    // Nobody listens to the cues here; a long run would keep them all.
    ClearCues();
}

bool SoakHost::WaitEvent(tk::HostEvent& ev, int timeoutMs) {
    CheckNow();
    if (PendingEvents() == 0 && timeoutMs != 0) {
        // The program would sleep: this is where the player acts.
        if (fault_ || Exhausted()) {
            // A fault ends the run at once, through the program's own quit path; past the
            // budget the player ends it, and a signal does once a few tries did nothing.
            if (fault_ || ++endingSteps_ > 50) {
                Quit();
                Advance(50); // the splash may still be sitting out its time
            } else {
                player_.EndProgram();
            }
        } else {
            ++steps_;
            player_.Step();
        }
        if (PendingEvents() == 0) return false; // time passed, timers are due
    }
    return HeadlessHost::WaitEvent(ev, 0);
}

} // namespace soak
