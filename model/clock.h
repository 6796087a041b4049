// How fast a level's time runs out: the player's choice in Configure. Original is the game as
// written; the other two are for players who want more time to think.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class ClockMode : uint8_t {
    Original, // TimeLeft counts down once per play-timer tick (10 ms)
    Relaxed,  // once every third tick: every budget lasts three times as long
    Off,      // never: a level ends only when it is cleared or its stock is spent
};

inline constexpr int ClockModeCount = 3;

// Play-timer ticks per count of TimeLeft; 0 when the clock does not run.
constexpr int TicksPerCount(ClockMode mode) {
    switch (mode) {
    case ClockMode::Original:
        return 1;
    case ClockMode::Relaxed:
        return 3;
    case ClockMode::Off:
        return 0;
    }
    return 1;
}

// The word the settings and progress files use: "original", "relaxed", "off".
constexpr std::string_view ClockModeName(ClockMode mode) {
    switch (mode) {
    case ClockMode::Original:
        return "original";
    case ClockMode::Relaxed:
        return "relaxed";
    case ClockMode::Off:
        return "off";
    }
    return "original";
}

constexpr std::optional<ClockMode> ParseClockMode(std::string_view word) {
    for (int i = 0; i < ClockModeCount; ++i) {
        const auto mode = static_cast<ClockMode>(i);
        if (word == ClockModeName(mode)) return mode;
    }
    return std::nullopt;
}
