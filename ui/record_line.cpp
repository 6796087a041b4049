/*
 * Turns stored progress into the text and the mark that the New Game list shows. All four public
 * functions walk kPreference in order and stop at the first kind of win that the progress holds,
 * so line and mark speak of the same win.
 */
#include "ui/record_line.h"

#include <array>

namespace {

// Best first: the game as written, then more time, then help.
constexpr std::array<TWinKind, 6> kPreference = {{
    {ClockMode::Original, false},
    {ClockMode::Relaxed, false},
    {ClockMode::Off, false},
    {ClockMode::Original, true},
    {ClockMode::Relaxed, true},
    {ClockMode::Off, true},
}};

std::string ClockWords(TWinKind kind) {
    std::string s =
        kind.Clock == ClockMode::Off ? "clock off" : std::string(ClockModeName(kind.Clock));
    if (kind.Hinted) s += ", hints";
    return s;
}

// A hint outweighs the clock: a helped win with the clock off gives Hinted, not OtherClock.
RecordMark MarkOf(TWinKind kind) {
    if (kind.IsOriginal()) return RecordMark::Original;
    return kind.Hinted ? RecordMark::Hinted : RecordMark::OtherClock;
}

} // namespace

// Time left means nothing with the clock off: only the clock is named then.
std::string LevelRecordLine(const TLevelProgress& p) {
    for (TWinKind kind : kPreference) {
        const TLevelBest b = BestOf(p, kind);
        if (!b.Won) continue;
        std::string line = "Best: ";
        if (kind.Clock != ClockMode::Off) line += std::to_string(b.BestTime) + " left, ";
        // The percentage belongs to the level as a whole, not to the kind of win that the rest of
        // the line names.
        return line + std::to_string(p.BestPercent) + " %, " + ClockWords(kind);
    }
    return {};
}

std::string RandomRecordLine(const TRandomProgress& p) {
    for (TWinKind kind : kPreference) {
        const TRandomBest b = BestOf(p, kind);
        if (b.Wins == 0) continue;
        // The count is taken from the whole progress, while the time is that of the chosen kind.
        std::string line = "Won " + std::to_string(WinsOfAnyKind(p)) + ", ";
        if (kind.Clock != ClockMode::Off) line += "best " + std::to_string(b.BestTime) + " left, ";
        return line + ClockWords(kind);
    }
    return {};
}

RecordMark LevelRecordMark(const TLevelProgress& p) {
    for (TWinKind kind : kPreference)
        if (BestOf(p, kind).Won) return MarkOf(kind);
    return RecordMark::None;
}

RecordMark RandomRecordMark(const TRandomProgress& p) {
    for (TWinKind kind : kPreference)
        if (BestOf(p, kind).Wins > 0) return MarkOf(kind);
    return RecordMark::None;
}
