// The player's record per level, keyed by the level's name (so levels beyond the built-in
// twenty fit too), and its file: one line per level played, and one per other kind of win.
#pragma once

#include "model/clock.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

// How a level was won: on which clock, and whether a hint was asked during it. The default
// is the game as written: the Original clock, no help.
struct TWinKind {
    ClockMode Clock = ClockMode::Original;
    bool Hinted = false;

    bool IsOriginal() const { return Clock == ClockMode::Original && !Hinted; }
    bool operator==(const TWinKind&) const = default;
};

// One kind of win of a level: whether it happened, and the most time left at it (in counts
// of the read-out, as the clock of that kind ran them).
struct TLevelBest {
    bool Won = false;
    int BestTime = 0;

    bool operator==(const TLevelBest&) const = default;
};

struct TLevelProgress {
    bool Won = false;        // on the Original clock without a hint, as the game has always kept it
    int BestTime = 0;        // the most time left at such a win, in ticks; 0 until won
    int BestPercent = 0;     // the best progress percentage reached, won or lost, on any clock
    TLevelBest Relaxed = {}; // won without a hint on the Relaxed clock
    TLevelBest Off = {};     // won without a hint with the clock off
    TLevelBest Hinted[ClockModeCount] = {}; // won after a hint, by the clock (ClockMode's order)

    bool operator==(const TLevelProgress&) const = default;
};

// The record of one kind of win; for the original kind, Won and BestTime.
TLevelBest BestOf(const TLevelProgress& p, TWinKind kind);
// Whether any kind of win is recorded.
bool WonAny(const TLevelProgress& p);

// Generated levels are new each time, so they are kept by the list entry that made them
// ("Random - Easy"): how many were won, and the most time left at any of those wins.
struct TRandomBest {
    int Wins = 0;
    int BestTime = 0;

    bool operator==(const TRandomBest&) const = default;
};

struct TRandomProgress {
    int Wins = 0; // on the Original clock without a hint; at least 1 when no other kind is kept
    int BestTime = 0;
    TRandomBest Relaxed = {}, Off = {};      // without a hint, on the other clocks
    TRandomBest Hinted[ClockModeCount] = {}; // after a hint, by the clock

    bool operator==(const TRandomProgress&) const = default;
};

TRandomBest BestOf(const TRandomProgress& p, TWinKind kind);
// Wins of every kind together.
int WinsOfAnyKind(const TRandomProgress& p);

class TProgress {
  public:
    // Takes in the end of one game of the named level, won in the given way; true when the
    // record changed. A name that cannot be stored is not recorded. A win of another kind
    // keeps its own best, so a helped or relaxed time never replaces an unaided original one.
    bool Record(const std::string& name, bool won, int timeLeft, int percent, TWinKind kind = {});
    // Won in the original way (the Original clock, no hint).
    bool Won(const std::string& name) const;
    const TLevelProgress* Find(const std::string& name) const;
    const std::map<std::string, TLevelProgress>& Levels() const { return levels_; }
    void Put(const std::string& name, const TLevelProgress& p) { levels_[name] = p; }

    // Takes in the end of one generated level of the named entry: a win counts, a loss
    // changes nothing. True when the record changed.
    bool RecordRandom(const std::string& entry, bool won, int timeLeft, TWinKind kind = {});
    // How many generated levels of the entry were won in the original way; 0 for none.
    int RandomWins(const std::string& entry) const;
    const TRandomProgress* FindRandom(const std::string& entry) const;
    const std::map<std::string, TRandomProgress>& RandomLevels() const { return random_; }
    void PutRandom(const std::string& entry, const TRandomProgress& p) { random_[entry] = p; }

    bool operator==(const TProgress&) const = default;

  private:
    std::map<std::string, TLevelProgress> levels_;
    std::map<std::string, TRandomProgress> random_;
};

// "won 1234 100 Tutorial - Level 1" or "lost 0 57 Hard - Level 3": the original result (the
// Original clock, no hint), the best time left at such a win, the best percentage, then the
// name to the end of the line. A win of another kind adds a line of its own:
// "clock relaxed 2345 Tutorial - Level 5" (unaided, on that clock) or
// "hinted original 1200 Tutorial - Level 5" (after a hint, on that clock), with its best time
// left. After them, one line per entry of generated levels won: "random 7 1234 Random - Easy",
// the original wins, the best time left, the entry; other kinds as
// "random-clock off 2 650 Random - Hard" and "random-hinted relaxed 1 900 Random - Hard".
// A file written before the clock choice holds only the first kind of lines, and reads as it
// always has: every win in it is an original one.
std::string FormatProgress(const TProgress& p);
// Blank lines and "#" comments are passed over; any other line not of those forms, a name
// repeated among the lines of its kind, no wins on a random line or a value out of range
// makes the file damaged: nullopt.
std::optional<TProgress> ParseProgress(std::string_view text);
