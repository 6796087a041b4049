// The player's choices kept between runs, and their file: "key = value" lines.
#pragma once

#include "model/clock.h"

#include <optional>
#include <string>
#include <string_view>

struct TSettings {
    bool SoundOn = false;
    int StoneSet = 1;  // 1 or 2
    std::string Level; // the New Game list's selected entry, by its text; empty for none
    ClockMode Clock = ClockMode::Original; // a file without the key is the game as written

    bool operator==(const TSettings&) const = default;
};

// Names that can be stored: one line of printable text, as the list's entries are.
bool StorableName(std::string_view name);

std::string FormatSettings(const TSettings& s);
// Blank lines, "#" comments and unknown keys are passed over (a later version may add keys);
// anything else that is not a known key with a valid value makes the file damaged: nullopt.
std::optional<TSettings> ParseSettings(std::string_view text);
