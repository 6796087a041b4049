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

class TProgress {
  public:
    // Takes in the end of one game of the named level; true when the record changed.
    // A name that cannot be stored is not recorded.
    bool Record(const std::string& name, bool won, int timeLeft, int percent);
    bool Won(const std::string& name) const;
    const TLevelProgress* Find(const std::string& name) const;
    const std::map<std::string, TLevelProgress>& Levels() const { return levels_; }
    void Put(const std::string& name, const TLevelProgress& p) { levels_[name] = p; }

    bool operator==(const TProgress&) const = default;

  private:
    std::map<std::string, TLevelProgress> levels_;
};

// "won 1234 100 Tutorial - Level 1" or "lost 0 57 Hard - Level 3": the result, the best time
// left, the best percentage, then the name to the end of the line.
std::string FormatProgress(const TProgress& p);
// Blank lines and "#" comments are passed over; any other line not of that form, a repeated
// name or a value out of range makes the file damaged: nullopt.
std::optional<TProgress> ParseProgress(std::string_view text);
