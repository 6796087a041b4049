// SIGINT, SIGTERM and SIGHUP become a flag the event wait turns into a Quit event. The handler
// only stores the flag and wakes a watchdog: nothing else is safe inside a signal handler.
//
// The watchdog ends the program if it has not ended by itself soon after the signal,
// whatever it is waiting for (a display or a sound device that never answers): a logout or
// a `kill` must never meet a game that stays.
#pragma once

#include <thread>

namespace tk::sdl {

class QuitSignals {
  public:
    // Under a second from the signal to the end, the exit itself included.
    static constexpr int kGraceMs = 900;

    QuitSignals();  // installs the handlers, keeping the previous ones
    ~QuitSignals(); // puts the previous ones back; the program has ended in time
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // True once for each arrival of any of the signals since the last call.
    bool Take();

  private:
    std::thread watchdog_;
};

} // namespace tk::sdl
