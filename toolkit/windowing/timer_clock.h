// When a periodic timer is due next. Kept apart from TTimer so the rule is plain arithmetic.
#pragma once

#include <cstdint>

namespace tk {

// The timer was due at `due` and fires now (now >= due). The next tick keeps the period
// (due + interval) unless that moment has already passed: then at most one tick was owed,
// it is the one firing now, and the timer re-anchors to now + interval instead of bursting.
constexpr std::uint64_t NextDue(std::uint64_t due, std::uint32_t interval, std::uint64_t now) {
    const std::uint64_t next = due + interval;
    return next > now ? next : now + interval;
}

// A timer the loop did not wake for (its ticks would have changed nothing) comes back on its
// grid: the first of due, due + interval, ... that is at or after now. A tick due exactly now
// fires after the event that woke the loop, as it would have if the loop had woken for it.
constexpr std::uint64_t DueAfterRest(std::uint64_t due, std::uint32_t interval, std::uint64_t now) {
    if (due >= now || interval == 0) return due;
    return due + (now - due + interval - 1) / interval * interval;
}

} // namespace tk
