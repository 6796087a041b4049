// The soak program's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace soak {

struct Options {
    std::uint64_t seed = 0;
    std::uint64_t events = 0; // 0: no limit
    double seconds = 0;       // 0: no limit
};

// --seed N (or "date": the day as YYYYMMDD, so a day's runs agree), --events N, --seconds S.
// At least one of the two limits must be given. Nothing on a bad command line, with why.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& why);

} // namespace soak
