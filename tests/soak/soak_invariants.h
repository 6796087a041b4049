// The rules the game must keep after every event, whatever the player does.
#pragma once

#include "model/unitGame.h"

#include <cstdint>
#include <optional>
#include <string>

namespace soak {

// Remembers the board between checks, so it can tell a stone that grew from one that fell.
class InvariantChecker {
  public:
    // The first broken rule, or nothing. Safe to call before Game or the windows exist.
    std::optional<std::string> Check();
    // A new program run starts: nothing is remembered from the last one.
    void Forget() { known_ = false; }
    int LoadsSeen() const { return loads_; }
    // How many checks saw the game in each state, gsIdle to gsLost.
    const std::uint64_t* StatesSeen() const { return states_; }

  private:
    std::optional<std::string> CheckModel();
    std::optional<std::string> CheckBoardChange();
    std::optional<std::string> CheckWindows() const;
    bool JustLoaded() const;

    bool known_ = false;
    Cell last_[BoardSize][BoardSize] = {};
    int lastLevel_ = -1;
    int loads_ = 0;
    std::uint64_t states_[6] = {};
};

} // namespace soak
