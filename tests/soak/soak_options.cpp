/*
 * Turns the command line into Options, or into nothing plus a reason in why. Options are read in
 * name and value pairs, a later one replacing an earlier one, and the checks on the whole set come
 * after the loop.
 */
#include "tests/soak/soak_options.h"

#include <charconv>
#include <cstring>
#include <ctime>

namespace soak {

namespace {

// The whole text must be digits: "12x" stops at the x, and empty, signed or overflowing text fails
// too.
bool ParseNumber(const char* text, std::uint64_t& out) {
    const char* end = text + std::strlen(text);
    const auto [p, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && p == end && p != text;
}

std::uint64_t Today() {
    const std::time_t now = std::time(nullptr);
    std::tm day{};
    gmtime_r(&now, &day);
    // Built from the UTC date, so time zones don't matter: year 126, month 11, day 21 gives
    // 20261221.
    return std::uint64_t(day.tm_year + 1900) * 10000 + std::uint64_t(day.tm_mon + 1) * 100 +
           std::uint64_t(day.tm_mday);
}

} // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& why) {
    Options o;
    bool seeded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Checked before the name, so an unknown last word is also reported as missing its value.
        if (i + 1 >= argc) {
            why = "missing value after " + arg;
            return std::nullopt;
        }
        const char* value = argv[++i];
        if (arg == "--seed") {
            seeded = true;
            if (std::strcmp(value, "date") == 0)
                o.seed = Today();
            else if (!ParseNumber(value, o.seed)) {
                why = std::string("bad seed ") + value;
                return std::nullopt;
            }
        } else if (arg == "--events") {
            if (!ParseNumber(value, o.events)) {
                why = std::string("bad event count ") + value;
                return std::nullopt;
            }
        } else if (arg == "--seconds") {
            std::uint64_t s = 0;
            if (!ParseNumber(value, s)) {
                why = std::string("bad number of seconds ") + value;
                return std::nullopt;
            }
            o.seconds = double(s);
        } else {
            why = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // A flag is needed because 0 is a valid seed.
    if (!seeded) {
        why = "--seed is needed";
        return std::nullopt;
    }
    if (o.events == 0 && o.seconds == 0) {
        why = "give --events or --seconds, or the run never ends";
        return std::nullopt;
    }
    return o;
}

} // namespace soak
