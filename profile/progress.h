// The player's record per level, keyed by the level's name (so levels beyond the built-in
// twenty fit too), and its file: one line per level played.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

struct TLevelProgress {
    bool Won = false;
    int BestTime = 0;    // the most time left at a win, in ticks; 0 until won
    int BestPercent = 0; // the best progress percentage reached, won or lost

    bool operator==(const TLevelProgress&) const = default;
};

// Generated levels are new each time, so they are kept by the list entry that made them
// ("Random - Easy"): how many were won, and the most time left at any of those wins.
struct TRandomProgress {
    int Wins = 0; // at least 1 once recorded
    int BestTime = 0;

    bool operator==(const TRandomProgress&) const = default;
};

class TProgress {
  public:
    // Takes in the end of one game of the named level; true when the record changed.
    // A name that cannot be stored is not recorded.
    bool Record(const std::string& name, bool won, int timeLeft, int percent);
    bool Won(const std::string& name) const;
    const TLevelProgress* Find(const std::string& name) const;
    const std::map<std::string, TLevelProgress>& Levels() const { return levels_; }
    void Put(const std::string& name, const TLevelProgress& p) { levels_[name] = p; }

    // Takes in the end of one generated level of the named entry: a win counts, a loss
    // changes nothing. True when the record changed.
    bool RecordRandom(const std::string& entry, bool won, int timeLeft);
    // How many generated levels of the entry were won; 0 for none.
    int RandomWins(const std::string& entry) const;
    const TRandomProgress* FindRandom(const std::string& entry) const;
    const std::map<std::string, TRandomProgress>& RandomLevels() const { return random_; }
    void PutRandom(const std::string& entry, const TRandomProgress& p) { random_[entry] = p; }

    bool operator==(const TProgress&) const = default;

  private:
    std::map<std::string, TLevelProgress> levels_;
    std::map<std::string, TRandomProgress> random_;
};

// "won 1234 100 Tutorial - Level 1" or "lost 0 57 Hard - Level 3": the result, the best time
// left, the best percentage, then the name to the end of the line. After them, one line per
// entry of generated levels won: "random 7 1234 Random - Easy", the wins, the best time left,
// the entry.
std::string FormatProgress(const TProgress& p);
// Blank lines and "#" comments are passed over; any other line not of those forms, a name
// repeated among the lines of its kind, no wins on a random line or a value out of range
// makes the file damaged: nullopt.
std::optional<TProgress> ParseProgress(std::string_view text);
