// SIGINT, SIGTERM and SIGHUP become a flag the event wait turns into a Quit event. The handler
// only stores the flag: nothing else is safe inside a signal handler.
#pragma once

namespace tk::sdl {

class QuitSignals {
  public:
    QuitSignals();  // installs the handlers, keeping the previous ones
    ~QuitSignals(); // puts the previous ones back
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // True once for each arrival of any of the signals since the last call.
    bool Take();
};

} // namespace tk::sdl
