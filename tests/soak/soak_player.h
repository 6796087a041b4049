// A seeded random player: pointer, buttons, keys, dialog clicks, window-manager events and
// time passing, one step at a time, as host events on the headless host.
#pragma once

#include "tests/soak/soak_solutions.h"
#include "toolkit/host/headless/headless_host.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <random>

namespace tk {
class TControl;
class TForm;
} // namespace tk

namespace soak {

class RandomPlayer {
  public:
    RandomPlayer(tk::HeadlessHost& host, std::uint64_t seed) : host_(host), rng_(seed) {}

    // One step: pushes host events, or lets 1 to 300 ms pass. Never ends the program.
    void Step();
    // Pushes what ends the program: the close button, the window manager's close or a signal.
    void EndProgram();
    // Out of every this many steps about one ends the program (0: never).
    void SetEndEvery(int n) { endEvery_ = n; }
    // A new run starts: plans of the last one are dropped.
    void Restart() {
        plan_.clear();
        host_.SetModifiers(0);
    }

  private:
    using Action = std::function<void()>;

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(int percent) { return Pick(100) < percent; }

    void Later(Action a) { plan_.push_back(std::move(a)); }
    void Wait();
    void Noise();
    tk::WindowId AnyVisibleWindow();
    tk::HostButton AnyButton();

    // Host events on a form's control, if the form shows.
    bool ClickControl(const tk::TControl* c, tk::HostButton b = tk::HostButton::Left);
    bool ClickCloseBox(const tk::TForm* f);
    void PlayBoard();
    void Think();
    void Aim();
    // Turns to the piece and walks the cursor there with the keys, then stamps with Enter
    // and carries on with next.
    void AimStep(int column, int row, int piece, int budget, std::function<void()> next);
    // Plays a winning sequence from the level's start, stamp by stamp, through the keys.
    void PlaySolution();
    void SolutionStamp(const std::vector<Stamp>* stamps, std::size_t i);
    void Keys();
    void NewGame();
    void Configure();
    void About();
    void AnyDialogControl();
    void FullScreen();
    void Desktop();

    tk::HeadlessHost& host_;
    std::mt19937_64 rng_;
    std::deque<Action> plan_;
    int endEvery_ = 0;
    Solutions solutions_;
};

} // namespace soak
